#pragma once

#include "TextEncoding.h"

#include <QString>

#include <memory>

class BinaryStream;
class QFileDevice;

// Writes text to a file. A stream made by CreateTextFile replaces the file only when Close
// succeeds; dropping it without Close keeps the previous file. Errors are recorded, not thrown.
class TextOutputStream
{
public:
    TextOutputStream(std::unique_ptr<QFileDevice> device, bool replacing);
    ~TextOutputStream();
    TextOutputStream(const TextOutputStream &) = delete;
    TextOutputStream &operator=(const TextOutputStream &) = delete;

    // The text's bytes as they stand; nothing is added.
    void Write(const QString &text);
    // The text and EndOfLine().
    void WriteLine(const QString &text);
    // Finishes the file; false (with LastErrorCode) when it could not be written.
    bool Close();

    int LastErrorCode() const;
    TextEncoding Encoding = TextEncoding::UTF8;

private:
    // The bytes go through a binary stream, which does the replacing and the error keeping.
    std::unique_ptr<BinaryStream> bytes;
};
