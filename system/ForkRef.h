#pragma once

#include "FileForks.h"

#include <memory>

class MemoryBlock;

// An open fork, closed once when the object goes; it cannot be copied into a second owner.
// Codes in LastError: 2 no data to write, 3 no block for the size, otherwise the File Manager's.
class ForkRef
{
public:
    // Takes charge of closing the fork (0: none).
    explicit ForkRef(FSIORefNum forkRefNum);
    ~ForkRef();
    ForkRef(const ForkRef &) = delete;
    ForkRef &operator=(const ForkRef &) = delete;

    FSIORefNum GetRefNum() const;
    int LastError() const;
    // The fork's size as a signed 64-bit number in an 8-byte block, or nil.
    std::shared_ptr<MemoryBlock> GetSize();
    // Reads from offset into the buffer, at most its size; answers the count, 0 at or past
    // the end, -1 on failure. A nil buffer raises NilObjectException.
    int ReadData(std::int64_t offset, const std::shared_ptr<MemoryBlock> &buffer);
    // Writes the block at the fork's mark; answers the status.
    int WriteData(const std::shared_ptr<MemoryBlock> &data);

private:
    FSIORefNum pForkRefNum = 0;
    int pLastError = 0;
};
