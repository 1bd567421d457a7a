#pragma once

#include "TransportableItem.h"

#include "Dictionary.h"

#include <QString>

// A text-keyed map of values; a key may be stored with none.
class TransportableDictionary : public TransportableItem
{
public:
    TransportableDictionary() = default;

    int32_t Type() const override { return kDictionaryType; }
    std::shared_ptr<XmlElement> AsXMLElement() const override;
    void Constructor(const std::shared_ptr<XmlNode> &node) override;

    // Number of keys, those stored with none included.
    int32_t Count() const;
    // The index-th key in the map's order (the order of first storing).
    QString Key(int32_t index) const;
    // The value under the key; nullptr when absent or stored as none.
    std::shared_ptr<TransportableItem> Value(const QString &key) const;
    void SetValue(const QString &key, std::shared_ptr<TransportableItem> item);
    bool HasKey(const QString &key) const;

private:
    Dictionary<std::shared_ptr<TransportableItem>> pDict;
};
