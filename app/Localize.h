#pragma once

#include <QString>

// Localisable texts: each is looked up anew on every read under "<owner>.<name>", with its
// English text as the default. "^0" marks where the caller puts a value (Replace); the texts
// are returned exactly, trailing blanks included.
//
// Other modules declare their own constants the same way:
//     QString kSomething() { return Localize::Lookup("Owner.kSomething", "English text"); }
namespace Localize {
QString Lookup(const QString &key, const QString &defaultText);

QString kUntitledButton();
QString kSaveButtonPrompt();
QString kPixels();
QString kZoom();
QString kOpenError_Format();
QString kOpenError_CantRead();
}

namespace kCommonStrings {
QString kCantFindHelp();
QString kCantFindHelpExpl();
// When no program of the system shows the manual; "^0" is the manual's file.
QString kCantOpenHelp();
QString kCantOpenHelpExpl();
// When no character map could be started; "^0" names the programs to install.
QString kCantOpenCharacterMap();
QString kCantOpenCharacterMapExpl();
}

namespace AboutWinConstants {
// Two lines separated by one CR (a product setting).
QString kAppCopyright();
}
