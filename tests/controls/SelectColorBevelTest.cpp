#include "ControlsFixture.h"
#include "ScriptedDialogService.h"
#include "SelectColorBevel.h"

#include <QDir>
#include <QPushButton>
#include <QStandardPaths>

namespace {
class SelectColorBevelTest : public ControlsFixture
{
protected:
    SelectColorBevelTest()
    {
        window->SetWidth(200);
        window->SetHeight(100);
        // The editor's swatch size.
        swatch = std::make_unique<SelectColorBevel>(*window);
        swatch->SetBounds(10, 10, 59, 22);
        swatch->OnColorChanged = [this] { ++changes; };
        swatch->Open();
    }
    ~SelectColorBevelTest() override { SetDialogService(nullptr); }

    std::shared_ptr<ScriptedDialogService> dialogs = ScriptedDialogService::Install();
    std::unique_ptr<SelectColorBevel> swatch;
    int changes = 0;
};
}

TEST_F(SelectColorBevelTest, SwatchHasTwoFramesDarkenedFromTheColour)
{
    struct Row
    {
        const char *name;
        Color colour;
        QColor outer, inner;
    };
    const Row rows[] = {
        {"white", RGB(255, 255, 255), QColor(204, 204, 204), QColor(230, 230, 230)},
        {"black", RGB(0, 0, 0), QColor(0, 0, 0), QColor(0, 0, 0)},
        {"orange", RGB(250, 100, 10), QColor(200, 80, 8), QColor(225, 90, 9)},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        swatch->SetColor(row.colour);
        const auto icon = swatch->Icon();
        ASSERT_TRUE(icon);
        ASSERT_EQ(icon->Width(), 47);
        ASSERT_EQ(icon->Height(), 10);
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 47; ++x) {
                const bool outer = x == 0 || y == 0 || x == 46 || y == 9;
                const bool inner = !outer && (x == 1 || y == 1 || x == 45 || y == 8);
                const QColor expected = outer ? row.outer : inner ? row.inner : row.colour.ToQColor();
                ASSERT_EQ(pixel(icon, x, y), expected) << x << "," << y;
            }
        }
        EXPECT_EQ(swatch->Caption(), "");
        EXPECT_EQ(swatch->IconAlign, 1);
    }
    EXPECT_EQ(changes, 0) << "a colour set by code raises nothing";
    EXPECT_EQ(qobject_cast<QPushButton *>(swatch->Widget())->iconSize(), QSize(47, 10));
}

TEST_F(SelectColorBevelTest, ANewSizeGetsANewSwatchAndATooSmallButtonShowsNone)
{
    swatch->SetBounds(10, 10, 80, 30);
    swatch->SetColor(RGB(1, 2, 3));
    ASSERT_TRUE(swatch->Scrap);
    EXPECT_EQ(QSize(swatch->Scrap->Width(), swatch->Scrap->Height()), QSize(68, 18));
    EXPECT_EQ(QSize(swatch->Icon()->Width(), swatch->Icon()->Height()), QSize(68, 18));
    for (const QSize size : {QSize(12, 30), QSize(30, 12), QSize(5, 5)}) {
        SCOPED_TRACE(size.width() * 100 + size.height());
        swatch->SetBounds(10, 10, size.width(), size.height());
        swatch->SetColor(RGB(200, 0, 0));
        EXPECT_FALSE(swatch->Icon());
        EXPECT_EQ(swatch->GetColor(), RGB(200, 0, 0));
    }
}

TEST_F(SelectColorBevelTest, AClickTellsOnlyANewPickedColour)
{
    swatch->SetColor(RGB(10, 20, 30));
    struct Row
    {
        const char *name;
        int answer; // -1 cancels
        Color after;
        int changes;
    };
    const Row rows[] = {
        {"cancelled", -1, RGB(10, 20, 30), 0},
        {"the same colour", 0x0A141E, RGB(10, 20, 30), 0},
        {"a new colour", 0x336699, RGB(0x33, 0x66, 0x99), 1},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        changes = 0;
        dialogs->ColorAnswers.push_back(row.answer);
        bool pressedWhilePicking = false;
        dialogs->Calls.clear();
        swatch->OnAction = [&] { pressedWhilePicking = true; };
        click(swatch->Widget(), 20, 10);
        ASSERT_EQ(dialogs->CountOf("SelectColor"), 1);
        EXPECT_EQ(swatch->GetColor(), row.after);
        EXPECT_EQ(changes, row.changes);
        EXPECT_FALSE(swatch->Value()) << "up again after the picker";
        EXPECT_TRUE(pressedWhilePicking);
        EXPECT_EQ(pixel(swatch->Icon(), 20, 5), row.after.ToQColor());
    }
}

TEST_F(SelectColorBevelTest, ColourTextsAndTheNoTemporaryFile)
{
    swatch->SetColor(RGB(255, 8, 0));
    EXPECT_EQ(swatch->GetColorAsString(), "&hFF0800");
    swatch->SetColor(RGB(0, 0, 0));
    swatch->SetColorFromString("&hFF0800");
    EXPECT_EQ(swatch->GetColor(), RGB(255, 8, 0));
    swatch->SetColorFromString("&hab0c0d");
    EXPECT_EQ(swatch->GetColor(), RGB(0xAB, 0x0C, 0x0D));
    for (const QString shorter : {"", "&h", "&h12345"}) {
        swatch->SetColorFromString(shorter);
        EXPECT_EQ(swatch->GetColor(), RGB(0xAB, 0x0C, 0x0D)) << shorter.toStdString();
    }
    // The swatch never passes through a file.
    const QString temporary = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    EXPECT_TRUE(QDir(temporary).entryList({"Temp*"}, QDir::Files).isEmpty());
    Color c = RGB(255, 100, 255);
    SelectColorBevel::DarkenColorByPercent(0.8, c);
    EXPECT_EQ(c, RGB(204, 80, 204));
}
