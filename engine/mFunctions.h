#pragma once

#include <QString>

#include <cstdint>

// Small conversions used by the button document and the toolbar's event codes.
namespace mFunctions {

// "1" for true, "0" for false.
QString BoolToString(bool flag);

// True when the text begins with a number greater than 0 ("1", "2", "0.5");
// "0", negative numbers, the empty text and words are false.
bool StringToBool(const QString &text);

// A four-character code as the system expects it: the first character in the
// most significant byte ("tbar" is 0x74626172).
uint32_t OSTypeToUInt(const QString &code);

}
