/*
 * Keeps a catalog information record in a MemoryBlock and reads and writes its node ID and
 * permissions through record(), which checks the block's size before each access.
 */
#include "FSCatalogInfo.h"

#include "FSRefException.h"
#include "MemoryBlock.h"
#include "RuntimeException.h"

#include <cstring>

namespace {
constexpr int kNoRecord = 4;
constexpr int kPermissionsSize = int(sizeof(FSPermissionInfo));
}

FSCatalogInfo::FSCatalogInfo() : pFSCatalogInfoStruct(MemoryBlock::New(int(sizeof(FSCatalogInfoRecord))))
{
}

FSCatalogInfoRecord *FSCatalogInfo::record() const
{
    if (!pFSCatalogInfoStruct || pFSCatalogInfoStruct->Size() < int(sizeof(FSCatalogInfoRecord)))
        throw FSRefException(kNoRecord);
    return reinterpret_cast<FSCatalogInfoRecord *>(pFSCatalogInfoStruct->Data());
}

std::shared_ptr<MemoryBlock> FSCatalogInfo::GetFSCatalogInfoStruct() const
{
    return pFSCatalogInfoStruct;
}

std::uint64_t FSCatalogInfo::NodeID() const
{
    return record()->nodeID;
}

void FSCatalogInfo::NodeID(std::uint64_t nodeID)
{
    record()->nodeID = nodeID;
}

std::shared_ptr<MemoryBlock> FSCatalogInfo::Permissions() const
{
    const FSCatalogInfoRecord *info = record();
    auto block = std::make_shared<MemoryBlock>(kPermissionsSize);
    // A new block on each call, so changing it leaves the record alone.
    std::memcpy(block->Data(), &info->permissions, kPermissionsSize);
    return block;
}

void FSCatalogInfo::Permissions(const std::shared_ptr<MemoryBlock> &permissions)
{
    // The record is checked first, so a missing record raises FSRefException before a nil or short
    // argument is looked at.
    FSCatalogInfoRecord *info = record();
    const MemoryBlock &bytes = Checked(permissions);
    if (bytes.Size() < kPermissionsSize)
        throw OutOfBoundsException();
    // Only kPermissionsSize bytes are copied; any bytes past them in the argument are ignored.
    std::memcpy(&info->permissions, bytes.Data(), kPermissionsSize);
}
