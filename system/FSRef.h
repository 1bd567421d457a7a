#pragma once

#include "FileManager.h"

#include <memory>

class AliasData;
class FSCatalogInfo;
class FolderItem;
class ForkRef;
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

    // The catalog information the bitmap selects; FSRefException with the File Manager's
    // code (4 when no record can be had).
    std::shared_ptr<FSCatalogInfo> GetCatalogInfo(FSCatalogInfoBitmap whichInfo) const;
    // The 16 bytes of permissions (owner, group, access, mode); exceptions as GetCatalogInfo.
    std::shared_ptr<MemoryBlock> GetPermissions() const;
    // These answer a status and keep it in LastError, never raising for a File Manager
    // failure: 3 for missing (or too short) catalog information.
    int SetCatalogInfo(const std::shared_ptr<FSCatalogInfo> &info, FSCatalogInfoBitmap whichInfo);
    int SetPermissions(const std::shared_ptr<MemoryBlock> &permissions);
    // Gives this item the permissions of other: the code of the first failure (2 for a nil
    // other), never an old error left on other, never an exception.
    int CopyPermissions(const std::shared_ptr<FSRef> &other);
    // The item's resource fork, open for writing or reading, or nil (code in LastError).
    std::shared_ptr<ForkRef> OpenResFork(bool forWriting);
    int DeleteResourceFork();

    // The record in the block; nullptr for a block too short to hold one. A reference
    // without a block raises NilObjectException.
    const FSRefRecord *record() const;

private:
    void makeFromItem(const std::shared_ptr<FolderItem> &item);
    void makeFromVolume(FSVolumeRefNum volume);

    std::shared_ptr<MemoryBlock> pFSRefStruct;
    int pLastError = 0;
};
