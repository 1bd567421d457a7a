#pragma once

#include "XmlNode.h"

#include <QDomElement>

class XmlElement : public XmlNode
{
public:
    explicit XmlElement(const QDomElement &element);

    void SetAttribute(const QString &name, const QString &value);
    // Empty when there is no such attribute.
    QString GetAttribute(const QString &name) const;
    bool HasAttribute(const QString &name) const;
    void RemoveAttribute(const QString &name);
    int AttributeCount() const;
    // Name and value of the attribute at a 0-based index; empty out of range.
    QString AttributeName(int index) const;
    QString AttributeValue(int index) const;
    // The text of every text and CDATA node below the element, in document order; comments
    // and processing instructions add nothing.
    QString StringValue() const;

    QDomElement DomElement() const;
};
