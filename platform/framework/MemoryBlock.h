#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>

// A block of bytes of fixed size, shared by reference (hold as std::shared_ptr<MemoryBlock>).
// Offsets count bytes from 0; an access outside the block raises OutOfBoundsException.
class MemoryBlock
{
public:
    // A zero-filled block; a negative size gives an empty block.
    explicit MemoryBlock(int size);
    // A block holding a copy of the bytes.
    explicit MemoryBlock(const QByteArray &bytes);
    // nullptr when the block cannot be had.
    static std::shared_ptr<MemoryBlock> New(int size);

    int Size() const;
    // Changes the size, keeping the bytes that fit and zero-filling the rest.
    void SetSize(int size);

    // Byte order of the multi-byte accessors (little-endian by default, as on the processor).
    bool LittleEndian = true;

    uint8_t Byte(int offset) const;
    void SetByte(int offset, uint8_t value);
    uint16_t UInt16Value(int offset) const;
    void SetUInt16Value(int offset, uint16_t value);
    int16_t Int16Value(int offset) const;
    void SetInt16Value(int offset, int16_t value);
    uint32_t UInt32Value(int offset) const;
    void SetUInt32Value(int offset, uint32_t value);
    int32_t Int32Value(int offset) const;
    void SetInt32Value(int offset, int32_t value);
    uint64_t UInt64Value(int offset) const;
    void SetUInt64Value(int offset, uint64_t value);
    // length bytes from offset.
    QByteArray StringValue(int offset, int length) const;
    void SetStringValue(int offset, const QByteArray &bytes);

    // The whole block.
    QByteArray Bytes() const;
    uint8_t *Data();
    const uint8_t *Data() const;

private:
    void check(int offset, int length) const;

    QByteArray bytes;
};
