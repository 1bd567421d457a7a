#pragma once

#include "CFObject.h"
#include "CFPropertyList.h"

#include <vector>

class CFMutableArray;
class MemoryBlock;

// A Core Foundation array. Arrays made here hold one retain count on each element
// (CoreFoundation::ArrayCallbacks). Raw values are the references themselves, valid
// while the array holds them. Indexes count from 0; an index outside the array raises
// OutOfBoundsException, so nothing reads past the end.
class CFArray : public CFObject, public CFPropertyList
{
public:
    CFArray(CFTypeRef ref, bool retain);
    // An array of the wrappers' references, in order (empty list: an empty array);
    // a nil element raises NilObjectException.
    explicit CFArray(const std::vector<std::shared_ptr<CFObject>> &values);
    // An array of count references read from the block (one pointer-sized word each);
    // a nil block raises NilObjectException, a block too short OutOfBoundsException.
    CFArray(const std::shared_ptr<MemoryBlock> &block, int count);
    // An empty immutable array (with the retaining callbacks, as every array made here).
    CFArray();

    int Count() const;
    // The element as a new wrapper of its type (nil for a null element); OutOfBoundsException
    // for an index outside the array.
    std::shared_ptr<CFObject> Value(int index) const;
    // New wrappers of the range's elements (cut as RawValues cuts it), null elements left out.
    std::vector<std::shared_ptr<CFObject>> Values(int start, int count) const;
    CFTypeRef RawValue(int index) const;
    // The references of a range; start below 0 reads from 0, and the range is cut to the array.
    std::vector<CFTypeRef> RawValues(int start, int count) const;
    // nil when no copy can be made.
    std::shared_ptr<CFMutableArray> GetMutableCopy() const;

protected:
    using CFObject::CFObject;
    CFArrayRef array() const { return static_cast<CFArrayRef>(pCFObjectRef); }
    void checkIndex(int index) const;

private:
    static CFArrayRef createFromReferences(const std::vector<CFTypeRef> &refs);
};
