#include "XmlElement.h"

XmlElement::XmlElement(const QDomElement &element) : XmlNode(element) {}
void XmlElement::SetAttribute(const QString &, const QString &) {}
QString XmlElement::GetAttribute(const QString &) const { return {}; }
bool XmlElement::HasAttribute(const QString &) const { return false; }
void XmlElement::RemoveAttribute(const QString &) {}
int XmlElement::AttributeCount() const { return 0; }
QString XmlElement::AttributeName(int) const { return {}; }
QString XmlElement::AttributeValue(int) const { return {}; }
QDomElement XmlElement::DomElement() const { return node.toElement(); }
