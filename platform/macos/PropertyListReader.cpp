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
        if (!xml.readNextStartElement() || xml.name() != u"plist")
            return fail(QStringLiteral("no plist element"));
        if (!xml.readNextStartElement())
            return fail(QStringLiteral("an empty plist element"));
        QVariant root = value();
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
        if (kind == u"true" || kind == u"false") {
            xml.skipCurrentElement();
            return QVariant(kind == u"true");
        }
        const QString text = xml.readElementText();
        bool ok = true;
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
        if (kind == u"data")
            return QByteArray::fromBase64(text.toLatin1());
        if (kind == u"date") {
            const QDateTime date = QDateTime::fromString(text.trimmed(), Qt::ISODate);
            return date.isValid() ? QVariant(date) : fail(QStringLiteral("a bad date"));
        }
        return fail(QStringLiteral("an unknown element ") + kind);
    }

    QVariant dictionary()
    {
        QVariantMap result;
        while (xml.readNextStartElement()) {
            if (xml.name() != u"key")
                return fail(QStringLiteral("a dict entry without a key"));
            const QString key = xml.readElementText();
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
    Reader reader(xml);
    QVariant result = reader.document();
    if (error)
        *error = result.isValid() ? QString() : reader.error;
    return result;
}
