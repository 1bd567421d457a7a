/*
 * Tests for ButtonExport, which writes a button's image, an index.html page and, for the CSS kind,
 * a tolv_style.css sheet into a "TOLV Button" folder inside a chosen folder. Each test starts from
 * a fixture with the "Plain" template installed, a fixed random seed, a new button and a fresh
 * "site" folder. Helpers rebuild the expected page from the template, record whole folder trees
 * (links by target) so a stopped export can be shown to change nothing, and make files with chosen
 * ages. FaultyExport overrides placeText and linkFile to make the page's placing fail, end the
 * process there, or act as if the file system had no hard links; fork keeps that ending in a child
 * process.
 */
#include "EditorFixture.h"

#include "ButtonExport.h"
#include "FolderItem.h"
#include "FullFileSystem.h"
#include "Random.h"
#include "cButton.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSaveFile>

#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The page template as the export writes it: LF line ends, none after the last line.
const QStringList kPageLines = {
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"",
    "        \"http://www.w3.org/TR/html4/loose.dtd\">",
    "<html>",
    "<head>",
    "\t<title>TOLV Vellumark</title>",
    "\t<meta http-equiv=\"content-Type\" content=\"text/html; charset=utf-8\">",
    "\t<!-- Replace meta tag -->",
    "</head>",
    "",
    "",
    "<body>",
    "",
    "<!-- Replace HTML tag -->",
    "",
    "</body>",
    "</html>",
};

QString expectedPage(const QString &head, const QString &body)
{
    QStringList lines = kPageLines;
    lines[6] = "\t" + head;
    lines[12] = body;
    return lines.join('\n');
}

QByteArray read(const QString &path)
{
    return EditorFixture::ReadFile(path);
}

// Everything under a folder: each item's relative path with its bytes, "folder" or where
// its link points.
std::map<QString, QByteArray> snapshot(const QString &folder)
{
    // A std::map keeps its keys sorted, so two snapshots compare equal whatever order the iterator
    // visits entries in.
    std::map<QString, QByteArray> items;
    // Hidden and System are included so leftover dot files and links are recorded too. Without
    // FollowSymlinks the iterator does not descend through a linked folder, so a link is recorded
    // once as its target and nothing beyond it.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString name = QDir(folder).relativeFilePath(info.filePath());
        if (info.isSymLink())
            items[name] = "link to " + info.symLinkTarget().toUtf8();
        else if (info.isDir())
            items[name] = "folder";
        else
            items[name] = read(info.filePath());
    }
    return items;
}

// A file with the bytes, in a folder made when missing, last changed `age` seconds ago.
void file(const QString &path, const QByteArray &bytes, int age = 0)
{
    // Parent folders are made first, so a case can drop a file anywhere under the export folder.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    // The data is flushed before the time is set; otherwise the buffered write at close would make
    // the file look new again.
    f.flush();
    // With age 0 the file keeps its current time, which makes it the newest among the kept copies
    // in the tidy test.
    if (age > 0)
        f.setFileTime(QDateTime::currentDateTime().addSecs(-age), QFileDevice::FileModificationTime);
}

// The names in a folder that begin with a dot.
QStringList hiddenIn(const QString &folder)
{
    // Lists dot names only, so the tests can check that no hidden leftovers stay beside the
    // exported files.
    return QDir(folder).entryList({".*"}, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

class ExportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EditorFixture::MakeBundle({"Plain"});
        // A fixed seed makes ButtonExport and a later call on the button produce the same CSS
        // class name.
        Random::SetDefaultSeed(4242);
        button = EditorFixture::NewButton();
        chosen = EditorFixture::NewFolder("site");
        // Every export writes into this subfolder of `chosen`; tests that move `chosen` must reset
        // it too.
        exportPath = chosen + "/TOLV Button";
    }

    // Builds a new ButtonExport for whatever `button` is at the time, because tests swap it. It
    // returns Run's result and copies ErrorMessage out on request.
    bool run(ButtonExport::Kind kind, ButtonExport::ImageType imageType, QString *message = nullptr)
    {
        ButtonExport exporter(button, std::make_shared<FolderItem>(chosen), kind, imageType);
        const bool complete = exporter.Run();
        if (message)
            *message = exporter.ErrorMessage();
        return complete;
    }

    QStringList exported() const
    {
        // Hidden names are left out and the list is sorted by name, so callers compare it with a
        // sorted list of visible files.
        return QDir(exportPath).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    }

    std::shared_ptr<cButton> button;
    QString chosen;
    QString exportPath;
};

TEST_F(ExportTest, EachKindWritesItsFilesByteForByte)
{
    struct Case
    {
        ButtonExport::Kind kind;
        ButtonExport::ImageType imageType;
        QString image;
        QByteArray format;
        int widthFactor;
    };
    // The CSS image must be three times as wide: with the 150 factor, 150 × 3 = 450 pixels against
    // 150 for the HTML kind, at the fixture's height in both.
    const Case cases[] = {
        {ButtonExport::HTMLButton, ButtonExport::PNG, "click_here!.png", "png", 1},
        {ButtonExport::HTMLButton, ButtonExport::JPEG, "click_here!.jpg", "jpeg", 1},
        {ButtonExport::CSSButton, ButtonExport::PNG, "click_here!.png", "png", 3},
        {ButtonExport::CSSButton, ButtonExport::JPEG, "click_here!.jpg", "jpeg", 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.image.toStdString() + (c.kind == ButtonExport::CSSButton ? " css" : " html"));
        // Each case starts with no export folder. Otherwise the previous case's image would push
        // this one's name to a numbered variant.
        QDir(exportPath).removeRecursively();
        QString message;
        ASSERT_TRUE(run(c.kind, c.imageType, &message)) << message.toStdString();

        const bool css = c.kind == ButtonExport::CSSButton;
        QStringList files = {c.image, "index.html"};
        if (css)
            files << "tolv_style.css";
        // Sorted to match the QDir::Name order that exported() returns.
        files.sort();
        EXPECT_EQ(exported(), files);

        QImageReader reader(exportPath + "/" + c.image);
        EXPECT_EQ(reader.format(), c.format);
        EXPECT_EQ(reader.size(), QSize(150 * c.widthFactor, EditorFixture::kHeight));

        const QByteArray page = read(exportPath + "/index.html");
        // The page must use LF line ends and end exactly at "</html>", as the template list does.
        EXPECT_FALSE(page.contains('\r'));
        EXPECT_TRUE(page.endsWith("</html>"));
        if (css) {
            // The same seed gives the same class name, so the button's own texts can be
            // asked for again.
            QString className;
            // OutCSSGet fills `className`, which is then passed to OutCSSGetHTML so head and body
            // match the exported page.
            const QString sheet = button->OutCSSGet(className, c.image);
            EXPECT_EQ(QString::fromUtf8(read(exportPath + "/tolv_style.css")), sheet);
            QString head, body;
            button->OutCSSGetHTML(head, body, "tolv_style.css", className);
            EXPECT_EQ(QString::fromUtf8(page), expectedPage(head, body));
            EXPECT_TRUE(head.startsWith("<link href=\"tolv_style.css\""));
            EXPECT_TRUE(sheet.contains("url('" + c.image + "')"));
        } else {
            EXPECT_EQ(QString::fromUtf8(page), expectedPage("", button->OutHTMLGet(c.image)));
            EXPECT_TRUE(page.contains("<img src=\"" + c.image.toUtf8() + "\""));
        }
    }
}

TEST_F(ExportTest, SecondExportKeepsTheFirstImage)
{
    // A second export over the first must leave the existing image untouched. It writes its image
    // as click_here!_1.png, points the sheet at that name, and leaves no hidden file behind.
    ASSERT_TRUE(run(ButtonExport::CSSButton, ButtonExport::PNG));
    const QByteArray first = read(exportPath + "/click_here!.png");
    ASSERT_TRUE(run(ButtonExport::CSSButton, ButtonExport::PNG));
    EXPECT_EQ(read(exportPath + "/click_here!.png"), first);
    EXPECT_TRUE(QFile::exists(exportPath + "/click_here!_1.png"));
    EXPECT_TRUE(read(exportPath + "/tolv_style.css").contains("click_here!_1.png"));
    // Nothing else is left beside them, not even a hidden file.
    EXPECT_EQ(QDir(exportPath).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name),
              QStringList({"click_here!.png", "click_here!_1.png", "index.html", "tolv_style.css"}));
}

// A button whose chosen image name is taken by someone else before the image is written.
class RacedButton : public cButton
{
public:
    // Lets the base class choose the name, then, on the first call only, writes a foreign file
    // under that name. The chosen name is then taken when the image comes to be written. `raced`
    // stops later calls from overwriting the export's own files.
    QString GetFileName(const std::shared_ptr<FolderItem> &folder, const QString &extension) override
    {
        const QString name = cButton::GetFileName(folder, extension);
        if (!raced) {
            raced = true;
            QFile other(folder->AbsolutePath() + "/" + name);
            other.open(QIODevice::WriteOnly);
            other.write("someone else's");
        }
        return name;
    }
    bool raced = false;
};

TEST_F(ExportTest, ImageNameTakenMeanwhileGivesTheNextFreeName)
{
    // The button is set up by hand because RacedButton cannot come from the fixture's NewButton.
    auto raced = std::make_shared<RacedButton>();
    raced->Caption = "Click Here!";
    raced->ButtonWidth = 150;
    raced->Zoom = 50;
    ASSERT_TRUE(raced->SetTheme("Plain"));
    button = raced;
    QString message;
    // The export must notice the taken name and fall back to click_here!_1.png. The foreign file
    // keeps its bytes and the page refers to the new name.
    ASSERT_TRUE(run(ButtonExport::HTMLButton, ButtonExport::PNG, &message)) << message.toStdString();
    EXPECT_EQ(read(exportPath + "/click_here!.png"), "someone else's");
    EXPECT_FALSE(QImage(exportPath + "/click_here!_1.png").isNull());
    EXPECT_TRUE(read(exportPath + "/index.html").contains("click_here!_1.png"));
}

TEST_F(ExportTest, StopsAtTheFirstFileThatCannotBeWrittenAndSaysWhy)
{
    struct Case
    {
        const char *what;
        std::function<void()> arrange;
        ButtonExport::Kind kind;
        QString messagePart;
        QStringList left; // what the export folder holds afterwards
    };
    // Each case breaks one thing before the export. `messagePart` must appear in the error, and
    // `left` is what the export folder holds afterwards. A folder named like a file blocks that
    // file and is itself left. The missing template is made by dropping the picture and naming a
    // theme that is not there.
    const Case cases[] = {
        {"TOLV Button is a file",
         [&] { QFile f(exportPath); f.open(QIODevice::WriteOnly); f.write("plain file"); },
         ButtonExport::HTMLButton, "is a file, not a folder", {}},
        {"chosen folder is gone", [&] { QDir(chosen).removeRecursively(); }, ButtonExport::HTMLButton,
         chosen, {}},
        {"template is not installed", [&] { button->MiddleButtonPicture.reset(); button->Theme = "Gone"; },
         ButtonExport::CSSButton, "\"Gone\" is not installed", {}},
        {"page cannot be written", [&] { QDir().mkpath(exportPath + "/index.html"); }, ButtonExport::HTMLButton,
         "index.html", {"index.html"}},
        {"style sheet cannot be written", [&] { QDir().mkpath(exportPath + "/tolv_style.css"); },
         ButtonExport::CSSButton, "tolv_style.css", {"tolv_style.css"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The folder and the button are rebuilt for each case, because earlier arrangements delete
        // `chosen` or change the button's theme.
        QDir(chosen).removeRecursively();
        QDir().mkpath(chosen);
        button = EditorFixture::NewButton();
        c.arrange();
        QString message;
        EXPECT_FALSE(run(c.kind, ButtonExport::PNG, &message));
        EXPECT_TRUE(message.contains(c.messagePart)) << message.toStdString();
        // Checked only when the export folder exists. In the first two cases it is a file or is
        // gone with `chosen`.
        if (QFileInfo(exportPath).isDir()) {
            EXPECT_EQ(exported(), c.left);
        }
    }
    // The plain file named like the export folder is left alone.
    QDir(chosen).removeRecursively();
    QDir().mkpath(chosen);
    QFile f(exportPath);
    f.open(QIODevice::WriteOnly);
    f.write("plain file");
    f.close();
    EXPECT_FALSE(run(ButtonExport::HTMLButton, ButtonExport::PNG));
    EXPECT_EQ(read(exportPath), "plain file");
}

TEST_F(ExportTest, NeverWritesThroughALink)
{
    const QString outside = EditorFixture::NewFolder("outside");
    const QString victim = outside + "/victim.txt";
    struct Case
    {
        const char *what;
        QString link;   // planted before the export
        QString target; // where it points
        ButtonExport::Kind kind;
    };
    // Each case plants a symbolic link where the export would write. The dangling case proves the
    // export does not create the link's target either.
    const Case cases[] = {
        {"export folder is a link", exportPath, outside, ButtonExport::HTMLButton},
        {"page is a link", exportPath + "/index.html", victim, ButtonExport::HTMLButton},
        {"style sheet is a link", exportPath + "/tolv_style.css", victim, ButtonExport::CSSButton},
        {"page is a dangling link", exportPath + "/index.html", outside + "/made.html", ButtonExport::HTMLButton},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QDir(chosen).removeRecursively();
        // `outside` is rebuilt with only victim.txt, so anything new there shows a write through
        // the link.
        QDir(outside).removeRecursively();
        QDir().mkpath(outside);
        QFile f(victim);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keep");
        f.close();
        QDir().mkpath(QFileInfo(c.link).path());
        // QFile::link makes a symbolic link, so c.link itself is the planted path that the message
        // must name.
        ASSERT_TRUE(QFile::link(c.target, c.link));

        QString message;
        EXPECT_FALSE(run(c.kind, ButtonExport::PNG, &message));
        EXPECT_TRUE(message.contains(c.link)) << message.toStdString();
        EXPECT_EQ(read(victim), "keep");
        EXPECT_EQ(QDir(outside).entryList(QDir::Files), QStringList{"victim.txt"}) << "nothing new outside";
        EXPECT_TRUE(QFileInfo(c.link).isSymLink()) << "the link itself stays";
    }
}

TEST_F(ExportTest, FullDiskStopsAtTheFileThatDidNotFitAndKeepsTheOldOne)
{
    FullFileSystem disk;
    // The test needs a file system that can be filled; where FullFileSystem cannot mount one, the
    // test is skipped with the reason.
    if (!disk.Mounted())
        GTEST_SKIP() << disk.Problem().toStdString();
    chosen = disk.Path() + "/site";
    exportPath = chosen + "/TOLV Button";
    // Each small file takes one page of the file system; `spare` pages are left free.
    struct Case
    {
        const char *what;
        int spare;
        bool oldStyleSheet;
        QString failing;
        bool newFolder = false;
    };
    // Files are written in the order image, sheet, page. With 0 spare pages the image fails. With
    // 1, the image takes the last page and the sheet fails. With 2, the page is the one that
    // fails. The last case has no export folder, so the one the export makes must go again.
    const Case cases[] = {
        {"image", 0, true, "click_here!"},
        {"style sheet", 1, true, "tolv_style.css"},
        {"page", 2, false, "index.html"},
        {"image in a folder the export makes", 0, false, "click_here!", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the filler files from the file system's top folder left by the previous case's
        // Fill, so each case starts with the same free space.
        for (const QString &name : QDir(disk.Path()).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(disk.Path() + "/" + name);
        QDir(chosen).removeRecursively();
        // With newFolder only `chosen` exists, and the export must create and then remove "TOLV
        // Button".
        QDir().mkpath(c.newFolder ? chosen : exportPath);
        QStringList old;
        if (!c.newFolder)
            old << "index.html";
        if (c.oldStyleSheet)
            old << "tolv_style.css";
        for (const QString &name : old) {
            QFile f(exportPath + "/" + name);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("old " + name.toUtf8());
        }
        // The file system is filled only after the old files are written, so they always fit.
        disk.Fill(c.spare);
        const auto before = snapshot(chosen);

        QString message;
        EXPECT_FALSE(run(ButtonExport::CSSButton, ButtonExport::PNG, &message));
        // The whole tree, old files and their bytes included, must match the snapshot taken just
        // before the run.
        EXPECT_EQ(snapshot(chosen), before) << "a stopped export leaves the folder as it found it";
        EXPECT_TRUE(message.contains(c.failing)) << message.toStdString();
        EXPECT_TRUE(message.contains("No space left on device")) << message.toStdString();
        for (const QString &name : old)
            EXPECT_EQ(read(exportPath + "/" + name), "old " + name.toUtf8()) << name.toStdString();
        // Whatever is left in the export folder must have content; an empty file would mean a
        // write that stopped halfway stayed behind.
        for (const QString &name : exported())
            EXPECT_GT(QFileInfo(exportPath + "/" + name).size(), 0) << name.toStdString() << " is empty";
    }
}

// A CSS export into the chosen folder that meets a fault as its page is to take its place
// (after the style sheet took its own): the page refused its place, as when the system fails
// the rename, or the program killed there. `hardLinks` false: the folder's file system is one
// that allows no second name of a file.
class FaultyExport : public ButtonExport
{
public:
    // None lets the export run normally, PageRefused makes the page's placing fail with EIO, and
    // KilledAtThePage ends the process at that point.
    enum Fault { None, PageRefused, KilledAtThePage };
    // A distinct exit status lets the parent tell that the child ended at the page and not
    // elsewhere.
    static constexpr int kKilledStatus = 77;

    // Always a CSS export of a PNG, so a style sheet is placed before the page.
    FaultyExport(std::shared_ptr<cButton> button, const QString &chosen, Fault fault, bool hardLinks = true)
        : ButtonExport(std::move(button), std::make_shared<FolderItem>(chosen), CSSButton, PNG), fault(fault),
          hardLinks(hardLinks)
    {
    }

protected:
    // Only the file named kPageName is interfered with; every other file is placed by the base
    // class. _exit skips destructors and exit handlers, so no cleanup runs, as with a kill.
    int placeText(QSaveFile &text) override
    {
        if (QFileInfo(text.fileName()).fileName() == kPageName) {
            if (fault == KilledAtThePage)
                ::_exit(kKilledStatus);
            if (fault == PageRefused)
                return EIO;
        }
        return ButtonExport::placeText(text);
    }

    // Returning EPERM without calling the base class makes every second name fail, as on a file
    // system without hard links.
    int linkFile(const QString &existing, const QString &newName) override
    {
        return hardLinks ? ButtonExport::linkFile(existing, newName) : EPERM;
    }

private:
    Fault fault;
    bool hardLinks;
};

// An export stopped after it wrote some files (the image, a style sheet, even one already in
// place) takes them back: what it made is removed, what it replaced is back byte for byte.
TEST_F(ExportTest, AStoppedExportLeavesTheFolderAsItFoundIt)
{
    // Links point into `outside`, which must stay empty: nothing is written through them.
    const QString outside = EditorFixture::NewFolder("outside");
    struct Case
    {
        const char *what;
        std::function<void()> arrange;
        bool pageRefusedItsPlace = false;
        bool hardLinks = true;
    };
    // The first case has an old image, so the new image gets a new name. The export must remove
    // that image and restore the old sheet once it fails at the linked page. The last four cases
    // fail only at the page's placing, over old files or in new or empty folders.
    const Case cases[] = {
        {"the page is a link, after a new image and style sheet",
         [&] {
             file(exportPath + "/tolv_style.css", "old sheet");
             file(exportPath + "/click_here!.png", "old image");
             QFile::link(outside + "/page.html", exportPath + "/index.html");
         }},
        {"the style sheet is a link",
         [&] {
             QDir().mkpath(exportPath);
             QFile::link(outside + "/s.css", exportPath + "/tolv_style.css");
         }},
        {"the page refused its place, over an earlier export",
         [&] {
             file(exportPath + "/index.html", "old page");
             file(exportPath + "/tolv_style.css", "old sheet");
             file(exportPath + "/click_here!.png", "old image");
         },
         true},
        {"the page refused its place, over an earlier export, where files have no second names",
         [&] {
             file(exportPath + "/index.html", "old page");
             file(exportPath + "/tolv_style.css", "old sheet");
         },
         true, false},
        {"the page refused its place, in an empty export folder", [&] { QDir().mkpath(exportPath); }, true},
        {"the page refused its place, in a folder the export made", [] {}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QDir(chosen).removeRecursively();
        QDir().mkpath(chosen);
        c.arrange();
        // Taken after arranging, so the export must restore this exact state, links included.
        const auto before = snapshot(chosen);
        FaultyExport exporter(button, chosen, c.pageRefusedItsPlace ? FaultyExport::PageRefused : FaultyExport::None,
                              c.hardLinks);
        EXPECT_FALSE(exporter.Run());
        EXPECT_EQ(snapshot(chosen), before);
        EXPECT_TRUE(QDir(outside).isEmpty());
        // Only the refused cases are sure to fail at the page; the link cases fail with the link's
        // own path in the message.
        if (c.pageRefusedItsPlace) {
            EXPECT_TRUE(exporter.ErrorMessage().contains("index.html")) << exporter.ErrorMessage().toStdString();
        }
    }
}

// The program killed just before the new page would take its name, after the image and the
// style sheet were written: the folder still shows the previous page (without hard links the
// next export puts it back), and the exports after it, the one that stops as well as the one
// that completes, leave nothing of it hidden in the folder.
TEST_F(ExportTest, AnExportKilledAsItsPageGoesIntoPlaceKeepsThePreviousPage)
{
    // The whole sequence runs once with hard links and once without, because the kept copy of the
    // old page is made differently in each.
    for (const bool hardLinks : {true, false}) {
        SCOPED_TRACE(hardLinks ? "hard links" : "no hard links");
        QDir(chosen).removeRecursively();
        QDir().mkpath(chosen);
        button->Caption = "Click Here!";
        // A first complete export provides the previous page that the killed one must not lose.
        ASSERT_TRUE(FaultyExport(button, chosen, FaultyExport::None, hardLinks).Run());
        const QByteArray previousPage = read(exportPath + "/index.html");
        button->Caption = "Next One";

        // The kill runs in a child so that _exit ends only the child and the test goes on in the
        // parent.
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            FaultyExport(button, chosen, FaultyExport::KilledAtThePage, hardLinks).Run();
            ::_exit(0); // never came to the page
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == FaultyExport::kKilledStatus) << status;
        // Without hard links the page has only its hidden name in that moment; with them it
        // never loses its own.
        if (hardLinks) {
            EXPECT_EQ(read(exportPath + "/index.html"), previousPage);
        }

        // This stopped export must find the previous page, restore it under its own name where the
        // kill left it hidden, and remove every hidden name.
        FaultyExport stopped(button, chosen, FaultyExport::PageRefused, hardLinks);
        EXPECT_FALSE(stopped.Run());
        EXPECT_EQ(read(exportPath + "/index.html"), previousPage);
        EXPECT_EQ(hiddenIn(exportPath).join(", ").toStdString(), "");

        FaultyExport complete(button, chosen, FaultyExport::None, hardLinks);
        ASSERT_TRUE(complete.Run()) << complete.ErrorMessage().toStdString();
        // The image name is read from the exporter because the earlier images still hold the plain
        // name.
        const QString image = complete.ImageFile()->Name();
        EXPECT_FALSE(QImage(exportPath + "/" + image).isNull());
        EXPECT_TRUE(read(exportPath + "/tolv_style.css").contains("url('" + image.toUtf8() + "')"));
        const QByteArray page = read(exportPath + "/index.html");
        EXPECT_TRUE(page.contains("Next One") && page.endsWith("</html>")) << page.toStdString();
        EXPECT_EQ(hiddenIn(exportPath).join(", ").toStdString(), "");
    }
}

// What an export cut off in the folder kept under its hidden names. The next export (here
// one that then stops at the page, so that what it found stays to be seen) gives a kept
// file whose own name is missing that name back, the newest when there are several, and
// removes the rest. Anything else, a link or a folder among them, stays as it is.
TEST_F(ExportTest, AnExportTidiesWhatACutOffOneKept)
{
    const QString outside = EditorFixture::NewFolder("outside");
    const QString victim = outside + "/victim.txt";
    // ::link gives an existing file a second, hidden name that shares its data, as an export cut
    // off with hard links would leave it.
    const auto secondName = [&](const QString &name, const QString &kept) {
        ASSERT_EQ(::link(QFile::encodeName(exportPath + "/" + name).constData(),
                         QFile::encodeName(exportPath + "/" + kept).constData()),
                  0);
    };
    const std::map<QString, QByteArray> lastExport = {{"index.html", "last page"}, {"tolv_style.css", "last sheet"}};
    struct Case
    {
        const char *what;
        std::function<void()> arrange;
        std::optional<std::map<QString, QByteArray>> after; // the export folder; none: as it was
    };
    // Cases where the folder is tidied end as `lastExport`. Case three traces the choice: the page
    // copies are 7200, 60 and 3600 seconds old, so ".index.html.kept12" (60) wins over ".kept" and
    // ".kept2". For the sheet, ".kept1" (age 0) wins. Cases with `std::nullopt` must leave the
    // folder exactly as arranged.
    const Case cases[] = {
        {"second names of the page and the style sheet",
         [&] {
             file(exportPath + "/index.html", "last page");
             file(exportPath + "/tolv_style.css", "last sheet");
             secondName("index.html", ".index.html.kept");
             secondName("tolv_style.css", ".tolv_style.css.kept3");
         },
         lastExport},
        {"the only copy of the page",
         [&] {
             file(exportPath + "/.index.html.kept", "last page");
             file(exportPath + "/tolv_style.css", "last sheet");
         },
         lastExport},
        {"several copies of each, their names missing",
         [&] {
             file(exportPath + "/.index.html.kept", "older page", 7200);
             file(exportPath + "/.index.html.kept12", "last page", 60);
             file(exportPath + "/.index.html.kept2", "old page", 3600);
             file(exportPath + "/.tolv_style.css.kept", "old sheet", 3600);
             file(exportPath + "/.tolv_style.css.kept1", "last sheet");
         },
         lastExport},
        {"names that are not ours, and a kept name that is a link or a folder",
         [&] {
             file(exportPath + "/index.html", "last page");
             // Each of these names differs from the kept form the other cases use (a leading zero,
             // a large number, a letter, no leading dot, another base name), and the export must
             // leave each one alone.
             for (const QString name : {".index.html.kept0", ".index.html.kept01", ".index.html.kept1000",
                                        ".index.html.keptx", "index.html.kept", ".other.kept"})
                 file(exportPath + "/" + name, "not ours");
             QFile::link(victim, exportPath + "/.index.html.kept");
             QDir().mkpath(exportPath + "/.tolv_style.css.kept");
         },
         std::nullopt},
        {"the page is a link", [&] {
             file(exportPath + "/.index.html.kept", "last page");
             QFile::link(outside + "/page.html", exportPath + "/index.html");
         },
         std::nullopt},
    };
    // Both linking modes must tidy the same way, since the next export cannot tell how the cut-off
    // one kept its files.
    for (const bool hardLinks : {true, false}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.what) + (hardLinks ? ", hard links" : ", no hard links"));
            QDir(chosen).removeRecursively();
            QDir(outside).removeRecursively();
            file(victim, "keep");
            QDir().mkpath(exportPath);
            c.arrange();
            const auto before = snapshot(exportPath);

            EXPECT_FALSE(FaultyExport(button, chosen, FaultyExport::PageRefused, hardLinks).Run());
            // With no expected map the folder must match its snapshot from before the run.
            EXPECT_EQ(snapshot(exportPath), c.after.value_or(before));
            EXPECT_EQ(read(victim), "keep");
        }
    }
}

}
