/*
 * Checks the texts that Localize, FileCommands and kCommonStrings give, first with no localisation
 * installed and then with a French Localizable.strings table in a bundle. SetMainBundlePath
 * chooses where tables are searched and QLocale::setDefault chooses the language. Each test resets
 * both at its end so the texts seen by later tests return to their defaults.
 */
#include "FileCommands.h"
#include "Localize.h"
#include "MainBundle.h"
#include "TestFolders.h"

#include <QDir>
#include <QFile>
#include <QLocale>

#include <gtest/gtest.h>

#include "ProductSettings.h"

// With no localisation installed every text is its default, byte for byte.
TEST(Localize, DefaultsComeBackExactly)
{
    // No fr or other table is written under this bundle, so each constant returns its built-in
    // default.
    SetMainBundlePath(TestFolders::root() + QStringLiteral("/NoLocalisation.app"));
    struct Case {
        QString (*constant)();
        const char *text;
    } cases[] = {
        {Localize::kUntitledButton, "Untitled Button"},
        {Localize::kSaveButtonPrompt, "Select a folder to save your button template too..."},
        {Localize::kPixels, "Pixels"},
        {Localize::kZoom, "Zoom"},
        {Localize::kOpenError_Format, "The format of the document was invalid: "},
        {Localize::kOpenError_CantRead, "Could not read file"},
        {FileCommands::kFileError_DestDoesNotExist, "The destination item could not be found"},
        {FileCommands::kFileError_FileNotFound, "The file could not be found"},
        {FileCommands::kFileError_AccessDenied, "You do not have permission to perform this action on the current file"},
        {FileCommands::kFileError_NotEnoughMemory, "The action could not be performed because there is not enough memory"},
        {FileCommands::kFileError_FileInUse, "The file is currently in use by another process"},
        {FileCommands::kFileError_InvalidName, "The name provided is invalid. Please choose another one."},
        {kCommonStrings::kCantFindHelp, "The Manual Code Not Be Found"},
    };
    // The comparison is done on UTF-8 bytes, so any change to a single character, space or
    // punctuation mark fails.
    for (const Case &c : cases)
        EXPECT_EQ(c.constant().toUtf8(), QByteArray(c.text));

    const QString expl = kCommonStrings::kCantFindHelpExpl();
    // The "^0" placeholder stays in the text; it is not filled in here.
    EXPECT_TRUE(expl.startsWith(QStringLiteral("The manual is included in the ^0 folder. If you do not have it, you can go to ")));
    EXPECT_TRUE(expl.contains(QString::fromUtf8(Product::kWebHost)));
    EXPECT_TRUE(expl.endsWith(QStringLiteral(" and download it again.")));
    EXPECT_EQ(AboutWinConstants::kAppCopyright().count(QLatin1Char('\r')), 1) << "two lines joined by one CR";
    // An empty path resets the main bundle for the tests that follow.
    SetMainBundlePath(QString());
}

TEST(Localize, ALocalisationReplacesTheTextUnderItsKey)
{
    const QString bundle = TestFolders::root() + QStringLiteral("/Localised.app");
    QDir().mkpath(bundle + QStringLiteral("/Contents/Resources/fr.lproj"));
    QFile table(bundle + QStringLiteral("/Contents/Resources/fr.lproj/Localizable.strings"));
    ASSERT_TRUE(table.open(QIODevice::WriteOnly));
    // Each key is "Class.constant"; each line uses the table's "key" = "value"; form.
    table.write("\"Localize.kZoom\" = \"Agrandissement\";\n\"FileCommands.kFileError_FileNotFound\" = \"Introuvable\";\n");
    table.close();
    SetMainBundlePath(bundle);
    // The fr_FR locale makes the fr.lproj table the one that is read.
    QLocale::setDefault(QLocale(QStringLiteral("fr_FR")));
    EXPECT_EQ(Localize::kZoom(), QStringLiteral("Agrandissement"));
    // GetFileSystemError(101) returns the FileNotFound constant, so the localised text reaches the
    // error lookup too.
    EXPECT_EQ(FileCommands::GetFileSystemError(101), QStringLiteral("Introuvable"));
    // A key missing from the table falls back to its default, even when a table exists.
    EXPECT_EQ(Localize::kPixels(), QStringLiteral("Pixels"));
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    SetMainBundlePath(QString());
}
