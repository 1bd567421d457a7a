/*
 * Wraps an alias record held in a Memory Manager handle. The constructors make the record from
 * file references through the Alias Manager, or copy it from flattened bytes. resolve turns it
 * back into a file reference held in a newly allocated block, and GetData flattens it again. Each
 * failing step stores its code in pLastError for LastError to return.
 */
#include "AliasData.h"

#include "FSRef.h"
#include "MemoryBlock.h"
#include "RuntimeException.h"

#include <cstring>

namespace {
constexpr int kMissing = 2;
constexpr int kNoBlock = 3;

// Unwraps a reference to its record, so a reference without one raises NilObjectException instead
// of passing a null record to the Alias Manager.
const FSRefRecord *recordOf(const FSRef &ref)
{
    const FSRefRecord *record = ref.record();
    if (!record)
        throw NilObjectException();
    return record;
}
}

AliasData::AliasData(AliasHandle handle) : pAliasHandle(handle)
{
}

AliasData::AliasData(const std::shared_ptr<FSRef> &target, const std::shared_ptr<FSRef> &relativeTo)
    : AliasData(target.get(), relativeTo.get())
{
}

AliasData::AliasData(const FSRef *target, const FSRef *relativeTo)
{
    if (!target) {
        pLastError = kMissing;
        throw NilObjectException();
    }
    AliasHandle handle = nullptr;
    // A relative-to reference selects a full alias through FSNewAlias; without one,
    // FSNewAliasMinimal makes a minimal alias from the target alone.
    pLastError = relativeTo ? FSNewAlias(recordOf(*relativeTo), recordOf(*target), &handle)
                            : FSNewAliasMinimal(recordOf(*target), &handle);
    if (!handle)
        throw NilObjectException();
    pAliasHandle = handle;
}

AliasData::AliasData(const QByteArray &bytes) : pAliasHandle(NewHandle(bytes.size()))
{
    // Empty bytes still get a zero-sized handle, and nothing is copied into it.
    if (!pAliasHandle || bytes.isEmpty())
        return;
    // The handle stays locked while its master pointer is used, so the block cannot move during
    // the copy.
    HLock(pAliasHandle);
    std::memcpy(*pAliasHandle, bytes.constData(), bytes.size());
    HUnlock(pAliasHandle);
}

AliasData::~AliasData()
{
    DisposeHandle(pAliasHandle);
}

void AliasData::DisposeHandle(AliasHandle handle)
{
    // Skips a null handle, such as the one a failed NewHandle leaves.
    if (handle)
        ::DisposeHandle(handle);
}

AliasHandle AliasData::Handle() const
{
    return pAliasHandle;
}

int AliasData::LastError() const
{
    return pLastError;
}

std::shared_ptr<FSRef> AliasData::resolve(const FSRefRecord *fromFile, bool &changed)
{
    if (!pAliasHandle) {
        pLastError = kMissing;
        return nullptr;
    }
    // FSResolveAlias fills a block the size of an FSRefRecord, and the returned FSRef then wraps
    // that block.
    auto block = MemoryBlock::New(int(sizeof(FSRefRecord)));
    if (!block) {
        pLastError = kNoBlock;
        return nullptr;
    }
    Boolean wasChanged = false;
    pLastError = FSResolveAlias(fromFile, pAliasHandle, reinterpret_cast<FSRefRecord *>(block->Data()), &wasChanged);
    if (pLastError != noErr)
        return nullptr;
    changed = wasChanged;
    return std::make_shared<FSRef>(block);
}

std::shared_ptr<FSRef> AliasData::Resolve(bool &changed)
{
    return resolve(nullptr, changed);
}

std::shared_ptr<FSRef> AliasData::Resolve(const std::shared_ptr<FSRef> &relativeTo, bool &changed)
{
    if (!relativeTo) {
        pLastError = kMissing;
        return nullptr;
    }
    return resolve(recordOf(*relativeTo), changed);
}

QByteArray AliasData::GetData() const
{
    // No handle, or a handle whose master pointer is null, gives empty bytes.
    if (!pAliasHandle || !*pAliasHandle)
        return QByteArray();
    HLock(pAliasHandle);
    const QByteArray bytes(*pAliasHandle, GetHandleSize(pAliasHandle));
    HUnlock(pAliasHandle);
    return bytes;
}
