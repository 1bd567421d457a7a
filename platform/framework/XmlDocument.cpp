#include "XmlDocument.h"

#include "XmlElement.h"
#include "XmlTextNode.h"

XmlDocument::XmlDocument() : XmlNode(QDomDocument()) {}
XmlDocument::XmlDocument(const QString &) : XmlNode(QDomDocument()) {}
XmlDocument::XmlDocument(const QDomDocument &document) : XmlNode(document) {}
void XmlDocument::LoadXml(const QString &) {}
std::shared_ptr<XmlElement> XmlDocument::CreateElement(const QString &) { return nullptr; }
std::shared_ptr<XmlTextNode> XmlDocument::CreateTextNode(const QString &) { return nullptr; }
std::shared_ptr<XmlNode> XmlDocument::CreateComment(const QString &) { return nullptr; }
std::shared_ptr<XmlNode> XmlDocument::ImportNode(const std::shared_ptr<XmlNode> &, bool) { return nullptr; }
std::shared_ptr<XmlElement> XmlDocument::DocumentElement() const { return nullptr; }
QString XmlDocument::ToString() const { return {}; }
QDomDocument XmlDocument::DomDocument() const { return node.toDocument(); }
