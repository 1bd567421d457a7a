/*
 * Tests FSRef and CFURL against real files under the test root, with a scripted dialog service
 * installed so that beeps can be counted. An FSRef is built from a FolderItem, a volume number or
 * a raw record block. It is resolved back to a FolderItem only when asked, so a rename in between
 * shows up, and a deletion leaves a nil item and a last error. CFURL must bridge to FSRef and
 * FolderItem, hand out its string with the right counts, raise on nil or relative arguments, and
 * give nil for a missing file even in a separate helper program.
 */
#include "../platform/macos/FixtureBundle.h"
#include "../platform/macos/LiveObjectTest.h"

#include "CFException.h"
#include "CFString.h"
#include "CFURL.h"
#include "FSRef.h"
#include "FSRefException.h"
#include "FolderItem.h"
#include "MemoryBlock.h"
#include "ScriptedDialogService.h"
#include "SpecialFolder.h"

#include <QDir>
#include <QProcess>

namespace {
class FileReferences : public LiveObjectTest
{
protected:
    void SetUp() override
    {
        LiveObjectTest::SetUp();
        // The installed service is kept so tests can count the dialog calls made against it.
        dialogs = ScriptedDialogService::Install();
    }
    void TearDown() override
    {
        // The service is removed before the base tear-down.
        SetDialogService(nullptr);
        LiveObjectTest::TearDown();
    }

    std::shared_ptr<ScriptedDialogService> dialogs;
};

QString cleanRoot()
{
    // Normalising the root makes plain string comparison with AbsolutePath possible.
    return QDir::cleanPath(TestFolders::root());
}

std::shared_ptr<FolderItem> itemAt(const QString &path)
{
    return std::make_shared<FolderItem>(path);
}

// Returns 0 when nothing is raised, so success cannot be told apart from an error code of 0; other
// exception types pass through.
int fsRefError(const std::function<void()> &call)
{
    try {
        call();
    } catch (const FSRefException &error) {
        return error.Error();
    }
    return 0;
}
}

TEST_F(FileReferences, AFileIsFoundAgainThroughEveryFolderDownFromTheVolume)
{
    // The name has a space and a character outside the Basic Multilingual Plane, two folders below
    // the root.
    const QString path = cleanRoot() + QStringLiteral("/outer/inner/file \U0001F600.txt");
    FixtureBundle::writeFile(path, "x");
    FSRef ref(itemAt(path));
    const std::shared_ptr<FolderItem> item = ref.GetFolderItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->AbsolutePath(), path);
    EXPECT_EQ(item->Name(), QStringLiteral("file \U0001F600.txt"));
    EXPECT_EQ(ref.LastError(), 0);
    EXPECT_EQ(ref.Operator_Convert()->AbsolutePath(), path);
}

TEST_F(FileReferences, TheRootFolderIsTheVolumeItself)
{
    const std::shared_ptr<FolderItem> volume = Volume(0);
    ASSERT_NE(volume, nullptr);
    FSRef fromItem(volume);
    // The braces pick the volume-number constructor.
    FSRef fromNumber{FSVolumeRefNum(volume->MacVRefNum())};
    for (FSRef *ref : {&fromItem, &fromNumber}) {
        const std::shared_ptr<FolderItem> item = ref->GetFolderItem();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->AbsolutePath(), volume->AbsolutePath());
    }
    // A number seven past the real one is expected to name no volume.
    FSVolumeRefNum unknown = FSVolumeRefNum(volume->MacVRefNum()) + 7;
    // Braces make FSRef{unknown} build a temporary; FSRef(unknown) would instead declare a
    // variable named unknown.
    EXPECT_EQ(fsRefError([&] { FSRef{unknown}; }), -35);
}

TEST_F(FileReferences, NamesAreReadWhenTheItemIsAskedFor)
{
    FixtureBundle::writeFile(cleanRoot() + QStringLiteral("/old/doc.txt"), "x");
    FSRef ref(itemAt(cleanRoot() + QStringLiteral("/old/doc.txt")));
    // The folder is renamed after the reference is made, yet the item resolves to the new path, so
    // names are read at resolve time.
    ASSERT_TRUE(QDir().rename(cleanRoot() + QStringLiteral("/old"), cleanRoot() + QStringLiteral("/new")));
    const std::shared_ptr<FolderItem> item = ref.GetFolderItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->AbsolutePath(), cleanRoot() + QStringLiteral("/new/doc.txt"));

    QFile::remove(cleanRoot() + QStringLiteral("/new/doc.txt"));
    // After deletion the reference resolves to nil and keeps -43 as its last error.
    EXPECT_EQ(ref.GetFolderItem(), nullptr);
    EXPECT_EQ(ref.LastError(), -43);
}

TEST_F(FileReferences, MissingItemsAndEmptyRecords)
{
    // A missing path and a nil item both raise code 2 already at construction.
    EXPECT_EQ(fsRefError([] { FSRef(itemAt(cleanRoot() + QStringLiteral("/absent"))); }), 2);
    EXPECT_EQ(fsRefError([] { FSRef(std::shared_ptr<FolderItem>()); }), 2);

    // Eighty zero bytes are accepted as a record but resolve to nothing, with a nonzero code.
    FSRef zeros(std::make_shared<MemoryBlock>(80));
    EXPECT_EQ(zeros.GetFolderItem(), nullptr);
    EXPECT_NE(zeros.LastError(), 0);
    FSRef noBlock{std::shared_ptr<MemoryBlock>()};
    // A nil block raises only when it is resolved.
    EXPECT_THROW(noBlock.GetFolderItem(), NilObjectException);

    // The record block is shared, not copied.
    auto block = std::make_shared<MemoryBlock>(80);
    EXPECT_EQ(FSRef(block).GetFSRefStruct(), block);
}

TEST_F(FileReferences, URLsBridgeToFolderItems)
{
    const QString path = cleanRoot() + QStringLiteral("/docs/readme.txt");
    FixtureBundle::writeFile(path, "x");
    const CFURL url(path, 0, false);
    const std::shared_ptr<FSRef> first = url.GetFSRef();
    const std::shared_ptr<FSRef> second = url.GetFSRef();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Each GetFSRef call builds its own record block.
    EXPECT_NE(first->GetFSRefStruct(), second->GetFSRefStruct());
    EXPECT_EQ(url.GetFolderItem()->AbsolutePath(), path);
    EXPECT_EQ(CFURL(first).GetFolderItem()->AbsolutePath(), path);
    // A successful lookup never beeps. The two failing calls below add exactly one beep between
    // them.
    EXPECT_EQ(dialogs->CountOf(QStringLiteral("Beep")), 0);

    const CFURL missing(cleanRoot() + QStringLiteral("/docs/none.txt"), 0, false);
    EXPECT_EQ(missing.GetFSRef(), nullptr);
    EXPECT_EQ(missing.GetFolderItem(), nullptr);
    EXPECT_EQ(dialogs->CountOf(QStringLiteral("Beep")), 1);
}

TEST_F(FileReferences, AProgramWithoutAnApplicationGetsNilForAURLOfNoFile)
{
    const QString path = cleanRoot() + QStringLiteral("/docs/readme.txt");
    FixtureBundle::writeFile(path, "x");
    const struct
    {
        QString path, printed;
    } cases[] = {{path, path}, {cleanRoot() + QStringLiteral("/docs/none.txt"), QStringLiteral("(nil)")}};
    for (const auto &test : cases) {
        SCOPED_TRACE(test.path.toStdString());
        QProcess tool;
        // VM_FOLDER_ITEM_OF_URL names the helper program. It is expected to print the resolved
        // path, or (nil), and exit with 0.
        tool.start(QStringLiteral(VM_FOLDER_ITEM_OF_URL), {test.path});
        ASSERT_TRUE(tool.waitForFinished());
        EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
        EXPECT_EQ(QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed(), test.printed);
    }
}

TEST_F(FileReferences, URLStringsBelongToTheURL)
{
    const CFURL url(cleanRoot(), 0, true);
    {
        const std::shared_ptr<CFString> first = url.GetString();
        const std::shared_ptr<CFString> second = url.GetString();
        EXPECT_EQ(first->Value(), QStringLiteral("file://") + cleanRoot() + u'/');
        // A count of three is the URL's own hold on its string plus one retain for each wrapper
        // returned.
        EXPECT_EQ(first->GetRetainCount(), 3);
    }
    // Once the two wrappers are gone, the count is the URL's hold plus this temporary.
    EXPECT_EQ(url.GetString()->GetRetainCount(), 2);
    EXPECT_EQ(url.GetString()->Value(), QStringLiteral("file://") + cleanRoot() + u'/');
}

TEST_F(FileReferences, BadURLArgumentsRaise)
{
    try {
        CFURL url{std::shared_ptr<FSRef>()};
        ADD_FAILURE();
    } catch (const CFNilObjectException &error) {
        // The exception names the constructor and the class.
        EXPECT_EQ(error.MethodName, QStringLiteral("Constructor"));
        EXPECT_EQ(error.CFClassName, QStringLiteral("CFURL"));
    }
    EXPECT_THROW(CFURL(std::shared_ptr<CFString>(), 0, false), NilObjectException);
    // A relative path raises the CF-specific exception; a nil string raises the plain one.
    EXPECT_THROW(CFURL(QStringLiteral("relative"), 0, false), CFNilObjectException);
}

TEST_F(FileReferences, ConvertingAFolderItemReplacesTheURL)
{
    FixtureBundle::writeFile(cleanRoot() + QStringLiteral("/a.txt"), "a");
    CFURL url(cleanRoot(), 0, true);
    // The conversion replaces the URL, and a count of 1 shows the new one is held only once.
    url.Operator_Convert(itemAt(cleanRoot() + QStringLiteral("/a.txt")));
    EXPECT_EQ(url.Operator_Convert()->AbsolutePath(), cleanRoot() + QStringLiteral("/a.txt"));
    EXPECT_EQ(url.GetRetainCount(), 1);

    // Converting to a missing path raises code 2 and leaves the URL without a value, so GetString
    // raises afterwards.
    EXPECT_EQ(fsRefError([&] { url.Operator_Convert(itemAt(cleanRoot() + QStringLiteral("/gone"))); }), 2);
    EXPECT_THROW(url.GetString(), CFNilObjectException);
}
