#include "FourCharCode.h"

OSType OSTypeFromText(const QString &code)
{
    // Computed from the characters directly: nothing is allocated per call, which matters
    // because the toolbar's event callbacks use it.
    OSType value = 0;
    for (int i = 0; i < 4; ++i) {
        const OSType byte = i < code.size() ? (code.at(i).unicode() & 0xFFu) : 0u;
        value = (value << 8) | byte;
    }
    return value;
}

QString OSTypeToText(OSType code)
{
    const char bytes[4] = {char(code >> 24), char(code >> 16), char(code >> 8), char(code)};
    return QString::fromLatin1(bytes, 4);
}
