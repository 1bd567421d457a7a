/*
 * Tests control geometry, how child controls move with their parent, window layout with locked
 * edges, StaticText line breaks, EditField editing and styling, and the window's control list.
 * Controls are built on a window and measured through Left, Top, Width and Height in logical
 * coordinates. Locked edges keep a control's margins as the window's size changes. Edit fields are
 * driven both by code (SetText, TypeKey) and by real key clicks.
 */
#include "Application.h"
#include "EditField.h"
#include "Graphics.h"
#include "Picture.h"
#include "PushButton.h"
#include "RGBSurface.h"
#include "StaticText.h"
#include "TabPanel.h"
#include "Timer.h"
#include "Window.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {
struct WindowFixture : ::testing::Test
{
    Application app;
    std::shared_ptr<Window> window = NewWindow<Window>();
    // Closes the window so it leaves the application's window list.
    ~WindowFixture() override { window->Close(); }
};
}

using ControlTest = WindowFixture;

TEST_F(ControlTest, GeometryIsLogicalAndLockedEdgesFollowTheWindow)
{
    StaticText label(*window);
    // A negative left, zero width and negative height are kept as given and read back unchanged.
    label.SetBounds(-10, 5, 0, -3);
    EXPECT_EQ(label.Left(), -10);
    EXPECT_EQ(label.Width(), 0);
    EXPECT_EQ(label.Height(), -3);
    EXPECT_FALSE(label.Widget()->isVisible()) << "nothing of an empty control shows";

    window->SetWidth(400);
    window->SetHeight(300);
    PushButton stretch(*window), anchored(*window);
    stretch.SetBounds(10, 10, 100, 20);
    // Left and top stay locked by default, as anchored has to turn them off. Growing the window
    // from 400 to 500 wide adds 100 to stretch's width: 100 becomes 200.
    stretch.LockRight = true;
    anchored.SetBounds(300, 250, 80, 20);
    anchored.LockLeft = false;
    anchored.LockTop = false;
    anchored.LockRight = true;
    // Locked only right and bottom, anchored moves and keeps its size. Its left goes 300 + 100 =
    // 400, its top 250 + 50 = 300, and its width stays 80.
    anchored.LockBottom = true;
    window->SetWidth(500);
    window->SetHeight(350);
    EXPECT_EQ(stretch.Width(), 200);
    EXPECT_EQ(stretch.Left(), 10);
    EXPECT_EQ(anchored.Left(), 400);
    EXPECT_EQ(anchored.Top(), 300);
    EXPECT_EQ(anchored.Width(), 80);
    // Three controls: label, stretch and anchored.
    EXPECT_EQ(window->ControlCount(), 3);
}

TEST_F(ControlTest, MovingAControlByCodeMovesTheControlsEmbeddedInIt)
{
    TabPanel panel(*window);
    panel.SetBounds(10, 10, 300, 200);
    StaticText inside(*window), deeper(*window), beside(*window);
    PushButton holder(*window);
    holder.SetBounds(20, 40, 200, 100);
    holder.SetParent(&panel);
    inside.SetBounds(30, 30, 100, 20);
    inside.SetParent(&panel);
    deeper.SetBounds(40, 60, 50, 20);
    deeper.SetParent(&holder);
    beside.SetBounds(320, 30, 100, 20);

    // Moving the panel by +10,+5 moves inside from 30,30 to 40,35. deeper moves from 40,60 to
    // 50,65 through holder.
    panel.SetLeft(20);
    panel.SetTop(15);
    EXPECT_EQ(QRect(inside.Left(), inside.Top(), inside.Width(), inside.Height()), QRect(40, 35, 100, 20));
    EXPECT_EQ(QPoint(deeper.Left(), deeper.Top()), QPoint(50, 65)) << "at any depth";
    // This move is -20,-15 from 20,15, so inside goes to 20,20 and deeper to 30,50.
    panel.SetBounds(0, 0, 100, 100);
    EXPECT_EQ(QPoint(inside.Left(), inside.Top()), QPoint(20, 20));
    EXPECT_EQ(QPoint(deeper.Left(), deeper.Top()), QPoint(30, 50));
    panel.SetWidth(50);
    EXPECT_EQ(inside.Left(), 20) << "a new size moves nothing";
    // beside has no parent, so it stays at 320,30 throughout.
    EXPECT_EQ(QPoint(beside.Left(), beside.Top()), QPoint(320, 30));
}

TEST(WindowLayoutTest, LockedControlsKeepTheirMarginsWhateverOrderSizeAndShowComeIn)
{
    Application app;
    enum Order { SizeThenControl, ControlThenSize, ResizedWhileHidden };
    for (const Order order : {SizeThenControl, ControlThenSize, ResizedWhileHidden}) {
        SCOPED_TRACE(int(order));
        auto window = std::make_shared<Window>();
        // The window opens hidden, so the layout is checked before any show.
        window->VisibleAtOpen = false;
        window->OpenWindow();
        // Locked on every side: 10 from the left and top, 20 from the right, 30 from the bottom.
        PushButton stretch(*window);
        stretch.LockRight = stretch.LockBottom = true;
        const auto resize = [&] {
            window->SetWidth(500);
            window->SetHeight(400);
        };
        if (order == SizeThenControl) {
            resize();
            // Set after the resize, the bounds give margins of 500 - 10 - 470 = 20 on the right
            // and 400 - 10 - 360 = 30 at the bottom.
            stretch.SetBounds(10, 10, 470, 360);
        } else {
            stretch.SetBounds(10, 10, 270, 260);
            if (order == ResizedWhileHidden) {
                // Shown once and hidden again, so the resize happens to a window that has already
                // been laid out.
                window->Show();
                window->Hide();
            }
            resize();
        }
        EXPECT_EQ(stretch.Width(), 470) << "before the show";
        EXPECT_EQ(stretch.Height(), 360) << "before the show";
        window->Show();
        EXPECT_EQ(window->Width(), 500);
        EXPECT_EQ(stretch.Width(), 470);
        EXPECT_EQ(stretch.Height(), 360);
        // The Qt widget's geometry matches the logical bounds once the window shows.
        EXPECT_EQ(stretch.Widget()->geometry(), QRect(10, 10, 470, 360));
        window->Close();
    }
}

TEST_F(ControlTest, StaticTextBreaksLinesAtCRAsAtLF)
{
    StaticText label(*window);
    const auto lines = [&](const QString &text) {
        label.SetText(text);
        EXPECT_EQ(label.Text(), text);
        // The size hint's height grows with the number of lines, so equal heights mean an equal
        // count of line breaks.
        return label.Widget()->sizeHint().height();
    };
    const int one = lines(QStringLiteral("One"));
    const int two = lines(QStringLiteral("One\nTwo"));
    ASSERT_GT(two, one);
    EXPECT_EQ(lines(QStringLiteral("One\rTwo")), two);
    EXPECT_EQ(lines(QStringLiteral("One\r\nTwo")), two) << "CR LF is one line break";
}

TEST_F(ControlTest, EditFieldRaisesTextChangeForCodeAndKeysAndKeyDownCanSwallow)
{
    EditField field(*window);
    field.SetBounds(0, 0, 100, 20);
    int changes = 0;
    field.OnTextChange = [&] { ++changes; };
    // A true result for "x" swallows that key, whether it comes from TypeKey or from a real key
    // click.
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
    // One change from SetText, one for "c" and one for "d"; the swallowed x keys raise none.
    EXPECT_EQ(changes, 3);
}

TEST_F(ControlTest, MultiLineFieldStylesTheSelection)
{
    EditField field(*window, true);
    field.SetText(QStringLiteral("ABC"));
    field.SetSelStart(1);
    field.SetSelLength(10);
    // A length of 10 from position 1 is cut to the 2 characters left in "ABC".
    EXPECT_EQ(field.SelLength(), 2) << "limited to the end of the text";
    field.SetSelBold(true);
    field.SetSelStart(2);
    field.SetSelLength(1);
    field.SetSelBold(false);
    field.SetSelTextSize(18);
    field.SetSelStart(1);
    field.SetSelLength(1);
    EXPECT_TRUE(field.SelBold());
    // B keeps the bold set on it and reads size 0, since no size was set on it. C, styled
    // afterwards, reads not bold and size 18.
    EXPECT_EQ(field.SelTextSize(), 0);
    field.SetSelStart(2);
    field.SetSelLength(1);
    EXPECT_FALSE(field.SelBold());
    EXPECT_EQ(field.SelTextSize(), 18);
    field.SetSelStart(0);
    field.SetSelLength(1);
    // Replacing the selected "A" with empty text deletes it.
    field.SetSelText(QString());
    EXPECT_EQ(field.Text(), QStringLiteral("BC"));
}

TEST_F(ControlTest, TheWindowListsEveryControlTimersIncludedInCreationOrder)
{
    PushButton first(*window);
    Timer timer(*window);
    TabPanel tabs(*window);
    auto last = std::make_unique<StaticText>(*window);
    // The ControlPointer follows the StaticText until it is destroyed, then reads null.
    ControlPointer<Control> watched = last.get();
    EXPECT_EQ(window->ControlCount(), 4);
    EXPECT_EQ(window->ControlAt(0), &first);
    EXPECT_EQ(window->ControlAt(1), &timer);
    EXPECT_EQ(dynamic_cast<Control *>(window->ControlAt(1)), nullptr) << "a timer is not a control that shows";
    EXPECT_NE(dynamic_cast<PagePanel *>(window->ControlAt(2)), nullptr) << "a tab panel is a page panel";
    EXPECT_EQ(watched.get(), last.get());
    last.reset();
    EXPECT_EQ(watched.get(), nullptr) << "a destroyed control reads as none";
    // Destroying a control also takes it out of the window's list, which leaves 3.
    EXPECT_EQ(window->ControlCount(), 3);
}

TEST(WindowResizeTest, LocksApplyBeforeTheWindowsResizeEvents)
{
    Application app;
    struct Sized : Window
    {
        Sized() : button(*this) {}
        void Resizing() override { seen.push_back(button.Width()); }
        void Resized() override { seen.push_back(button.Width()); }
        PushButton button;
        std::vector<int> seen;
    };
    auto window = NewWindow<Sized>();
    window->SetWidth(300);
    window->button.SetBounds(10, 10, 100, 20);
    window->button.LockRight = true;
    window->seen.clear();
    window->SetWidth(350);
    // Both events see 150: the button is locked right, so the 50 added to the window's width is
    // already in its 100 before Resizing runs.
    EXPECT_EQ(window->seen, (std::vector<int>{150, 150}));
    window->Close();
}
