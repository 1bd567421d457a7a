#pragma once

#include <cstdint>
#include <memory>

class XmlElement;
class XmlNode;

// A typed persistent value: a node of a settings tree that writes itself as one XML
// element and reads itself back from one. Values are shared by reference.
class TransportableItem
{
public:
    // The kinds' type codes; fixed, so callers can tell a fetched value's kind.
    static constexpr int32_t kStringType = 1;
    static constexpr int32_t kIntegerType = 2;
    static constexpr int32_t kDoubleType = 3;
    static constexpr int32_t kBooleanType = 4;
    static constexpr int32_t kArrayType = 5;
    static constexpr int32_t kDictionaryType = 6;
    static constexpr int32_t kColorType = 7;
    static constexpr int32_t kFolderItemType = 8;

    virtual ~TransportableItem() = default;

    virtual int32_t Type() const = 0;
    // The value as one element of the scratch document; nullptr when there is nothing
    // to write (a file value without a file).
    virtual std::shared_ptr<XmlElement> AsXMLElement() const = 0;
    // Reads the value from its element; called on a value that holds its zero value.
    virtual void Constructor(const std::shared_ptr<XmlNode> &node) = 0;
};
