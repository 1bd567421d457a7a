#include "XmlDocument.h"

#include "RuntimeException.h"
#include "XmlElement.h"
#include "XmlEncoding.h"
#include "XmlTextNode.h"

#include <QXmlStreamReader>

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

// The stream reader takes some bytes that are not well-formed in their encoding: they are
// checked once more, strictly.
void checkEncoding(const QByteArray &bytes, const QXmlStreamReader &reader)
{
    const QString encoding = MalformedXmlEncoding(bytes, reader.documentEncoding());
    if (!encoding.isEmpty())
        throw XmlException(QStringLiteral("The document's bytes are not valid %1").arg(encoding),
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
                checkEncoding(*bytes, reader);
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
