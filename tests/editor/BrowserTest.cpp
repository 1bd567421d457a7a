#include "EditorFixture.h"

#include "ButtonExport.h"
#include "FolderItem.h"
#include "FontList.h"
#include "Picture.h"
#include "TestFolders.h"
#include "cButton.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// The drivers' exit status when no Chromium is installed.
constexpr int kNoChromium = 3;

struct BrowserRun {
    bool ran = false;      // false: Chromium is absent, the test skips
    QString problem;       // why the driver failed, or why it skipped
    QJsonObject report;
};

// Runs a browser driver of this folder with the arguments.
BrowserRun runDriver(const QString &script, const QStringList &arguments)
{
    QProcess driver;
    driver.start("python3", QStringList{TestFolders::sourceDir() + "/editor/" + script} + arguments);
    BrowserRun run;
    if (!driver.waitForFinished(100000)) {
        driver.kill();
        driver.waitForFinished();
        run.ran = true;
        run.problem = script + " did not finish";
        return run;
    }
    run.problem = QString::fromUtf8(driver.readAllStandardError());
    run.ran = driver.exitCode() != kNoChromium;
    if (driver.exitCode() == 0)
        run.problem.clear();
    run.report = QJsonDocument::fromJson(driver.readAllStandardOutput()).object();
    return run;
}

QString exportTo(const std::shared_ptr<cButton> &button, const QString &folder, ButtonExport::Kind kind)
{
    ButtonExport exporter(button, std::make_shared<FolderItem>(folder), kind, ButtonExport::PNG);
    EXPECT_TRUE(exporter.Run()) << exporter.ErrorMessage().toStdString();
    return folder + "/TOLV Button/index.html";
}

// The exported CSS button in a real browser: under the pointer the sprite moves one button
// width to the left, pressed two.
TEST(BrowserTest, HoverAndPressShiftTheSpriteByOneAndTwoButtonWidths)
{
    EditorFixture::MakeBundle({"Plain"});
    const QString page = exportTo(EditorFixture::NewButton(), EditorFixture::NewFolder("site"), ButtonExport::CSSButton);
    const BrowserRun run = runDriver("css_hover.py", {page});
    if (!run.ran)
        GTEST_SKIP() << run.problem.toStdString();
    ASSERT_EQ(run.problem, QString());
    EXPECT_EQ(run.report["width"].toDouble(), 150);
    EXPECT_EQ(run.report["height"].toDouble(), EditorFixture::kHeight);
    EXPECT_EQ(run.report["rest"].toString(), "0% 0%");
    EXPECT_EQ(run.report["hover"].toString(), "-150px 0px");
    EXPECT_EQ(run.report["active"].toString(), "-300px 0px");
}

// The picture laid over a ground of one grey, as a browser or the editor's surface lays it.
QImage over(Picture &picture, int ground)
{
    QImage result(picture.Width(), picture.Height(), QImage::Format_RGB32);
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const QRgb p = picture.Image().pixel(x, y);
            const int alpha = 255 - picture.Mask()->Image().constScanLine(y)[x];
            const auto mix = [&](int colour) { return (colour * alpha + ground * (255 - alpha) + 127) / 255; };
            result.setPixel(x, y, qRgb(mix(qRed(p)), mix(qGreen(p)), mix(qBlue(p))));
        }
    }
    return result;
}

// The largest difference of one channel between two images of the same size.
int largestDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return 256;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

// Where the caption clearly changes the button: the pixels that differ by more than a faint
// edge does, counted where the button is mostly opaque (the editor never shows the caption over
// the transparent corners; a browser may).
QImage inkOf(const QImage &with, const QImage &without, Picture &shape)
{
    const QImage &mask = shape.Mask()->Image();
    QImage ink(with.size(), QImage::Format_Grayscale8);
    ink.fill(0);
    for (int y = 0; y < std::min({with.height(), without.height(), mask.height()}); ++y) {
        for (int x = 0; x < std::min({with.width(), without.width(), mask.width()}); ++x) {
            if (mask.constScanLine(y)[x] >= 128)
                continue;
            const QRgb p = with.pixel(x, y);
            const QRgb q = without.pixel(x, y);
            const int difference = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                             std::abs(qBlue(p) - qBlue(q))});
            if (difference > 96)
                ink.scanLine(y)[x] = 255;
        }
    }
    return ink;
}

QRect inkBox(const QImage &ink)
{
    QRect box;
    for (int y = 0; y < ink.height(); ++y) {
        for (int x = 0; x < ink.width(); ++x) {
            if (ink.constScanLine(y)[x])
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// The share of the ink pixels of one that have no ink of the other within a pixel, with the
// other moved by (dx, dy).
double strayInk(const QImage &ink, const QImage &other, int dx, int dy)
{
    int count = 0;
    int stray = 0;
    for (int y = 0; y < ink.height(); ++y) {
        for (int x = 0; x < ink.width(); ++x) {
            if (!ink.constScanLine(y)[x])
                continue;
            ++count;
            bool near = false;
            for (int v = std::max(0, y + dy - 1); v <= std::min(other.height() - 1, y + dy + 1) && !near; ++v) {
                for (int u = std::max(0, x + dx - 1); u <= std::min(other.width() - 1, x + dx + 1) && !near; ++u)
                    near = other.constScanLine(v)[u] != 0;
            }
            stray += near ? 0 : 1;
        }
    }
    return count == 0 ? 0 : double(stray) / count;
}

// How far two captions' ink is from being the same picture moved by at most 2 pixels: the
// share of either's ink that lies off the other's at the best such move. The same words in
// another order, or with other gaps, leave much ink off.
double inkApart(const QImage &ink, const QImage &other)
{
    double best = 1;
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx)
            best = std::min(best, std::max(strayInk(ink, other, dx, dy), strayInk(other, ink, -dx, -dy)));
    }
    return best;
}

QString describe(const QRect &box)
{
    return QStringLiteral("(%1, %2)-(%3, %4)").arg(box.left()).arg(box.top()).arg(box.right()).arg(box.bottom());
}

// The editor's render of one state (0 normal, 1 mouse-over, 2 mouse-down), with or without
// the caption.
std::shared_ptr<Picture> render(cButton &button, int state, bool caption)
{
    const QString kept = button.Caption;
    if (!caption)
        button.Caption.clear();
    button.MouseOver = state == 1;
    button.MouseDown = state == 2;
    button.DrawButton();
    button.Caption = kept;
    button.MouseOver = button.MouseDown = false;
    return button.FinalButtonPicture;
}

// Designs exported as CSS buttons and shown by Chromium with each state forced: the caption
// lands where the editor draws it (its ink box within 2 pixels on every side, and its ink the
// editor's moved by no more than that), and the sprite laid over a white and a black page equals
// the editor's picture over the same ground within one level. An image export shows the
// editor's picture over white within one level. Every page finds the picture it names.
TEST(BrowserTest, ExportedPageShowsWhatTheEditorShows)
{
    EditorFixture::MakeBundle({"Plain"});
    // A real template: caps with anti-aliased, partly transparent rims.
    const QString glossy = EditorFixture::PlugInsPath() + "/Glossy Blue";
    QDir().mkpath(glossy);
    const QString source = TestFolders::sourceDir() + "/../bundle/PlugIns/Glossy Blue";
    for (const QString &name : QDir(source).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(source + "/" + name, glossy + "/" + name));

    // A serif face that the font list names with its foundry, as it does where two foundries
    // make the family.
    const QStringList qualified = FontList().filter(QRegularExpression("^Nimbus Roman \\[.*\\]$"));
    ASSERT_FALSE(qualified.isEmpty()) << "the URW base fonts are installed with two foundries each";
    const QString qualifiedSerif = qualified.first();

    const struct {
        const char *name;
        std::function<void(cButton &)> change;
        bool alsoAsImage = false;
    } designs[] = {
        {"left", [](cButton &b) { b.Align = 1; }, true},
        {"right", [](cButton &b) { b.Align = 3; }},
        {"offset", [](cButton &b) { b.DeltaX = 9; b.DeltaY = -3; }},
        {"zoom 1.5, left", [](cButton &b) { b.Zoom = 75; b.Align = 1; }},
        {"overflowing caption", [](cButton &b) { b.Caption = "A caption much wider than this button"; }},
        {"missing font", [](cButton &b) { b.TextFont = "No Such Font VM"; b.Align = 3; b.Bold = true; }},
        {"font list entry with its foundry", [&](cButton &b) { b.TextFont = qualifiedSerif; b.Caption = "Contact Us"; }},
        // A colon that would read as an address's scheme in the picture's name.
        {"colon", [](cButton &b) { b.Caption = "Info: More"; }, true},
        {"blanks before and between, left", [](cButton &b) { b.Caption = "    Click  Here"; b.Align = 1; }},
        {"blanks between and after, right", [](cButton &b) { b.Caption = "Click  Here    "; b.Align = 3; }},
        {"tab", [](cButton &b) { b.Caption = "Tab\there"; }},
        {"line feed, left", [](cButton &b) { b.Caption = "Line\nbreak"; b.Align = 1; }},
        {"CR LF and line separator, left",
         [](cButton &b) {
             b.Caption = QString("One\r\nTwo") + QChar(0x2028) + "Three";
             b.Align = 1;
         }},
        // Hebrew first reads right to left (DejaVu Sans, the one installed face with Hebrew
        // letters, draws them in both); the alignment still places the caption's box.
        {"right-to-left, left", [](cButton &b) { b.Caption = QString::fromUtf8("שלום abc"); b.Align = 1; }},
        {"right-to-left, right", [](cButton &b) { b.Caption = QString::fromUtf8("שלום abc"); b.Align = 3; }},
        {"right-to-left, shifted",
         [](cButton &b) {
             b.Caption = QString::fromUtf8("שלום abc");
             b.Align = 1;
             b.DeltaX = 4;
             b.DeltaY = 1;
         }},
    };
    std::vector<std::shared_ptr<cButton>> buttons;
    QStringList pages;
    for (const auto &design : designs) {
        auto button = EditorFixture::NewButton();
        EXPECT_TRUE(button->SetTheme("Glossy Blue"));
        button->TextColor = RGB(255, 255, 255);
        button->MOTextColor = RGB(255, 240, 0);
        button->MDTextColor = RGB(20, 20, 20);
        design.change(*button);
        button->DrawButton();
        pages << exportTo(button, EditorFixture::NewFolder(QString::number(pages.size())), ButtonExport::CSSButton);
        buttons.push_back(button);
    }
    std::vector<size_t> asImages;
    for (size_t d = 0; d < std::size(designs); ++d) {
        if (!designs[d].alsoAsImage)
            continue;
        asImages.push_back(d);
        pages << exportTo(buttons[d], EditorFixture::NewFolder(QString("image %1").arg(d)), ButtonExport::HTMLButton);
    }

    const QString shots = EditorFixture::NewFolder("shots");
    const BrowserRun run = runDriver("browser_shots.py", QStringList{shots} + pages);
    if (!run.ran)
        GTEST_SKIP() << run.problem.toStdString();
    ASSERT_EQ(run.problem, QString());
    const QJsonArray boxes = run.report["boxes"].toArray();
    ASSERT_EQ(boxes.size(), pages.size());
    const QJsonArray pictures = run.report["pictures"].toArray();
    ASSERT_EQ(pictures.size(), pages.size());
    for (int page = 0; page < pages.size(); ++page)
        EXPECT_GT(pictures[page].toInt(), 0) << "the picture that " << pages[page].toStdString() << " names";

    const auto shot = [&](int page, const char *state, const char *ground, const char *caption) {
        return QImage(shots + QStringLiteral("/%1-%2-%3-%4.png").arg(page).arg(state, ground, caption))
            .convertToFormat(QImage::Format_RGB32);
    };
    const char *const states[] = {"rest", "hover", "active"};
    for (size_t d = 0; d < buttons.size(); ++d) {
        cButton &button = *buttons[d];
        const int page = int(d);
        EXPECT_EQ(boxes[page].toArray()[2].toInt(), button.GetWidth()) << designs[d].name;
        EXPECT_EQ(boxes[page].toArray()[3].toInt(), button.GetHeight()) << designs[d].name;
        for (int state = 0; state < 3; ++state) {
            SCOPED_TRACE(std::string(designs[d].name) + ", " + states[state]);
            const std::shared_ptr<Picture> plain = render(button, state, false);
            const std::shared_ptr<Picture> captioned = render(button, state, true);
            for (const auto &[ground, grey] : {std::pair{"white", 255}, std::pair{"black", 0}}) {
                EXPECT_LE(largestDifference(shot(page, states[state], ground, "hidden"), over(*plain, grey)), 1)
                    << "sprite over " << ground;
            }
            const QImage editorInk = inkOf(over(*captioned, 255), over(*plain, 255), *plain);
            const QImage browserInk =
                inkOf(shot(page, states[state], "white", "shown"), shot(page, states[state], "white", "hidden"), *plain);
            const QRect editor = inkBox(editorInk);
            const QRect browser = inkBox(browserInk);
            ASSERT_FALSE(editor.isEmpty());
            const bool near = std::abs(editor.left() - browser.left()) <= 2 && std::abs(editor.top() - browser.top()) <= 2
                              && std::abs(editor.right() - browser.right()) <= 2
                              && std::abs(editor.bottom() - browser.bottom()) <= 2;
            EXPECT_TRUE(near) << "caption ink: editor " << describe(editor).toStdString() << ", browser "
                              << describe(browser).toStdString();
            EXPECT_LE(inkApart(editorInk, browserInk), 0.1) << "caption ink: the same picture in both";
        }
    }
    for (size_t i = 0; i < asImages.size(); ++i) {
        SCOPED_TRACE(std::string(designs[asImages[i]].name) + " as an image");
        const std::shared_ptr<Picture> normal = render(*buttons[asImages[i]], 0, true);
        EXPECT_LE(largestDifference(shot(int(std::size(designs) + i), "rest", "white", "shown"), over(*normal, 255)), 1)
            << "image export over white";
    }
}

}
