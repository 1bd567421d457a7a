/*
 * Checks FileCommands against real files that each test makes under TestFolders::root(): whether
 * an item counts as OK, the long path it is given, when two items are the same file, and which
 * codes have error messages. makeFile creates a file together with its folders and hands back a
 * FolderItem for it. The CompareFiles test builds symbolic links, a hard link, a copy and, where
 * the system allows, a bind mount, then runs one table of pairs through CompareFiles. The bind
 * mount rows are added only when the mount succeeded, and the test is marked skipped only after
 * every other row has been checked.
 */
#include "FileCommands.h"
#include "FolderItem.h"
#include "MountNamespace.h"
#include "RuntimeException.h"
#include "TestFolders.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <unistd.h>

#include <vector>

namespace {
// Creates an empty file at path, making any missing folders first, and wraps it in a FolderItem.
std::shared_ptr<FolderItem> makeFile(const QString &path)
{
    // section(0, -2) drops the last component, so "/r/a/file.txt" gives "/r/a", the folder that
    // must exist before the open.
    QDir().mkpath(path.section(QLatin1Char('/'), 0, -2));
    QFile file(path);
    // Opening for writing creates the empty file; the QFile closes it when it goes out of scope.
    file.open(QIODevice::WriteOnly);
    return std::make_shared<FolderItem>(path);
}
}

TEST(FileCommands, FileIsOKNeedsAnExistingItem)
{
    const QString root = TestFolders::root();
    auto file = makeFile(root + QStringLiteral("/a/file.txt"));
    EXPECT_FALSE(FileCommands::FileIsOK(nullptr));
    EXPECT_TRUE(FileCommands::FileIsOK(file));
    // The parent folder counts as OK as well as the file.
    EXPECT_TRUE(FileCommands::FileIsOK(file->Parent()));
    // After Delete the same object is no longer OK, so FileIsOK checks the disk and not just the
    // pointer.
    file->Delete();
    EXPECT_FALSE(FileCommands::FileIsOK(file));
}

TEST(FileCommands, LongPathStartsAtTheRootAndEndsFoldersWithASlash)
{
    const QString root = TestFolders::root();
    auto sites = std::make_shared<FolderItem>(root + QStringLiteral("/home/Sites"));
    sites->CreateAsFolder();
    auto png = makeFile(root + QStringLiteral("/home/Sites/a.png"));
    // A folder ends with a slash, a file does not, and "/" stays a single slash.
    EXPECT_EQ(FileCommands::GetLongAbsolutePathWithSlash(sites), root + QStringLiteral("/home/Sites/"));
    EXPECT_EQ(FileCommands::GetLongAbsolutePathWithSlash(png), root + QStringLiteral("/home/Sites/a.png"));
    EXPECT_EQ(FileCommands::GetLongAbsolutePathWithSlash(std::make_shared<FolderItem>(QStringLiteral("/"))), QStringLiteral("/"));
    // A missing item still yields its own name and its existing ancestors.
    auto missing = std::make_shared<FolderItem>(root + QStringLiteral("/home/Sites/gone/x.png"));
    EXPECT_EQ(FileCommands::GetLongAbsolutePathWithSlash(missing), QStringLiteral("x.png"));
    // A nil item throws rather than returning an empty path.
    EXPECT_THROW(FileCommands::GetLongAbsolutePathWithSlash(nullptr), NilObjectException);
}

TEST(FileCommands, CompareFilesNeedsTheSameExistingItem)
{
    const QString root = TestFolders::root();
    auto one = makeFile(root + QStringLiteral("/x/doc.vmark"));
    // Lexically "/x/../x" is "/x", so this names the same file as one.
    auto sameAgain = std::make_shared<FolderItem>(root + QStringLiteral("/x/../x/doc.vmark"));
    auto otherFolder = makeFile(root + QStringLiteral("/y/doc.vmark"));
    // On a case-sensitive file system DOC.vmark is a second file beside doc.vmark, so it must not
    // compare equal.
    auto otherCase = makeFile(root + QStringLiteral("/x/DOC.vmark"));
    auto missing = std::make_shared<FolderItem>(root + QStringLiteral("/x/missing.vmark"));
    // The same file by other paths: a link to it, a link to its folder, and a way up from
    // where that link leads. A hard link is another name, so another file.
    QFile::link(root + QStringLiteral("/x/doc.vmark"), root + QStringLiteral("/y/link.vmark"));
    auto linked = std::make_shared<FolderItem>(root + QStringLiteral("/y/link.vmark"));
    QFile::link(root + QStringLiteral("/x"), root + QStringLiteral("/y/folder"));
    auto throughFolder = std::make_shared<FolderItem>(root + QStringLiteral("/y/folder/doc.vmark"));
    // The ".." must be taken after following the link: /y/folder leads to /x, so one level up is
    // root and the path reaches /x/doc.vmark. Read as text, "/y/folder/.." would be /y and name
    // /y/x/doc.vmark, which does not exist.
    auto upFromFolder = std::make_shared<FolderItem>(root + QStringLiteral("/y/folder/../x/doc.vmark"));
    // link() returns 0 on success; the ASSERT stops the test before any cases run without the hard
    // link.
    ASSERT_EQ(::link(QFile::encodeName(root + QStringLiteral("/x/doc.vmark")).constData(),
                     QFile::encodeName(root + QStringLiteral("/y/hard.vmark")).constData()),
              0);
    auto hard = std::make_shared<FolderItem>(root + QStringLiteral("/y/hard.vmark"));
    auto copy = makeFile(root + QStringLiteral("/y/copy.vmark"));
    // The folder x shown at bound as well: its files by another path on the same device.
    const BindMount mount(root + QStringLiteral("/x"), root + QStringLiteral("/bound"));
    const auto bound = [&](const char *name) {
        return std::make_shared<FolderItem>(root + QStringLiteral("/bound/") + QLatin1String(name));
    };

    struct Case {
        std::shared_ptr<FolderItem> a, b;
        bool same;
        const char *what;
    };
    std::vector<Case> cases = {
        {one, one, true, "itself"},
        {one, sameAgain, true, "another reference to it"},
        {one, otherFolder, false, "same name, other folder"},
        {one, otherCase, false, "names differ in case only"},
        {one, linked, true, "a link to it"},
        {linked, one, true, "the file a link names"},
        {one, throughFolder, true, "through a linked folder"},
        {one, upFromFolder, true, "\"..\" after a linked folder"},
        {hard, one, false, "a hard link"},
        {one, copy, false, "another file of the same contents"},
        {missing, missing, false, "a missing item, even with itself"},
        {one, nullptr, false, "nil"},
        {nullptr, nullptr, false, "two nils"},
    };
    // Only bound("DOC.vmark") is the same file as otherCase; the other rows check that a mount
    // does not make different files, or missing ones, compare equal.
    if (mount.Mounted()) {
        cases.push_back({otherCase, bound("DOC.vmark"), true, "through a bind mount of its folder"});
        cases.push_back({bound("DOC.vmark"), otherCase, true, "the file a bind mount shows"});
        cases.push_back({one, bound("DOC.vmark"), false, "another file, through a bind mount"});
        cases.push_back({hard, bound("doc.vmark"), false, "a hard link, through a bind mount"});
        cases.push_back({bound("missing.vmark"), missing, false, "a missing item, through a bind mount"});
    }
    for (const Case &c : cases) {
        // SCOPED_TRACE tags any failure with the row's description, since every row runs through
        // the same EXPECT.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FileCommands::CompareFiles(c.a, c.b), c.same);
    }
    // The skip comes after the loop, so the rows that need no mount have already been checked.
    if (!mount.Mounted())
        GTEST_SKIP() << "the bind mount cases: " << mount.Problem().toStdString();
}

TEST(FileCommands, FileSystemErrorsHaveMessagesFrom100To105Only)
{
    EXPECT_EQ(FileCommands::GetFileSystemError(100), FileCommands::kFileError_DestDoesNotExist());
    EXPECT_EQ(FileCommands::GetFileSystemError(101), FileCommands::kFileError_FileNotFound());
    EXPECT_EQ(FileCommands::GetFileSystemError(102), FileCommands::kFileError_AccessDenied());
    EXPECT_EQ(FileCommands::GetFileSystemError(103), FileCommands::kFileError_NotEnoughMemory());
    EXPECT_EQ(FileCommands::GetFileSystemError(104), FileCommands::kFileError_FileInUse());
    EXPECT_EQ(FileCommands::GetFileSystemError(105), FileCommands::kFileError_InvalidName());
    // Codes on both sides of 100 to 105, and negative ones, all give an empty QString.
    for (int code : {0, 99, 106, -1, -100, 1002})
        EXPECT_EQ(FileCommands::GetFileSystemError(code), QString()) << code;

    // The codes a failed read reports have their messages.
    auto missing = std::make_shared<FolderItem>(TestFolders::root() + QStringLiteral("/nothing.vmark"));
    // Reading a missing file gives nullptr and leaves an error code on the item; that code is
    // 101's message, FileNotFound.
    EXPECT_EQ(missing->OpenAsTextFile(), nullptr);
    EXPECT_EQ(FileCommands::GetFileSystemError(missing->LastErrorCode()), FileCommands::kFileError_FileNotFound());
}
