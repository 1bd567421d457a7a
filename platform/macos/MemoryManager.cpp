/*
 * Keeps relocatable blocks in a registry keyed by handle, where each handle is the address of its
 * block's master pointer. NewHandle registers a block, and the other calls find it through
 * blockOf, which stops the program on an unknown handle. DisposeHandle removes the block from the
 * registry, and resizing moves the bytes and updates the master pointer.
 */
#include "MemoryManager.h"

#include "CFRuntimeObject.h"

#include <memory>
#include <new>
#include <unordered_map>
#include <vector>

namespace {
struct Block
{
    std::vector<char> bytes;
    // The master pointer: the handle is its address, so it stays put while the bytes move.
    Ptr master = nullptr;
    int locks = 0;
};

// Allocated once and never destroyed, so the registry can still be used by calls made while static
// objects are torn down.
std::unordered_map<Handle, std::unique_ptr<Block>> &blocks()
{
    static auto &instance = *new std::unordered_map<Handle, std::unique_ptr<Block>>;
    return instance;
}

Block &blockOf(Handle handle, const char *function)
{
    auto found = blocks().find(handle);
    if (!handle || found == blocks().end())
        CFFatal(function, "a handle that is not alive");
    return *found->second;
}
}

Handle NewHandle(Size byteCount)
{
    if (byteCount < 0)
        return nullptr;
    auto block = std::make_unique<Block>();
    try {
        block->bytes.assign(std::size_t(byteCount), '\0');
    } catch (const std::bad_alloc &) {
        return nullptr;
    } catch (const std::length_error &) {
        return nullptr;
    }
    block->master = block->bytes.data();
    // The Block lives on the heap through unique_ptr, so this address stays valid when the map
    // rehashes.
    Handle handle = &block->master;
    blocks().emplace(handle, std::move(block));
    return handle;
}

void DisposeHandle(Handle handle)
{
    if (!handle)
        return;
    blockOf(handle, "DisposeHandle");
    blocks().erase(handle);
}

Size GetHandleSize(Handle handle)
{
    return Size(blockOf(handle, "GetHandleSize").bytes.size());
}

bool SetHandleSize(Handle handle, Size newSize)
{
    Block &block = blockOf(handle, "SetHandleSize");
    if (newSize < 0 || block.locks > 0)
        return false;
    try {
        block.bytes.resize(std::size_t(newSize), '\0');
    } catch (const std::bad_alloc &) {
        return false;
    } catch (const std::length_error &) {
        return false;
    }
    // Resizing may move the bytes, so the master pointer is updated to follow them.
    block.master = block.bytes.data();
    return true;
}

void HLock(Handle handle)
{
    ++blockOf(handle, "HLock").locks;
}

void HUnlock(Handle handle)
{
    Block &block = blockOf(handle, "HUnlock");
    if (block.locks > 0)
        --block.locks;
}

long LiveHandleCount()
{
    return long(blocks().size());
}
