#pragma once

#include "CFRuntime.h"

#include <memory>
#include <vector>

class CFObject;
class MemoryBlock;
class QString;

// Blocks of references as the raw forms of arrays and dictionaries take and give them:
// one pointer-sized word per reference, in the machine's byte order.
namespace ReferenceBlock {
inline constexpr int kWordSize = int(sizeof(CFTypeRef));

// A block of the references, in order (NilObjectException when no block can be had).
std::shared_ptr<MemoryBlock> Of(const std::vector<CFTypeRef> &refs);
// The first count references of the block: NilObjectException for a nil block,
// OutOfBoundsException for a negative count or a block that holds fewer.
std::vector<CFTypeRef> Read(const std::shared_ptr<MemoryBlock> &block, int count);
// The references of the wrappers: NilObjectException for a nil wrapper,
// CFNilObjectException (methodName, className) for one without a reference.
std::vector<CFTypeRef> ReferencesOf(const std::vector<std::shared_ptr<CFObject>> &wrappers, const QString &methodName,
                                    const QString &className);
}
