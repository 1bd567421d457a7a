#pragma once

#include "XmlNode.h"

#include <QDomDocument>

class QXmlStreamReader;
class XmlElement;
class XmlTextNode;

// An XML document on QDomDocument. Parsing accepts no document type declaration (so no
// external entities); a failed LoadXml raises XmlException and leaves the document unchanged.
class XmlDocument : public XmlNode
{
public:
    // A new empty document.
    XmlDocument();
    // A document parsed from text; raises XmlException when it is not well-formed.
    explicit XmlDocument(const QString &text);
    explicit XmlDocument(const QDomDocument &document);

    // Keep text nodes that hold only white space (off: they are dropped while parsing).
    bool PreserveWhitespace = false;

    void LoadXml(const QString &text);
    // Parses the bytes of a file in the encoding its byte-order mark or declaration names
    // (UTF-8 without either); bytes not well-formed in it raise XmlException too.
    void LoadXml(const QByteArray &bytes);

    std::shared_ptr<XmlElement> CreateElement(const QString &name);
    std::shared_ptr<XmlTextNode> CreateTextNode(const QString &text);
    std::shared_ptr<XmlNode> CreateComment(const QString &text);
    // A copy of a node of another document that belongs to this one (not yet placed).
    std::shared_ptr<XmlNode> ImportNode(const std::shared_ptr<XmlNode> &node, bool deep);
    // The root element; nullptr when there is none.
    std::shared_ptr<XmlElement> DocumentElement() const;

    // The document's XML text, with the XML declaration.
    QString ToString() const override;

    QDomDocument DomDocument() const;

private:
    void load(QXmlStreamReader &reader, const QByteArray *bytes);
};
