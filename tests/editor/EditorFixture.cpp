/*
 * Builds, under the tests' root folder, a bundle for the editor tests: its Resources are linked
 * from the built bundle and its Info.plist copied, and each named template gets a folder of nine
 * solid PNGs named by look and piece. Their colours come from PieceColor, so a test can tell from
 * one pixel which look and piece was drawn. MakeBundle then points the main bundle at it; this
 * must happen before TestApplication::LoadTemplates or SetTheme can find any template. The other
 * helpers make folders, read files, build a ready rendered button and type into a field as a user
 * would.
 */
#include "EditorFixture.h"

#include "FolderItem.h"
#include "MainBundle.h"
#include "MenuBar1.h"
#include "TestFolders.h"
#include "EditField.h"
#include "WNDMain.h"
#include "cButton.h"
#include "cButtonPreview.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {
// The normal look has no prefix, so the files are named like "left.png", "onmiddle.png" and
// "downright.png".
const char *const kStates[] = {"", "on", "down"};
const char *const kPieces[] = {"left", "middle", "right"};

QString bundlePath()
{
    return TestFolders::root() + QStringLiteral("/bundle/Vellumark.app");
}
}

// Both indices must be 0..2; nothing checks them. All nine colours differ, so each pixel
// identifies one look and piece.
QColor EditorFixture::PieceColor(int state, int piece)
{
    static const QColor colors[3][3] = {
        {QColor(200, 0, 0), QColor(0, 200, 0), QColor(0, 0, 200)},
        {QColor(250, 120, 120), QColor(120, 250, 120), QColor(120, 120, 250)},
        {QColor(100, 0, 0), QColor(0, 100, 0), QColor(0, 0, 100)},
    };
    return colors[state][piece];
}

QString EditorFixture::MakeBundle(const QStringList &templates, const QStringList &incomplete)
{
    const QString bundle = bundlePath();
    QDir().mkpath(bundle + "/Contents/PlugIns");
    QFile::link(TestFolders::bundleDir() + "/Contents/Resources", bundle + "/Contents/Resources");
    QFile::copy(TestFolders::bundleDir() + "/Contents/Info.plist", bundle + "/Contents/Info.plist");
    for (const QString &name : templates) {
        const QString folder = bundle + "/Contents/PlugIns/" + name;
        QDir().mkpath(folder);
        for (int state = 0; state < 3; ++state) {
            for (int piece = 0; piece < 3; ++piece) {
                // An incomplete template lacks only its normal middle piece, which is enough for
                // its load to fail in LoadTemplates.
                if (piece == 1 && state == 0 && incomplete.contains(name))
                    continue;
                // The middle tile is 1 pixel wide and repeated across the width, while the caps
                // are 10 wide; all are 20 high.
                QImage image(piece == 1 ? kTileWidth : kCapWidth, kHeight, QImage::Format_ARGB32);
                image.fill(PieceColor(state, piece));
                image.save(folder + "/" + kStates[state] + kPieces[piece] + ".png");
            }
        }
    }
    SetMainBundlePath(bundle);
    return bundle;
}

QString EditorFixture::PlugInsPath()
{
    return bundlePath() + "/Contents/PlugIns";
}

QString EditorFixture::NewFolder(const QString &name)
{
    const QString path = TestFolders::root() + "/" + name;
    QDir().mkpath(path);
    return path;
}

QByteArray EditorFixture::ReadFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened and an empty file both give empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::shared_ptr<cButton> EditorFixture::NewButton()
{
    auto button = std::make_shared<cButton>();
    button->Caption = "Click Here!";
    button->TextFont = "Arial";
    button->TextSize = 14;
    button->ButtonWidth = 150;
    button->Zoom = 50;
    button->Align = 2;
    button->MyURL = "https://www.example.com/";
    EXPECT_TRUE(button->SetTheme("Plain"));
    // Rendering once here means FinalButtonPicture is set before any test reads it.
    button->DrawButton();
    return button;
}

void EditorFixture::Retype(EditField &field, const QString &text)
{
    // The cast assumes the field's widget is a QLineEdit.
    auto *line = static_cast<QLineEdit *>(field.Widget());
    // Focus moves only inside the active window.
    QWidget *top = line->window();
    top->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(top));
    line->setFocus();
    // Selecting all before Backspace clears the whole text, so the typed keys replace it rather
    // than add to it.
    line->selectAll();
    QTest::keyClick(line, Qt::Key_Backspace);
    QTest::keyClicks(line, text);
}

TestApplication::TestApplication()
{
    SetMenuBar(MenuBar1::Shared());
}

void TestApplication::LoadTemplates()
{
    // Clearing first keeps a second call from listing templates twice.
    templates.clear();
    FolderItem folder(EditorFixture::PlugInsPath());
    // FolderItem counts its items from 1 to Count inclusive.
    for (int i = 1; i <= folder.Count(); ++i) {
        auto entry = std::make_shared<cButtonPreview>();
        // Only entries whose template loads are kept, so a folder missing a piece is left out of
        // the list.
        if (entry->LoadButtonTemplate(folder.Item(i)))
            templates.push_back(entry);
    }
}
