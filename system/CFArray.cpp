/*
 * Wraps Core Foundation arrays. Each constructor builds its array with
 * CoreFoundation::ArrayCallbacks and passes it to CFObject. The public accessors first check the
 * wrapper with AssertValidObject. Element reads return either the borrowed references or new
 * wrappers made by CoreFoundation::CreateObjectFromReference.
 */
#include "CFArray.h"

#include "CFArrayFunctions.h"
#include "CFMutableArray.h"
#include "CoreFoundation.h"
#include "MemoryBlock.h"
#include "ReferenceBlock.h"
#include "RuntimeException.h"

#include <algorithm>

namespace {
const QString kClass = QStringLiteral("CFArray");

// With the retaining callbacks too, so that a mutable copy of it (which takes the
// callbacks of its source) holds what is added to it.
CFArrayRef createEmpty()
{
    return CFArrayCreate(kCFAllocatorDefault, nullptr, 0, CoreFoundation::ArrayCallbacks());
}
}

// Builds the array from the vector's pointers and size. The callbacks give the array its own count
// on each element, so the vector may be dropped afterwards.
CFArrayRef CFArray::createFromReferences(const std::vector<CFTypeRef> &refs)
{
    return CFArrayCreate(kCFAllocatorDefault, const_cast<const void **>(refs.data()), CFIndex(refs.size()),
                         CoreFoundation::ArrayCallbacks());
}

// OfType matches the reference against CFArrayGetTypeID before CFObject takes it.
CFArray::CFArray(CFTypeRef ref, bool retain) : CFObject(OfType(ref, CFArrayGetTypeID(), "CFArray"), retain)
{
}

CFArray::CFArray(const std::vector<std::shared_ptr<CFObject>> &values)
    : CFObject(values.empty() ? createEmpty()
                              : createFromReferences(ReferenceBlock::ReferencesOf(values, QStringLiteral("Constructor"), kClass)),
               Created{"CFArray"})
{
}

CFArray::CFArray(const std::shared_ptr<MemoryBlock> &block, int count)
    : CFObject(createFromReferences(ReferenceBlock::Read(block, count)), Created{"CFArray"})
{
}

CFArray::CFArray() : CFObject(createEmpty(), Created{"CFArray"})
{
}

int CFArray::Count() const
{
    AssertValidObject(QStringLiteral("Count"), kClass);
    return int(CFArrayGetCount(array()));
}

void CFArray::checkIndex(int index) const
{
    // Valid indexes run from 0 to count - 1, so with 3 elements both 3 and -1 raise
    // OutOfBoundsException.
    if (index < 0 || index >= int(CFArrayGetCount(array())))
        throw OutOfBoundsException();
}

CFTypeRef CFArray::RawValue(int index) const
{
    AssertValidObject(QStringLiteral("RawValue"), kClass);
    checkIndex(index);
    return CFArrayGetValueAtIndex(array(), index);
}

std::vector<CFTypeRef> CFArray::RawValues(int start, int count) const
{
    AssertValidObject(QStringLiteral("RawValues"), kClass);
    const int size = int(CFArrayGetCount(array()));
    // Clamping start first keeps size - start at 0 or above, which gives the second clamp a valid
    // range. With 5 elements, start 3 and count 10 read 2 values, start 7 becomes 5 and reads
    // none, and start -1 becomes 0.
    start = std::clamp(start, 0, size);
    count = std::clamp(count, 0, size - start);
    std::vector<CFTypeRef> values(count);
    if (count > 0)
        CFArrayGetValues(array(), CFRangeMake(start, count), values.data());
    return values;
}

std::shared_ptr<CFMutableArray> CFArray::GetMutableCopy() const
{
    AssertValidObject(QStringLiteral("GetMutableCopy"), kClass);
    // A capacity of 0 leaves the copy unbounded. The returned reference is already owned, so the
    // wrapper takes it with retain false.
    CFMutableArrayRef copy = CFArrayCreateMutableCopy(kCFAllocatorDefault, 0, array());
    if (!copy)
        return nullptr;
    return std::make_shared<CFMutableArray>(copy, false);
}

std::shared_ptr<CFObject> CFArray::Value(int index) const
{
    // The element is borrowed from the array, so the new wrapper is made with retain true.
    return CoreFoundation::CreateObjectFromReference(RawValue(index), true);
}

std::vector<std::shared_ptr<CFObject>> CFArray::Values(int start, int count) const
{
    std::vector<std::shared_ptr<CFObject>> values;
    // Null references are skipped, so the result can hold fewer wrappers than the range has
    // elements.
    for (CFTypeRef ref : RawValues(start, count))
        if (ref)
            values.push_back(CoreFoundation::CreateObjectFromReference(ref, true));
    return values;
}
