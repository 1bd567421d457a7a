#pragma once

#include "TransportableItem.h"

class FolderItem;

// A file reference, or none. Written as the file's save info; read back as none once
// the file is gone.
class TransportableFolderItem : public TransportableItem
{
public:
    TransportableFolderItem() = default;
    explicit TransportableFolderItem(std::shared_ptr<FolderItem> value) : Value(std::move(value)) {}

    int32_t Type() const override { return kFolderItemType; }
    std::shared_ptr<XmlElement> AsXMLElement() const override;
    void Constructor(const std::shared_ptr<XmlNode> &node) override;

    std::shared_ptr<FolderItem> Value;
};
