/*
 * A colour value of the color kind. It holds Color's own default until it is set or read, and Type
 * reports kColorType.
 */
#pragma once

#include "TransportableItem.h"

#include "Color.h"

class TransportableColor : public TransportableItem
{
public:
    TransportableColor() = default;
    explicit TransportableColor(Color value) : Value(value) {}

    int32_t Type() const override { return kColorType; }
    std::shared_ptr<XmlElement> AsXMLElement() const override;
    void Constructor(const std::shared_ptr<XmlNode> &node) override;

    Color Value;
};
