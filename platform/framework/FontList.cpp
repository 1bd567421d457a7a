#include "FontList.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <map>
#include <memory>

namespace {
// The web font names that designs use, and the families that are metric-compatible with
// each: a name is offered when fontconfig resolves it to one of them.
const std::map<QString, QStringList> &webFonts()
{
    static const std::map<QString, QStringList> fonts{
        {QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Helvetica")}},
        {QStringLiteral("Helvetica"), {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial"), QStringLiteral("Nimbus Sans"), QStringLiteral("Nimbus Sans L")}},
        {QStringLiteral("Times New Roman"), {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos"), QStringLiteral("Times"), QStringLiteral("Nimbus Roman")}},
        {QStringLiteral("Courier New"), {QStringLiteral("Liberation Mono"), QStringLiteral("Cousine"), QStringLiteral("Courier"), QStringLiteral("Nimbus Mono PS")}},
    };
    return fonts;
}

// The generic family that fontconfig's rules give the family, or empty. Its configuration
// adds "sans-serif" to every family that has no generic yet, before the rules of some
// families (C059, URW Bookman) add theirs; so any other generic in the list wins over it.
QString configuredGeneric(const QString &family)
{
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(), &FcPatternDestroy);
    if (!pattern || !FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8 *>(family.toUtf8().constData()))
        || !FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern))
        return QString();
    const QStringList kinds = {QStringLiteral("serif"), QStringLiteral("monospace"), QStringLiteral("cursive"),
                               QStringLiteral("fantasy")};
    FcChar8 *name = nullptr;
    for (int i = 0; FcPatternGetString(pattern.get(), FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        const QString generic = QString::fromUtf8(reinterpret_cast<const char *>(name));
        if (kinds.contains(generic))
            return generic;
    }
    return QString();
}

// Whether the face's PANOSE classification (in its OS/2 table) says Latin text with serifs.
bool panoseSaysSerif(const QFont &font)
{
    const QByteArray os2 = QRawFont::fromFont(font).fontTable("OS/2");
    constexpr int kPanose = 32;
    constexpr uchar kLatinText = 2;
    constexpr uchar kFirstSerifStyle = 2, kLastSerifStyle = 10; // cove to triangle; 11 on are sans
    if (os2.size() < kPanose + 2 || uchar(os2[kPanose]) != kLatinText)
        return false;
    const uchar serifStyle = uchar(os2[kPanose + 1]);
    return serifStyle >= kFirstSerifStyle && serifStyle <= kLastSerifStyle;
}
}

QStringList FontList()
{
    QStringList names = QFontDatabase::families();
    for (const auto &[name, compatible] : webFonts()) {
        const QString resolved = QFontInfo(QFont(name)).family();
        if (resolved.compare(name, Qt::CaseInsensitive) == 0 || compatible.contains(resolved, Qt::CaseInsensitive))
            names.append(name);
    }
    std::sort(names.begin(), names.end(), FontSortsBefore);
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

bool FontSortsBefore(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

int FontCount()
{
    return int(FontList().size());
}

QString Font(int index)
{
    const QStringList names = FontList();
    return index >= 0 && index < names.size() ? names.at(index) : QString();
}

QString FontFamilyName(const QString &entry)
{
    // The list writes "family [foundry]".
    const qsizetype foundry = entry.lastIndexOf(QLatin1String(" ["));
    return foundry > 0 && entry.endsWith(QLatin1Char(']')) ? entry.left(foundry) : entry;
}

QString GenericFontFamily(const QFont &font)
{
    const QFontInfo face(font);
    if (face.fixedPitch())
        return QStringLiteral("monospace");
    const QString configured = configuredGeneric(FontFamilyName(face.family()));
    if (!configured.isEmpty())
        return configured;
    return panoseSaysSerif(font) ? QStringLiteral("serif") : QStringLiteral("sans-serif");
}
