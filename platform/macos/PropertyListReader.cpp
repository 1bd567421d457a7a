#include "PropertyListReader.h"

#include <QDateTime>
#include <QXmlStreamReader>

namespace {
// Arrays and dictionaries nest by recursion: a deeper document is refused, as the XML
// reader refuses one, instead of overflowing the stack.
constexpr int kMaximumDepth = 1024;

class Reader
{
public:
    explicit Reader(const QByteArray &xml) : xml(xml) {}

    QVariant document()
    {
        // The reader leaves out what an external entity stands for without a word: a list
        // that declares one cannot be read as it was written.
        while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::StartElement) {
            if (xml.tokenType() != QXmlStreamReader::DTD)
                continue;
            for (const QXmlStreamEntityDeclaration &entity : xml.entityDeclarations())
                if (!entity.systemId().isEmpty() || !entity.publicId().isEmpty())
                    return fail(QStringLiteral("an external entity"));
        }
        if (!xml.isStartElement() || xml.name() != u"plist")
            return fail(QStringLiteral("no plist element"));
        if (!xml.readNextStartElement())
            return fail(QStringLiteral("an empty plist element"));
        QVariant root = value();
        if (!root.isValid())
            return fail(QString());
        // One value, the plist's end, and then nothing but the end of the document.
        if (xml.readNextStartElement())
            return fail(QStringLiteral("more than one value in the plist element"));
        if (xml.hasError() || !xml.isEndElement())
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
            const qlonglong number = text.trimmed().toLongLong(&ok);
            return ok ? QVariant(number) : fail(QStringLiteral("a bad integer"));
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
            return decoded ? QVariant(*decoded) : fail(QStringLiteral("bad base64 data"));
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
        while (xml.readNextStartElement()) {
            if (xml.name() != u"key")
                return fail(QStringLiteral("a dict entry without a key"));
            bool ok = true;
            const QString key = leafText(ok);
            if (!ok)
                return QVariant();
            if (!xml.readNextStartElement())
                return fail(QStringLiteral("a key without a value"));
            QVariant entry = value();
            if (!entry.isValid())
                return QVariant();
            result.insert(key, entry);
        }
        return xml.hasError() ? fail(QString()) : QVariant(result);
    }

    QVariant array()
    {
        QVariantList result;
        while (xml.readNextStartElement()) {
            QVariant entry = value();
            if (!entry.isValid())
                return QVariant();
            result.append(entry);
        }
        return xml.hasError() ? fail(QString()) : QVariant(result);
    }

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
