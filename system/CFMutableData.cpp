/*
 * Edits Core Foundation data in place, checking each change against int limits before
 * CoreFoundation is called. Blocks are read into a QByteArray, either through BytesOf or the
 * block's Bytes. Ranges pass through rangeIn, which refuses a start outside 0 .. size and trims
 * the length to what remains. Lengths are kept as int, so Append, IncreaseLength and ReplaceBytes
 * refuse any change that would push the length past the int maximum.
 */
#include "CFMutableData.h"

#include "MemoryBlock.h"
#include "RuntimeException.h"

#include <algorithm>
#include <limits>

namespace {
const QString kClass = QStringLiteral("CFMutableData");
}

CFMutableData::CFMutableData(CFTypeRef ref, bool retain) : CFData(Changeable(ref, CFDataGetTypeID(), "CFMutableData"), retain)
{
}

CFMutableData::CFMutableData(const std::shared_ptr<MemoryBlock> &bytes, int length)
    : CFData(Create(BytesOf(bytes, length), true), Created{"CFMutableData"})
{
}

// Checked raises for a nil block before its size is read; the whole block is then used.
CFMutableData::CFMutableData(const std::shared_ptr<MemoryBlock> &bytes) : CFMutableData(bytes, Checked(bytes).Size())
{
}

CFMutableData::CFMutableData(const QByteArray &bytes) : CFData(Create(bytes, true), Created{"CFMutableData"})
{
}

CFMutableData::CFMutableData() : CFData(Create(QByteArray(), true), Created{"CFMutableData"})
{
}

CFRange CFMutableData::rangeIn(int start, int length) const
{
    const int size = int(CFDataGetLength(data()));
    // A start equal to the size is allowed and names the empty range at the end.
    if (start < 0 || start > size || length < 0)
        throw OutOfBoundsException();
    // The length is trimmed, not refused: with 10 bytes, start 7 and length 20 give a range of 3
    // bytes from 7.
    return CFRangeMake(start, std::min(length, size - start));
}

void CFMutableData::Append(const std::shared_ptr<MemoryBlock> &bytes)
{
    Append(bytes, Checked(bytes).Size());
}

void CFMutableData::Append(const std::shared_ptr<MemoryBlock> &bytes, int length)
{
    AssertValidObject(QStringLiteral("Append"), kClass);
    const QByteArray appended = BytesOf(bytes, length);
    // Written as a subtraction so the test cannot itself overflow int.
    if (appended.size() > std::numeric_limits<int>::max() - Length())
        throw OutOfBoundsException();
    CFDataAppendBytes(mutableData(), reinterpret_cast<const UInt8 *>(appended.constData()), appended.size());
}

void CFMutableData::Delete(int start, int length)
{
    AssertValidObject(QStringLiteral("Delete"), kClass);
    CFDataDeleteBytes(mutableData(), rangeIn(start, length));
}

void CFMutableData::Length(int length)
{
    AssertValidObject(QStringLiteral("Length"), kClass);
    if (length < 0)
        throw OutOfBoundsException();
    CFDataSetLength(mutableData(), length);
}

void CFMutableData::IncreaseLength(int extra)
{
    AssertValidObject(QStringLiteral("IncreaseLength"), kClass);
    // Same overflow test as Append; a negative extra is refused as well.
    if (extra < 0 || extra > std::numeric_limits<int>::max() - Length())
        throw OutOfBoundsException();
    CFDataIncreaseLength(mutableData(), extra);
}

void CFMutableData::ReplaceBytes(int start, int length, const std::shared_ptr<MemoryBlock> &bytes)
{
    // A nil block acts as an empty replacement and goes to Delete, which reports any failure under
    // its own method name.
    if (!bytes) {
        Delete(start, length);
        return;
    }
    AssertValidObject(QStringLiteral("ReplaceBytes"), kClass);
    const CFRange range = rangeIn(start, length);
    // The net growth is the block size minus the removed range: putting 5 bytes in place of 2
    // grows the data by 3, and that must still fit in int.
    if (bytes->Size() - range.length > std::numeric_limits<int>::max() - Length())
        throw OutOfBoundsException();
    const QByteArray replacement = bytes->Bytes();
    CFDataReplaceBytes(mutableData(), range, reinterpret_cast<const UInt8 *>(replacement.constData()),
                       replacement.size());
}
