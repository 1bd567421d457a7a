#pragma once

#include "XmlNode.h"

// A text node (also a CDATA section).
class XmlTextNode : public XmlNode
{
public:
    explicit XmlTextNode(const QDomNode &text);
};

class XmlComment : public XmlNode
{
public:
    explicit XmlComment(const QDomNode &comment);
};
