/*
 * Tests the Preferences store against the XML file it keeps in the generic config location. Values
 * are set in memory, Save writes them to the file, Load replaces the store from disk, and a
 * damaged file is moved aside under a ".damaged" name. The helpers read the file directly and
 * decode it with ValueTrees, so the checks do not go through the store; difference answers an
 * empty string when two trees match. Save failures caused by a full disk, a read-only folder or a
 * value that cannot be written must leave the old file whole.
 */
#include "ValueTrees.h"

#include "TestFolders.h"

#include "Preferences.h"
#include "TransportManager.h"
#include "TransportableArray.h"
#include "TransportableDictionary.h"
#include "TransportableFolderItem.h"

#include "FolderItem.h"
#include "FullFileSystem.h"
#include "ProductSettings.h"
#include "RuntimeException.h"
#include "SpecialFolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cerrno>
#include <unistd.h>

using namespace ValueTrees;

namespace {
QString folderPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString filePath()
{
    return folderPath() + QLatin1Char('/') + Preferences::FileName();
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    // An unreadable file gives a marker instead of empty bytes, so comparisons fail visibly.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    // Creates the parent folder first, then truncates any existing content.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The preferences file as a value tree, read independently of the store.
std::shared_ptr<TransportableItem> fileContent()
{
    return decode(QString::fromUtf8(readBytes(filePath())));
}

bool xmllintAccepts(const QString &path)
{
    QProcess xmllint;
    xmllint.start("xmllint", {"--noout", path});
    // True only when xmllint runs, ends normally and exits with code 0. If xmllint cannot be
    // started, the check fails.
    return xmllint.waitForFinished() && xmllint.exitStatus() == QProcess::NormalExit && xmllint.exitCode() == 0;
}
}

// The file name is the application identifier plus ".xml". Once a different identifier source is
// set, the next Save writes under the new name.
TEST(Preferences, FileIsNamedAfterTheApplicationIdentifier)
{
    EXPECT_EQ(Preferences::FileName(), QString(Product::kAppIdentifier) + ".xml");
    EXPECT_EQ(PreferencesFolder()->AbsolutePath(), QDir(folderPath()).absolutePath());

    Preferences::SetApplicationIdentifierSource([] { return QStringLiteral("org.example.other"); });
    EXPECT_EQ(Preferences::FileName(), "org.example.other.xml");
    Preferences::SetIntegerValue("n", 1);
    ASSERT_TRUE(Preferences::Save());
    EXPECT_TRUE(QFile::exists(folderPath() + "/org.example.other.xml"));
}

// Before anything is set there is no dictionary and the getters answer their defaults. After Save,
// the file holds only the three keys that were set, and xmllint accepts it.
TEST(Preferences, FirstStartAnswersDefaultsAndSavesOnlyTheKeysSet)
{
    Preferences::Load();
    EXPECT_EQ(Preferences::MyDict(), nullptr);
    EXPECT_EQ(Preferences::IntegerValue("MaxRecentFiles", 0), 0);
    EXPECT_TRUE(Preferences::BooleanValue("Save_Separate_Style", true));
    EXPECT_EQ(Preferences::ObjectValue("RecentItems"), nullptr);

    Preferences::SetIntegerValue("Save_Code_Type", 0);
    Preferences::SetBooleanValue("Save_Separate_Style", false);
    Preferences::SetObjectValue("Caption", text("Grüße"));
    ASSERT_TRUE(Preferences::Save());

    EXPECT_TRUE(xmllintAccepts(filePath()));
    EXPECT_TRUE(readBytes(filePath()).contains("Gr\xc3\xbc\xc3\x9f" "e")) << "written as UTF-8";
    EXPECT_EQ(difference(map({{"Save_Code_Type", integer(0)},
                              {"Save_Separate_Style", boolean(false)},
                              {"Caption", text("Grüße")}}),
                         fileContent()),
              QString());
}

// Save with no store answers false and creates no file.
TEST(Preferences, SaveBeforeAnyAccessCreatesNoFile)
{
    EXPECT_FALSE(Preferences::Save());
    EXPECT_FALSE(QFile::exists(filePath()));
    EXPECT_EQ(Preferences::MyDict(), nullptr);
}

TEST(Preferences, SaveMakesAMissingPreferencesFolder)
{
    // Save recreates the removed folder before writing.
    ASSERT_TRUE(QDir(folderPath()).removeRecursively());
    Preferences::SetIntegerValue("n", 3);
    ASSERT_TRUE(Preferences::Save());
    EXPECT_EQ(difference(map({{"n", integer(3)}}), fileContent()), QString());
}

// A getter answers its default when the stored value is of a different kind. An integer read as a
// boolean, a boolean read as an integer, and a list read as an integer all give the default.
TEST(Preferences, GettersAnswerTheDefaultForAnotherKind)
{
    Preferences::SetIntegerValue("Save_Separate_Style", 0);
    EXPECT_TRUE(Preferences::BooleanValue("Save_Separate_Style", true));
    Preferences::SetBooleanValue("Save_Separate_Style", false);
    EXPECT_FALSE(Preferences::BooleanValue("Save_Separate_Style", true));
    EXPECT_EQ(Preferences::IntegerValue("Save_Separate_Style", 7), 7);

    Preferences::SetObjectValue("list", list({integer(1)}));
    EXPECT_EQ(Preferences::IntegerValue("list", -1), -1);

    // Only a hand-made file holds a key with no value; it reads as the default.
    Preferences::SetObjectValue("hollow", nullptr);
    EXPECT_EQ(Preferences::IntegerValue("hollow", 4), 4);
    EXPECT_TRUE(Preferences::BooleanValue("hollow", true));
}

// SetObjectValue keeps the object itself, so the item appended afterwards is saved. After Load the
// store holds a different object with the same content.
TEST(Preferences, StoredObjectsAreSharedWithTheStore)
{
    const QString recent = makeFile("recent.vmark");
    auto items = list({});
    Preferences::SetObjectValue("RecentItems", items);
    items->Append(file(recent));
    ASSERT_TRUE(Preferences::Save());
    EXPECT_EQ(Preferences::ObjectValue("RecentItems"), items);

    Preferences::Load();
    const auto loaded = Preferences::ObjectValue("RecentItems");
    ASSERT_NE(loaded, items);
    EXPECT_EQ(difference(list({file(recent)}), loaded), QString());
}

// Load throws away changes not yet saved; the store then matches the file and holds one key.
TEST(Preferences, SecondLoadReplacesTheStore)
{
    Preferences::SetIntegerValue("saved", 1);
    ASSERT_TRUE(Preferences::Save());
    Preferences::SetIntegerValue("saved", 2);
    Preferences::SetIntegerValue("memory only", 5);

    Preferences::Load();
    EXPECT_EQ(Preferences::IntegerValue("saved", 0), 1);
    EXPECT_EQ(Preferences::IntegerValue("memory only", 0), 0);
    EXPECT_EQ(Preferences::MyDict()->Count(), 1);
}

// A bare dictionary without the TransportableItem wrapper loads. An unknown top leaves no store
// and does not move the file aside.
TEST(Preferences, LoadsAFileWithoutTheWrapperAndIgnoresAnUnknownTop)
{
    writeBytes(filePath(), "<dictionary><item><key>Save_Code_Type</key><integer>0</integer></item></dictionary>");
    Preferences::Load();
    EXPECT_EQ(Preferences::IntegerValue("Save_Code_Type", 1), 0);

    // A top that names no kind leaves no store; the next access starts an empty one.
    writeBytes(filePath(), "<TransportableItem><settings/></TransportableItem>");
    Preferences::Load();
    EXPECT_EQ(Preferences::MyDict(), nullptr);
    EXPECT_EQ(Preferences::IntegerValue("Save_Code_Type", 1), 1);
    EXPECT_TRUE(QFile::exists(filePath()));
}

TEST(Preferences, UnreadableFileIsMovedAsideAndDefaultsApply)
{
    // Each of these contents counts as damaged.
    const QByteArray contents[] = {
        "<TransportableItem><dictionary><item>",                                    // not well-formed
        "",                                                                          // empty
        "<TransportableItem><array><integer>1</integer></array></TransportableItem>", // not a map
        "<dictionary><item><key>c</key><color>1,2</color></item></dictionary>",     // damaged colour
        "<dictionary><item><integer>1</integer></item></dictionary>",               // item without key
        "<TransportableItem/>",                                                      // empty wrapper
    };
    const QString damaged = filePath() + ".damaged";
    for (const QByteArray &content : contents) {
        // A key is set before each case, so an empty store after Load shows that the store was
        // replaced.
        Preferences::SetIntegerValue("Save_Code_Type", 0);
        // A stale ".damaged" file is written first, so the check shows that moving the file aside
        // overwrites it.
        writeBytes(damaged, "an older damaged file");
        writeBytes(filePath(), content);

        ASSERT_NO_THROW(Preferences::Load()) << content.constData();
        EXPECT_FALSE(QFile::exists(filePath())) << content.constData();
        EXPECT_EQ(readBytes(damaged), content);
        ASSERT_NE(Preferences::MyDict(), nullptr);
        EXPECT_EQ(Preferences::MyDict()->Count(), 0) << content.constData();
        EXPECT_EQ(Preferences::IntegerValue("Save_Code_Type", 1), 1) << content.constData();
    }

    // The next save writes a sound file again.
    Preferences::SetIntegerValue("Save_Image_Type", 1);
    ASSERT_TRUE(Preferences::Save());
    EXPECT_TRUE(xmllintAccepts(filePath()));
    EXPECT_EQ(difference(map({{"Save_Image_Type", integer(1)}}), fileContent()), QString())
        << "a getter's default is not stored";
}

// A hard link keeps the old content under a second name. Because that content stays unchanged, the
// new values must have gone into a new file rather than into the old one.
TEST(Preferences, SaveWritesANewFileInsteadOfRewritingTheOldOne)
{
    Preferences::SetIntegerValue("n", 1);
    ASSERT_TRUE(Preferences::Save());
    const QByteArray before = readBytes(filePath());
    // A second name for the old file's content: rewriting in place would change it too.
    const QString oldContent = TestFolders::root() + "/old-preferences";
    ASSERT_EQ(::link(QFile::encodeName(filePath()).constData(), QFile::encodeName(oldContent).constData()), 0);

    Preferences::SetIntegerValue("n", 2);
    ASSERT_TRUE(Preferences::Save());
    EXPECT_EQ(readBytes(oldContent), before);
    EXPECT_EQ(difference(map({{"n", integer(2)}}), fileContent()), QString());
}

TEST(Preferences, SaveOnAFullDiskKeepsTheOldFileAndTellsWhy)
{
    FullFileSystem disk;
    if (!disk.Mounted())
        GTEST_SKIP() << disk.Problem().toStdString();
    // Points the generic config location at the small file system so that Save writes there.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(disk.Path()));
    Preferences::SetIntegerValue("MaxRecentFiles", 7);
    ASSERT_TRUE(Preferences::Save());
    const QByteArray before = readBytes(filePath());
    disk.Fill();

    Preferences::SetIntegerValue("MaxRecentFiles", 9);
    EXPECT_FALSE(Preferences::Save());
    // The reported code is the errno value plus 1000, and File() still names the usual path.
    EXPECT_EQ(Preferences::SaveErrorCode(), 1000 + ENOSPC);
    EXPECT_EQ(Preferences::File()->AbsolutePath(), filePath());
    EXPECT_EQ(readBytes(filePath()), before);

    // The next start reads the old settings; nothing is moved aside as damaged.
    Preferences::Load();
    EXPECT_EQ(Preferences::IntegerValue("MaxRecentFiles", 0), 7);
    EXPECT_FALSE(QFile::exists(filePath() + ".damaged"));
}

TEST(Preferences, FailedSaveLeavesTheOldFileWhole)
{
    Preferences::SetIntegerValue("kept", 1);
    ASSERT_TRUE(Preferences::Save());
    const QByteArray before = readBytes(filePath());

    // A value that cannot be written fails before the file is touched.
    Preferences::SetObjectValue("broken", list({nullptr}));
    // A list holding a null element throws NilObjectException before the file is touched.
    EXPECT_THROW(Preferences::Save(), NilObjectException);
    EXPECT_EQ(readBytes(filePath()), before);
    // Clears the broken key so that the later saves fail only for the reason under test.
    Preferences::SetObjectValue("broken", nullptr);

    // A file that cannot be replaced: a read-only folder, or for root (who may write there
    // anyway) a folder standing where the file belongs.
    Preferences::SetIntegerValue("kept", 2);
    // Root can write even in a read-only folder, so root gets a folder at the file's path instead.
    if (geteuid() != 0) {
        // The folder is made read-only so no new file can be created in it, and write permission
        // is restored before the old file is read.
        QFile::setPermissions(folderPath(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        EXPECT_FALSE(Preferences::Save());
        QFile::setPermissions(folderPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        EXPECT_EQ(readBytes(filePath()), before);
    } else {
        ASSERT_TRUE(QFile::remove(filePath()));
        ASSERT_TRUE(QDir().mkpath(filePath() + "/inside"));
        EXPECT_FALSE(Preferences::Save());
        EXPECT_TRUE(QFileInfo(filePath()).isDir());
        EXPECT_TRUE(QFileInfo::exists(filePath() + "/inside"));
    }
    // Counts .xml files, hidden ones included. One should remain for a normal user and none for
    // root, whose file was replaced by a folder; a leftover temporary .xml file would raise the
    // count.
    EXPECT_EQ(QDir(folderPath()).entryList(QDir::Files | QDir::Hidden).filter(".xml").size(),
              geteuid() != 0 ? 1 : 0)
        << "no temporary file left behind";
}
