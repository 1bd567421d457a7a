#pragma once

#include "CFRuntime.h"

#include <QString>

// Four-character codes as the system takes them: the first character in the most
// significant byte, whatever the processor's byte order ("tbar" is 0x74626172).
// Characters past the fourth are ignored; a shorter text is filled with zero bytes.
OSType OSTypeFromText(const QString &code);
// The four characters of a code, most significant byte first (Mac Roman, which is ASCII
// for every code the system uses; other bytes keep their Latin-1 value).
QString OSTypeToText(OSType code);
