#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// QXmlStreamReader replaces what it cannot decode in some encodings instead of stopping (an
// odd last byte or a lone surrogate in UTF-16, a byte above 127 in US-ASCII), so a reader of
// bytes decodes them again strictly, in the encoding the stream reader takes: a byte-order
// mark's, else the declared one (declared: its documentEncoding()), else UTF-16 when the first
// character has a zero byte, else UTF-8. Answers that encoding's name when the bytes are not
// well-formed in it, and an empty text when they are.
QString MalformedXmlEncoding(const QByteArray &bytes, QStringView declared);
