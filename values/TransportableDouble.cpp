/*
 * Writes the number as text with Str and reads it back with Val; a node without text leaves the
 * value unchanged.
 */
#include "TransportableDouble.h"

#include "ValueElements.h"

#include "Strings.h"
#include "XmlElement.h"

std::shared_ptr<XmlElement> TransportableDouble::AsXMLElement() const
{
    return ValueElements::TextElement(QStringLiteral("double"), Str(Value));
}

void TransportableDouble::Constructor(const std::shared_ptr<XmlNode> &node)
{
    QString text;
    if (ValueElements::ReadText(node, text))
        Value = Val(text);
}
