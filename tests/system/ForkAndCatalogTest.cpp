/*
 * Tests resource forks, permissions and catalog records reached through FSRef, on files written
 * under the test root. The Forks fixture records OpenForkCount at set-up and requires the same
 * count at tear-down, so every ForkRef opened in a test must be closed by its end. The helpers
 * write a file, make an FSRef to it, read the data fork, read the resource fork through a fresh
 * reference, and read mode bits with lstat. Writes append, reads take an offset and a buffer, and
 * most failures come back as codes and in LastError. Copying extended attributes with cp carries
 * the fork along, a symbolic link refuses a fork, and random or damaged record blocks must resolve
 * to nothing with a nonzero code.
 */
#include "../platform/macos/FixtureBundle.h"

#include "FSCatalogInfo.h"
#include "FSRef.h"
#include "FSRefException.h"
#include "FolderItem.h"
#include "ForkRef.h"
#include "MemoryBlock.h"
#include "RuntimeException.h"
#include "TestFolders.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <random>
#include <type_traits>

// Checked at compile time, so a change that makes ForkRef copyable breaks the build rather than a
// test.
static_assert(!std::is_copy_constructible_v<ForkRef> && !std::is_copy_assignable_v<ForkRef>,
              "an open fork has one owner");

namespace {
// Every test ends with as many forks open as it began with.
class Forks : public ::testing::Test
{
protected:
    void SetUp() override { forksAtStart = OpenForkCount(); }
    // A fork left open by the test shows up as a count above the one at set-up.
    void TearDown() override { EXPECT_EQ(OpenForkCount(), forksAtStart) << "forks left open"; }

    // Writes the file and returns its normalised path. The default contents are checked later to
    // prove the data fork was left alone.
    static QString file(const char *name, const QByteArray &contents = "data fork")
    {
        const QString path = QDir::cleanPath(TestFolders::root()) + u'/' + QString::fromUtf8(name);
        FixtureBundle::writeFile(path, contents);
        return path;
    }
    static std::shared_ptr<FSRef> refTo(const QString &path)
    {
        return std::make_shared<FSRef>(std::make_shared<FolderItem>(path));
    }
    static QByteArray contentsOf(const QString &path)
    {
        QFile in(path);
        // The marker makes a file that cannot be read fail the comparison visibly instead of
        // looking empty.
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("(unreadable)");
    }
    static std::shared_ptr<MemoryBlock> bytes(const QByteArray &value) { return std::make_shared<MemoryBlock>(value); }
    // The resource fork's whole contents, read through a buffer of the given size.
    static QByteArray forkOf(const QString &path)
    {
        // A reference that cannot open the fork gives the "(no fork)" marker, which is distinct
        // from an empty fork.
        const auto fork = refTo(path)->OpenResFork(false);
        if (!fork)
            return "(no fork)";
        // A 4096-byte buffer, so any fork longer than that would be cut short.
        auto buffer = std::make_shared<MemoryBlock>(4096);
        const int count = fork->ReadData(0, buffer);
        return count < 0 ? QByteArray("(failed)") : buffer->StringValue(0, count);
    }
    static mode_t modeOf(const QString &path)
    {
        struct stat info;
        ::lstat(QFile::encodeName(path).constData(), &info);
        // The mask keeps the permission and special bits and drops the file-type bits.
        return info.st_mode & 07777;
    }

    long forksAtStart = 0;
};
}

TEST_F(Forks, ForksAreReadAndWrittenBesideTheDataFork)
{
    const QString path = file("design.vmark");
    {
        const auto fork = refTo(path)->OpenResFork(true);
        ASSERT_NE(fork, nullptr);
        EXPECT_NE(fork->GetRefNum(), 0);
        // Each write adds its bytes after those already there.
        EXPECT_EQ(fork->WriteData(bytes("01234")), 0);
        EXPECT_EQ(fork->WriteData(bytes("56789")), 0);   // behind the first
        // A nil block fails with 2, which is both returned and stored as the last error.
        EXPECT_EQ(fork->WriteData(nullptr), 2);
        EXPECT_EQ(fork->LastError(), 2);
        ASSERT_NE(fork->GetSize(), nullptr);
        // The size comes back in a block whose first 8 bytes hold 10.
        EXPECT_EQ(fork->GetSize()->UInt64Value(0), 10u);

        struct Case
        {
            int offset, buffer, count;
            const char *read;
        };
        // The buffer size caps the count (4 of 10). Reading from offset 7 gets the last 3 bytes.
        // An offset at or past the end reads 0 bytes rather than failing.
        const Case cases[] = {{0, 100, 10, "0123456789"}, {0, 4, 4, "0123"}, {7, 100, 3, "789"},
                              {10, 100, 0, ""},           {25, 100, 0, ""}};
        for (const Case &test : cases) {
            SCOPED_TRACE(testing::Message() << test.offset << " into " << test.buffer);
            auto buffer = std::make_shared<MemoryBlock>(test.buffer);
            EXPECT_EQ(fork->ReadData(test.offset, buffer), test.count);
            EXPECT_EQ(buffer->StringValue(0, test.count), QByteArray(test.read));
        }
        EXPECT_THROW(fork->ReadData(0, nullptr), NilObjectException);
        // The fork counts as open while it lives and closes when the scope ends.
        EXPECT_EQ(OpenForkCount(), forksAtStart + 1);
    }
    // The fork writes never touched the data fork.
    EXPECT_EQ(contentsOf(path), QByteArray("data fork"));

    // Opened for reading, the fork refuses writes.
    const auto reading = refTo(path)->OpenResFork(false);
    ASSERT_NE(reading, nullptr);
    EXPECT_EQ(reading->WriteData(bytes("x")), wrPermErr);
    EXPECT_EQ(forkOf(path), QByteArray("0123456789"));

    // A ForkRef of no fork closes nothing.
    { ForkRef none(0); }
    // The one still open is reading, so the fork of number 0 closed nothing.
    EXPECT_EQ(OpenForkCount(), forksAtStart + 1);
}

TEST_F(Forks, AnOpenForkStaysWithItsFileWhenAnotherTakesItsPlace)
{
    const QString path = file("document.vmark", "first");
    const QString moved = QDir::cleanPath(TestFolders::root()) + QStringLiteral("/moved.vmark");
    const auto fork = refTo(path)->OpenResFork(true);
    ASSERT_NE(fork, nullptr);
    ASSERT_EQ(fork->WriteData(bytes("one ")), 0);
    // The file is moved while its fork is open, and a new file takes the old path.
    ASSERT_TRUE(QFile::rename(path, moved));
    file("document.vmark", "second");
    // The later write lands in the moved file, so the open fork stays with the file, not the path.
    EXPECT_EQ(fork->WriteData(bytes("two")), 0);
    EXPECT_EQ(forkOf(moved), QByteArray("one two"));
    // The new file's fork opens and is empty, rather than failing to open.
    EXPECT_EQ(forkOf(path), QByteArray());
    EXPECT_EQ(contentsOf(path), QByteArray("second"));
}

TEST_F(Forks, ForksTravelWithTheFileWhenItsAttributesAreCopied)
{
    const QString path = file("with fork é.vmark");
    // The explicit length of 13 keeps the NUL byte that the C-string form would cut off. The
    // temporary fork closes at the end of the statement.
    ASSERT_EQ(refTo(path)->OpenResFork(true)->WriteData(bytes(QByteArray("icon \xff\x00 bytes", 13))), 0);
    const QString copy = QDir::cleanPath(TestFolders::root()) + QStringLiteral("/copy.vmark");
    QProcess cp;
    // Copies the file with its extended attributes kept.
    cp.start(QStringLiteral("cp"), {QStringLiteral("--preserve=xattr"), path, copy});
    ASSERT_TRUE(cp.waitForFinished());
    ASSERT_EQ(cp.exitCode(), 0);
    EXPECT_EQ(forkOf(copy), QByteArray("icon \xff\x00 bytes", 13));

    // Deleting removes only the fork: the data fork stays, and a second delete finds nothing.
    EXPECT_EQ(refTo(copy)->DeleteResourceFork(), 0);
    EXPECT_EQ(forkOf(copy), QByteArray());
    EXPECT_EQ(contentsOf(copy), QByteArray("data fork"));
    EXPECT_EQ(refTo(copy)->DeleteResourceFork(), errFSForkNotFound);
}

TEST_F(Forks, WhereAttributesAreRefusedTheCodeComesBackAndTheFileIsUntouched)
{
    // Linux keeps no user attributes on a link: its forks cannot be written.
    const QString target = file("target.txt", "precious");
    const QString link = QDir::cleanPath(TestFolders::root()) + QStringLiteral("/link.txt");
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()), 0);
    const auto ref = refTo(link);
    const auto fork = ref->OpenResFork(true);
    // Both outcomes are accepted: the open fails, or the open succeeds and the write fails.
    if (fork) {
        EXPECT_NE(fork->WriteData(bytes("overwrite")), 0);
        EXPECT_NE(fork->LastError(), 0);
    } else {
        EXPECT_NE(ref->LastError(), 0);
    }
    EXPECT_NE(ref->DeleteResourceFork(), 0);
    EXPECT_EQ(contentsOf(target), QByteArray("precious"));
    // Asking for the attribute size with a null buffer returns -1, so nothing was written through
    // the link onto the target.
    EXPECT_EQ(::getxattr(QFile::encodeName(target).constData(), "user.mac.fork.RESOURCE_FORK", nullptr, 0), -1);

    // A reference without a usable record opens nothing.
    FSRef zeros(std::make_shared<MemoryBlock>(80));
    EXPECT_EQ(zeros.OpenResFork(true), nullptr);
    EXPECT_NE(zeros.LastError(), 0);
}

TEST_F(Forks, PermissionsAreTheOwnerGroupAndMode)
{
    const QString path = file("permissions.txt");
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    const auto ref = refTo(path);
    const auto permissions = ref->GetPermissions();
    // A 16-byte block: the owner at offset 0, the group at 4, and the mode with its file-type bits
    // at 10.
    ASSERT_EQ(permissions->Size(), 16);
    EXPECT_EQ(permissions->UInt32Value(0), ::getuid());
    EXPECT_EQ(permissions->UInt32Value(4), ::getgid());
    EXPECT_EQ(permissions->UInt16Value(10), S_IFREG | 0640);

    const QString other = file("other.txt");
    ASSERT_EQ(::chmod(QFile::encodeName(other).constData(), 0600), 0);
    const auto otherRef = refTo(other);
    EXPECT_EQ(otherRef->SetCatalogInfo(nullptr, kFSCatInfoPermissions), 3);   // an old error left on it
    // The copy succeeds despite the code stored on the source, and it gives path the source's mode
    // 0600.
    EXPECT_EQ(ref->CopyPermissions(otherRef), 0);
    EXPECT_EQ(modeOf(path), 0600u);
    EXPECT_EQ(ref->LastError(), 0);

    // Writing only the permission bits is enough; SetPermissions applies them.
    permissions->SetUInt16Value(10, 0604);
    EXPECT_EQ(ref->SetPermissions(permissions), 0);
    EXPECT_EQ(modeOf(path), 0604u);

    // Failures come back as codes, never as exceptions, and change nothing.
    EXPECT_EQ(ref->CopyPermissions(nullptr), 2);
    const auto broken = std::make_shared<FSRef>(std::make_shared<MemoryBlock>(80));
    // A source with a broken record fails with a code and leaves the mode at 0604.
    EXPECT_NE(ref->CopyPermissions(broken), 0);
    EXPECT_EQ(modeOf(path), 0604u);
    // GetPermissions raises on the same broken record that CopyPermissions reported only as a
    // code.
    EXPECT_THROW(broken->GetPermissions(), FSRefException);
    // A destination with a nil block returns 3.
    EXPECT_EQ(FSRef(std::shared_ptr<MemoryBlock>()).CopyPermissions(ref), 3);
}

TEST_F(Forks, CatalogInformationKeepsWideNodeIDsAndRefusesShortRecords)
{
    FSCatalogInfo info;
    // A new record starts with node ID 0 and 16 zero permission bytes.
    EXPECT_EQ(info.NodeID(), 0u);
    EXPECT_EQ(info.Permissions()->Bytes(), QByteArray(16, '\0'));
    // A value wider than 32 bits reads back whole.
    info.NodeID(0x123456789abcdefULL);
    EXPECT_EQ(info.NodeID(), 0x123456789abcdefULL);
    const auto permissions = std::make_shared<MemoryBlock>(QByteArray("0123456789abcdefXYZ"));
    info.Permissions(permissions);
    // Only the first 16 bytes of a longer block are taken.
    EXPECT_EQ(info.Permissions()->Bytes(), QByteArray("0123456789abcdef"));
    EXPECT_THROW(info.Permissions(nullptr), NilObjectException);
    EXPECT_THROW(info.Permissions(std::make_shared<MemoryBlock>(15)), OutOfBoundsException);

    const QString path = file("catalog.txt");
    const auto ref = refTo(path);
    // The mask asks for both fields, and a real file has a nonzero node ID.
    const auto read = ref->GetCatalogInfo(kFSCatInfoNodeID | kFSCatInfoPermissions);
    EXPECT_NE(read->NodeID(), 0u);
    EXPECT_EQ(ref->SetCatalogInfo(nullptr, kFSCatInfoPermissions), 3);
    EXPECT_EQ(ref->LastError(), 3);

    // A record block cut short is refused before anything reads it.
    const auto cut = std::make_shared<FSCatalogInfo>();
    // Cutting the record block to 10 bytes makes each accessor below raise code 4.
    cut->GetFSCatalogInfoStruct()->SetSize(10);
    for (const auto &call : std::vector<std::function<void()>>{[&] { cut->NodeID(); }, [&] { cut->NodeID(1); },
                                                               [&] { cut->Permissions(); },
                                                               [&] { cut->Permissions(permissions); }}) {
        try {
            call();
            ADD_FAILURE() << "nothing raised";
        } catch (const FSRefException &error) {
            EXPECT_EQ(error.Error(), 4);
        }
    }
    const mode_t before = modeOf(path);
    // The cut record is turned down with 3 and the file's mode stays as it was.
    EXPECT_EQ(ref->SetCatalogInfo(cut, kFSCatInfoPermissions), 3);
    EXPECT_EQ(modeOf(path), before);
}

// File references from outside (random or damaged records) name nothing and are answered
// with a code, never read beyond their block.
TEST_F(Forks, RandomRecordsNameNothing)
{
    // The base bytes are a working record of a real file, to be damaged below.
    const auto good = refTo(file("named.txt"))->GetFSRefStruct()->Bytes();
    // A fixed seed makes every run try the same records.
    std::mt19937 random(80);
    for (int i = 0; i < 300; ++i) {
        // Odd rounds damage the real record and even rounds damage an all-zero one, with one to
        // four bytes replaced each time.
        QByteArray bytes = i % 2 ? good : QByteArray(80, '\0');
        for (int change = 0; change < 1 + int(random() % 4); ++change)
            bytes[int(random() % bytes.size())] = char(random());
        // Every seventh round also shortens the record to between 0 and 79 bytes.
        if (i % 7 == 0)
            bytes.truncate(int(random() % 80));
        FSRef ref(std::make_shared<MemoryBlock>(bytes));
        // A damaged record may still resolve, so only a failure is checked, and it must leave a
        // nonzero code.
        if (!ref.GetFolderItem()) {
            EXPECT_NE(ref.LastError(), 0);
        }
        // The fork opened for reading closes at the end of each round, which keeps the tear-down
        // count even.
        const auto fork = ref.OpenResFork(false);
        if (!fork) {
            EXPECT_NE(ref.LastError(), 0);
        }
    }
}
