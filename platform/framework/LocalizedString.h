#pragma once

#include <QString>

// The text the application's localisation holds for key in the user's preferred language,
// or defaultText exactly when it holds none. Never fails; nothing is cached.
// Tables: <bundle>/Contents/Resources/<language>.lproj/Localizable.strings, lines of the
// form "key" = "text"; (with \" \\ \n \r \t escapes; // and /* */ comments).
// The languages tried are those of QLocale().uiLanguages() ("de-CH", then "de").
QString LocalizedString(const QString &key, const QString &defaultText);
