/*
 * A true-or-false value of the boolean kind, false until set or read. Type reports kBooleanType,
 * so getters can check the kind before casting.
 */
#pragma once

#include "TransportableItem.h"

class TransportableBoolean : public TransportableItem
{
public:
    TransportableBoolean() = default;
    explicit TransportableBoolean(bool value) : Value(value) {}

    int32_t Type() const override { return kBooleanType; }
    std::shared_ptr<XmlElement> AsXMLElement() const override;
    void Constructor(const std::shared_ptr<XmlNode> &node) override;

    bool Value = false;
};
