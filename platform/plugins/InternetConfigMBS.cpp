/*
 * Internet settings that are never available; the creator code is only kept.
 */
#include "InternetConfigMBS.h"

InternetConfigMBS::InternetConfigMBS(const QString &creatorCode) : creator(creatorCode)
{
}

bool InternetConfigMBS::Available() const
{
    return false;
}

QString InternetConfigMBS::ICEmail() const
{
    return QString();
}
