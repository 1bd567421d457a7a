#pragma once

#include "Color.h"

#include <QString>

// Colours as the button document and the style sheet write them.
namespace mColor {

// "#" and six upper-case hexadecimal digits, red first ("#0080FF"); the top byte plays no part.
QString ToHex(Color colour);

// Reads "#RRGGBB" (every "#" anywhere is dropped first) or one of the sixteen HTML 4 colour
// names, ignoring letter case. Characters after the sixth are ignored; a missing or unreadable
// pair counts as 0.
Color HexToColor(const QString &text);

}
