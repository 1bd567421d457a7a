/*
 * A floating-point value of the double kind, 0.0 until set or read, that reports kDoubleType for
 * checked casts.
 */
#pragma once

#include "TransportableItem.h"

class TransportableDouble : public TransportableItem
{
public:
    TransportableDouble() = default;
    explicit TransportableDouble(double value) : Value(value) {}

    int32_t Type() const override { return kDoubleType; }
    std::shared_ptr<XmlElement> AsXMLElement() const override;
    void Constructor(const std::shared_ptr<XmlNode> &node) override;

    double Value = 0.0;
};
