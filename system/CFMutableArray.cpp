/*
 * Edits a Core Foundation array in place through three kinds of entry point. Wrapper forms pass
 * the wrapper's reference, raw forms pass a reference directly, and block forms pass the block's
 * address once addressOf has checked that the array does not retain its elements. The append,
 * insert and value forms only pick a method name and an element, then hand off to append, insert
 * or assign. Those three check that the wrapper is live, refuse a null element with
 * CFNilObjectException and bound the index. The method name travels into every exception, so the
 * caller sees which entry point failed.
 */
#include "CFMutableArray.h"

#include "CFArrayFunctions.h"
#include "CFException.h"
#include "CoreFoundation.h"
#include "MemoryBlock.h"
#include "RuntimeException.h"

#include <algorithm>

namespace {
const QString kClass = QStringLiteral("CFMutableArray");

// The element a wrapper or block stands for; null when there is none.
CFTypeRef elementOf(const std::shared_ptr<CFObject> &value)
{
    // A nil wrapper, or one already released (Handle gives null), yields null, which the private
    // editors then refuse with CFNilObjectException.
    return value ? value->GetReference() : nullptr;
}

CFTypeRef elementOf(const std::shared_ptr<MemoryBlock> &value)
{
    // A nil block yields null too, so the block forms are refused the same way as a nil wrapper.
    return value ? value->Data() : nullptr;
}
}

CFTypeRef CFMutableArray::addressOf(const QString &method, const std::shared_ptr<MemoryBlock> &block) const
{
    // Checked first so a released array raises CFNilObjectException before its callbacks are
    // queried.
    AssertValidObject(method, kClass);
    // An array that retains its elements would retain (and later release and compare) the
    // address as if it were an object: only arrays of plain values take addresses.
    if (block && CFArrayRetainsValues(array()))
        throw CFException(method, kClass);
    return elementOf(block);
}

CFMutableArray::CFMutableArray(CFTypeRef ref, bool retain) : CFArray(Changeable(ref, CFArrayGetTypeID(), "CFMutableArray"), retain)
{
}

// Made with the shared array callbacks, so the array retains what it holds; a null result is
// refused by the Created check in CFObject.
CFMutableArray::CFMutableArray()
    : CFArray(CFArrayCreateMutable(kCFAllocatorDefault, 0, CoreFoundation::ArrayCallbacks()), Created{"CFMutableArray"})
{
}

void CFMutableArray::append(const QString &method, CFTypeRef value)
{
    AssertValidObject(method, kClass);
    // A null element here covers a nil or released wrapper, a nil block and a raw null alike.
    if (!value)
        throw CFNilObjectException(method, kClass);
    CFArrayAppendValue(mutableArray(), value);
}

void CFMutableArray::insert(const QString &method, int index, CFTypeRef value)
{
    AssertValidObject(method, kClass);
    if (!value)
        throw CFNilObjectException(method, kClass);
    // Indexes outside the array are clamped rather than refused: with 3 elements, -2 inserts at 0
    // and 9 inserts at 3, which appends.
    index = std::clamp(index, 0, int(CFArrayGetCount(array())));
    CFArrayInsertValueAtIndex(mutableArray(), index, value);
}

void CFMutableArray::assign(const QString &method, int index, CFTypeRef value)
{
    AssertValidObject(method, kClass);
    if (!value)
        throw CFNilObjectException(method, kClass);
    const int count = int(CFArrayGetCount(array()));
    // Clamping into 0 .. count - 1 needs at least one element; an empty array has no slot to
    // assign.
    if (count == 0)
        throw OutOfBoundsException();
    // With 4 elements, index 7 replaces element 3 and -1 replaces element 0.
    CFArraySetValueAtIndex(mutableArray(), std::clamp(index, 0, count - 1), value);
}

void CFMutableArray::Append(const std::shared_ptr<CFObject> &value)
{
    append(QStringLiteral("Append"), elementOf(value));
}

void CFMutableArray::RawAppend(const std::shared_ptr<MemoryBlock> &value)
{
    append(QStringLiteral("RawAppend:MemoryBlock"), addressOf(QStringLiteral("RawAppend:MemoryBlock"), value));
}

void CFMutableArray::RawAppend(CFTypeRef value)
{
    append(QStringLiteral("RawAppend:Integer"), value);
}

void CFMutableArray::Insert(int index, const std::shared_ptr<CFObject> &value)
{
    insert(QStringLiteral("Insert"), index, elementOf(value));
}

void CFMutableArray::RawInsert(int index, const std::shared_ptr<MemoryBlock> &value)
{
    insert(QStringLiteral("RawInsert:MemoryBlock"), index, addressOf(QStringLiteral("RawInsert:MemoryBlock"), value));
}

void CFMutableArray::RawInsert(int index, CFTypeRef value)
{
    insert(QStringLiteral("RawInsert:Integer"), index, value);
}

void CFMutableArray::Value(int index, const std::shared_ptr<CFObject> &value)
{
    assign(QStringLiteral("Value"), index, elementOf(value));
}

void CFMutableArray::RawValue(int index, const std::shared_ptr<MemoryBlock> &value)
{
    assign(QStringLiteral("RawValue:MemoryBlock"), index, addressOf(QStringLiteral("RawValue:MemoryBlock"), value));
}

void CFMutableArray::RawValue(int index, CFTypeRef value)
{
    assign(QStringLiteral("RawValue:Integer"), index, value);
}

void CFMutableArray::Remove(int index)
{
    AssertValidObject(QStringLiteral("Remove"), kClass);
    // An index outside the array is ignored without an exception, unlike in Exchange.
    if (index >= 0 && index < int(CFArrayGetCount(array())))
        CFArrayRemoveValueAtIndex(mutableArray(), index);
}

void CFMutableArray::RemoveAll()
{
    AssertValidObject(QStringLiteral("RemoveAll"), kClass);
    CFArrayRemoveAllValues(mutableArray());
}

void CFMutableArray::Exchange(int first, int second)
{
    AssertValidObject(QStringLiteral("Exchange"), kClass);
    // Both indexes are checked before the swap, so nothing changes when either is outside the
    // array.
    checkIndex(first);
    checkIndex(second);
    CFArrayExchangeValuesAtIndices(mutableArray(), first, second);
}
