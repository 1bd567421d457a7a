#pragma once

#include "FileManager.h"

#include <memory>

class AliasData;
class FolderItem;
class MemoryBlock;

// A File Manager file reference (an opaque 80-byte record) and its conversions to and
// from the framework's FolderItem. The folder item is rebuilt by walking the catalog up
// to the volume's root and down again by name, so it carries the names the items have now.
class FSRef
{
public:
    // The reference of an existing item; FSRefException (2) for a nil or missing item.
    explicit FSRef(const std::shared_ptr<FolderItem> &item);
    // The reference of the folder dirID (a catalog node ID) on the volume.
    FSRef(FSVolumeRefNum volume, UInt32 dirID);
    // The reference of the volume's root folder.
    explicit FSRef(FSVolumeRefNum volume);
    // Takes the block itself as the record (no copy, no check).
    explicit FSRef(std::shared_ptr<MemoryBlock> block);

    // The record block itself; writes through it change this reference.
    std::shared_ptr<MemoryBlock> GetFSRefStruct() const;
    // The folder item, or nil with the reason in LastError (never raises for a File Manager
    // failure; a reference without a record block raises NilObjectException).
    std::shared_ptr<FolderItem> GetFolderItem();
    int LastError() const;

    // Conversions: to a folder item (GetFolderItem) and from one (as the constructor).
    std::shared_ptr<FolderItem> Operator_Convert();
    void Operator_Convert(const std::shared_ptr<FolderItem> &item);

    // A new alias of this item: relative to relativeTo, or minimal when it is nil
    // (the exceptions of AliasData's constructor pass through).
    std::shared_ptr<AliasData> GetAlias(const std::shared_ptr<FSRef> &relativeTo) const;

    // The record in the block; nullptr for a block too short to hold one. A reference
    // without a block raises NilObjectException.
    const FSRefRecord *record() const;

private:
    void makeFromItem(const std::shared_ptr<FolderItem> &item);
    void makeFromVolume(FSVolumeRefNum volume);

    std::shared_ptr<MemoryBlock> pFSRefStruct;
    int pLastError = 0;
};
