#pragma once

#include <QString>

#include <memory>

class XmlElement;
class XmlNode;

// The shape every scalar value shares: an element holding one text node.
namespace ValueElements {
// A new element of the scratch document holding one text node with the text; a character
// that XML 1.0 cannot carry is written as U+FFFD.
std::shared_ptr<XmlElement> TextElement(const QString &name, const QString &text);
// The value of the element's first child; false (and text untouched) when it has none.
bool ReadText(const std::shared_ptr<XmlNode> &element, QString &text);
}
