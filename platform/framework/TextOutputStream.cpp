#include "TextOutputStream.h"

#include "FolderItem.h"
#include "Strings.h"

#include <QSaveFile>

#include <cerrno>

namespace {
QByteArray encode(const QString &text, TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::UTF16: {
        QByteArray bytes(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
        return bytes;
    }
    case TextEncoding::Latin1:
    case TextEncoding::ASCII:
        return text.toLatin1();
    case TextEncoding::UTF8:
        break;
    }
    return text.toUtf8();
}
}

TextOutputStream::TextOutputStream(std::unique_ptr<QFileDevice> device, bool replacing)
    : device(std::move(device)), replacing(replacing)
{
}

TextOutputStream::~TextOutputStream()
{
    // A replacing stream dropped without Close keeps the previous file (QSaveFile discards).
    if (device && !replacing)
        device->close();
}

void TextOutputStream::Write(const QString &text)
{
    if (!device || lastError)
        return;
    const QByteArray bytes = encode(text, Encoding);
    errno = 0;
    if (device->write(bytes) != bytes.size())
        lastError = errno ? FolderItem::ErrorCodeFromErrno(errno) : FolderItem::AccessDenied;
}

void TextOutputStream::WriteLine(const QString &text)
{
    Write(text + EndOfLine());
}

bool TextOutputStream::Close()
{
    if (!device)
        return lastError == 0;
    errno = 0;
    bool written = lastError == 0;
    if (replacing) {
        auto *file = static_cast<QSaveFile *>(device.get());
        if (!written)
            file->cancelWriting();
        if (!file->commit() && written) {
            written = false;
            lastError = errno ? FolderItem::ErrorCodeFromErrno(errno) : FolderItem::AccessDenied;
        }
    } else {
        if (!device->flush() && written) {
            written = false;
            lastError = errno ? FolderItem::ErrorCodeFromErrno(errno) : FolderItem::AccessDenied;
        }
        device->close();
    }
    device.reset();
    return written;
}

int TextOutputStream::LastErrorCode() const
{
    return lastError;
}
