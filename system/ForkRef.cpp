/*
 * Wraps an open fork's reference number and closes the fork when the object goes. It reads and
 * writes through the File Manager's synchronous parameter-block calls. Every call leaves its
 * status in pLastError. ReadData first asks GetSize for the fork's length, so it can clamp the
 * request and answer 0 at or past the end.
 */
#include "ForkRef.h"

#include "MemoryBlock.h"
#include "RuntimeException.h"

#include <algorithm>

namespace {
constexpr int kNoData = 2;
constexpr int kNoBlock = 3;
}

ForkRef::ForkRef(FSIORefNum forkRefNum) : pForkRefNum(forkRefNum)
{
}

ForkRef::~ForkRef()
{
    // Zero stands for no fork, so nothing is closed.
    if (pForkRefNum != 0)
        pLastError = FSCloseFork(pForkRefNum);
}

FSIORefNum ForkRef::GetRefNum() const
{
    return pForkRefNum;
}

int ForkRef::LastError() const
{
    return pLastError;
}

std::shared_ptr<MemoryBlock> ForkRef::GetSize()
{
    auto size = MemoryBlock::New(8);
    if (!size) {
        pLastError = kNoBlock;
        return nullptr;
    }
    FSForkIOParam block;
    block.forkRefNum = pForkRefNum;
    pLastError = PBGetForkSizeSync(&block);
    if (pLastError != noErr)
        return nullptr;
    // The size comes back in positionOffset.
    size->SetUInt64Value(0, std::uint64_t(block.positionOffset));
    return size;
}

int ForkRef::ReadData(std::int64_t offset, const std::shared_ptr<MemoryBlock> &buffer)
{
    const auto size = GetSize();
    if (pLastError != noErr)
        return -1;
    const auto forkSize = std::int64_t(size->UInt64Value(0));
    // A negative offset is below any fork size, so it passes this test and is caught just below.
    if (forkSize <= offset)
        return 0;
    if (offset < 0) {
        pLastError = paramErr;
        return -1;
    }
    MemoryBlock &into = Checked(buffer);
    FSForkIOParam block;
    block.forkRefNum = pForkRefNum;
    block.buffer = into.Data();
    // The request never runs past the fork's end: a 100-byte fork read at offset 90 into a 64-byte
    // buffer asks for 10 bytes.
    block.requestCount = ByteCount(std::min<std::int64_t>(forkSize - offset, into.Size()));
    block.positionMode = fsFromStart;
    block.positionOffset = offset;
    pLastError = PBReadForkSync(&block);
    return pLastError == noErr ? int(block.actualCount) : -1;
}

int ForkRef::WriteData(const std::shared_ptr<MemoryBlock> &data)
{
    if (!data)
        return pLastError = kNoData;
    FSForkIOParam block;
    block.forkRefNum = pForkRefNum;
    block.buffer = data->Data();
    block.requestCount = ByteCount(data->Size());
    // fsAtMark writes where the fork's mark stands, so consecutive writes follow one another
    // without an offset being passed.
    block.positionMode = fsAtMark;
    return pLastError = PBWriteForkSync(&block);
}
