/*
 * The string kind of persistent value, holding its text in the public Value field.
 */
#pragma once

#include "TransportableItem.h"

#include <QString>

class TransportableString : public TransportableItem
{
public:
    TransportableString() = default;
    explicit TransportableString(QString value) : Value(std::move(value)) {}

    int32_t Type() const override { return kStringType; }
    std::shared_ptr<XmlElement> AsXMLElement() const override;
    void Constructor(const std::shared_ptr<XmlNode> &node) override;

    /* Constructor overwrites it only when the element has a child. */
    QString Value;
};
