#pragma once

#include <QString>

// Escaping for the exported page and style sheet. A design may come from someone else, so
// none of its texts may change what the markup or the style sheet means. Ordinary text
// (letters, digits, blanks, common punctuation) passes through unchanged.
namespace WebText {

// For HTML text and attribute values: & < > " and ' become entities.
QString Html(const QString &text);

// For the inside of a quoted CSS string: quotes, backslashes and line breaks are escaped.
QString CssString(const QString &text);

// A file name used as a relative address: the characters that would end or change an
// address (#, ?, %, quotes, blanks, control characters, and ":", which would make the name
// before it a scheme) are percent-encoded.
QString Address(const QString &fileName);

// The link itself when its scheme is http, https, mailto, ftp or tel, or when it is a
// relative address; the empty text for any other scheme (javascript:, data:, ...).
QString SafeLink(const QString &url);

}
