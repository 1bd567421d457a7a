#pragma once

#include <QString>
#include <QStringList>

class QFont;

// The system's fonts: the installed families plus the common web font names that
// fontconfig resolves to an installed (metric-compatible) font, sorted.
QStringList FontList();
// The order of that list: by name, ignoring letter case.
bool FontSortsBefore(const QString &a, const QString &b);
int FontCount();
// The name of font index (from 0); empty out of range.
QString Font(int index);

// The family of a font list entry as the font system and a browser know it: without the
// foundry that the list adds in brackets ("Nimbus Roman [urw]") where several foundries make
// a family of that name.
QString FontFamilyName(const QString &entry);
// The CSS generic family of the face that draws the font: "monospace" for a fixed-pitch face,
// otherwise the kind that the system's font configuration gives the family ("serif",
// "monospace", "cursive", "fantasy"), else "serif" when the face's own classification says
// its letters have serifs, else "sans-serif".
QString GenericFontFamily(const QFont &font);
