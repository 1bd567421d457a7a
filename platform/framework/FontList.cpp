#include "FontList.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

#include <algorithm>
#include <map>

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
}

QStringList FontList()
{
    QStringList names = QFontDatabase::families();
    for (const auto &[name, compatible] : webFonts()) {
        const QString resolved = QFontInfo(QFont(name)).family();
        if (resolved.compare(name, Qt::CaseInsensitive) == 0 || compatible.contains(resolved, Qt::CaseInsensitive))
            names.append(name);
    }
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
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
