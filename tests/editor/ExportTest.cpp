#include "EditorFixture.h"

#include "ButtonExport.h"
#include "FolderItem.h"
#include "Random.h"
#include "cButton.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

namespace {

// The page template as the export writes it: CR line ends, none after the last line.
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
    return lines.join('\r');
}

QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ExportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EditorFixture::MakeBundle({"Plain"});
        Random::SetDefaultSeed(4242);
        button = EditorFixture::NewButton();
        chosen = EditorFixture::NewFolder("site");
        exportPath = chosen + "/TOLV Button";
    }

    bool run(int kind, int imageType, QString *message = nullptr)
    {
        ButtonExport exporter(button, std::make_shared<FolderItem>(chosen), kind, imageType);
        const bool complete = exporter.Run();
        if (message)
            *message = exporter.ErrorMessage();
        return complete;
    }

    QStringList exported() const
    {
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
        int kind, imageType;
        QString image;
        QByteArray format;
        int widthFactor;
    };
    const Case cases[] = {
        {ButtonExport::HTMLButton, ButtonExport::PNG, "click_here!.png", "png", 1},
        {ButtonExport::HTMLButton, ButtonExport::JPEG, "click_here!.jpg", "jpeg", 1},
        {ButtonExport::CSSButton, ButtonExport::PNG, "click_here!.png", "png", 3},
        {ButtonExport::CSSButton, ButtonExport::JPEG, "click_here!.jpg", "jpeg", 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.image.toStdString() + (c.kind == ButtonExport::CSSButton ? " css" : " html"));
        QDir(exportPath).removeRecursively();
        QString message;
        ASSERT_TRUE(run(c.kind, c.imageType, &message)) << message.toStdString();

        const bool css = c.kind == ButtonExport::CSSButton;
        QStringList files = {c.image, "index.html"};
        if (css)
            files << "tolv_style.css";
        files.sort();
        EXPECT_EQ(exported(), files);

        QImageReader reader(exportPath + "/" + c.image);
        EXPECT_EQ(reader.format(), c.format);
        EXPECT_EQ(reader.size(), QSize(150 * c.widthFactor, EditorFixture::kHeight));

        const QByteArray page = read(exportPath + "/index.html");
        EXPECT_FALSE(page.contains('\n'));
        EXPECT_TRUE(page.endsWith("</html>"));
        if (css) {
            // The same seed gives the same class name, so the button's own texts can be
            // asked for again.
            QString className;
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
    ASSERT_TRUE(run(ButtonExport::CSSButton, ButtonExport::PNG));
    const QByteArray first = read(exportPath + "/click_here!.png");
    ASSERT_TRUE(run(ButtonExport::CSSButton, ButtonExport::PNG));
    EXPECT_EQ(read(exportPath + "/click_here!.png"), first);
    EXPECT_TRUE(QFile::exists(exportPath + "/click_here!_1.png"));
    EXPECT_TRUE(read(exportPath + "/tolv_style.css").contains("click_here!_1.png"));
}

// A button whose chosen image name is taken by someone else before the image is written.
class RacedButton : public cButton
{
public:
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
    auto raced = std::make_shared<RacedButton>();
    raced->Caption = "Click Here!";
    raced->ButtonWidth = 150;
    raced->Zoom = 50;
    ASSERT_TRUE(raced->SetTheme("Plain"));
    button = raced;
    QString message;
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
        int kind;
        QString messagePart;
        QStringList left; // what the export folder holds afterwards
    };
    const Case cases[] = {
        {"TOLV Button is a file",
         [&] { QFile f(exportPath); f.open(QIODevice::WriteOnly); f.write("plain file"); },
         ButtonExport::HTMLButton, "is a file, not a folder", {}},
        {"chosen folder is gone", [&] { QDir(chosen).removeRecursively(); }, ButtonExport::HTMLButton,
         chosen, {}},
        {"template is not installed", [&] { button->MiddleButtonPicture.reset(); button->Theme = "Gone"; },
         ButtonExport::CSSButton, "\"Gone\" is not installed", {}},
        {"page cannot be written", [&] { QDir().mkpath(exportPath + "/index.html"); }, ButtonExport::HTMLButton,
         "index.html", {"click_here!.png", "index.html"}},
        {"style sheet cannot be written", [&] { QDir().mkpath(exportPath + "/tolv_style.css"); },
         ButtonExport::CSSButton, "tolv_style.css", {"click_here!.png", "tolv_style.css"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QDir(chosen).removeRecursively();
        QDir().mkpath(chosen);
        button = EditorFixture::NewButton();
        c.arrange();
        QString message;
        EXPECT_FALSE(run(c.kind, ButtonExport::PNG, &message));
        EXPECT_TRUE(message.contains(c.messagePart)) << message.toStdString();
        if (QFileInfo(exportPath).isDir())
            EXPECT_EQ(exported(), c.left);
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

}
