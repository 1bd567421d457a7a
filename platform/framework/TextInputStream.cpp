/*
 * Reads text from an owned QFile and decodes it by Encoding; a UTF-8 byte-order mark is skipped
 * only at position 0. Errors are stored for LastErrorCode, and after Close reads return empty text
 * and EndOfFile is true.
 */
#include "TextInputStream.h"

#include "FolderItem.h"

#include <QFile>

#include <cerrno>

TextInputStream::TextInputStream(std::unique_ptr<QFile> file) : file(std::move(file)) {}

TextInputStream::~TextInputStream() = default;

QString TextInputStream::decode(const QByteArray &bytes) const
{
    switch (Encoding) {
    case TextEncoding::UTF16:
        // The bytes are taken as 16-bit units, so an odd last byte is dropped by the halving.
        return QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData()), bytes.size() / 2);
    case TextEncoding::Latin1:
    case TextEncoding::ASCII:
        return QString::fromLatin1(bytes);
    case TextEncoding::UTF8:
        break;
    }
    return QString::fromUtf8(bytes);
}

QString TextInputStream::ReadAll()
{
    if (!file)
        return QString();
    // Clearing errno keeps an earlier call's value from being reported; a failure with no errno
    // becomes AccessDenied.
    errno = 0;
    const bool atStart = file->pos() == 0;
    QByteArray bytes = file->readAll();
    // A UTF-8 byte-order mark is no part of the text.
    if (atStart && Encoding == TextEncoding::UTF8 && bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    if (file->error() != QFileDevice::NoError)
        lastError = errno ? FolderItem::ErrorCodeFromErrno(errno) : FolderItem::AccessDenied;
    return decode(bytes);
}

QString TextInputStream::ReadLine()
{
    if (!file)
        return QString();
    if (file->pos() == 0 && Encoding == TextEncoding::UTF8 && file->peek(3) == "\xEF\xBB\xBF")
        file->read(3);
    QByteArray line;
    char c = 0;
    while (file->getChar(&c)) {
        if (c == '\n')
            break;
        // A CR ends the line and swallows one following LF, so "a\r\nb" reads as "a" then "b".
        if (c == '\r') {
            char next = 0;
            if (file->peek(&next, 1) == 1 && next == '\n')
                file->getChar(&next);
            break;
        }
        line.append(c);
    }
    return decode(line);
}

bool TextInputStream::EndOfFile() const
{
    return !file || file->atEnd();
}

void TextInputStream::Close()
{
    if (file)
        file->close();
    file.reset();
}

int TextInputStream::LastErrorCode() const
{
    return lastError;
}
