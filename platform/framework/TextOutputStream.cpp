/*
 * Encodes text in the stream's Encoding and hands the bytes to an owned BinaryStream. Closing and
 * error codes are passed straight through to that stream.
 */
#include "TextOutputStream.h"

#include "BinaryStream.h"
#include "Strings.h"

#include <QFileDevice>

namespace {
QByteArray encode(const QString &text, TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::UTF16: {
        // The QString's UTF-16 code units are copied as they sit in memory, two bytes each, in
        // host byte order and with no byte order mark; "ab" gives four bytes.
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
    : bytes(std::make_unique<BinaryStream>(std::move(device), replacing))
{
}

TextOutputStream::~TextOutputStream() = default;

void TextOutputStream::Write(const QString &text)
{
    bytes->Write(encode(text, Encoding));
}

void TextOutputStream::WriteLine(const QString &text)
{
    // The line end is appended before encoding, so it is written in the same encoding as the text.
    Write(text + EndOfLine());
}

bool TextOutputStream::Close()
{
    return bytes->Close();
}

int TextOutputStream::LastErrorCode() const
{
    return bytes->LastErrorCode();
}
