#pragma once

#include <QString>

// The page set-up record (paper and orientation) shared by the program.
class PrinterSetup
{
public:
    QString SetupString;
    bool Landscape = false;
    int PageWidth = 612;
    int PageHeight = 792;
};
