/*
 * Checks three platform helpers against files the tests create under TestFolders::root(): where
 * the main bundle lives, how LocalizedString picks a text from the Localizable.strings tables for
 * the default QLocale, and the sorted font list. The localisation test writes its tables in stages
 * and changes the locale between checks, so the order of its steps is part of what it checks. Each
 * test that sets a bundle path sets an empty one at its end, which brings back the default
 * location that the first test expects.
 */
#include "FontList.h"
#include "LocalizedString.h"
#include "MainBundle.h"
#include "TestFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>

#include <gtest/gtest.h>

namespace {
// Creates Contents/Resources/<language>.lproj under the bundle and writes the bytes as given; a
// failing ASSERT_TRUE here returns from this helper only, not from the calling test.
void writeTable(const QString &bundle, const QString &language, const QByteArray &text)
{
    const QString folder = bundle + QStringLiteral("/Contents/Resources/") + language + QStringLiteral(".lproj");
    QDir().mkpath(folder);
    QFile file(folder + QStringLiteral("/Localizable.strings"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}
}

TEST(MainBundle, IsTwoFoldersAboveTheExecutableUnlessSet)
{
    EXPECT_EQ(MainBundlePath(), QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../..")));
    // The trailing slash is dropped, so the path read back ends in "/X.app".
    SetMainBundlePath(TestFolders::root() + QStringLiteral("/X.app/"));
    EXPECT_EQ(MainBundlePath(), TestFolders::root() + QStringLiteral("/X.app"));
    EXPECT_EQ(MainBundleResourcesPath(), TestFolders::root() + QStringLiteral("/X.app/Contents/Resources"));
    SetMainBundlePath(QString());
}

TEST(LocalizedString, UsesTheUsersLanguageAndFallsBackToTheDefaultExactly)
{
    const QString bundle = TestFolders::root() + QStringLiteral("/Loc.app");
    SetMainBundlePath(bundle);
    // The locale is set before any table exists, so the first lookup finds neither a de_CH nor a
    // de table.
    QLocale::setDefault(QLocale(QStringLiteral("de_CH")));

    EXPECT_EQ(LocalizedString(QStringLiteral("Localize.kOpenError_Format"), QStringLiteral("Invalid: ")),
              QStringLiteral("Invalid: ")) << "no localisation at all";

    // The de table mixes a block comment, a line comment, escaped quotes and a newline, and ends
    // with an entry cut off after "=", which must yield no value; the fr table shows that another
    // language's table is not read.
    writeTable(bundle, QStringLiteral("de"),
               "/* German */\n\"MDGlobals.kSave\" = \"Sichern\";\n// note\n"
               "\"Quote\" = \"a \\\"b\\\"\\nc\";\n\"Broken\" = ");
    writeTable(bundle, QStringLiteral("fr"), "\"MDGlobals.kSave\" = \"Enregistrer\";\n");
    EXPECT_EQ(LocalizedString(QStringLiteral("MDGlobals.kSave"), QStringLiteral("Save")), QStringLiteral("Sichern"));
    EXPECT_EQ(LocalizedString(QStringLiteral("Quote"), QString()), QStringLiteral("a \"b\"\nc"));
    // A key missing from the table returns the default unchanged, trailing space and ^0 included.
    EXPECT_EQ(LocalizedString(QStringLiteral("Missing"), QStringLiteral("Text ^0 ")), QStringLiteral("Text ^0 "));
    EXPECT_EQ(LocalizedString(QStringLiteral("Broken"), QStringLiteral("fallback")), QStringLiteral("fallback"));

    writeTable(bundle, QStringLiteral("de_CH"), "\"MDGlobals.kSave\" = \"Speichern\";\n");
    EXPECT_EQ(LocalizedString(QStringLiteral("MDGlobals.kSave"), QStringLiteral("Save")), QStringLiteral("Speichern"))
        << "the regional table comes first";

    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    // With en_US and no en table the default comes back, although de and de_CH tables exist.
    EXPECT_EQ(LocalizedString(QStringLiteral("MDGlobals.kSave"), QStringLiteral("Save")), QStringLiteral("Save"));
    SetMainBundlePath(QString());
}

TEST(FontList, HoldsTheWebFontsSorted)
{
    const QStringList fonts = FontList();
    EXPECT_TRUE(fonts.contains(QStringLiteral("Arial")));
    EXPECT_TRUE(fonts.contains(QStringLiteral("Liberation Sans")));
    QStringList sorted = fonts;
    std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(fonts, sorted);
    EXPECT_EQ(FontCount(), fonts.size());
    EXPECT_EQ(Font(0), fonts.first());
    // Font counts from 0, so FontCount() is one past the last entry and yields an empty string.
    EXPECT_EQ(Font(FontCount()), QString());
}
