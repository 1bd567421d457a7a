#pragma once

#include <QDomNode>
#include <QString>

#include <memory>

class XmlDocument;

// A node of an XML document (QDomNode underneath). Each accessor answers a new wrapper of
// the right class (XmlElement, XmlTextNode, XmlDocument, ...) for the same underlying node;
// nullptr where there is no node.
class XmlNode
{
public:
    enum NodeType {
        ElementNode = 1,
        AttributeNode = 2,
        TextNode = 3,
        CDataNode = 4,
        ProcessingInstructionNode = 7,
        CommentNode = 8,
        DocumentNode = 9,
        OtherNode = 0,
    };

    explicit XmlNode(const QDomNode &node);
    virtual ~XmlNode() = default;

    // The tag of an element; "#document", "#text", "#comment", "#cdata-section" otherwise.
    QString Name() const;
    // The text of a text, comment or attribute node; empty for an element.
    QString Value() const;
    void SetValue(const QString &value);
    int Type() const;

    std::shared_ptr<XmlNode> FirstChild() const;
    std::shared_ptr<XmlNode> LastChild() const;
    std::shared_ptr<XmlNode> NextSibling() const;
    std::shared_ptr<XmlNode> PreviousSibling() const;
    std::shared_ptr<XmlNode> Parent() const;
    // Counts the children: linear in their number.
    int ChildCount() const;
    // The child at a 0-based index; OutOfBoundsException out of range. Linear in the index:
    // walk all children with FirstChild and NextSibling instead.
    std::shared_ptr<XmlNode> Child(int index) const;

    // Appends the node (of the same document) and answers it.
    std::shared_ptr<XmlNode> AppendChild(const std::shared_ptr<XmlNode> &child);
    std::shared_ptr<XmlNode> InsertBefore(const std::shared_ptr<XmlNode> &child,
                                          const std::shared_ptr<XmlNode> &before);
    void RemoveChild(const std::shared_ptr<XmlNode> &child);

    std::shared_ptr<XmlDocument> OwnerDocument() const;
    // The XML text of this node and its descendants.
    virtual QString ToString() const;

    // Whether both wrap the same node.
    bool IsSameNode(const std::shared_ptr<XmlNode> &other) const;

    const QDomNode &DomNode() const;
    // A wrapper of the class that fits the node; nullptr for a null node.
    static std::shared_ptr<XmlNode> Wrap(const QDomNode &node);

protected:
    QDomNode node;
};
