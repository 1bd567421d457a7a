#pragma once

#include "FileManager.h"

#include <cstdint>
#include <memory>

class MemoryBlock;

// The object form of the File Manager's catalog information record, held zero-filled in a
// block that the File Manager fills and reads through FSRef. Every accessor raises
// FSRefException (4) when the block is gone or too short to hold the record.
class FSCatalogInfo
{
public:
    FSCatalogInfo();

    // The block itself (not a copy).
    std::shared_ptr<MemoryBlock> GetFSCatalogInfoStruct() const;
    // The node ID, 64 bits wide.
    std::uint64_t NodeID() const;
    void NodeID(std::uint64_t nodeID);
    // A copy of the 16 bytes of permissions: owner, group, access and mode.
    std::shared_ptr<MemoryBlock> Permissions() const;
    // Copies the first 16 bytes of the block; a nil block raises NilObjectException, a
    // shorter one OutOfBoundsException.
    void Permissions(const std::shared_ptr<MemoryBlock> &permissions);

    // The record, or FSRefException (4).
    FSCatalogInfoRecord *record() const;

private:
    std::shared_ptr<MemoryBlock> pFSCatalogInfoStruct;
};
