/*
 * Converts between lists of Core Foundation references and memory blocks that hold one 64-bit word
 * per reference, and gathers the references of wrapper objects. Of writes reference i at offset i
 * times kWordSize; Read takes the words back from the same offsets after a bounds check.
 * ReferencesOf gives the kind of list that Of takes.
 */
#include "ReferenceBlock.h"

#include "CFObject.h"
#include "MemoryBlock.h"
#include "RuntimeException.h"

#include <cstdint>

// The words are written with 64-bit setters at offsets of kWordSize, so the build stops unless a
// reference is 8 bytes.
static_assert(sizeof(CFTypeRef) == sizeof(std::uint64_t), "references are stored as 64-bit words");

namespace ReferenceBlock {

std::shared_ptr<MemoryBlock> Of(const std::vector<CFTypeRef> &refs)
{
    // The block holds count times word size bytes: 3 references take 24.
    auto block = MemoryBlock::New(int(refs.size()) * kWordSize);
    if (!block)
        throw NilObjectException();
    for (size_t index = 0; index < refs.size(); ++index)
        block->SetUInt64Value(int(index) * kWordSize, reinterpret_cast<std::uintptr_t>(refs[index]));
    return block;
}

std::vector<CFTypeRef> Read(const std::shared_ptr<MemoryBlock> &block, int count)
{
    const MemoryBlock &words = Checked(block);
    // At most Size / kWordSize references can be read: a 20-byte block gives at most 2, and its
    // last 4 bytes are ignored.
    if (count < 0 || count > words.Size() / kWordSize)
        throw OutOfBoundsException();
    std::vector<CFTypeRef> refs(count);
    for (int index = 0; index < count; ++index)
        refs[index] = reinterpret_cast<CFTypeRef>(std::uintptr_t(words.UInt64Value(index * kWordSize)));
    return refs;
}

std::vector<CFTypeRef> ReferencesOf(const std::vector<std::shared_ptr<CFObject>> &wrappers, const QString &methodName,
                                    const QString &className)
{
    std::vector<CFTypeRef> refs;
    refs.reserve(wrappers.size());
    for (const auto &wrapper : wrappers) {
        // Each wrapper is checked before its reference is taken, so a raise leaves no partly built
        // list behind.
        Checked(wrapper).AssertValidObject(methodName, className);
        refs.push_back(wrapper->GetReference());
    }
    return refs;
}

}
