/*
 * Writes the colour as its red, green and blue channels joined by commas, such as 255,128,0, and
 * reads that form back.
 */
#include "TransportableColor.h"

#include "ValueElements.h"

#include "RuntimeException.h"
#include "Strings.h"
#include "XmlElement.h"

#include <QStringList>

std::shared_ptr<XmlElement> TransportableColor::AsXMLElement() const
{
    const QString text = Str(int32_t(Value.Red())) + QLatin1Char(',') + Str(int32_t(Value.Green()))
                         + QLatin1Char(',') + Str(int32_t(Value.Blue()));
    return ValueElements::TextElement(QStringLiteral("color"), text);
}

void TransportableColor::Constructor(const std::shared_ptr<XmlNode> &node)
{
    QString text;
    if (!ValueElements::ReadText(node, text))
        return;
    const QStringList parts = text.split(QLatin1Char(','));
    // Fewer than three parts throw. Parts after the third are ignored, so 1,2,3,4 reads as 1,2,3.
    if (parts.size() < 3)
        throw OutOfBoundsException(QStringLiteral("A colour needs three channels: \"%1\"").arg(text));
    Value = RGB(ValInteger(parts[0]), ValInteger(parts[1]), ValInteger(parts[2]));
}
