#pragma once

#include "TransportableItem.h"

#include <QString>

#include <vector>

// An ordered list of values; none is a legal element.
class TransportableArray : public TransportableItem
{
public:
    TransportableArray() = default;

    int32_t Type() const override { return kArrayType; }
    std::shared_ptr<XmlElement> AsXMLElement() const override;
    void Constructor(const std::shared_ptr<XmlNode> &node) override;

    int32_t Count() const;
    // The element at a 0-based index; OutOfBoundsException out of range.
    std::shared_ptr<TransportableItem> Item(int32_t index) const;
    void SetItem(int32_t index, std::shared_ptr<TransportableItem> item);
    void Append(std::shared_ptr<TransportableItem> item);
    void Remove(int32_t index);
    // Whether a text element equals the text, ignoring letter case. The walk stops with
    // NilObjectException at a none element met before a match.
    bool HasString(const QString &text) const;

private:
    void checkIndex(int32_t index) const;

    std::vector<std::shared_ptr<TransportableItem>> Values;
};
