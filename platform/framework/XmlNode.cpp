#include "XmlNode.h"

#include "XmlDocument.h"

XmlNode::XmlNode(const QDomNode &node) : node(node) {}
QString XmlNode::Name() const { return {}; }
QString XmlNode::Value() const { return {}; }
void XmlNode::SetValue(const QString &) {}
int XmlNode::Type() const { return 0; }
std::shared_ptr<XmlNode> XmlNode::FirstChild() const { return nullptr; }
std::shared_ptr<XmlNode> XmlNode::LastChild() const { return nullptr; }
std::shared_ptr<XmlNode> XmlNode::NextSibling() const { return nullptr; }
std::shared_ptr<XmlNode> XmlNode::PreviousSibling() const { return nullptr; }
std::shared_ptr<XmlNode> XmlNode::Parent() const { return nullptr; }
int XmlNode::ChildCount() const { return 0; }
std::shared_ptr<XmlNode> XmlNode::Child(int) const { return nullptr; }
std::shared_ptr<XmlNode> XmlNode::AppendChild(const std::shared_ptr<XmlNode> &c) { return c; }
std::shared_ptr<XmlNode> XmlNode::InsertBefore(const std::shared_ptr<XmlNode> &c, const std::shared_ptr<XmlNode> &) { return c; }
void XmlNode::RemoveChild(const std::shared_ptr<XmlNode> &) {}
std::shared_ptr<XmlDocument> XmlNode::OwnerDocument() const { return nullptr; }
QString XmlNode::ToString() const { return {}; }
bool XmlNode::IsSameNode(const std::shared_ptr<XmlNode> &) const { return false; }
const QDomNode &XmlNode::DomNode() const { return node; }
std::shared_ptr<XmlNode> XmlNode::Wrap(const QDomNode &) { return nullptr; }
