#pragma once

// The text encodings that streams and conversions support.
enum class TextEncoding {
    UTF8,
    UTF16,
    Latin1,
    ASCII,
};
