/*
 * Writes the flag as "1" or "0". Reading sets true only for the exact text "1", and a node without
 * text leaves the value as it was.
 */
#include "TransportableBoolean.h"

#include "ValueElements.h"

#include "XmlElement.h"

std::shared_ptr<XmlElement> TransportableBoolean::AsXMLElement() const
{
    return ValueElements::TextElement(QStringLiteral("boolean"), Value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TransportableBoolean::Constructor(const std::shared_ptr<XmlNode> &node)
{
    QString text;
    if (ValueElements::ReadText(node, text))
        Value = text == QLatin1String("1");
}
