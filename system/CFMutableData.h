#pragma once

#include "CFData.h"

// Core Foundation data that can change. Ranges are checked as CFData's are.
class CFMutableData : public CFData
{
public:
    // An object of another type or of the immutable kind is refused with
    // CFException ("Constructor", "CFMutableData").
    CFMutableData(CFTypeRef ref, bool retain);
    CFMutableData(const std::shared_ptr<MemoryBlock> &bytes, int length);
    explicit CFMutableData(const std::shared_ptr<MemoryBlock> &bytes);
    explicit CFMutableData(const QByteArray &bytes);
    // Empty mutable data.
    CFMutableData();

    void Append(const std::shared_ptr<MemoryBlock> &bytes);
    void Append(const std::shared_ptr<MemoryBlock> &bytes, int length);
    void Delete(int start, int length);
    using CFData::Length;
    // Cuts the data to length bytes or grows it with zero bytes.
    void Length(int length);
    void IncreaseLength(int extra);
    // Puts all of bytes in place of length bytes at start; a nil block deletes them.
    void ReplaceBytes(int start, int length, const std::shared_ptr<MemoryBlock> &bytes);

protected:
    bool holdsMutableData() const override { return true; }

private:
    CFMutableDataRef mutableData() const { return static_cast<CFMutableDataRef>(const_cast<void *>(pCFObjectRef)); }
    // The range start .. start + length cut to the data; OutOfBoundsException when it lies outside.
    CFRange rangeIn(int start, int length) const;
};
