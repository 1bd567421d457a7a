/*
 * Both constructors hand the QDom node to XmlNode unchanged.
 */
#include "XmlTextNode.h"

XmlTextNode::XmlTextNode(const QDomNode &text) : XmlNode(text) {}
XmlComment::XmlComment(const QDomNode &comment) : XmlNode(comment) {}
