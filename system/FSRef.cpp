/*
 * Holds one File Manager file reference as record bytes in a MemoryBlock. It converts that
 * reference to and from framework FolderItems, reads and writes catalog information and
 * permissions, and opens or deletes the resource fork. A reference is built from a folder item, a
 * volume's root, or a volume and directory ID, or a block is adopted; each builder stores its
 * block only after the File Manager succeeds. Most operations keep their result code in pLastError
 * for LastError, while the builders and GetCatalogInfo raise FSRefException.
 */
#include "FSRef.h"

#include "AliasData.h"
#include "CarbonFileSystem.h"
#include "FSCatalogInfo.h"
#include "ForkRef.h"
#include "FSRefException.h"
#include "FolderItem.h"
#include "MemoryBlock.h"
#include "RuntimeException.h"
#include "SpecialFolder.h"

#include <QFile>

#include <vector>

namespace {
// Result codes of the wrapper's own, returned and raised alongside File Manager codes.
constexpr int kMissingItem = 2;
constexpr int kNoBlock = 3;
constexpr int kNoParent = 4;

std::shared_ptr<MemoryBlock> newRecordBlock()
{
    auto block = MemoryBlock::New(int(sizeof(FSRefRecord)));
    if (!block)
        throw FSRefException(kNoBlock);
    return block;
}

FSRefRecord *recordIn(const std::shared_ptr<MemoryBlock> &block)
{
    // No size check here: every caller passes a block fresh from newRecordBlock, which has room
    // for one record.
    return reinterpret_cast<FSRefRecord *>(block->Data());
}
}

FSRef::FSRef(const std::shared_ptr<FolderItem> &item)
{
    makeFromItem(item);
}

FSRef::FSRef(FSVolumeRefNum volume, UInt32 dirID)
{
    // The record block becomes this reference only after PBMakeFSRefSync succeeds.
    FSSpec fsSpec{};
    FSRefParam block;
    block.ioVRefNum = volume;
    block.ioDirID = dirID;
    block.fsSpec = &fsSpec;
    auto result = newRecordBlock();
    block.newRef = recordIn(result);
    if (OSErr error = PBMakeFSRefSync(&block))
        throw FSRefException(error);
    pFSRefStruct = result;
}

FSRef::FSRef(FSVolumeRefNum volume)
{
    makeFromVolume(volume);
}

// Adopted as it is; a block too short for a record makes record() answer null, which later calls
// report as paramErr or kNoBlock.
FSRef::FSRef(std::shared_ptr<MemoryBlock> block) : pFSRefStruct(std::move(block))
{
}

void FSRef::makeFromVolume(FSVolumeRefNum volume)
{
    auto result = newRecordBlock();
    // Index 0 looks the volume up by its reference number, and the last argument receives the
    // reference of the volume's root folder.
    if (OSErr error = FSGetVolumeInfo(volume, 0, nullptr, 0, nullptr, nullptr, recordIn(result))) {
        pLastError = error;
        throw FSRefException(error);
    }
    pFSRefStruct = result;
}

void FSRef::makeFromItem(const std::shared_ptr<FolderItem> &item)
{
    // Checked before anything is built. Since pFSRefStruct is set last, a failure through
    // Operator_Convert at any step leaves the current reference in place.
    if (!item || !item->Exists())
        throw FSRefException(kMissingItem);
    const std::shared_ptr<FolderItem> parent = item->Parent();
    if (!parent) {
        // An item without a parent is a volume, referred to by its root.
        makeFromVolume(FSVolumeRefNum(item->MacVRefNum()));
        return;
    }
    // The folder is found by its path: the catalog's folder IDs are its own, not the
    // framework's folder numbers.
    FSRefRecord folder;
    const QByteArray folderPath = QFile::encodeName(parent->AbsolutePath());
    if (FSPathMakeRef(reinterpret_cast<const std::uint8_t *>(folderPath.constData()), &folder, nullptr) != noErr)
        throw FSRefException(kNoParent);

    // The name's length counts UTF-16 units, so a name with characters outside the
    // Basic Multilingual Plane keeps its tail.
    const QString name = item->Name();
    FSSpec fsSpec{};
    FSRefParam block;
    block.ref = &folder;
    block.name = reinterpret_cast<const UniChar *>(name.utf16());
    block.nameLength = UInt32(name.size());
    block.fsSpec = &fsSpec;
    auto result = newRecordBlock();
    block.newRef = recordIn(result);
    block.textEncodingHint = kTextEncodingUnicodeDefault;
    if (OSErr error = PBMakeFSRefUnicodeSync(&block))
        throw FSRefException(error);
    pFSRefStruct = result;
}

const FSRefRecord *FSRef::record() const
{
    // A nil block raises NilObjectException through Checked.
    MemoryBlock &block = Checked(pFSRefStruct);
    // A block too short to hold a record names nothing.
    return block.Size() < int(sizeof(FSRefRecord)) ? nullptr : reinterpret_cast<const FSRefRecord *>(block.Data());
}

std::shared_ptr<MemoryBlock> FSRef::GetFSRefStruct() const
{
    return pFSRefStruct;
}

std::shared_ptr<FolderItem> FSRef::GetFolderItem()
{
    const FSRefRecord *own = record();
    if (!own) {
        pLastError = paramErr;
        return nullptr;
    }
    FSCatalogInfoRecord info{};
    HFSUniStr255 name{};
    FSSpec fsSpec{};
    FSRefRecord parent{};
    // Asks only for the parent directory ID, together with the item's name, its spec (for the
    // volume) and its parent's reference.
    pLastError = FSGetCatalogInfo(own, kFSCatInfoParentDirID, &info, &name, &fsSpec, &parent);
    if (pLastError != noErr)
        return nullptr;
    const FSVolumeRefNum volume = fsSpec.vRefNum;

    // The item's own name first, the topmost folder below the root last.
    std::vector<QString> names;
    // Climbs one folder per turn until the current node is the volume root, whose name is not
    // collected. For /Disk/A/B/f, the names are f, B, A; for the root itself, there are none.
    while (info.parentDirID != fsRtParID) {
        if (name.length > 0)
            names.emplace_back(reinterpret_cast<const QChar *>(name.unicode), name.length);
        pLastError = FSGetCatalogInfo(&parent, kFSCatInfoParentDirID, &info, &name, &fsSpec, &parent);
        if (pLastError != noErr)
            return nullptr;
    }

    std::shared_ptr<FolderItem> item;
    // The volume is matched by reference number among the framework's volumes; no match gives
    // nsvErr.
    for (int index = 0; index < VolumeCount() && !item; ++index) {
        std::shared_ptr<FolderItem> candidate = ::Volume(index);
        if (candidate && FSVolumeRefNum(candidate->MacVRefNum()) == volume)
            item = candidate;
    }
    if (!item) {
        pLastError = nsvErr;
        return nullptr;
    }
    // Walks down from the volume in reverse order: A, then B, then f; a missing child gives
    // fnfErr.
    for (auto step = names.rbegin(); step != names.rend(); ++step) {
        item = item->Child(*step);
        if (!item) {
            pLastError = fnfErr;
            return nullptr;
        }
    }
    return item;
}

int FSRef::LastError() const
{
    return pLastError;
}

std::shared_ptr<FolderItem> FSRef::Operator_Convert()
{
    return GetFolderItem();
}

void FSRef::Operator_Convert(const std::shared_ptr<FolderItem> &item)
{
    makeFromItem(item);
}

std::shared_ptr<AliasData> FSRef::GetAlias(const std::shared_ptr<FSRef> &relativeTo) const
{
    return std::make_shared<AliasData>(this, relativeTo.get());
}

std::shared_ptr<FSCatalogInfo> FSRef::GetCatalogInfo(FSCatalogInfoBitmap whichInfo) const
{
    auto info = std::make_shared<FSCatalogInfo>();
    // A missing record of this reference raises FSRefException(paramErr) instead of setting a
    // code.
    FSCatalogInfoRecord *into = info->record();
    const FSRefRecord *own = record();
    if (!own)
        throw FSRefException(paramErr);
    if (OSErr error = FSGetCatalogInfo(own, whichInfo, into, nullptr, nullptr, nullptr))
        throw FSRefException(error);
    return info;
}

std::shared_ptr<MemoryBlock> FSRef::GetPermissions() const
{
    return GetCatalogInfo(kFSCatInfoPermissions)->Permissions();
}

int FSRef::SetCatalogInfo(const std::shared_ptr<FSCatalogInfo> &info, FSCatalogInfoBitmap whichInfo)
{
    // A nil info counts as a missing block.
    const auto block = info ? info->GetFSCatalogInfoStruct() : nullptr;
    // A block shorter than the record would be read past its end.
    if (!block || block->Size() < int(sizeof(FSCatalogInfoRecord)))
        return pLastError = kNoBlock;
    const FSRefRecord *own = record();
    if (!own)
        return pLastError = paramErr;
    return pLastError = FSSetCatalogInfo(own, whichInfo, info->record());
}

int FSRef::SetPermissions(const std::shared_ptr<MemoryBlock> &permissions)
{
    auto info = std::make_shared<FSCatalogInfo>();
    // Bad permissions raise from the setter (NilObjectException or OutOfBoundsException) instead
    // of giving a code.
    info->Permissions(permissions);
    return SetCatalogInfo(info, kFSCatInfoPermissions);
}

int FSRef::CopyPermissions(const std::shared_ptr<FSRef> &other)
{
    if (!other)
        return pLastError = kMissingItem;
    if (!pFSRefStruct)
        return pLastError = kNoBlock;
    std::shared_ptr<MemoryBlock> permissions;
    // Failures reading other become codes: its File Manager error, or kMissingItem when it holds
    // no block.
    try {
        permissions = other->GetPermissions();
    } catch (const FSRefException &error) {
        return pLastError = error.Error();
    } catch (const NilObjectException &) {
        return pLastError = kMissingItem;
    }
    return SetPermissions(permissions);
}

namespace {
// The resource fork's name, or a code: the name lookup's failure, or paramErr for an
// empty name, which would name the data fork and so the file's contents.
int resourceForkName(QString &name)
{
    name = CarbonFileSystem::GetResForkName();
    // The lookup's own code takes precedence over the empty-name check.
    if (CarbonFileSystem::LastError() != noErr)
        return CarbonFileSystem::LastError();
    return name.isEmpty() ? paramErr : noErr;
}

void nameFork(FSForkIOParam &block, const QString &name)
{
    // Points into name's buffer, so name must outlive the fork call that reads the block.
    block.forkNameLength = UInt32(name.size());
    block.forkName = reinterpret_cast<const UniChar *>(name.utf16());
}
}

std::shared_ptr<ForkRef> FSRef::OpenResFork(bool forWriting)
{
    // A missing block is tested here so it gives kNoBlock instead of the NilObjectException that
    // record() would raise; a short block gives kNoBlock too.
    const FSRefRecord *own = pFSRefStruct ? record() : nullptr;
    if (!own) {
        pLastError = kNoBlock;
        return nullptr;
    }
    QString name;
    if ((pLastError = resourceForkName(name)) != noErr)
        return nullptr;
    FSForkIOParam block;
    block.permissions = forWriting ? fsWrPerm : fsRdPerm;
    block.ref = own;
    nameFork(block, name);
    pLastError = PBOpenForkSync(&block);
    if (pLastError != noErr)
        return nullptr;
    return std::make_shared<ForkRef>(block.forkRefNum);
}

int FSRef::DeleteResourceFork()
{
    // Same checks as OpenResFork, with the code returned instead of nil.
    const FSRefRecord *own = pFSRefStruct ? record() : nullptr;
    if (!own)
        return pLastError = kNoBlock;
    QString name;
    if ((pLastError = resourceForkName(name)) != noErr)
        return pLastError;
    FSForkIOParam block;
    block.ref = own;
    nameFork(block, name);
    return pLastError = PBDeleteForkSync(&block);
}
