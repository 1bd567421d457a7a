#include "PropertyListReader.h"

#include "XmlEncoding.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {
// Arrays and dictionaries nest by recursion: a deeper document is refused, as the XML
// reader refuses one, instead of overflowing the stack.
constexpr int kMaximumDepth = 1024;

// Whether a document type declaration has an internal subset: a "[" outside its quoted
// identifiers.
bool hasInternalSubset(QStringView declaration)
{
    QChar quote;
    for (const QChar c : declaration) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'[') {
            return true;
        }
    }
    return false;
}

// Why base64 text that the decoder took cannot be read whole: a count of characters that
// is no whole number of bytes, or a last group with bits that no byte takes. Empty when it
// can; unpadded whole groups ("AAE") can.
QString base64Fault(const QByteArray &encoded)
{
    const qsizetype digits = encoded.size() - (encoded.endsWith("==") ? 2 : encoded.endsWith('=') ? 1 : 0);
    if (digits % 4 == 1)
        return QStringLiteral("base64 data that is no whole number of bytes");
    // Two characters carry one byte and four bits over, three carry two bytes and two bits.
    const int spareBits = digits % 4 == 2 ? 0x0F : digits % 4 == 3 ? 0x03 : 0;
    const QByteArrayView alphabet("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");
    if (spareBits != 0 && (alphabet.indexOf(encoded[digits - 1]) & spareBits) != 0)
        return QStringLiteral("base64 data whose last group has bits that no byte takes");
    return QString();
}

class Reader
{
public:
    explicit Reader(const QByteArray &bytes) : bytes(bytes), xml(bytes) {}

    QVariant document()
    {
        while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::StartElement) {
            if (xml.tokenType() == QXmlStreamReader::StartDocument) {
                const QString encoding = MalformedXmlEncoding(bytes, xml.documentEncoding());
                if (!encoding.isEmpty())
                    return fail(QStringLiteral("bytes that are not valid ") + encoding);
            }
            // Declarations of the list's own (entities above all) would change what its
            // text reads as; the plain document type line of written lists has none.
            if (xml.tokenType() == QXmlStreamReader::DTD && hasInternalSubset(xml.text()))
                return fail(QStringLiteral("a document type declaration with an internal subset"));
        }
        if (!xml.isStartElement() || xml.name() != u"plist")
            return fail(QStringLiteral("no plist element"));
        if (!nextElement())
            return fail(QStringLiteral("an empty plist element"));
        QVariant root = value();
        if (!root.isValid())
            return fail(QString());
        // One value, the plist's end, and then nothing but the end of the document.
        if (nextElement())
            return fail(QStringLiteral("more than one value in the plist element"));
        if (!error.isEmpty() || xml.hasError() || !xml.isEndElement())
            return fail(QStringLiteral("no end of the plist element"));
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() || (xml.isCharacters() && !xml.isWhitespace()) || xml.isEntityReference())
                return fail(QStringLiteral("content after the plist element"));
        }
        if (xml.hasError())
            return fail(xml.errorString());
        return root;
    }

    QString error;

private:
    QVariant fail(const QString &reason)
    {
        if (error.isEmpty())
            error = xml.hasError() ? xml.errorString() : reason;
        return QVariant();
    }

    // Reads on to the next element inside the current one: true at its start, false at the
    // current one's end or when the list is refused (error set). Between elements only blanks,
    // comments and processing instructions may stand; other text (a CDATA section or a
    // character reference too, even of blanks) belongs to no value.
    bool nextElement()
    {
        while (!xml.atEnd()) {
            switch (xml.readNext()) {
            case QXmlStreamReader::StartElement:
                return true;
            case QXmlStreamReader::EndElement:
                return false;
            case QXmlStreamReader::Characters:
                if (xml.isCDATA() || !xml.isWhitespace()) {
                    fail(QStringLiteral("text between elements"));
                    return false;
                }
                break;
            case QXmlStreamReader::EntityReference:
                fail(QStringLiteral("an entity that is not resolved"));
                return false;
            default:
                break;
            }
        }
        fail(QStringLiteral("an element without an end"));
        return false;
    }

    // At the start element of a value; leaves the reader at its end element.
    QVariant value()
    {
        const QString kind = xml.name().toString();
        if (kind == u"dict" || kind == u"array") {
            if (depth == kMaximumDepth)
                return fail(QStringLiteral("nesting deeper than %1 levels").arg(kMaximumDepth));
            ++depth;
            QVariant container = kind == u"dict" ? dictionary() : array();
            --depth;
            return container;
        }
        bool ok = true;
        const QString text = leafText(ok);
        if (!ok)
            return QVariant();
        if (kind == u"true" || kind == u"false") {
            if (!text.trimmed().isEmpty())
                return fail(QStringLiteral("text in a boolean"));
            return QVariant(kind == u"true");
        }
        if (kind == u"string")
            return text;
        if (kind == u"integer") {
            const QString digits = text.trimmed();
            const qlonglong number = digits.toLongLong(&ok);
            if (ok)
                return QVariant(number);
            // Digits beyond what a number holds (signed 64 bits) are refused for their range,
            // not as a badly written integer.
            static const QRegularExpression integer(QStringLiteral("^[+-]?[0-9]+$"));
            return fail(integer.match(digits).hasMatch()
                            ? QStringLiteral("an integer out of range (beyond signed 64 bits)")
                            : QStringLiteral("a bad integer"));
        }
        if (kind == u"real") {
            const double number = text.trimmed().toDouble(&ok);
            return ok ? QVariant(number) : fail(QStringLiteral("a bad real"));
        }
        if (kind == u"data") {
            // Line breaks and indentation are allowed between the characters; nothing else.
            QByteArray encoded = text.toLatin1();
            encoded.removeIf([](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
            const auto decoded = QByteArray::fromBase64Encoding(encoded, QByteArray::AbortOnBase64DecodingErrors);
            if (!decoded)
                return fail(QStringLiteral("bad base64 data"));
            const QString fault = base64Fault(encoded);
            return fault.isEmpty() ? QVariant(*decoded) : fail(fault);
        }
        if (kind == u"date") {
            QDateTime date = QDateTime::fromString(text.trimmed(), Qt::ISODate);
            // A date that names no zone is in UTC, as the format's dates are written.
            if (date.isValid() && date.timeSpec() == Qt::LocalTime)
                date.setTimeSpec(Qt::UTC);
            return date.isValid() ? QVariant(date) : fail(QStringLiteral("a bad date"));
        }
        return fail(QStringLiteral("an unknown element ") + kind);
    }

    // The text of a leaf element, up to its end element. An element inside it, or an entity
    // that was not resolved, makes it no property list (ok false).
    QString leafText(bool &ok)
    {
        QString text;
        while (!xml.atEnd()) {
            switch (xml.readNext()) {
            case QXmlStreamReader::Characters:
                text += xml.text();
                break;
            case QXmlStreamReader::Comment:
            case QXmlStreamReader::ProcessingInstruction:
                break;
            case QXmlStreamReader::EndElement:
                return text;
            case QXmlStreamReader::StartElement:
                ok = false;
                fail(QStringLiteral("an element inside ") + xml.name().toString());
                return {};
            case QXmlStreamReader::EntityReference:
                ok = false;
                fail(QStringLiteral("an entity that is not resolved"));
                return {};
            default:
                break;
            }
        }
        ok = false;
        fail(QStringLiteral("an element without an end"));
        return {};
    }

    QVariant dictionary()
    {
        QVariantMap result;
        while (nextElement()) {
            if (xml.name() != u"key")
                return fail(QStringLiteral("a dict entry without a key"));
            bool ok = true;
            const QString key = leafText(ok);
            if (!ok)
                return QVariant();
            if (!nextElement())
                return fail(QStringLiteral("a key without a value"));
            QVariant entry = value();
            if (!entry.isValid())
                return QVariant();
            result.insert(key, entry);
        }
        return error.isEmpty() ? QVariant(result) : QVariant();
    }

    QVariant array()
    {
        QVariantList result;
        while (nextElement()) {
            QVariant entry = value();
            if (!entry.isValid())
                return QVariant();
            result.append(entry);
        }
        return error.isEmpty() ? QVariant(result) : QVariant();
    }

    const QByteArray &bytes;
    QXmlStreamReader xml;
    int depth = 0;
};
}

QVariant ReadPropertyList(const QByteArray &xml, QString *error)
{
    if (xml.size() > kMaximumPropertyListSize) {
        if (error)
            *error = QStringLiteral("a property list larger than %1 bytes").arg(kMaximumPropertyListSize);
        return QVariant();
    }
    Reader reader(xml);
    QVariant result = reader.document();
    if (error)
        *error = result.isValid() ? QString() : reader.error;
    return result;
}
