#include "MemoryBlock.h"

MemoryBlock::MemoryBlock(int) {}
MemoryBlock::MemoryBlock(const QByteArray &bytes) : bytes(bytes) {}
std::shared_ptr<MemoryBlock> MemoryBlock::New(int size) { return std::make_shared<MemoryBlock>(size); }
int MemoryBlock::Size() const { return int(bytes.size()); }
void MemoryBlock::SetSize(int) {}
uint8_t MemoryBlock::Byte(int) const { return 0; }
void MemoryBlock::SetByte(int, uint8_t) {}
uint16_t MemoryBlock::UInt16Value(int) const { return 0; }
void MemoryBlock::SetUInt16Value(int, uint16_t) {}
int16_t MemoryBlock::Int16Value(int) const { return 0; }
void MemoryBlock::SetInt16Value(int, int16_t) {}
uint32_t MemoryBlock::UInt32Value(int) const { return 0; }
void MemoryBlock::SetUInt32Value(int, uint32_t) {}
int32_t MemoryBlock::Int32Value(int) const { return 0; }
void MemoryBlock::SetInt32Value(int, int32_t) {}
uint64_t MemoryBlock::UInt64Value(int) const { return 0; }
void MemoryBlock::SetUInt64Value(int, uint64_t) {}
QByteArray MemoryBlock::StringValue(int, int) const { return {}; }
void MemoryBlock::SetStringValue(int, const QByteArray &) {}
QByteArray MemoryBlock::Bytes() const { return bytes; }
uint8_t *MemoryBlock::Data() { return reinterpret_cast<uint8_t *>(bytes.data()); }
const uint8_t *MemoryBlock::Data() const { return reinterpret_cast<const uint8_t *>(bytes.constData()); }
void MemoryBlock::check(int, int) const {}
