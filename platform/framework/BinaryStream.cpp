#include "BinaryStream.h"

#include <QBuffer>
#include <QFileDevice>

BinaryStream::BinaryStream(std::unique_ptr<QFileDevice> device, bool replacing)
    : device(std::move(device)), replacing(replacing) {}
BinaryStream::BinaryStream(const QByteArray &) {}
BinaryStream::~BinaryStream() = default;
QByteArray BinaryStream::Read(int) { return {}; }
void BinaryStream::Write(const QByteArray &) {}
uint8_t BinaryStream::ReadUInt8() { return 0; }
int32_t BinaryStream::ReadInt32() { return 0; }
void BinaryStream::WriteUInt8(uint8_t) {}
void BinaryStream::WriteInt32(int32_t) {}
qint64 BinaryStream::Position() const { return 0; }
void BinaryStream::SetPosition(qint64) {}
qint64 BinaryStream::Length() const { return 0; }
bool BinaryStream::EndOfFile() const { return true; }
bool BinaryStream::Close() { return false; }
QByteArray BinaryStream::Data() const { return {}; }
int BinaryStream::LastErrorCode() const { return lastError; }
