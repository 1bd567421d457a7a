/*
 * Checks how button templates are read from a folder of nine pictures:
 * cButtonPreview::LoadButtonTemplate takes a folder item and cButton::SetTheme takes a theme name,
 * and each fills the nine picture fields and the theme name and reports success. kFields lets
 * every test walk the nine fields in one fixed order. makeBundle creates a bundle with a plug-ins
 * folder and returns its path, and writeTemplate writes template folders into it. fillWithMarker
 * puts one picture into every field, so a test can tell which fields a load replaced and which it
 * left alone. The tests cover complete loads, failed loads, theme names that would reach outside
 * the plug-ins folder, and LoadButton with a list of pictures.
 */
#include "EngineFixtures.h"

#include "FolderItem.h"
#include "Picture.h"
#include "RGBSurface.h"
#include "TestFolders.h"
#include "cButton.h"
#include "cButtonPreview.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace EngineFixtures;

namespace {

// Member pointers to the nine pictures in the order the tests index them: 0 to 2 are the normal
// left, middle and right pieces, 3 to 5 mouse-over and 6 to 8 mouse-down. The first test compares
// field i with pieceColour(i), so this order must match the order in which the fixtures colour the
// pieces.
std::shared_ptr<Picture> cButtonTemplate::*const kFields[] = {
    &cButtonTemplate::LeftButtonPicture, &cButtonTemplate::MiddleButtonPicture, &cButtonTemplate::RightButtonPicture,
    &cButtonTemplate::ButtonOnLeft,      &cButtonTemplate::ButtonOnMiddle,      &cButtonTemplate::ButtonOnRight,
    &cButtonTemplate::ButtonDownLeft,    &cButtonTemplate::ButtonDownMiddle,    &cButtonTemplate::ButtonDownRight,
};

// The loaders take a shared FolderItem, not a path.
std::shared_ptr<FolderItem> item(const QString &path)
{
    return std::make_shared<FolderItem>(path);
}

// A template whose fields all hold one marker picture, to see which fields a load replaced.
void fillWithMarker(cButtonTemplate &t, const std::shared_ptr<Picture> &marker)
{
    // Every field gets the same shared_ptr, so a later comparison with the marker is true only
    // where a load left the field alone.
    for (auto field : kFields)
        t.*field = marker;
    // A known name lets a test see whether a failed load still set the theme.
    t.Theme = QStringLiteral("before");
}

}

TEST(Template, CompleteFolderLoadsAllNinePiecesWithTheirMasks)
{
    // The template gets all nine pieces; the text file and the nested folder with a single piece
    // are extra entries the load must pass over.
    const QString plugins = makeBundle();
    writeTemplate(plugins, QStringLiteral("Aqua Glass"));
    QFile(plugins + QStringLiteral("/Aqua Glass/notes.txt")).open(QIODevice::WriteOnly);
    writeTemplate(plugins, QStringLiteral("Aqua Glass/extra"), {QStringLiteral("left.png")});

    cButtonPreview preview;
    // The load succeeds despite notes.txt and the extra folder, so it reads only the pieces it
    // names.
    ASSERT_TRUE(preview.LoadButtonTemplate(item(plugins + QStringLiteral("/Aqua Glass"))));
    EXPECT_EQ(preview.GetTheme(), QStringLiteral("Aqua Glass"));
    // Each piece has its own colour at pixel (0, 0), and its mask reads 0 on row 0 and 127 on row
    // 19, the values the fixtures write.
    for (int i = 0; i < 9; ++i) {
        Picture &picture = *(preview.*kFields[i]);
        EXPECT_EQ(picture.RGBSurface()->Pixel(0, 0), pieceColour(i)) << i;
        EXPECT_EQ(picture.Mask()->Image().constScanLine(0)[0], 0) << i;
        EXPECT_EQ(picture.Mask()->Image().constScanLine(19)[0], 127) << i;
    }

    // SetTheme finds the same folder by its name alone inside the plug-ins folder.
    cButton button;
    ASSERT_TRUE(button.SetTheme(QStringLiteral("Aqua Glass")));
    EXPECT_EQ(button.GetTheme(), QStringLiteral("Aqua Glass"));
    // Different pointers show that SetTheme builds new Pictures rather than sharing the preview's.
    EXPECT_NE(button.LeftButtonPicture, preview.LeftButtonPicture) << "each load reads the files again";
    // The height follows the 20 rows of the pieces, while the width stays 0 after a theme load
    // alone.
    EXPECT_EQ(button.GetHeight(), 20);
    EXPECT_EQ(button.GetWidth(), 0);
}

TEST(Template, FailedLoadsKeepWhatTheyDidNotReach)
{
    const QString plugins = makeBundle();
    // "Half" holds only the first two pieces, and "Broken" holds all nine but with a first piece
    // that is text.
    writeTemplate(plugins, QStringLiteral("Half"), {QStringLiteral("left.png"), QStringLiteral("middle.png")});
    writeTemplate(plugins, QStringLiteral("Broken"));
    QFile broken(plugins + QStringLiteral("/Broken/left.png"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("not a picture");
    broken.close();
    // An empty file named like a picture, passed where a folder is expected.
    QFile plain(plugins + QStringLiteral("/plain.png"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();

    const std::shared_ptr<Picture> marker = solid(2, 2, RGB(1, 2, 3));
    const struct {
        QString path;
        QString theme;
        // The half-loaded folder replaces fields 0 and 1 and stops at the third; the broken one
        // stops at its first piece. Both still take the folder's name as theme, while a plain file
        // or a missing path keeps "before".
        int replaced;  // fields read before the load stopped
    } cases[] = {
        {plugins + QStringLiteral("/Half"), QStringLiteral("Half"), 2},
        {plugins + QStringLiteral("/Broken"), QStringLiteral("Broken"), 0},
        {plugins + QStringLiteral("/plain.png"), QStringLiteral("before"), 0},
        {plugins + QStringLiteral("/Missing"), QStringLiteral("before"), 0},
    };
    for (const auto &c : cases) {
        cButtonTemplate t;
        fillWithMarker(t, marker);
        EXPECT_FALSE(t.LoadButtonTemplate(item(c.path))) << c.path.toStdString();
        EXPECT_EQ(t.GetTheme(), c.theme);
        // Fields below the replaced count must differ from the marker, and every field from that
        // count on must still hold it.
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(t.*kFields[i] == marker, i >= c.replaced) << c.path.toStdString() << " field " << i;
    }
    cButtonTemplate t;
    // A null folder item fails instead of loading anything.
    EXPECT_FALSE(t.LoadButtonTemplate(nullptr));
}

TEST(Template, SetThemeTakesOnlyANameInsideThePlugInsFolder)
{
    const QString plugins = makeBundle();
    // The complete template under the plug-ins folder that the last SetTheme call loads.
    writeTemplate(plugins, QStringLiteral("Steel"));
    // A complete template outside the plug-ins folder, reachable by a path.
    writeTemplate(QFileInfo(plugins).absolutePath(), QStringLiteral("Outside"));

    const std::shared_ptr<Picture> marker = solid(2, 2, RGB(1, 2, 3));
    // A missing name, a relative or absolute path, a trailing slash, the dot entries and the empty
    // name are all rejected, even "../Outside", which leads to a complete template.
    for (const char *name : {"Missing", "../Outside", "Steel/", "/tmp", ".", "..", ""}) {
        cButton button;
        fillWithMarker(button, marker);
        EXPECT_FALSE(button.SetTheme(QString::fromUtf8(name))) << name;
        // A rejected name leaves both the theme and the pictures as they were.
        EXPECT_EQ(button.GetTheme(), QStringLiteral("before")) << name;
        EXPECT_EQ(button.LeftButtonPicture, marker) << name;
    }
    cButton button;
    // A plain name inside the plug-ins folder still works, so the rejections above are not a
    // general failure.
    EXPECT_TRUE(button.SetTheme(QStringLiteral("Steel")));
}

TEST(Template, NoPlugInsFolderLoadsNothing)
{
    makeBundle();
    // makeBundle creates the plug-ins folder, so it is removed here to test the case where it is
    // missing.
    QDir(TestFolders::root() + QStringLiteral("/Fixture.app/Contents/PlugIns")).removeRecursively();
    cButton button;
    button.Theme = QStringLiteral("before");
    // Without a plug-ins folder even a plain name fails, and the theme stays "before".
    EXPECT_FALSE(button.SetTheme(QStringLiteral("Steel")));
    EXPECT_EQ(button.GetTheme(), QStringLiteral("before"));
}

TEST(Template, PictureListSetsWholeStatesInItsOwnOrder)
{
    const std::shared_ptr<Picture> marker = solid(2, 2, RGB(1, 2, 3));
    std::vector<std::shared_ptr<Picture>> six;
    for (int i = 0; i < 6; ++i)
        six.push_back(solid(1, 1, RGB(i, i, i)));
    cButton button;
    fillWithMarker(button, marker);
    // Six pictures set the normal left, middle and right pieces from entries 0 to 2 and the
    // mouse-down pieces from entries 3 to 5.
    button.LoadButton(six);
    // Normal state first, then mouse-down; mouse-over and the name stay.
    EXPECT_EQ(button.LeftButtonPicture, six[0]);
    EXPECT_EQ(button.MiddleButtonPicture, six[1]);
    EXPECT_EQ(button.RightButtonPicture, six[2]);
    EXPECT_EQ(button.ButtonDownLeft, six[3]);
    EXPECT_EQ(button.ButtonDownMiddle, six[4]);
    EXPECT_EQ(button.ButtonDownRight, six[5]);
    EXPECT_EQ(button.ButtonOnLeft, marker);
    EXPECT_EQ(button.ButtonOnMiddle, marker);
    EXPECT_EQ(button.ButtonOnRight, marker);
    EXPECT_EQ(button.GetTheme(), QStringLiteral("before"));

    cButton other;
    fillWithMarker(other, marker);
    // A list of one picture and an empty preview both leave every field and the name at the marker
    // state.
    other.LoadButton(std::vector<std::shared_ptr<Picture>>{six[0]});
    other.LoadButton(std::make_shared<cButtonPreview>());
    EXPECT_EQ(other.LeftButtonPicture, marker);
    EXPECT_EQ(other.GetTheme(), QStringLiteral("before"));
    // After these calls the shadow flag is false and the old blur is 0.
    EXPECT_FALSE(other.shadowHasShadow);
    EXPECT_EQ(other.shadowOldBlur, 0);
}
