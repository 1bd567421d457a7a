/*
 * Builds and reads Core Foundation data objects. Constructors turn each source into a QByteArray,
 * MemoryBlocks by way of BytesOf, and hand it to Create, which makes immutable data, or mutable
 * data when holdsMutableData says so. Readers check the wrapper first and copy bytes out into new
 * MemoryBlocks through GetBytes; the string and Value forms build on it.
 */
#include "CFData.h"

#include "CFException.h"
#include "CFMutableData.h"
#include "CFPropertyListFunctions.h"
#include "CFString.h"
#include "CoreFoundation.h"
#include "MemoryBlock.h"
#include "RuntimeException.h"

#include <algorithm>

namespace {
const QString kClass = QStringLiteral("CFData");
}

// For immutable data, empty bytes pass a null pointer with length 0. Mutable data is made with
// capacity 0 (no fixed limit) and then appended to, and a failed creation returns null without
// appending.
CFDataRef CFData::Create(const QByteArray &bytes, bool isMutable)
{
    const auto *start = reinterpret_cast<const UInt8 *>(bytes.constData());
    if (!isMutable)
        return CFDataCreate(kCFAllocatorDefault, bytes.isEmpty() ? nullptr : start, bytes.size());
    CFMutableDataRef data = CFDataCreateMutable(kCFAllocatorDefault, 0);
    if (data && !bytes.isEmpty())
        CFDataAppendBytes(data, start, bytes.size());
    return data;
}

// A length equal to the block size is allowed: a block of 8 bytes accepts 0 through 8, and 9
// raises.
QByteArray CFData::BytesOf(const std::shared_ptr<MemoryBlock> &block, int length)
{
    const MemoryBlock &bytes = Checked(block);
    if (length < 0 || length > bytes.Size())
        throw OutOfBoundsException();
    return bytes.StringValue(0, length);
}

CFData::CFData(CFTypeRef ref, bool retain) : CFObject(OfType(ref, CFDataGetTypeID(), "CFData"), retain)
{
}

CFData::CFData(const std::shared_ptr<MemoryBlock> &bytes, int length)
    : CFObject(Create(BytesOf(bytes, length), false), Created{"CFData"})
{
}

// Checked raises for a nil block before the delegated constructor is reached.
CFData::CFData(const std::shared_ptr<MemoryBlock> &bytes) : CFData(bytes, Checked(bytes).Size())
{
}

CFData::CFData(const QByteArray &bytes) : CFObject(Create(bytes, false), Created{"CFData"})
{
}

CFData::CFData() : CFObject(Create(QByteArray(), false), Created{"CFData"})
{
}

int CFData::Length() const
{
    AssertValidObject(QStringLiteral("Length"), kClass);
    return int(CFDataGetLength(data()));
}

void CFData::Operator_Convert(const QByteArray &bytes)
{
    // holdsMutableData keeps the kind, so a mutable subclass gets mutable data again. A failed
    // creation raises before ReplaceReference, so the held data is kept.
    CFDataRef created = Create(bytes, holdsMutableData());
    if (!created)
        throw CFNilObjectException(QStringLiteral("Constructor"), kClass);
    ReplaceReference(created);
}

QByteArray CFData::Operator_Convert() const
{
    return GetBytesAsString();
}

std::shared_ptr<CFMutableData> CFData::GetMutableCopy() const
{
    AssertValidObject(QStringLiteral("GetMutableCopy"), kClass);
    CFMutableDataRef copy = CFDataCreateMutableCopy(kCFAllocatorDefault, 0, data());
    return copy ? std::make_shared<CFMutableData>(copy, false) : nullptr;
}

std::shared_ptr<MemoryBlock> CFData::Value() const
{
    return GetBytes();
}

std::shared_ptr<MemoryBlock> CFData::Value(int start, int length) const
{
    return GetBytes(start, length);
}

std::shared_ptr<MemoryBlock> CFData::GetBytes(int start, int length) const
{
    AssertValidObject(QStringLiteral("GetBytes"), kClass);
    const int size = int(CFDataGetLength(data()));
    if (start < 0 || start > size || length < 0)
        throw OutOfBoundsException();
    // With a size of 10 and start 4: length 0 gives 6 bytes, length 3 gives 3, length 20 gives 6.
    // Start 10 gives no bytes and start 11 raises.
    const int count = length == 0 ? size - start : std::min(length, size - start);
    auto block = MemoryBlock::New(count);
    if (!block)
        throw NilObjectException();
    CFDataGetBytes(data(), CFRangeMake(start, count), block->Data());
    return block;
}

std::shared_ptr<MemoryBlock> CFData::GetBytes() const
{
    return GetBytes(0, 0);
}

QByteArray CFData::GetBytesAsString() const
{
    return GetBytes()->Bytes();
}

std::shared_ptr<CFObject> CFData::CreateObjectFromPropertyList(QString &errorMessage) const
{
    AssertValidObject(QStringLiteral("CreateObjectFromPropertyList"), kClass);
    // Cleared first so that success leaves it empty.
    errorMessage.clear();
    CFStringRef error = nullptr;
    CFPropertyListRef list = CFPropertyListCreateFromXMLData(kCFAllocatorDefault, data(), kCFPropertyListImmutable, &error);
    if (list)
        return CoreFoundation::CreateObjectFromReference(list, false);
    if (error)
        errorMessage = CFString(error, false).Operator_Convert();
    return nullptr;
}
