#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>

class QFileDevice;

// Reads and writes bytes of a file, or of a block of memory. A stream made by
// CreateBinaryFile replaces the file only when Close succeeds. Errors are recorded, not thrown.
class BinaryStream
{
public:
    BinaryStream(std::unique_ptr<QFileDevice> device, bool replacing);
    // A stream over bytes in memory (read and write).
    explicit BinaryStream(const QByteArray &bytes = QByteArray());
    ~BinaryStream();
    BinaryStream(const BinaryStream &) = delete;
    BinaryStream &operator=(const BinaryStream &) = delete;

    // Up to count bytes from the position.
    QByteArray Read(int count);
    void Write(const QByteArray &bytes);
    uint8_t ReadUInt8();
    uint8_t ReadByte() { return ReadUInt8(); }
    int32_t ReadInt32();
    void WriteUInt8(uint8_t value);
    void WriteInt32(int32_t value);
    // Byte order of the multi-byte reads and writes (big-endian by default).
    bool LittleEndian = false;

    qint64 Position() const;
    void SetPosition(qint64 position);
    qint64 Length() const;
    // (the original name EOF is a C macro)
    bool EndOfFile() const;
    // Finishes the file; false (with LastErrorCode) when it could not be written.
    bool Close();
    // The bytes of a memory stream.
    QByteArray Data() const;

    int LastErrorCode() const;

private:
    std::unique_ptr<QFileDevice> device;
    std::unique_ptr<class QBuffer> buffer;
    bool replacing = false;
    int lastError = 0;
};
