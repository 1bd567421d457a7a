#pragma once

#include "CFDataFunctions.h"
#include "CFObject.h"
#include "CFPropertyList.h"

#include <QByteArray>

class CFMutableData;
class MemoryBlock;

// Core Foundation data: a run of bytes, copied in and out of MemoryBlocks and byte strings.
// Every byte range is checked before it reaches the system: a negative start or length, or
// a start past the end, raises OutOfBoundsException; a length that runs past the end is cut
// to the end; a length of 0 in GetBytes means "to the end".
class CFData : public CFObject, public CFPropertyList
{
public:
    CFData(CFTypeRef ref, bool retain);
    // The first length bytes of the block (0: empty data). A nil block raises
    // NilObjectException, a length below 0 or past the block OutOfBoundsException.
    CFData(const std::shared_ptr<MemoryBlock> &bytes, int length);
    explicit CFData(const std::shared_ptr<MemoryBlock> &bytes);
    // The bytes exactly as stored (a UTF-8 "é" is two bytes).
    explicit CFData(const QByteArray &bytes);
    // Empty data.
    CFData();

    int Length() const;
    // Releases the held data and takes data made from the bytes (mutable on a CFMutableData).
    void Operator_Convert(const QByteArray &bytes);
    QByteArray Operator_Convert() const;
    // nil when no copy can be made.
    std::shared_ptr<CFMutableData> GetMutableCopy() const;
    std::shared_ptr<MemoryBlock> Value() const;
    std::shared_ptr<MemoryBlock> Value(int start, int length) const;
    // The XML property list in the bytes as a new wrapper of its root object; for bytes that
    // are no property list nil, with the system's reason in errorMessage (else it is empty).
    std::shared_ptr<CFObject> CreateObjectFromPropertyList(QString &errorMessage) const;

    // A new block of the bytes from start: length of them, or up to the end for length 0.
    std::shared_ptr<MemoryBlock> GetBytes(int start, int length) const;
    std::shared_ptr<MemoryBlock> GetBytes() const;
    QByteArray GetBytesAsString() const;

protected:
    using CFObject::CFObject;
    CFDataRef data() const { return static_cast<CFDataRef>(pCFObjectRef); }
    virtual bool holdsMutableData() const { return false; }

    // New data holding the bytes, mutable or not.
    static CFDataRef Create(const QByteArray &bytes, bool isMutable);
    // The first length bytes of a block, after the checks above.
    static QByteArray BytesOf(const std::shared_ptr<MemoryBlock> &block, int length);
};
