#include "Application.h"
#include "Canvas.h"
#include "EditField.h"
#include "Graphics.h"
#include "Picture.h"
#include "PushButton.h"
#include "RGBSurface.h"
#include "StaticText.h"
#include "Window.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {
struct WindowFixture : ::testing::Test
{
    Application app;
    std::shared_ptr<Window> window = NewWindow<Window>();
    ~WindowFixture() override { window->Close(); }
};
}

using ControlTest = WindowFixture;

TEST_F(ControlTest, GeometryIsLogicalAndLockedEdgesFollowTheWindow)
{
    StaticText label(*window);
    label.SetBounds(-10, 5, 0, -3);
    EXPECT_EQ(label.Left(), -10);
    EXPECT_EQ(label.Width(), 0);
    EXPECT_EQ(label.Height(), -3);
    EXPECT_FALSE(label.Widget()->isVisible()) << "nothing of an empty control shows";

    window->SetWidth(400);
    window->SetHeight(300);
    PushButton stretch(*window), anchored(*window);
    stretch.SetBounds(10, 10, 100, 20);
    stretch.LockRight = true;
    anchored.SetBounds(300, 250, 80, 20);
    anchored.LockLeft = false;
    anchored.LockTop = false;
    anchored.LockRight = true;
    anchored.LockBottom = true;
    window->SetWidth(500);
    window->SetHeight(350);
    EXPECT_EQ(stretch.Width(), 200);
    EXPECT_EQ(stretch.Left(), 10);
    EXPECT_EQ(anchored.Left(), 400);
    EXPECT_EQ(anchored.Top(), 300);
    EXPECT_EQ(anchored.Width(), 80);
    EXPECT_EQ(window->ControlCount(), 3);
}

TEST_F(ControlTest, EditFieldRaisesTextChangeForCodeAndKeysAndKeyDownCanSwallow)
{
    EditField field(*window);
    field.SetBounds(0, 0, 100, 20);
    int changes = 0;
    field.OnTextChange = [&] { ++changes; };
    field.OnKeyDown = [](const QString &key) { return key == QLatin1String("x"); };
    field.SetText(QStringLiteral("ab"));
    EXPECT_EQ(changes, 1) << "raised before SetText returns";
    field.SetSelStart(2);
    field.TypeKey(QStringLiteral("x"));
    field.TypeKey(QStringLiteral("c"));
    EXPECT_EQ(field.Text(), QStringLiteral("abc"));
    QTest::keyClick(field.Widget(), Qt::Key_X);
    QTest::keyClick(field.Widget(), Qt::Key_D);
    EXPECT_EQ(field.Text(), QStringLiteral("abcd"));
    EXPECT_EQ(changes, 3);
}

TEST_F(ControlTest, MultiLineFieldStylesTheSelection)
{
    EditField field(*window, true);
    field.SetText(QStringLiteral("ABC"));
    field.SetSelStart(1);
    field.SetSelLength(10);
    EXPECT_EQ(field.SelLength(), 2) << "limited to the end of the text";
    field.SetSelBold(true);
    field.SetSelStart(2);
    field.SetSelLength(1);
    field.SetSelBold(false);
    field.SetSelTextSize(18);
    field.SetSelStart(1);
    field.SetSelLength(1);
    EXPECT_TRUE(field.SelBold());
    EXPECT_EQ(field.SelTextSize(), 0);
    field.SetSelStart(2);
    field.SetSelLength(1);
    EXPECT_FALSE(field.SelBold());
    EXPECT_EQ(field.SelTextSize(), 18);
    field.SetSelStart(0);
    field.SetSelLength(1);
    field.SetSelText(QString());
    EXPECT_EQ(field.Text(), QStringLiteral("BC"));
}

TEST_F(ControlTest, CanvasPaintsIntoItsPictureAndGetsDragAndUpOnlyAfterItTookThePress)
{
    Canvas canvas(*window);
    canvas.SetBounds(5, 5, 20, 10);
    canvas.OnPaint = [](Graphics &g) {
        g.ForeColor = RGB(255, 0, 0);
        g.FillRect(0, 0, 5, 5);
    };
    canvas.RefreshNow();
    auto picture = canvas.Rendered();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), 20);
    EXPECT_EQ(picture->Image().pixelColor(2, 2), QColor(255, 0, 0));

    QStringList events;
    bool take = false;
    canvas.OnMouseDown = [&](int x, int y) {
        events << QStringLiteral("down %1,%2").arg(x).arg(y);
        return take;
    };
    canvas.OnMouseUp = [&](int, int) { events << QStringLiteral("up"); };
    QTest::mouseClick(canvas.Widget(), Qt::LeftButton, {}, QPoint(3, 4));
    take = true;
    QTest::mouseClick(canvas.Widget(), Qt::LeftButton, {}, QPoint(6, 7));
    EXPECT_EQ(events, (QStringList{"down 3,4", "down 6,7", "up"}));
}
