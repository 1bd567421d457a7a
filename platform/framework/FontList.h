#pragma once

#include <QString>
#include <QStringList>

// The system's fonts: the installed families plus the common web font names that
// fontconfig resolves to an installed (metric-compatible) font, sorted.
QStringList FontList();
int FontCount();
// The name of font index (from 0); empty out of range.
QString Font(int index);
