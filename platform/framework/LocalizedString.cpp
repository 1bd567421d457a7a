#include "LocalizedString.h"

QString LocalizedString(const QString &, const QString &defaultText) { return defaultText; }
