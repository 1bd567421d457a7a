/*
 * Writes and reads a string value as a "string" element holding one text node.
 */
#include "TransportableString.h"

#include "ValueElements.h"

#include "XmlElement.h"

std::shared_ptr<XmlElement> TransportableString::AsXMLElement() const
{
    return ValueElements::TextElement(QStringLiteral("string"), Value);
}

void TransportableString::Constructor(const std::shared_ptr<XmlNode> &node)
{
    // An element with no child leaves Value unchanged.
    ValueElements::ReadText(node, Value);
}
