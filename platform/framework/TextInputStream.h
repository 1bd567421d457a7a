#pragma once

#include "TextEncoding.h"

#include <QByteArray>
#include <QString>

#include <memory>

class QFile;

// Reads text from a file. Errors are recorded, not thrown.
class TextInputStream
{
public:
    explicit TextInputStream(std::unique_ptr<QFile> file);
    ~TextInputStream();
    TextInputStream(const TextInputStream &) = delete;
    TextInputStream &operator=(const TextInputStream &) = delete;

    // The rest of the file.
    QString ReadAll();
    // The next line without its line end (LF, CR LF or CR).
    QString ReadLine();
    // (the original name EOF is a C macro)
    bool EndOfFile() const;
    void Close();

    int LastErrorCode() const;
    TextEncoding Encoding = TextEncoding::UTF8;

private:
    QString decode(const QByteArray &bytes) const;

    std::unique_ptr<QFile> file;
    int lastError = 0;
};
