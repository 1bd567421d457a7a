/*
 * Writes the 32-bit number as text with Str and reads it back with ValInteger; a node without text
 * leaves the value unchanged.
 */
#include "TransportableInteger.h"

#include "ValueElements.h"

#include "Strings.h"
#include "XmlElement.h"

std::shared_ptr<XmlElement> TransportableInteger::AsXMLElement() const
{
    return ValueElements::TextElement(QStringLiteral("integer"), Str(Value));
}

void TransportableInteger::Constructor(const std::shared_ptr<XmlNode> &node)
{
    QString text;
    if (ValueElements::ReadText(node, text))
        Value = ValInteger(text);
}
