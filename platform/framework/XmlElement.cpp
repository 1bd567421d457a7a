/*
 * Forwards each element call to QDom through node.toElement(). QDom nodes share their data, so
 * every change reaches the underlying document and every other wrapper of it.
 */
#include "XmlElement.h"

#include <QDomNamedNodeMap>

XmlElement::XmlElement(const QDomElement &element) : XmlNode(element) {}

void XmlElement::SetAttribute(const QString &name, const QString &value)
{
    node.toElement().setAttribute(name, value);
}

QString XmlElement::GetAttribute(const QString &name) const
{
    return node.toElement().attribute(name);
}

bool XmlElement::HasAttribute(const QString &name) const
{
    return node.toElement().hasAttribute(name);
}

void XmlElement::RemoveAttribute(const QString &name)
{
    node.toElement().removeAttribute(name);
}

int XmlElement::AttributeCount() const
{
    return int(node.attributes().count());
}

QString XmlElement::AttributeName(int index) const
{
    const QDomNamedNodeMap attributes = node.attributes();
    // Reads the node's attribute map by position. An index below 0, or at or past the count,
    // answers an empty string instead of reaching for a missing item.
    return index >= 0 && index < attributes.count() ? attributes.item(index).nodeName() : QString();
}

QString XmlElement::AttributeValue(int index) const
{
    const QDomNamedNodeMap attributes = node.attributes();
    return index >= 0 && index < attributes.count() ? attributes.item(index).nodeValue() : QString();
}

QString XmlElement::StringValue() const
{
    return node.toElement().text();
}

QDomElement XmlElement::DomElement() const
{
    return node.toElement();
}
