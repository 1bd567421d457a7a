/*
 * Tests AliasData records of files on disk. Minimal records are made from the target alone, and
 * full ones relative to a document. The tests flatten a record to bytes and rebuild it, resolve it
 * after moves and renames, check that a new file on a reused inode is not taken for the old one,
 * read a hand-built version 1 record, handle nil parts and links, and throw damaged input at it.
 * The Aliases fixture compares LiveHandleCount before and after every test, so a handle that a
 * record failed to free fails the test that made it.
 */
#include "../platform/macos/FixtureBundle.h"

#include "AliasData.h"
#include "FSRef.h"
#include "FolderItem.h"
#include "RuntimeException.h"
#include "TestFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <random>
#include <type_traits>

// A copy would give two owners of one handle, and both would free it.
static_assert(!std::is_copy_constructible_v<AliasData> && !std::is_copy_assignable_v<AliasData>,
              "an alias handle has one owner");

namespace {
// Every test ends with as many handles alive as it began with.
class Aliases : public ::testing::Test
{
protected:
    void SetUp() override { handlesAtStart = LiveHandleCount(); }
    void TearDown() override { EXPECT_EQ(LiveHandleCount(), handlesAtStart) << "handles left alive"; }

    static QString root() { return QDir::cleanPath(TestFolders::root()); }
    static std::shared_ptr<FSRef> refTo(const QString &path)
    {
        return std::make_shared<FSRef>(std::make_shared<FolderItem>(path));
    }
    static QString pathOf(const std::shared_ptr<FSRef> &ref)
    {
        // A nil reference or item reads as "(nil)", so failures print readably and a missing
        // result can be compared as a string.
        const auto item = ref ? ref->GetFolderItem() : nullptr;
        return item ? QFileInfo(item->AbsolutePath()).absoluteFilePath() : QStringLiteral("(nil)");
    }

    long handlesAtStart = 0;
};
}

TEST_F(Aliases, AMinimalAliasSurvivesFlatteningAndFindsItsItem)
{
    // The space and the accented letter check that the path survives as UTF-8 inside the record.
    const QString target = root() + QStringLiteral("/pictures/button é.png");
    FixtureBundle::writeFile(target, "png");
    AliasData alias(refTo(target), nullptr);
    EXPECT_EQ(alias.LastError(), 0);
    const QByteArray bytes = alias.GetData();
    EXPECT_EQ(bytes.size(), GetHandleSize(alias.Handle()));
    EXPECT_TRUE(bytes.contains(target.toUtf8()));

    AliasData rebuilt(bytes);
    // changed starts true so that the check below proves Resolve wrote false rather than leaving
    // it untouched.
    bool changed = true;
    EXPECT_EQ(pathOf(rebuilt.Resolve(changed)), target);
    EXPECT_FALSE(changed);
    EXPECT_EQ(rebuilt.LastError(), 0);
    // Re-flattening gives back the same bytes, because nothing was updated during resolution.
    EXPECT_EQ(rebuilt.GetData(), bytes);
}

TEST_F(Aliases, AFullAliasFollowsThePairWhenTheyMoveTogether)
{
    const QString document = root() + QStringLiteral("/project/design.vmark");
    const QString target = root() + QStringLiteral("/project/images/left.png");
    FixtureBundle::writeFile(document, "doc");
    FixtureBundle::writeFile(target, "png");
    const auto alias = refTo(target)->GetAlias(refTo(document));
    ASSERT_NE(alias, nullptr);
    const QByteArray before = alias->GetData();

    ASSERT_TRUE(QDir().rename(root() + QStringLiteral("/project"), root() + QStringLiteral("/moved")));
    const QString movedDocument = root() + QStringLiteral("/moved/design.vmark");
    bool changed = false;
    // The document and the target moved together, so the target is found at the same place
    // relative to the moved document; changed is true and the stored bytes are rewritten.
    EXPECT_EQ(pathOf(alias->Resolve(refTo(movedDocument), changed)), root() + QStringLiteral("/moved/images/left.png"));
    EXPECT_TRUE(changed);
    EXPECT_NE(alias->GetData(), before);
    // A second resolution reports no change, since the first one already updated the record.
    changed = true;
    EXPECT_NE(alias->Resolve(refTo(movedDocument), changed), nullptr);
    EXPECT_FALSE(changed);
}

TEST_F(Aliases, AnAliasFindsItsItemAfterTheFolderIsRenamed)
{
    const QString document = root() + QStringLiteral("/design.vmark");
    const QString target = root() + QStringLiteral("/images/left.png");
    FixtureBundle::writeFile(document, "doc");
    FixtureBundle::writeFile(target, "png");
    AliasData full(refTo(target), refTo(document));
    AliasData minimal(refTo(target), nullptr);

    ASSERT_TRUE(QDir().rename(root() + QStringLiteral("/images"), root() + QStringLiteral("/photos")));
    const QString now = root() + QStringLiteral("/photos/left.png");
    bool changed = false;
    EXPECT_EQ(pathOf(full.Resolve(refTo(document), changed)), now);
    EXPECT_TRUE(changed);
    changed = false;
    EXPECT_EQ(pathOf(minimal.Resolve(changed)), now);
    EXPECT_TRUE(changed);

    // Renamed in its folder too.
    ASSERT_TRUE(QFile::rename(now, root() + QStringLiteral("/photos/normal.png")));
    EXPECT_EQ(pathOf(minimal.Resolve(changed)), root() + QStringLiteral("/photos/normal.png"));

    QFile::remove(root() + QStringLiteral("/photos/normal.png"));
    changed = false;
    // After the file is gone, resolution answers nil with fnfErr and leaves changed false.
    EXPECT_EQ(minimal.Resolve(changed), nullptr);
    EXPECT_EQ(minimal.LastError(), fnfErr);
    EXPECT_FALSE(changed);
}

namespace {
ino_t inodeOf(const QString &path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : ino_t(0);
}
}

TEST_F(Aliases, ANewFileOnTheInodeOfADeletedOneIsNotTakenForIt)
{
    // Each row records the file in its own way, and answers the path that the record finds.
    using Finder = std::function<QString()>;
    const struct
    {
        const char *what;
        const char *strangerName;
        // Each row records the target and returns a Finder that later asks that record for the
        // target's path.
        std::function<Finder(const QString &target, const QString &document)> record;
    } cases[] = {
        {"a file reference, the stranger under another name", "other.txt",
         [](const QString &target, const QString &) {
             const auto ref = refTo(target);
             return Finder([ref] { return pathOf(ref); });
         }},
        {"a file reference, the stranger under the same name", "item.txt",
         [](const QString &target, const QString &) {
             const auto ref = refTo(target);
             return Finder([ref] { return pathOf(ref); });
         }},
        {"a minimal alias", "other.txt",
         [](const QString &target, const QString &) {
             const auto alias = std::make_shared<AliasData>(refTo(target), nullptr);
             return Finder([alias] {
                 bool changed = false;
                 return pathOf(alias->Resolve(changed));
             });
         }},
        {"a full alias", "other.txt",
         [](const QString &target, const QString &document) {
             const auto alias = std::make_shared<AliasData>(refTo(target), refTo(document));
             return Finder([alias, document] {
                 bool changed = false;
                 return pathOf(alias->Resolve(refTo(document), changed));
             });
         }},
    };
    int row = 0;
    for (const auto &test : cases) {
        SCOPED_TRACE(test.what);
        ++row;
        // Other programs take freed inodes too: each try records a new file, and the row goes on
        // with the first whose inode the file system gives to the stranger made after it.
        Finder find;
        // Each attempt uses a fresh folder, and up to 50 attempts are made. The row keeps the
        // first record whose deleted target's inode is given to the stranger.
        for (int attempt = 0; attempt < 50 && !find; ++attempt) {
            const QString folder = root() + QStringLiteral("/case%1-%2").arg(row).arg(attempt);
            const QString target = folder + QStringLiteral("/item.txt");
            const QString document = folder + QStringLiteral("/design.vmark");
            FixtureBundle::writeFile(target, "recorded");
            FixtureBundle::writeFile(document, "doc");
            const Finder recorded = test.record(target, document);
            ASSERT_EQ(recorded(), target);
            // The stranger is born in a later tick of the file system's clock.
            QThread::msleep(30);
            const ino_t inode = inodeOf(target);
            ASSERT_TRUE(QFile::remove(target));
            const QString stranger = folder + u'/' + QString::fromLatin1(test.strangerName);
            FixtureBundle::writeFile(stranger, "stranger");
            if (inodeOf(stranger) == inode)
                find = recorded;
        }
        if (!find)
            GTEST_SKIP() << "the file system gave no deleted file's inode to the new file made after it";
        // Even with the inode matched, the record must not accept the stranger.
        EXPECT_EQ(find().toStdString(), "(nil)");
    }
}

TEST_F(Aliases, ARecordWrittenBeforeBirthTimesWereKeptStillResolves)
{
    // Version 1: the 48-byte header (identities of the target and its folder) and the path.
    const QString target = root() + QStringLiteral("/kept/item.txt");
    FixtureBundle::writeFile(target, "x");
    const auto identity = [](const QString &path) {
        struct stat info;
        EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &info), 0);
        return std::pair{std::uint64_t(info.st_dev), std::uint64_t(info.st_ino)};
    };
    const auto [device, inode] = identity(target);
    const auto [folderDevice, folderInode] = identity(QFileInfo(target).absolutePath());
    const QByteArray path = target.toUtf8();
    QByteArray record;
    // Values are appended in the machine's own byte order: the magic number, version 1, a zero
    // field, the four device and inode numbers, the path's length, a zero, then the path's bytes.
    // That makes 4 + 2 + 2 + 32 + 4 + 4 = 48 bytes before the path.
    const auto put = [&record](auto value) { record.append(reinterpret_cast<const char *>(&value), sizeof value); };
    put(UInt32(0x564d414c));
    put(std::uint16_t(1));
    put(std::uint16_t(0));
    for (const std::uint64_t value : {device, inode, folderDevice, folderInode})
        put(value);
    put(UInt32(path.size()));
    put(UInt32(0));
    record += path;

    AliasData alias(record);
    bool changed = false;
    EXPECT_EQ(pathOf(alias.Resolve(changed)), target);
    EXPECT_EQ(alias.LastError(), 0);
    // A renamed file is still found by its identity alone.
    ASSERT_TRUE(QFile::rename(target, root() + QStringLiteral("/kept/renamed.txt")));
    // A fresh record from the same bytes, whose stored path no longer exists, finds the file by
    // its device and inode and reports a change.
    AliasData again(record);
    EXPECT_EQ(pathOf(again.Resolve(changed)), root() + QStringLiteral("/kept/renamed.txt"));
    EXPECT_TRUE(changed);
}

TEST_F(Aliases, MissingPartsAnswerNilWithCodeTwo)
{
    const QString target = root() + QStringLiteral("/file.txt");
    FixtureBundle::writeFile(target, "x");
    AliasData alias(refTo(target), nullptr);
    bool changed = true;
    // A full-style resolution with no document answers nil with code 2 and leaves changed as it
    // was.
    EXPECT_EQ(alias.Resolve(nullptr, changed), nullptr);
    EXPECT_EQ(alias.LastError(), 2);
    EXPECT_TRUE(changed);

    const long handles = LiveHandleCount();
    {
        // An empty handle resolves to nil with code 2, flattens to no bytes, and creates no handle
        // that could outlive it.
        AliasData empty(AliasHandle(nullptr));
        EXPECT_EQ(empty.Resolve(changed), nullptr);
        EXPECT_EQ(empty.LastError(), 2);
        EXPECT_EQ(empty.GetData(), QByteArray());
    }
    EXPECT_EQ(LiveHandleCount(), handles);
    // A record cannot be made from a nil file reference.
    EXPECT_THROW(AliasData(std::shared_ptr<FSRef>(), nullptr), NilObjectException);
}

// Records from outside (truncated, changed or random bytes) are refused with the Alias
// Manager's code, never read beyond their handle: the sanitizers watch the reads.
TEST_F(Aliases, AnAliasOfALinkResolvesToTheLinkItself)
{
    const QString target = root() + QStringLiteral("/real.txt");
    const QString link = root() + QStringLiteral("/shortcut.txt");
    const QString document = root() + QStringLiteral("/document.vmark");
    FixtureBundle::writeFile(target, "x");
    FixtureBundle::writeFile(document, "d");
    ASSERT_TRUE(QFile::link(target, link));

    AliasData minimal(refTo(link), nullptr);
    AliasData full(refTo(link), refTo(document));
    for (AliasData *alias : {&minimal, &full}) {
        SCOPED_TRACE(alias == &full ? "full" : "minimal");
        // The record names the link, not the file it points to.
        EXPECT_FALSE(alias->GetData().contains("real.txt"));
        bool changed = true;
        const auto found = alias == &full ? alias->Resolve(refTo(document), changed) : alias->Resolve(changed);
        EXPECT_EQ(pathOf(found), link);
        EXPECT_FALSE(changed);
    }
}

TEST_F(Aliases, DamagedRecordsAreRefused)
{
    const QString target = root() + QStringLiteral("/file.txt");
    FixtureBundle::writeFile(target, "x");
    // A full record relative to the target itself serves as the known-good input.
    const QByteArray good = AliasData(refTo(target), refTo(target)).GetData();
    // The fixed seed makes every run try the same inputs.
    std::mt19937 random(1214);
    std::vector<QByteArray> inputs;
    // The inputs are every proper prefix of the good record, plus 300 copies with a few random
    // bytes changed and 300 blocks of noise of up to 119 bytes each.
    for (int length = 0; length < good.size(); ++length)
        inputs.push_back(good.left(length));
    for (int i = 0; i < 300; ++i) {
        QByteArray bytes = good;
        for (int change = 0; change < 1 + int(random() % 4); ++change)
            bytes[int(random() % bytes.size())] = char(random());
        inputs.push_back(bytes);
        QByteArray noise(int(random() % 120), '\0');
        for (char &byte : noise)
            byte = char(random());
        inputs.push_back(noise);
    }
    for (const QByteArray &bytes : inputs) {
        AliasData alias(bytes);
        bool changed = false;
        const auto found = alias.Resolve(changed);
        // Whatever the input, a found item must go with code 0 and a refusal with a non-zero code.
        if (found)
            EXPECT_EQ(alias.LastError(), 0);
        else
            EXPECT_NE(alias.LastError(), 0);
    }
    bool changed = false;
    // A 20-byte record is shorter than the 48-byte header, so it is refused with paramErr.
    AliasData truncated(good.left(20));
    EXPECT_EQ(truncated.Resolve(changed), nullptr);
    EXPECT_EQ(truncated.LastError(), paramErr);
}
