#pragma once

#include <QString>

// The user's Internet settings. Linux keeps no system-wide setting for the user's e-mail
// address, so none is ever available.
class InternetConfigMBS
{
public:
    // creator: the four-character code of the program asking.
    explicit InternetConfigMBS(const QString &creator);

    bool Available() const;
    // The user's e-mail address; empty when not Available.
    QString ICEmail() const;

private:
    QString creator;
};
