/*
 * A 32-bit whole number of the integer kind, 0 until set or read. Preferences reads it only after
 * checking for kIntegerType.
 */
#pragma once

#include "TransportableItem.h"

class TransportableInteger : public TransportableItem
{
public:
    TransportableInteger() = default;
    explicit TransportableInteger(int32_t value) : Value(value) {}

    int32_t Type() const override { return kIntegerType; }
    std::shared_ptr<XmlElement> AsXMLElement() const override;
    void Constructor(const std::shared_ptr<XmlNode> &node) override;

    int32_t Value = 0;
};
