/*
 * A byte stream over one of two back ends, a file device or an in-memory QBuffer; io uses the
 * device when there is one and the buffer otherwise. A failing write records an error code, and
 * after that every write is skipped. Close then commits a replacing QSaveFile only when no error
 * was recorded and discards it otherwise, and it releases the device in either case.
 */
#include "BinaryStream.h"

#include "FolderItem.h"
#include "SaveFileCommit.h"

#include <QBuffer>
#include <QSaveFile>
#include <QtEndian>

#include <cerrno>

BinaryStream::BinaryStream(std::unique_ptr<QFileDevice> device, bool replacing)
    : device(std::move(device)), replacing(replacing)
{
}

BinaryStream::BinaryStream(const QByteArray &bytes) : buffer(std::make_unique<QBuffer>())
{
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadWrite);
}

BinaryStream::~BinaryStream()
{
    // A replacing stream dropped without Close keeps the previous file (QSaveFile discards).
    if (device && !replacing)
        device->close();
}

namespace {
QIODevice *io(const std::unique_ptr<QFileDevice> &device, const std::unique_ptr<QBuffer> &buffer)
{
    if (device)
        return device.get();
    return buffer.get();
}

int lastErrno()
{
    // An errno of 0 means the failure gave no system error; that case is reported as AccessDenied.
    return errno ? FolderItem::ErrorCodeFromErrno(errno) : FolderItem::AccessDenied;
}
}

QByteArray BinaryStream::Read(int count)
{
    QIODevice *d = io(device, buffer);
    if (!d || count <= 0)
        return QByteArray();
    // Cleared so that an errno left over from earlier calls is not taken as the cause of this
    // read.
    errno = 0;
    const QByteArray bytes = d->read(count);
    // Only a null result away from the end counts as an error; at the end, a read gives short or
    // empty bytes and records nothing.
    if (bytes.isNull() && !d->atEnd())
        lastError = lastErrno();
    return bytes;
}

void BinaryStream::Write(const QByteArray &bytes)
{
    QIODevice *d = io(device, buffer);
    // Writes stop after the first error, so LastErrorCode keeps the first cause.
    if (!d || lastError)
        return;
    errno = 0;
    if (d->write(bytes) != bytes.size())
        lastError = lastErrno();
}

uint8_t BinaryStream::ReadUInt8()
{
    const QByteArray bytes = Read(1);
    // A short read gives 0, which cannot be told apart from a real zero byte.
    return bytes.size() == 1 ? uint8_t(bytes[0]) : 0;
}

int32_t BinaryStream::ReadInt32()
{
    const QByteArray bytes = Read(4);
    if (bytes.size() != 4)
        return 0;
    // Example: bytes 01 00 00 00 read as 1 in little-endian order and as 16777216 in big-endian
    // order.
    return LittleEndian ? qFromLittleEndian<int32_t>(bytes.constData()) : qFromBigEndian<int32_t>(bytes.constData());
}

void BinaryStream::WriteUInt8(uint8_t value)
{
    Write(QByteArray(1, char(value)));
}

void BinaryStream::WriteInt32(int32_t value)
{
    QByteArray bytes(4, 0);
    if (LittleEndian)
        qToLittleEndian(value, bytes.data());
    else
        qToBigEndian(value, bytes.data());
    Write(bytes);
}

qint64 BinaryStream::Position() const
{
    QIODevice *d = io(device, buffer);
    return d ? d->pos() : 0;
}

void BinaryStream::SetPosition(qint64 position)
{
    if (QIODevice *d = io(device, buffer))
        d->seek(position);
}

qint64 BinaryStream::Length() const
{
    QIODevice *d = io(device, buffer);
    return d ? d->size() : 0;
}

bool BinaryStream::EndOfFile() const
{
    QIODevice *d = io(device, buffer);
    return !d || d->atEnd();
}

bool BinaryStream::Close()
{
    // A memory stream has nothing to finish; the result is whether every write succeeded.
    if (!device)
        return lastError == 0;
    errno = 0;
    bool written = lastError == 0;
    if (replacing) {
        auto *file = static_cast<QSaveFile *>(device.get());
        if (!written) {
            // With an earlier error the save file is cancelled, and commit then discards it, which
            // leaves the previous file in place.
            file->cancelWriting();
            file->commit();
        } else if (const int error = CommitSaveFile(*file)) {
            written = false;
            lastError = FolderItem::ErrorCodeFromErrno(error);
        }
    } else {
        // Only a file open for writing is flushed, and a failed flush is recorded only when no
        // error came before it.
        if ((device->openMode() & QIODevice::WriteOnly) && !device->flush() && written) {
            written = false;
            lastError = lastErrno();
        }
        device->close();
    }
    // Without a device or a buffer, later reads and writes do nothing, and a second Close only
    // reports the error code.
    device.reset();
    return written;
}

QByteArray BinaryStream::Data() const
{
    return buffer ? buffer->data() : QByteArray();
}

int BinaryStream::LastErrorCode() const
{
    return lastError;
}
