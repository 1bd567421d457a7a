#include "XmlDocument.h"

#include "RuntimeException.h"
#include "XmlElement.h"
#include "XmlTextNode.h"

#include <QStringConverter>
#include <QXmlStreamReader>
#include <QtEndian>

#include <vector>

namespace {
// A default QDomDocument makes its data on first use, in whichever copy is used; make it
// now, so that every wrapper of this document shares the same one.
QDomDocument emptyDocument()
{
    QDomDocument document;
    document.createElement(QStringLiteral("x"));
    return document;
}

// Deeper nesting than any real document has would exhaust the stack of the recursive DOM code.
constexpr size_t kMaximumDepth = 1024;

// Whether the bytes after a byte-order mark are well-formed UTF-16: whole code units, and
// every surrogate in a pair.
bool isUtf16(QByteArrayView bytes, bool bigEndian)
{
    if (bytes.size() % 2 != 0)
        return false;
    QString units(bytes.size() / 2, Qt::Uninitialized);
    const auto *from = reinterpret_cast<const uchar *>(bytes.data());
    for (qsizetype i = 0; i < units.size(); ++i)
        units[i] = QChar(bigEndian ? qFromBigEndian<quint16>(from + 2 * i) : qFromLittleEndian<quint16>(from + 2 * i));
    return QStringView(units).isValidUtf16();
}

// The stream reader replaces what it cannot decode in some encodings instead of stopping (an
// odd last byte or a lone surrogate in UTF-16, a byte above 127 in US-ASCII), so the bytes are
// decoded again strictly, in the encoding the reader takes: a byte-order mark's, else the
// declared one, else UTF-16 when the first character has a zero byte, else UTF-8.
void checkEncoding(const QByteArray &bytes, QStringView declared, const QXmlStreamReader &reader)
{
    QByteArray name = declared.toLatin1();
    qsizetype mark = 0;
    if (bytes.startsWith("\xFE\xFF") || bytes.startsWith("\xFF\xFE")) {
        name = bytes.startsWith("\xFE") ? "UTF-16BE" : "UTF-16LE";
        mark = 2;
    } else if (bytes.startsWith("\xEF\xBB\xBF")) {
        name = "UTF-8";
    } else if (name.isEmpty()) {
        name = bytes.size() < 2 || (bytes[0] != 0 && bytes[1] != 0) ? "UTF-8" : bytes[0] == 0 ? "UTF-16BE" : "UTF-16LE";
    }
    const auto encoding = QStringConverter::encodingForName(name.constData());
    bool wellFormed = false;
    if (encoding == QStringConverter::Utf16 || encoding == QStringConverter::Utf16LE
        || encoding == QStringConverter::Utf16BE) {
        // "UTF-16" without a mark: the order the first character shows.
        const bool bigEndian = encoding == QStringConverter::Utf16BE
                               || (encoding == QStringConverter::Utf16 && bytes.startsWith('\0'));
        wellFormed = isUtf16(QByteArrayView(bytes).sliced(mark), bigEndian);
    } else {
        QStringDecoder decoder(name.constData());
        // The decoder works when its result is taken, not before.
        [[maybe_unused]] const QString text = decoder.decode(bytes);
        wellFormed = decoder.isValid() && !decoder.hasError();
    }
    if (!wellFormed)
        throw XmlException(QStringLiteral("The document's bytes are not valid %1").arg(QString::fromLatin1(name)),
                           int(reader.lineNumber()), int(reader.columnNumber()));
}

// Builds the tree from QXmlStreamReader ourselves: that way a document type declaration
// (and with it every external entity) is refused, and white-space-only text can be kept.
// The nodes are the document's own, made in a fragment that is not yet part of it, so that
// a failed parse leaves the document as it was and a good one needs no copy. bytes are what
// the reader reads, when it reads bytes: they are checked against the encoding it finds.
QDomDocumentFragment parse(QDomDocument &document, QXmlStreamReader &reader, bool keepWhitespace,
                           const QByteArray *bytes = nullptr)
{
    QDomDocumentFragment fragment = document.createDocumentFragment();
    reader.setNamespaceProcessing(false);
    std::vector<QDomNode> open{fragment};
    // Siblings often share a name: they share its text too, which saves a copy per element.
    QString name;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartDocument:
            if (bytes)
                checkEncoding(*bytes, reader.documentEncoding(), reader);
            break;
        case QXmlStreamReader::DTD:
            throw XmlException(QStringLiteral("Document type declarations are not accepted"),
                               int(reader.lineNumber()), int(reader.columnNumber()));
        case QXmlStreamReader::StartElement: {
            if (reader.qualifiedName() != name)
                name = reader.qualifiedName().toString();
            QDomElement element = document.createElement(name);
            // As a constant: a loop over the reader's list itself would copy it first.
            const QXmlStreamAttributes attributes = reader.attributes();
            for (const QXmlStreamAttribute &attribute : attributes)
                element.setAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
            open.back().appendChild(element);
            open.push_back(element);
            if (open.size() > kMaximumDepth)
                throw XmlException(QStringLiteral("Elements are nested too deeply"), int(reader.lineNumber()),
                                   int(reader.columnNumber()));
            break;
        }
        case QXmlStreamReader::EndElement:
            open.pop_back();
            break;
        case QXmlStreamReader::Characters:
            if (reader.isCDATA())
                open.back().appendChild(document.createCDATASection(reader.text().toString()));
            else if (keepWhitespace || !reader.isWhitespace())
                open.back().appendChild(document.createTextNode(reader.text().toString()));
            break;
        case QXmlStreamReader::Comment:
            open.back().appendChild(document.createComment(reader.text().toString()));
            break;
        case QXmlStreamReader::ProcessingInstruction:
            // QDom writes a line end after a processing instruction, which would change the
            // text around it once the element is written and read again; inside an element
            // it is left out (it adds nothing to the element's text).
            if (open.size() == 1)
                open.back().appendChild(document.createProcessingInstruction(
                    reader.processingInstructionTarget().toString(), reader.processingInstructionData().toString()));
            break;
        case QXmlStreamReader::EntityReference:
            throw XmlException(QStringLiteral("Undeclared entity \"%1\"").arg(reader.name().toString()),
                               int(reader.lineNumber()), int(reader.columnNumber()));
        default:
            break;
        }
    }
    if (reader.hasError())
        throw XmlException(reader.errorString(), int(reader.lineNumber()), int(reader.columnNumber()));
    bool hasElement = false;
    for (QDomNode child = fragment.firstChild(); !child.isNull() && !hasElement; child = child.nextSibling())
        hasElement = child.isElement();
    if (!hasElement)
        throw XmlException(QStringLiteral("The document has no root element"), int(reader.lineNumber()),
                           int(reader.columnNumber()));
    return fragment;
}
}

XmlDocument::XmlDocument() : XmlNode(emptyDocument()) {}

XmlDocument::XmlDocument(const QString &text) : XmlNode(emptyDocument())
{
    LoadXml(text);
}

XmlDocument::XmlDocument(const QDomDocument &document) : XmlNode(document) {}

void XmlDocument::LoadXml(const QString &text)
{
    QXmlStreamReader reader(text);
    load(reader, nullptr);
}

void XmlDocument::LoadXml(const QByteArray &bytes)
{
    QXmlStreamReader reader(bytes);
    load(reader, &bytes);
}

void XmlDocument::load(QXmlStreamReader &reader, const QByteArray *bytes)
{
    QDomDocument document = node.toDocument();
    const QDomDocumentFragment parsed = parse(document, reader, PreserveWhitespace, bytes);
    // Replace the content in place, so that other wrappers of this document see it.
    while (!document.firstChild().isNull())
        document.removeChild(document.firstChild());
    document.appendChild(parsed);
}

std::shared_ptr<XmlElement> XmlDocument::CreateElement(const QString &name)
{
    return std::make_shared<XmlElement>(node.toDocument().createElement(name));
}

std::shared_ptr<XmlTextNode> XmlDocument::CreateTextNode(const QString &text)
{
    return std::make_shared<XmlTextNode>(node.toDocument().createTextNode(text));
}

std::shared_ptr<XmlNode> XmlDocument::CreateComment(const QString &text)
{
    return Wrap(node.toDocument().createComment(text));
}

std::shared_ptr<XmlNode> XmlDocument::ImportNode(const std::shared_ptr<XmlNode> &other, bool deep)
{
    return Wrap(node.toDocument().importNode(Checked(other).DomNode(), deep));
}

std::shared_ptr<XmlElement> XmlDocument::DocumentElement() const
{
    const QDomElement root = node.toDocument().documentElement();
    return root.isNull() ? nullptr : std::make_shared<XmlElement>(root);
}

QString XmlDocument::ToString() const
{
    const QDomDocument document = node.toDocument();
    QString body = document.toString(-1);
    if (!body.startsWith(QLatin1String("<?xml")))
        body.prepend(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    return body;
}

QDomDocument XmlDocument::DomDocument() const
{
    return node.toDocument();
}
