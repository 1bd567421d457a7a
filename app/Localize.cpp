/*
 * Every text goes through Lookup, which passes the key and the English default to LocalizedString;
 * each other function only fixes its own key and default text.
 */
#include "Localize.h"

#include "LocalizedString.h"

#include "ProductSettings.h"

namespace Localize {
QString Lookup(const QString &key, const QString &defaultText) { return LocalizedString(key, defaultText); }

QString kUntitledButton() { return Lookup(QStringLiteral("Localize.kUntitledButton"), QStringLiteral("Untitled Button")); }
QString kSaveButtonPrompt() { return Lookup(QStringLiteral("Localize.kSaveButtonPrompt"), QStringLiteral("Select a folder to save your button template too...")); }
QString kPixels() { return Lookup(QStringLiteral("Localize.kPixels"), QStringLiteral("Pixels")); }
QString kZoom() { return Lookup(QStringLiteral("Localize.kZoom"), QStringLiteral("Zoom")); }
// The default ends in ": ", so a caller can append the format error directly after it.
QString kOpenError_Format() { return Lookup(QStringLiteral("Localize.kOpenError_Format"), QStringLiteral("The format of the document was invalid: ")); }
QString kOpenError_CantRead() { return Lookup(QStringLiteral("Localize.kOpenError_CantRead"), QStringLiteral("Could not read file")); }
}

namespace kCommonStrings {
using Localize::Lookup;
QString kCantFindHelp() { return Lookup(QStringLiteral("kCommonStrings.kCantFindHelp"), QStringLiteral("The Manual Code Not Be Found")); }
QString kCantFindHelpExpl()
{
    // The default is assembled on each call around the product's web host setting, and "^0" is
    // left in it for the caller to fill.
    return Lookup(QStringLiteral("kCommonStrings.kCantFindHelpExpl"),
                  QStringLiteral("The manual is included in the ^0 folder. If you do not have it, you can go to ")
                      + QString::fromUtf8(Product::kWebHost) + QStringLiteral(" and download it again."));
}
QString kCantOpenHelp() { return Lookup(QStringLiteral("kCommonStrings.kCantOpenHelp"), QStringLiteral("The Manual Could Not Be Opened")); }
QString kCantOpenHelpExpl()
{
    return Lookup(QStringLiteral("kCommonStrings.kCantOpenHelpExpl"),
                  QStringLiteral("No program of this system could show the manual, \"^0\". Install a PDF viewer, or open the file with "
                                 "one of your programs."));
}
QString kCantOpenCharacterMap() { return Lookup(QStringLiteral("kCommonStrings.kCantOpenCharacterMap"), QStringLiteral("The Special Characters Could Not Be Shown")); }
QString kCantOpenCharacterMapExpl()
{
    // CharacterPaletteMenuItem fills "^0" with the program names joined by commas, with "or"
    // before the last one.
    return Lookup(QStringLiteral("kCommonStrings.kCantOpenCharacterMapExpl"),
                  QStringLiteral("No character map of this system could be started. Install one of ^0 to pick special characters."));
}
}

namespace AboutWinConstants {
QString kAppCopyright()
{
    return Localize::Lookup(QStringLiteral("AboutWinConstants.kAppCopyright"), QString::fromUtf8(Product::kCopyright));
}
}
