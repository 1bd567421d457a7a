#pragma once

#include <QByteArray>
#include <QString>

// MIME Base64 (RFC 2045 alphabet with "=" padding). A line length above 0 breaks the output
// into lines of that many characters, joined by LF; 0 gives one line.
QString EncodeBase64(const QByteArray &bytes, int lineLength = 76);
// Encodes the text's UTF-8 bytes.
QString EncodeBase64(const QString &text, int lineLength = 76);
// Decodes, skipping line breaks and any other character outside the alphabet.
QByteArray DecodeBase64Bytes(const QString &text);
// The decoded bytes as UTF-8 text, every character kept (a leading U+FEFF too).
QString DecodeBase64(const QString &text);
