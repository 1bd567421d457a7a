#pragma once

#include "CFArray.h"

// A Core Foundation array that can change. The wrapper forms take a wrapper's reference,
// the raw forms a reference or (for arrays of plain values) the address of a block.
// Insert clamps its index into 0 .. Count(); the assigning forms into 0 .. Count() - 1
// (OutOfBoundsException on an empty array); Remove ignores an index outside the array;
// Exchange raises OutOfBoundsException for one.
class CFMutableArray : public CFArray
{
public:
    // An object of another type or of the immutable kind is refused with
    // CFException ("Constructor", "CFMutableArray").
    CFMutableArray(CFTypeRef ref, bool retain);
    // An empty mutable array that retains its elements.
    CFMutableArray();

    void Append(const std::shared_ptr<CFObject> &value);
    void RawAppend(const std::shared_ptr<MemoryBlock> &value);
    void RawAppend(CFTypeRef value);
    void Insert(int index, const std::shared_ptr<CFObject> &value);
    void RawInsert(int index, const std::shared_ptr<MemoryBlock> &value);
    void RawInsert(int index, CFTypeRef value);
    // The assigning forms: the element at index becomes value.
    void Value(int index, const std::shared_ptr<CFObject> &value);
    void RawValue(int index, const std::shared_ptr<MemoryBlock> &value);
    void RawValue(int index, CFTypeRef value);
    using CFArray::RawValue;
    using CFArray::Value;
    void Remove(int index);
    void RemoveAll();
    void Exchange(int first, int second);

private:
    CFMutableArrayRef mutableArray() const { return static_cast<CFMutableArrayRef>(const_cast<void *>(pCFObjectRef)); }
    // The address a block stands for, refused (CFException) by an array that retains its elements.
    CFTypeRef addressOf(const QString &method, const std::shared_ptr<MemoryBlock> &block) const;
    void append(const QString &method, CFTypeRef value);
    void insert(const QString &method, int index, CFTypeRef value);
    void assign(const QString &method, int index, CFTypeRef value);
};
