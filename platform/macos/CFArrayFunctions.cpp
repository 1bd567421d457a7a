/*
 * Implements Core Foundation arrays as runtime objects that hold untyped pointers in a vector,
 * with per-array callbacks that retain each value on the way in and release it on the way out.
 * Every public function first looks the reference up as an array through arrayObject, or through
 * mutableObject for the changing calls; a wrong type, an immutable target or an index outside the
 * allowed range ends in CFFatal rather than an error result. kCFTypeArrayCallBacks routes elements
 * to CFRetain, CFRelease and CFEqual.
 */
#include "CFArrayFunctions.h"
#include "CFRuntimeObject.h"

#include <vector>

namespace {
const void *retainObject(CFAllocatorRef, const void *value)
{
    return CFRetain(value);
}

void releaseObject(CFAllocatorRef, const void *value)
{
    CFRelease(value);
}

Boolean equalObjects(const void *value1, const void *value2)
{
    return CFEqual(value1, value2);
}
}

// Version 0; descriptions come from CFCopyDescription on each element.
const CFArrayCallBacks kCFTypeArrayCallBacks = {0, retainObject, releaseObject, CFCopyDescription, equalObjects};

struct CFArrayObject : CFRuntimeObject
{
    CFArrayObject(const CFArrayCallBacks *callBacks, bool isMutable)
        : CFRuntimeObject(CFTypeIDs::Array), mutableArray(isMutable)
    {
        // With no callbacks given, all of them stay null, so values are stored as plain pointers,
        // never retained or released, and compared by address.
        if (callBacks)
            this->callBacks = *callBacks;
    }

    // Whatever the array still holds when it is destroyed gets one release per element, balancing
    // the retain made on insertion.
    ~CFArrayObject() override
    {
        for (const void *value : values)
            release(value);
    }

    const void *retain(const void *value) const
    {
        return callBacks.retain ? callBacks.retain(kCFAllocatorDefault, value) : value;
    }

    void release(const void *value) const
    {
        if (callBacks.release)
            callBacks.release(kCFAllocatorDefault, value);
    }

    // Without an equal callback, two values match only when they are the same address.
    bool equalValues(const void *a, const void *b) const { return callBacks.equal ? callBacks.equal(a, b) : a == b; }

    bool equals(const CFRuntimeObject &other) const override
    {
        const auto &that = static_cast<const CFArrayObject &>(other);
        // Lengths are compared first, then elements pairwise in order using this array's equal
        // callback, not the other array's.
        if (values.size() != that.values.size())
            return false;
        for (size_t i = 0; i < values.size(); ++i)
            if (!equalValues(values[i], that.values[i]))
                return false;
        return true;
    }

    // The hash is only the element count, so arrays that compare equal always hash alike, and any
    // two arrays of the same length collide.
    CFHashCode hash() const override { return values.size(); }

    QString description() const override
    {
        return QStringLiteral("<CFArray %1 [%2 values]>").arg(quintptr(this), 0, 16).arg(values.size());
    }

    CFArrayCallBacks callBacks{0, nullptr, nullptr, nullptr, nullptr};
    bool isMutable() const override { return mutableArray; }

    const bool mutableArray;
    std::vector<const void *> values;
};

namespace {
CFArrayObject *arrayObject(CFTypeRef ref, const char *function)
{
    return CFObjectOfType<CFArrayObject>(ref, CFTypeIDs::Array, function);
}

CFArrayObject *mutableObject(CFTypeRef ref, const char *function)
{
    CFArrayObject *array = arrayObject(ref, function);
    // Changing an array created with CFArrayCreate is fatal, never silently ignored.
    if (!array->mutableArray)
        CFFatal(function, "an immutable array");
    return array;
}

// Accepts 0 through limit inclusive. Readers pass count − 1 and inserters pass count: with 3
// elements, a get accepts 0..2 and an insert accepts 0..3. On an empty array the read limit is −1,
// so any read index is fatal.
void checkIndex(CFIndex index, CFIndex limit, const char *function)
{
    if (index < 0 || index > limit)
        CFFatal(function, "an index outside the array");
}

CFArrayObject *newArray(const CFArrayCallBacks *callBacks, bool isMutable)
{
    return static_cast<CFArrayObject *>(CFRegisterObject(std::make_unique<CFArrayObject>(callBacks, isMutable)));
}
}

CFTypeID CFArrayGetTypeID()
{
    return CFTypeIDs::Array;
}

CFArrayRef CFArrayCreate(CFAllocatorRef, const void **values, CFIndex count, const CFArrayCallBacks *callBacks)
{
    // A negative count, or a positive count with no values, returns null; a count of 0 with null
    // values gives an empty array.
    if (count < 0 || (count > 0 && !values))
        return nullptr;
    CFArrayObject *array = newArray(callBacks, false);
    for (CFIndex i = 0; i < count; ++i)
        array->values.push_back(array->retain(values[i]));
    return array;
}

CFMutableArrayRef CFArrayCreateMutable(CFAllocatorRef, CFIndex capacity, const CFArrayCallBacks *callBacks)
{
    // The capacity is only checked for sign and never limits growth.
    if (capacity < 0)
        return nullptr;
    return newArray(callBacks, true);
}

CFMutableArrayRef CFArrayCreateMutableCopy(CFAllocatorRef, CFIndex capacity, CFArrayRef source)
{
    const CFArrayObject *original = arrayObject(source, "CFArrayCreateMutableCopy");
    if (capacity < 0)
        return nullptr;
    // The copy takes the source's callbacks and retains each element once more, so the two arrays
    // can be released independently.
    CFArrayObject *copy = newArray(&original->callBacks, true);
    for (const void *value : original->values)
        copy->values.push_back(copy->retain(value));
    return copy;
}

Boolean CFArrayRetainsValues(CFArrayRef array)
{
    return arrayObject(array, "CFArrayRetainsValues")->callBacks.retain != nullptr;
}

CFIndex CFArrayGetCount(CFArrayRef array)
{
    return CFIndex(arrayObject(array, "CFArrayGetCount")->values.size());
}

const void *CFArrayGetValueAtIndex(CFArrayRef ref, CFIndex index)
{
    const CFArrayObject *array = arrayObject(ref, "CFArrayGetValueAtIndex");
    checkIndex(index, CFIndex(array->values.size()) - 1, "CFArrayGetValueAtIndex");
    return array->values[index];
}

void CFArrayGetValues(CFArrayRef ref, CFRange range, const void **values)
{
    const CFArrayObject *array = arrayObject(ref, "CFArrayGetValues");
    const auto count = CFIndex(array->values.size());
    // The range must end at or before the count; a zero-length range at location count copies
    // nothing.
    if (range.location < 0 || range.length < 0 || range.location + range.length > count)
        CFFatal("CFArrayGetValues", "a range outside the array");
    std::copy_n(array->values.begin() + range.location, range.length, values);
}

void CFArrayAppendValue(CFMutableArrayRef ref, const void *value)
{
    CFArrayObject *array = mutableObject(ref, "CFArrayAppendValue");
    array->values.push_back(array->retain(value));
}

void CFArrayInsertValueAtIndex(CFMutableArrayRef ref, CFIndex index, const void *value)
{
    CFArrayObject *array = mutableObject(ref, "CFArrayInsertValueAtIndex");
    checkIndex(index, CFIndex(array->values.size()), "CFArrayInsertValueAtIndex");
    array->values.insert(array->values.begin() + index, array->retain(value));
}

void CFArraySetValueAtIndex(CFMutableArrayRef ref, CFIndex index, const void *value)
{
    CFArrayObject *array = mutableObject(ref, "CFArraySetValueAtIndex");
    // An index equal to the count appends instead of replacing.
    checkIndex(index, CFIndex(array->values.size()), "CFArraySetValueAtIndex");
    const void *retained = array->retain(value);
    if (index == CFIndex(array->values.size())) {
        array->values.push_back(retained);
        return;
    }
    // Retained before the old one goes, so setting an element to itself keeps it alive.
    const void *old = array->values[index];
    array->values[index] = retained;
    array->release(old);
}

void CFArrayRemoveValueAtIndex(CFMutableArrayRef ref, CFIndex index)
{
    CFArrayObject *array = mutableObject(ref, "CFArrayRemoveValueAtIndex");
    checkIndex(index, CFIndex(array->values.size()) - 1, "CFArrayRemoveValueAtIndex");
    const void *old = array->values[index];
    array->values.erase(array->values.begin() + index);
    array->release(old);
}

void CFArrayRemoveAllValues(CFMutableArrayRef ref)
{
    CFArrayObject *array = mutableObject(ref, "CFArrayRemoveAllValues");
    // The values leave the array before any is released, so the array is already empty while the
    // release callbacks run.
    std::vector<const void *> old;
    old.swap(array->values);
    for (const void *value : old)
        array->release(value);
}

void CFArrayExchangeValuesAtIndices(CFMutableArrayRef ref, CFIndex index1, CFIndex index2)
{
    CFArrayObject *array = mutableObject(ref, "CFArrayExchangeValuesAtIndices");
    const CFIndex last = CFIndex(array->values.size()) - 1;
    checkIndex(index1, last, "CFArrayExchangeValuesAtIndices");
    checkIndex(index2, last, "CFArrayExchangeValuesAtIndices");
    // Elements only move, so nothing is retained or released; equal indices leave the array
    // unchanged.
    std::swap(array->values[index1], array->values[index2]);
}
