/*
 * A bounds-checked byte buffer held in a QByteArray, with typed reads and writes at byte offsets.
 * Every accessor calls check before touching the bytes. The multi-byte accessors convert through
 * Qt's endian helpers in the order LittleEndian selects at the time of the call, and the signed
 * ones reuse the unsigned ones by casting.
 */
#include "MemoryBlock.h"

#include "RuntimeException.h"

#include <QtEndian>

#include <new>

MemoryBlock::MemoryBlock(int size) : bytes(std::max(size, 0), '\0') {}

MemoryBlock::MemoryBlock(const QByteArray &bytes) : bytes(bytes) {}

std::shared_ptr<MemoryBlock> MemoryBlock::New(int size)
{
    // Only allocation failure is turned into nullptr; the constructor clamps negative sizes
    // itself.
    try {
        return std::make_shared<MemoryBlock>(size);
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}

int MemoryBlock::Size() const
{
    return int(bytes.size());
}

void MemoryBlock::SetSize(int size)
{
    const qsizetype old = bytes.size();
    // Negative sizes clamp to 0, so SetSize(-5) empties the block.
    bytes.resize(std::max(size, 0));
    // QByteArray leaves grown bytes uninitialised, so the new tail, from the old size on, is
    // zeroed here.
    if (bytes.size() > old)
        std::fill(bytes.begin() + old, bytes.end(), '\0');
}

void MemoryBlock::check(int offset, int length) const
{
    // The sum is taken in 64 bits so that a large offset plus a length cannot overflow int. For a
    // 10-byte block, offset 8 with length 4 reaches 12 and throws, while offset 6 with length 4
    // passes.
    if (offset < 0 || length < 0 || qint64(offset) + length > bytes.size())
        throw OutOfBoundsException(QStringLiteral("Offset %1 (+%2) is outside a block of %3 bytes")
                                       .arg(offset)
                                       .arg(length)
                                       .arg(bytes.size()));
}

namespace {
template <typename T>
T load(const char *at, bool little)
{
    return little ? qFromLittleEndian<T>(at) : qFromBigEndian<T>(at);
}

template <typename T>
void store(char *at, T value, bool little)
{
    if (little)
        qToLittleEndian(value, at);
    else
        qToBigEndian(value, at);
}
}

uint8_t MemoryBlock::Byte(int offset) const
{
    check(offset, 1);
    return uint8_t(bytes[offset]);
}

void MemoryBlock::SetByte(int offset, uint8_t value)
{
    check(offset, 1);
    bytes[offset] = char(value);
}

uint16_t MemoryBlock::UInt16Value(int offset) const
{
    check(offset, 2);
    return load<uint16_t>(bytes.constData() + offset, LittleEndian);
}

void MemoryBlock::SetUInt16Value(int offset, uint16_t value)
{
    check(offset, 2);
    store(bytes.data() + offset, value, LittleEndian);
}

int16_t MemoryBlock::Int16Value(int offset) const
{
    // The bits are reinterpreted, so a stored 0xFFFF reads back as -1.
    return int16_t(UInt16Value(offset));
}

void MemoryBlock::SetInt16Value(int offset, int16_t value)
{
    SetUInt16Value(offset, uint16_t(value));
}

uint32_t MemoryBlock::UInt32Value(int offset) const
{
    check(offset, 4);
    return load<uint32_t>(bytes.constData() + offset, LittleEndian);
}

void MemoryBlock::SetUInt32Value(int offset, uint32_t value)
{
    check(offset, 4);
    store(bytes.data() + offset, value, LittleEndian);
}

int32_t MemoryBlock::Int32Value(int offset) const
{
    return int32_t(UInt32Value(offset));
}

void MemoryBlock::SetInt32Value(int offset, int32_t value)
{
    SetUInt32Value(offset, uint32_t(value));
}

uint64_t MemoryBlock::UInt64Value(int offset) const
{
    check(offset, 8);
    return load<uint64_t>(bytes.constData() + offset, LittleEndian);
}

void MemoryBlock::SetUInt64Value(int offset, uint64_t value)
{
    check(offset, 8);
    store(bytes.data() + offset, value, LittleEndian);
}

QByteArray MemoryBlock::StringValue(int offset, int length) const
{
    check(offset, length);
    return bytes.mid(offset, length);
}

void MemoryBlock::SetStringValue(int offset, const QByteArray &value)
{
    // The whole value must fit from offset; if it would run past the end, nothing is written. An
    // empty value writes nothing.
    check(offset, int(value.size()));
    std::copy(value.begin(), value.end(), bytes.begin() + offset);
}

QByteArray MemoryBlock::Bytes() const
{
    return bytes;
}

uint8_t *MemoryBlock::Data()
{
    return reinterpret_cast<uint8_t *>(bytes.data());
}

const uint8_t *MemoryBlock::Data() const
{
    return reinterpret_cast<const uint8_t *>(bytes.constData());
}
