/*
 * Reads the resource fork's name from the File Manager and keeps that call's result code for
 * LastError.
 */
#include "CarbonFileSystem.h"

#include "FileForks.h"

namespace {
int pLastError = 0;
}

namespace CarbonFileSystem {

QString GetResForkName()
{
    HFSUniStr255 name{};
    pLastError = FSGetResourceForkName(&name);
    if (pLastError != noErr)
        return QString();
    // Clamped to the 255 units the name record holds.
    return QString(reinterpret_cast<const QChar *>(name.unicode), std::min<int>(name.length, 255));
}

int LastError()
{
    return pLastError;
}

}
