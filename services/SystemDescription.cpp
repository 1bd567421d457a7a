/*
 * Turns the system's "sysv" and "cput" answers into short texts. GetSystem and GetCPU ask Gestalt,
 * then hand the raw answer to Describe or NameCPU. Those two prefer the packed or tabled answer
 * and fall back to the system's own written version or processor name when the packed form cannot
 * hold it.
 */
#include "SystemDescription.h"

#include "Dialogs.h"

#include <QStringList>

namespace SystemDescription {

namespace {
// Whether a part after the first is above 9, which the packed answer cannot hold.
bool outgrowsThePackedForm(const QString &version)
{
    // Parts that are not numbers read as 0 through toInt(). The first part is skipped because
    // VersionText keeps every leading digit for it.
    const QStringList parts = version.split(u'.');
    for (qsizetype i = 1; i < parts.size(); ++i)
        if (parts.at(i).toInt() > 9)
            return true;
    return false;
}
}

QString GetSystem()
{
    int response = 0;
    // When Gestalt fails, no lookup is attempted and the empty text is returned.
    if (!Gestalt(QStringLiteral("sysv"), response))
        return QString();
    return Describe(response);
}

QString GetCPU()
{
    int response = 0;
    if (!Gestalt(QStringLiteral("cput"), response))
        return QString();
    return NameCPU(response);
}

QString typeOfCPU(int32_t code)
{
    switch (code) {
    case 0x000: return QStringLiteral("68000");
    case 0x001: return QStringLiteral("68010");
    case 0x002: return QStringLiteral("68020");
    case 0x003: return QStringLiteral("68030");
    case 0x004: return QStringLiteral("68040");
    case 0x101: return QStringLiteral("PowerPC 601");
    case 0x103: return QStringLiteral("PowerPC 603");
    case 0x104: return QStringLiteral("PowerPC 604");
    case 0x106: return QStringLiteral("PowerPC 603e");
    case 0x107: return QStringLiteral("PowerPC 603ev");
    case 0x108: return QStringLiteral("G3");
    case 0x109: return QStringLiteral("PowerPC 604e");
    case 0x10A: return QStringLiteral("PowerPC 604ev");
    case 0x10C: return QStringLiteral("G4");
    default: return QStringLiteral("unknown");
    }
}

QString NameCPU(int32_t code)
{
    // typeOfCPU signals a miss with the text "unknown", so the comparison below depends on that
    // exact spelling.
    const QString known = typeOfCPU(code);
    if (known != QLatin1String("unknown"))
        return known;
    const QString named = ProcessorName();
    // When ProcessorName() is empty as well, the result stays "unknown".
    return named.isEmpty() ? known : named;
}

QString VersionText(int32_t response)
{
    // Below 0x100 there is no major digit; it reads as major version 0.
    const QString digits = QString::number(uint32_t(response), 16).toUpper().rightJustified(3, u'0');
    const qsizetype n = digits.size();
    // All digits but the last two form the major part. For 0x1049, digits is "1049", n is 4, and
    // the result is "10" + "." + "4" + "." + "9". For 0x45, padding gives "045" and the result is
    // "0.4.5".
    return digits.left(n - 2) + u'.' + digits.at(n - 2) + u'.' + digits.at(n - 1);
}

QString Describe(int32_t response)
{
    const QString written = SystemVersion();
    // The written version wins only when a part after the first exceeds 9. Otherwise the packed
    // answer is used, even if the written text is empty.
    if (outgrowsThePackedForm(written))
        return written;
    return VersionText(response);
}

}
