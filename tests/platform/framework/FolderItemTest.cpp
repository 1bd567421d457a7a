/*
 * Exercises FolderItem against a real folder tree under TestFolders::root(). The tree is built
 * with plain QFile and QDir calls, so what an item reports is checked against the file system
 * directly. Tests cover naming children, resolving ".." across symbolic links, counting, creating,
 * deleting and renaming. They also cover streams that read and write text or bytes, and writers
 * that replace a file only when Close succeeds. Each call's outcome is read back through
 * LastErrorCode, which the tests expect to be 0 after a success.
 */
#include "BinaryStream.h"
#include "FolderItem.h"
#include "FullFileSystem.h"
#include "SpecialFolder.h"
#include "TestFolders.h"
#include "TextInputStream.h"
#include "TextOutputStream.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cerrno>

namespace {
// mkpath creates any missing parents and succeeds when the folder already exists, so each call
// answers a new item for the same work folder.
std::shared_ptr<FolderItem> freshFolder()
{
    const QString path = TestFolders::root() + QStringLiteral("/work");
    QDir().mkpath(path);
    return std::make_shared<FolderItem>(path);
}

// Opening WriteOnly truncates an existing file. The ASSERT_TRUE returns from this helper only, so
// the calling test goes on after a failed open.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that cannot be opened reads as "<missing>", so it never matches expected contents, not
// even empty ones.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
}

TEST(FolderItem, ChildTakesOneNameAndNeverLeavesItsFolder)
{
    auto folder = freshFolder();
    // Both Child and TrueChild refuse empty names, "." and "..", names holding a slash, and
    // absolute paths; Child then reports InvalidName.
    for (const QString &bad : {QStringLiteral(""), QStringLiteral("."), QStringLiteral(".."), QStringLiteral("a/b"),
                               QStringLiteral("../escape"), QStringLiteral("/etc")}) {
        EXPECT_EQ(folder->Child(bad), nullptr) << bad.toStdString();
        EXPECT_EQ(folder->LastErrorCode(), FolderItem::InvalidName);
        EXPECT_EQ(folder->TrueChild(bad), nullptr) << bad.toStdString();
    }
    // A space is allowed in a name, and Child answers an item even when nothing by that name
    // exists yet.
    auto child = folder->Child(QStringLiteral("a b.png"));
    ASSERT_TRUE(child);
    EXPECT_EQ(folder->LastErrorCode(), 0);
    EXPECT_EQ(child->AbsolutePath(), folder->AbsolutePath() + QStringLiteral("/a b.png"));
    EXPECT_EQ(child->Name(), QStringLiteral("a b.png"));
    EXPECT_FALSE(child->Exists());
    EXPECT_EQ(child->Parent()->AbsolutePath(), folder->AbsolutePath());

    // Child answers an item for a missing "gone", but that item cannot give children of its own
    // and reports DestDoesNotExist.
    auto gone = folder->Child(QStringLiteral("gone"));
    EXPECT_EQ(gone->Child(QStringLiteral("x")), nullptr);
    EXPECT_EQ(gone->LastErrorCode(), FolderItem::DestDoesNotExist);
    // The root has no parent.
    EXPECT_EQ(std::make_shared<FolderItem>(QStringLiteral("/"))->Parent(), nullptr);
}

TEST(FolderItem, TrueChildSeesADanglingLinkAsTaken)
{
    auto folder = freshFolder();
    // QFile::link makes link.png a symbolic link to a target that does not exist.
    ASSERT_TRUE(QFile::link(folder->AbsolutePath() + QStringLiteral("/nowhere"),
                            folder->AbsolutePath() + QStringLiteral("/link.png")));
    // TrueChild looks at the link itself, so the name counts as taken. Child follows the link to
    // nothing, yet still reports it as an alias.
    EXPECT_TRUE(folder->TrueChild(QStringLiteral("link.png"))->Exists());
    EXPECT_FALSE(folder->Child(QStringLiteral("link.png"))->Exists());
    EXPECT_TRUE(folder->Child(QStringLiteral("link.png"))->IsAlias());
}

TEST(FolderItem, DotDotGoesUpFromWhereTheLinksBeforeItLead)
{
    // work/far/docs holds beta.vmark and alias.vmark, a link to it; near/link leads to
    // far/docs and near/chain to near/link; near/file.txt is a file.
    const QString work = freshFolder()->AbsolutePath();
    // Paths reached through a link come back fully resolved, so the expected paths use the
    // canonical form of work. This differs from work when work itself lies under a link.
    const QString real = QFileInfo(work).canonicalFilePath();
    QDir().mkpath(work + QStringLiteral("/far/docs"));
    QDir().mkpath(work + QStringLiteral("/near"));
    writeFile(work + QStringLiteral("/far/docs/beta.vmark"), "beta");
    writeFile(work + QStringLiteral("/near/file.txt"), "file");
    // Relative links resolve from the folder that holds them: alias.vmark leads to
    // far/docs/beta.vmark and chain leads to near/link.
    ASSERT_TRUE(QFile::link(QStringLiteral("beta.vmark"), work + QStringLiteral("/far/docs/alias.vmark")));
    ASSERT_TRUE(QFile::link(work + QStringLiteral("/far/docs"), work + QStringLiteral("/near/link")));
    ASSERT_TRUE(QFile::link(QStringLiteral("link"), work + QStringLiteral("/near/chain")));
    // The relative case resolves against the working folder, so the working folder is set to work.
    ASSERT_TRUE(QDir::setCurrent(work));

    // Take near/link/../docs/beta.vmark: link leads to far/docs, ".." goes up to far, and
    // docs/beta.vmark lands on real/far/docs/beta.vmark. Paths with no ".." after a link stay as
    // written under work. A missing folder or a file before ".." is dropped together with the
    // "..".
    const struct
    {
        const char *what;
        QString given, path;
        bool alias;
    } cases[] = {
        {"\"..\" after a linked folder", work + QStringLiteral("/near/link/../docs/beta.vmark"),
         real + QStringLiteral("/far/docs/beta.vmark"), false},
        {"through a chain of links", work + QStringLiteral("/near/chain/../docs/beta.vmark"),
         real + QStringLiteral("/far/docs/beta.vmark"), false},
        {"a relative name, from the working folder", QStringLiteral("near/link/../docs/beta.vmark"),
         real + QStringLiteral("/far/docs/beta.vmark"), false},
        {"\"..\" at the end", work + QStringLiteral("/near/link/.."), real + QStringLiteral("/far"), false},
        {"up and down again", work + QStringLiteral("/far/docs/../../near/link/../docs/beta.vmark"),
         real + QStringLiteral("/far/docs/beta.vmark"), false},
        {"a link at the end stays the link", work + QStringLiteral("/near/link/../docs/alias.vmark"),
         real + QStringLiteral("/far/docs/alias.vmark"), true},
        {"a linked folder itself", work + QStringLiteral("/near/link"), work + QStringLiteral("/near/link"), true},
        {"\".\" and doubled slashes go as text", work + QStringLiteral("/near/./link//beta.vmark/"),
         work + QStringLiteral("/near/link/beta.vmark"), false},
        {"a missing folder before \"..\"", work + QStringLiteral("/near/missing/../file.txt"),
         work + QStringLiteral("/near/file.txt"), false},
        {"a file before \"..\"", work + QStringLiteral("/near/file.txt/../file.txt"),
         work + QStringLiteral("/near/file.txt"), false},
        {"above the root", QStringLiteral("/../.."), QStringLiteral("/"), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const FolderItem item(c.given);
        EXPECT_EQ(item.AbsolutePath().toStdString(), c.path.toStdString());
        EXPECT_EQ(item.IsAlias(), c.alias);
    }
    // What the item names is what the system opens by the name given.
    auto dotted = GetFolderItem(QStringLiteral("%1/near/link/../docs/beta.vmark").arg(work).toUtf8());
    ASSERT_TRUE(dotted);
    // QFile opens the dotted string unchanged, so the operating system does its own resolution to
    // compare against.
    EXPECT_EQ(dotted->ReadAll(), contentOf(work + QStringLiteral("/near/link/../docs/beta.vmark")));
    EXPECT_EQ(dotted->LastErrorCode(), 0);
}

TEST(FolderItem, FoldersCountItemsDeleteAndCreate)
{
    auto folder = freshFolder();
    auto sub = folder->Child(QStringLiteral("sub"));
    // Creating a folder that already exists is not an error.
    sub->CreateAsFolder();
    EXPECT_EQ(sub->LastErrorCode(), 0);
    EXPECT_TRUE(sub->Directory());
    sub->CreateAsFolder();
    EXPECT_EQ(sub->LastErrorCode(), 0) << "an existing folder is fine";
    writeFile(sub->AbsolutePath() + QStringLiteral("/b.txt"), "b");
    writeFile(sub->AbsolutePath() + QStringLiteral("/a.txt"), "a");
    // Item counts from 1 and orders by name, so a.txt comes first though it was written second.
    // Indexes 0 and 3 are out of range and answer null.
    EXPECT_EQ(sub->Count(), 2);
    EXPECT_EQ(sub->Item(1)->Name(), QStringLiteral("a.txt"));
    EXPECT_EQ(sub->Item(2)->Name(), QStringLiteral("b.txt"));
    EXPECT_EQ(sub->Item(0), nullptr);
    EXPECT_EQ(sub->Item(3), nullptr);

    auto deep = folder->Child(QStringLiteral("missing"));
    auto deeper = std::make_shared<FolderItem>(deep->AbsolutePath() + QStringLiteral("/x"));
    // CreateAsFolder makes only the last level. With "missing" absent it fails with
    // DestDoesNotExist.
    deeper->CreateAsFolder();
    EXPECT_EQ(deeper->LastErrorCode(), FolderItem::DestDoesNotExist);

    auto a = sub->Child(QStringLiteral("a.txt"));
    a->Delete();
    EXPECT_EQ(a->LastErrorCode(), 0);
    EXPECT_FALSE(a->Exists());
    // A second Delete finds nothing and reports FileNotFound.
    a->Delete();
    EXPECT_EQ(a->LastErrorCode(), FolderItem::FileNotFound);
}

TEST(FolderItem, RenamingNeverReplacesAnotherFile)
{
    auto folder = freshFolder();
    writeFile(folder->AbsolutePath() + QStringLiteral("/one"), "1");
    writeFile(folder->AbsolutePath() + QStringLiteral("/two"), "2");
    auto one = folder->Child(QStringLiteral("one"));
    // Renaming onto an existing name fails and leaves both files' contents and the item's own name
    // as they were.
    one->SetName(QStringLiteral("two"));
    EXPECT_NE(one->LastErrorCode(), 0);
    EXPECT_EQ(contentOf(folder->AbsolutePath() + QStringLiteral("/two")), "2");
    EXPECT_EQ(one->Name(), QStringLiteral("one"));

    one->SetName(QStringLiteral("one.vmark"));
    EXPECT_EQ(one->LastErrorCode(), 0);
    EXPECT_EQ(one->Name(), QStringLiteral("one.vmark"));
    EXPECT_EQ(contentOf(folder->AbsolutePath() + QStringLiteral("/one.vmark")), "1");

    // A new name is held to the same rules as Child, so a name leading out of the folder is
    // refused.
    one->SetName(QStringLiteral("../out"));
    EXPECT_EQ(one->LastErrorCode(), FolderItem::InvalidName);
}

TEST(FolderItem, TypeAndCreatorCodesAreKeptWhereTheFileSystemAllows)
{
    auto folder = freshFolder();
    auto file = folder->Child(QStringLiteral("doc.vmark"));
    writeFile(file->AbsolutePath(), "x");
    // Type and creator codes may be kept or dropped without error, depending on what the file
    // system supports. A file that does not exist reports no type.
    file->SetMacType(QStringLiteral("VMRK"));
    file->SetMacCreator(QStringLiteral("WEBd"));
    // Either kept, or skipped silently.
    EXPECT_TRUE(file->MacType() == QStringLiteral("VMRK") || file->MacType().isEmpty());
    if (!file->MacType().isEmpty()) {
        EXPECT_EQ(file->MacCreator(), QStringLiteral("WEBd"));
    }
    auto missing = folder->Child(QStringLiteral("missing"));
    missing->SetMacType(QStringLiteral("TEXT"));
    EXPECT_EQ(missing->MacType(), QString());
}

TEST(FolderItem, ReplacingWriterTouchesTheFileOnlyWhenCloseSucceeds)
{
    auto folder = freshFolder();
    auto file = folder->Child(QStringLiteral("index.html"));
    writeFile(file->AbsolutePath(), "old");

    {
        // The target is touched only in Close, so a stream destroyed without Close leaves "old" in
        // place.
        auto dropped = file->CreateTextFile();
        ASSERT_TRUE(dropped);
        dropped->Write(QStringLiteral("half"));
    }
    EXPECT_EQ(contentOf(file->AbsolutePath()), "old") << "a stream dropped without Close changes nothing";

    auto stream = file->CreateTextFile();
    ASSERT_TRUE(stream);
    stream->Write(QStringLiteral("<p>\u00e9\r"));
    EXPECT_EQ(contentOf(file->AbsolutePath()), "old") << "nothing shows before Close";
    EXPECT_TRUE(stream->Close());
    EXPECT_EQ(stream->LastErrorCode(), 0);
    // Text is written as UTF-8 and the lone carriage return is kept as is, with no byte-order mark
    // or line end added.
    EXPECT_EQ(contentOf(file->AbsolutePath()), QByteArray("<p>\xc3\xa9\r")) << "UTF-8, nothing added";

    // The commit fails when the target became a folder meanwhile: reported, not success.
    auto blocked = folder->Child(QStringLiteral("blocked"));
    auto late = blocked->CreateTextFile();
    ASSERT_TRUE(late);
    late->Write(QStringLiteral("text"));
    // mkpath with a subfolder turns the target into a non-empty folder, which the commit cannot
    // replace.
    QDir().mkpath(blocked->AbsolutePath() + QStringLiteral("/inside"));
    EXPECT_FALSE(late->Close());
    EXPECT_NE(late->LastErrorCode(), 0);
    EXPECT_TRUE(blocked->Directory());
}

TEST(FolderItem, ReplacingWritersOnAFullDiskKeepThePreviousFileAndSayWhy)
{
    FullFileSystem disk;
    // The test is skipped where a full file system cannot be mounted.
    if (!disk.Mounted())
        GTEST_SKIP() << disk.Problem().toStdString();
    const QByteArray previous(500, 'p');
    auto folder = std::make_shared<FolderItem>(disk.Path());
    for (const char *name : {"text.xml", "bytes.png"})
        writeFile(disk.Path() + "/" + name, previous);
    // Filling comes after the 500-byte files are written, so the previous contents exist and each
    // 600-byte replacement needs room the disk lacks.
    disk.Fill();

    // Small writes stay in the stream's buffer until Close, so only Close can see the disk is full.
    auto text = folder->Child(QStringLiteral("text.xml"));
    auto stream = text->CreateTextFile();
    ASSERT_TRUE(stream);
    stream->Write(QString(600, QLatin1Char('t')));
    EXPECT_FALSE(stream->Close());
    // A failed system write is reported as the system error number plus 1000.
    EXPECT_EQ(stream->LastErrorCode(), 1000 + ENOSPC);

    auto bytes = folder->Child(QStringLiteral("bytes.png"));
    EXPECT_FALSE(bytes->WriteAll(QByteArray(600, 'b')));
    EXPECT_EQ(bytes->LastErrorCode(), 1000 + ENOSPC);

    for (const char *name : {"text.xml", "bytes.png"})
        EXPECT_EQ(contentOf(disk.Path() + "/" + name), previous) << name;
    // Only the two original files remain, so a failed commit also removes what it had written.
    EXPECT_EQ(QDir(disk.Path()).entryList(QDir::Files).size(), 2) << "no temporary file is left";
}

TEST(FolderItem, StreamsThatCannotOpenAnswerNilWithAnErrorCode)
{
    auto folder = freshFolder();
    auto missing = folder->Child(QStringLiteral("missing.txt"));
    // Opening a missing file answers null and FileNotFound, for text and binary streams alike.
    EXPECT_EQ(missing->OpenAsTextFile(), nullptr);
    EXPECT_EQ(missing->LastErrorCode(), FolderItem::FileNotFound);
    EXPECT_EQ(missing->OpenAsBinaryFile(), nullptr);

    auto inMissingFolder = std::make_shared<FolderItem>(missing->AbsolutePath() + QStringLiteral("/x.txt"));
    // CreateTextFile cannot start in a folder that does not exist, and reports an error.
    EXPECT_EQ(inMissingFolder->CreateTextFile(), nullptr);
    EXPECT_NE(inMissingFolder->LastErrorCode(), 0);

    EXPECT_EQ(folder->OpenAsTextFile(), nullptr) << "a folder is no text file";
    EXPECT_NE(folder->LastErrorCode(), 0);
    EXPECT_EQ(folder->CreateTextFile(), nullptr);
    EXPECT_FALSE(folder->WriteAll("x"));
}

TEST(FolderItem, TextAndBinaryStreamsReadBackWhatWasWritten)
{
    auto folder = freshFolder();
    auto file = folder->Child(QStringLiteral("lines.txt"));
    writeFile(file->AbsolutePath(), "one\r\ntwo\rthree\nfour");
    auto in = file->OpenAsTextFile();
    ASSERT_TRUE(in);
    QStringList lines;
    // ReadLine ends a line at CR LF, a lone CR or a lone LF, and the last line needs no
    // terminator.
    while (!in->EndOfFile())
        lines << in->ReadLine();
    EXPECT_EQ(lines, (QStringList{"one", "two", "three", "four"}));
    in->Close();

    // Appending adds after the existing bytes without touching their line ends.
    auto appended = file->AppendToTextFile();
    ASSERT_TRUE(appended);
    appended->Write(QStringLiteral("!"));
    EXPECT_TRUE(appended->Close());
    EXPECT_EQ(file->OpenAsTextFile()->ReadAll(), QStringLiteral("one\r\ntwo\rthree\nfour!"));
    writeFile(file->AbsolutePath(), "\xEF\xBB\xBF<a/>");
    // Both ReadAll and ReadLine skip a leading byte-order mark.
    EXPECT_EQ(file->OpenAsTextFile()->ReadAll(), QStringLiteral("<a/>")) << "the byte-order mark is dropped";
    EXPECT_EQ(file->OpenAsTextFile()->ReadLine(), QStringLiteral("<a/>"));

    auto binary = folder->Child(QStringLiteral("data.bin"));
    // The length 4 is needed because the data holds a zero byte, where the plain char-pointer
    // constructor would stop.
    ASSERT_TRUE(binary->WriteAll(QByteArray("\x00\x01\x02\xff", 4)));
    EXPECT_EQ(binary->ReadAll(), QByteArray("\x00\x01\x02\xff", 4));
    auto stream = binary->OpenAsBinaryFile();
    EXPECT_EQ(stream->Length(), 4);
    // ReadInt32 puts the first byte highest, so 00 01 02 ff reads as 0x000102ff. After that read
    // all four bytes are used up.
    EXPECT_EQ(stream->ReadInt32(), 0x000102ff);
    EXPECT_TRUE(stream->EndOfFile());
}

TEST(FolderItem, SpecialFoldersAndSaveInfo)
{
    // Preferences points into the test root, so the test setup decides where it lies. Both ways of
    // reaching it must agree.
    EXPECT_EQ(SpecialFolder::Preferences()->AbsolutePath(), TestFolders::root() + QStringLiteral("/config"));
    EXPECT_EQ(PreferencesFolder()->AbsolutePath(), TestFolders::root() + QStringLiteral("/config"));
    EXPECT_TRUE(TemporaryFolder()->Directory());
    EXPECT_EQ(VolumeCount() >= 1, true);
    EXPECT_EQ(Volume(0)->AbsolutePath(), QStringLiteral("/"));

    auto folder = freshFolder();
    // GetSaveInfo's bytes lead back to the same path. A relative path given as bytes answers null.
    auto item = GetFolderItem(folder->GetSaveInfo());
    ASSERT_TRUE(item);
    EXPECT_EQ(item->AbsolutePath(), folder->AbsolutePath());
    EXPECT_EQ(GetFolderItem(QByteArray("relative/path")), nullptr);
}
