/*
 * Wraps a QDomNode. Copies of a QDomNode share one underlying node, so every wrapper answered for
 * the same node reads and changes the same tree. Navigation calls pass the neighbouring QDom node
 * to Wrap, which picks the wrapper class from the node type and answers nullptr for a null node.
 * Tree edits pass the wrapped QDom nodes to QDom and turn the null node QDom answers on refusal
 * into an exception.
 */
#include "XmlNode.h"

#include "RuntimeException.h"
#include "XmlDocument.h"
#include "XmlElement.h"
#include "XmlTextNode.h"

#include <QTextStream>

XmlNode::XmlNode(const QDomNode &node) : node(node) {}

std::shared_ptr<XmlNode> XmlNode::Wrap(const QDomNode &node)
{
    if (node.isNull())
        return nullptr;
    // Text and CDATA nodes share XmlTextNode. Processing instructions, attributes and every other
    // kind get a plain XmlNode.
    switch (node.nodeType()) {
    case QDomNode::ElementNode:
        return std::make_shared<XmlElement>(node.toElement());
    case QDomNode::TextNode:
    case QDomNode::CDATASectionNode:
        return std::make_shared<XmlTextNode>(node);
    case QDomNode::CommentNode:
        return std::make_shared<XmlComment>(node);
    case QDomNode::DocumentNode:
        return std::make_shared<XmlDocument>(node.toDocument());
    default:
        return std::make_shared<XmlNode>(node);
    }
}

QString XmlNode::Name() const
{
    return node.nodeName();
}

QString XmlNode::Value() const
{
    return node.nodeValue();
}

void XmlNode::SetValue(const QString &value)
{
    node.setNodeValue(value);
}

int XmlNode::Type() const
{
    // Maps QDom's node type onto the NodeType values. Kinds without a value of their own, such as
    // document fragments, answer OtherNode.
    switch (node.nodeType()) {
    case QDomNode::ElementNode:
        return ElementNode;
    case QDomNode::AttributeNode:
        return AttributeNode;
    case QDomNode::TextNode:
        return TextNode;
    case QDomNode::CDATASectionNode:
        return CDataNode;
    case QDomNode::ProcessingInstructionNode:
        return ProcessingInstructionNode;
    case QDomNode::CommentNode:
        return CommentNode;
    case QDomNode::DocumentNode:
        return DocumentNode;
    default:
        return OtherNode;
    }
}

std::shared_ptr<XmlNode> XmlNode::FirstChild() const
{
    return Wrap(node.firstChild());
}

std::shared_ptr<XmlNode> XmlNode::LastChild() const
{
    return Wrap(node.lastChild());
}

std::shared_ptr<XmlNode> XmlNode::NextSibling() const
{
    return Wrap(node.nextSibling());
}

std::shared_ptr<XmlNode> XmlNode::PreviousSibling() const
{
    return Wrap(node.previousSibling());
}

std::shared_ptr<XmlNode> XmlNode::Parent() const
{
    return Wrap(node.parentNode());
}

int XmlNode::ChildCount() const
{
    return int(node.childNodes().size());
}

std::shared_ptr<XmlNode> XmlNode::Child(int index) const
{
    // QDomNodeList builds the whole list on every call; stepping over siblings costs only the index.
    QDomNode child = index < 0 ? QDomNode() : node.firstChild();
    // Example: index 2 steps twice from the first child. With only two children, the second step
    // reaches a null node and the loop stops there.
    for (int i = 0; i < index && !child.isNull(); ++i)
        child = child.nextSibling();
    // A negative index starts from a null node, so it lands here too. ChildCount is only counted
    // to build the message.
    if (child.isNull())
        throw OutOfBoundsException(QStringLiteral("Child index %1 of %2").arg(index).arg(ChildCount()));
    return Wrap(child);
}

std::shared_ptr<XmlNode> XmlNode::AppendChild(const std::shared_ptr<XmlNode> &child)
{
    Checked(child);
    // Outside a document node, the child must share this node's owner document. A document node
    // compares the child's owner with itself on the next check instead.
    if (child->node.ownerDocument() != node.ownerDocument() && !node.isDocument())
        throw RuntimeException(QStringLiteral("The node belongs to another document"));
    if (node.isDocument() && child->node.ownerDocument() != node.toDocument())
        throw RuntimeException(QStringLiteral("The node belongs to another document"));
    const QDomNode appended = node.appendChild(child->node);
    // A null result is QDom refusing the append, and it is raised instead of being wrapped as
    // nullptr.
    if (appended.isNull())
        throw RuntimeException(QStringLiteral("The node cannot be appended here"));
    return Wrap(appended);
}

std::shared_ptr<XmlNode> XmlNode::InsertBefore(const std::shared_ptr<XmlNode> &child,
                                               const std::shared_ptr<XmlNode> &before)
{
    Checked(child);
    const QDomNode inserted = node.insertBefore(child->node, before ? before->node : QDomNode());
    if (inserted.isNull())
        throw RuntimeException(QStringLiteral("The node cannot be inserted here"));
    return Wrap(inserted);
}

void XmlNode::RemoveChild(const std::shared_ptr<XmlNode> &child)
{
    Checked(child);
    // removeChild answers a null node when child is not a direct child of this node.
    if (node.removeChild(child->node).isNull())
        throw RuntimeException(QStringLiteral("The node is not a child of this node"));
}

std::shared_ptr<XmlDocument> XmlNode::OwnerDocument() const
{
    // A document node is answered as its own owner. For other nodes, a null owner answers nullptr.
    if (node.isDocument())
        return std::make_shared<XmlDocument>(node.toDocument());
    const QDomDocument owner = node.ownerDocument();
    return owner.isNull() ? nullptr : std::make_shared<XmlDocument>(owner);
}

QString XmlNode::ToString() const
{
    QString text;
    QTextStream stream(&text);
    // An indent of -1 writes the node with no added white space.
    node.save(stream, -1);
    return text;
}

bool XmlNode::IsSameNode(const std::shared_ptr<XmlNode> &other) const
{
    // Compares the underlying nodes, not the wrappers, so wrappers made by separate calls for one
    // node count as the same. A nullptr never does.
    return other && node == other->node;
}

const QDomNode &XmlNode::DomNode() const
{
    return node;
}
