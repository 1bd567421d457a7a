/*
 * Finds the localised text for a key by scanning each language's Localizable.strings table under
 * the bundle's resources, in the order languageFolders gives, and returns the first hit. lookUp
 * reads and parses a whole table on every call, using the cursor helpers quoted and
 * skipBlanksAndComments, which share the index i and leave it just past what they consumed.
 */
#include "LocalizedString.h"

#include "MainBundle.h"

#include <QFile>
#include <QLocale>
#include <QStringList>

#include <optional>

namespace {
// Reads one quoted string starting at text[i] == '"'; i ends after the closing quote.
std::optional<QString> quoted(const QString &text, qsizetype &i)
{
    // Nothing is consumed when i is not at a quote, so the caller sees the failure with i
    // unchanged.
    if (i >= text.size() || text[i] != QLatin1Char('"'))
        return std::nullopt;
    QString value;
    for (++i; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('"')) {
            ++i;
            return value;
        }
        // An escape takes the next character: n, r and t become control characters, and any other
        // character, such as a quote or backslash, stands for itself. A backslash that is the
        // final character is kept literally.
        if (c == QLatin1Char('\\') && i + 1 < text.size()) {
            const QChar e = text[++i];
            value += e == QLatin1Char('n') ? QChar('\n') : e == QLatin1Char('r') ? QChar('\r')
                   : e == QLatin1Char('t') ? QChar('\t') : e;
            continue;
        }
        value += c;
    }
    // Reached when the text ends before the closing quote.
    return std::nullopt;
}

void skipBlanksAndComments(const QString &text, qsizetype &i)
{
    while (i < text.size()) {
        if (text[i].isSpace()) {
            ++i;
        } else if (text.mid(i, 2) == QLatin1String("//")) {
            const qsizetype end = text.indexOf(QLatin1Char('\n'), i);
            // A line comment with no newline after it runs to the end of the text.
            i = end < 0 ? text.size() : end + 1;
        } else if (text.mid(i, 2) == QLatin1String("/*")) {
            const qsizetype end = text.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? text.size() : end + 2;
        } else {
            return;
        }
    }
}

// The text of key in one table; nothing when the table is missing, malformed or lacks the key.
std::optional<QString> lookUp(const QString &tablePath, const QString &key)
{
    QFile file(tablePath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QString text = QString::fromUtf8(file.readAll());
    qsizetype i = 0;
    // Entries are read in order until the key matches. The end of the text, or any entry that
    // breaks the "key" = "value" pattern, ends the search with nothing, so a table is searched
    // only up to its first malformed entry.
    for (;;) {
        skipBlanksAndComments(text, i);
        const auto name = quoted(text, i);
        if (!name)
            return std::nullopt;
        skipBlanksAndComments(text, i);
        if (i >= text.size() || text[i] != QLatin1Char('='))
            return std::nullopt;
        ++i;
        skipBlanksAndComments(text, i);
        const auto value = quoted(text, i);
        if (!value)
            return std::nullopt;
        skipBlanksAndComments(text, i);
        // The semicolon is optional.
        if (i < text.size() && text[i] == QLatin1Char(';'))
            ++i;
        if (*name == key)
            return value;
    }
}

QStringList languageFolders()
{
    // Every full name first ("de_CH"), then the bare languages ("de") as fallbacks.
    QStringList full;
    QStringList bare;
    // Hyphens become underscores: "de-CH" gives "de_CH" and the fallback "de". Duplicates and
    // empty names are dropped below, keeping first-seen order.
    for (QString language : QLocale().uiLanguages()) {
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        full.append(language);
        bare.append(language.section(QLatin1Char('_'), 0, 0));
    }
    QStringList folders;
    for (const QString &candidate : full + bare)
        if (!candidate.isEmpty() && !folders.contains(candidate))
            folders.append(candidate);
    return folders;
}
}

QString LocalizedString(const QString &key, const QString &defaultText)
{
    const QString resources = MainBundleResourcesPath();
    for (const QString &language : languageFolders()) {
        if (auto text = lookUp(resources + QLatin1Char('/') + language + QStringLiteral(".lproj/Localizable.strings"), key))
            return *text;
    }
    return defaultText;
}
