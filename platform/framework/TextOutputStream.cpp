#include "TextOutputStream.h"

#include <QFileDevice>

TextOutputStream::TextOutputStream(std::unique_ptr<QFileDevice> device, bool replacing)
    : device(std::move(device)), replacing(replacing) {}
TextOutputStream::~TextOutputStream() = default;
void TextOutputStream::Write(const QString &) {}
void TextOutputStream::WriteLine(const QString &) {}
bool TextOutputStream::Close() { return false; }
int TextOutputStream::LastErrorCode() const { return lastError; }
