#pragma once

#include <QString>

// Text helpers for talking to the maker's web server and the user's mail program.
namespace StringFunctions {

// Strips spaces, tabs, carriage returns and line feeds (only those four) from both ends.
QString TrimWhiteSpaces(const QString &text);

// Percent-encodes everything but the ASCII letters and digits, so the text can stand as
// any part of a mailto: URL. Characters beyond ASCII are written as their UTF-8 bytes,
// which is what mail programs decode.
QString EncodeURL(const QString &text);

// Every line break (CR LF, CR or LF) as CR LF, the form a mailto: body carries.
QString MailLineBreaks(const QString &text);

}
