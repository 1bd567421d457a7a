#include "TextInputStream.h"

#include <QFile>

TextInputStream::TextInputStream(std::unique_ptr<QFile> file) : file(std::move(file)) {}
TextInputStream::~TextInputStream() = default;
QString TextInputStream::ReadAll() { return {}; }
QString TextInputStream::ReadLine() { return {}; }
bool TextInputStream::EndOfFile() const { return true; }
void TextInputStream::Close() {}
int TextInputStream::LastErrorCode() const { return lastError; }
QString TextInputStream::decode(const QByteArray &) const { return {}; }
