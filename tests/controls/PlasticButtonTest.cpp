/*
 * Tests the plastic bar button by drawing it and reading its face back. The fixture builds each
 * button in a 300 x 200 window with a chosen place in a bar, behaviour and width, and counts every
 * OnAction call in one shared counter. Tests set properties or send mouse and key events, then
 * compare the backdrop's pixels and mask with the slice pictures, or check Value and Mode.
 * looksPressed tells the pressed look from the up look by one pixel of the middle tile, so it
 * assumes the middle tile covers the face's centre column.
 */
#include "ControlsFixture.h"
#include "Graphics.h"
#include "PlasticButtonClass.h"
#include "ProjectPictures.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStringList>

namespace {
class PlasticButtonTest : public ControlsFixture
{
protected:
    PlasticButtonTest()
    {
        window->SetWidth(300);
        window->SetHeight(200);
    }

    // Type and behaviour are set before Open, so the first face is already drawn for them. The 30
    // asked for as height does not last: Open makes the button 25 high, as the first test checks.
    // The OnAction lambda captures the fixture, so the button must not outlive it.
    std::unique_ptr<PlasticButtonClass> make(int type, int behaviour, int width = 60)
    {
        auto button = std::make_unique<PlasticButtonClass>(*window);
        button->SetBounds(20, 20, width, 30);
        button->ButtonType = type;
        button->ButtonBehavior = behaviour;
        button->OnAction = [this] { ++actions; };
        button->Open();
        return button;
    }

    // Whether the face shows the pressed slices: a middle pixel of the pressed tile, not the up one.
    static bool looksPressed(PlasticButtonClass &button)
    {
        // Row 20 lies inside the 25-row face. Width / 2 lands in the stretched middle for every
        // place type at the widths used here: for example, 30 of 60 lies between columns 11 and 49
        // of a whole button.
        const QColor shown = pixel(button.Backdrop(), button.Width() / 2, 20);
        // Without this guard the check could not tell the two tiles apart at this pixel, and every
        // looksPressed result would read as pressed.
        EXPECT_NE(pixel(PBButtonMiddlePress(), 2, 20), pixel(PBButtonMiddle(), 2, 20));
        return shown == pixel(PBButtonMiddlePress(), 2, 20);
    }

    // Reset by tests that build several buttons, because make's lambda adds to this one counter
    // for all of them.
    int actions = 0;
};
}

TEST_F(PlasticButtonTest, OpensTwentyFivePixelsHighAfterTheHoldersOpenAndRendersItsIcon)
{
    PlasticButtonClass button(*window);
    button.SetBounds(10, 10, 33, 40);
    auto icon = Picture::NewPicture(5, 5);
    icon->Graphics()->ForeColor = RGB(255, 0, 0);
    icon->Graphics()->FillRect(0, 0, 5, 5);
    // OnOpen runs inside Open, so the icon is set before the first face is drawn and shows without
    // a redraw.
    button.OnOpen = [&] { button.Icon = icon; };
    button.Open();
    EXPECT_EQ(button.Height(), 25);
    ASSERT_TRUE(button.Backdrop());
    EXPECT_EQ(button.Backdrop()->Width(), 33);
    EXPECT_EQ(button.Backdrop()->Height(), 25);
    // (33 - 5) / 2 = 14 and (25 - 5) / 2 = 10: the icon's first pixel.
    EXPECT_EQ(pixel(button.Backdrop(), 14, 10), QColor(255, 0, 0));
    // Column 13 is one left of the computed start; red there would mean the icon is off-centre or
    // wider than 5.
    EXPECT_NE(pixel(button.Backdrop(), 13, 10), QColor(255, 0, 0));
    EXPECT_EQ(button.Mode(), PlasticButtonClass::kUp);
}

TEST_F(PlasticButtonTest, EachPlaceInABarDrawsItsCapsAndItsMiddle)
{
    const int width = 60;
    struct Row
    {
        const char *name;
        int type;
        int middleFrom, middleTo; // columns of the stretched middle
    };
    // The caps are 11 wide. A whole button of width 60 has its left cap in columns 0 to 10, its
    // middle in 11 to 48 and its right cap from 49 = 60 - 11. An end with no cap on a side lets
    // the middle run to that edge, so one of the cap loops below is empty.
    const Row rows[] = {
        {"whole", PlasticButtonClass::kWhole, 11, width - 11},
        {"left end", PlasticButtonClass::kLeftEnd, 11, width},
        {"right end", PlasticButtonClass::kRightEnd, 0, width - 11},
        {"middle", PlasticButtonClass::kMiddle, 0, width},
    };
    const auto middleMask = PBButtonMiddleMask();
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        for (const bool pressed : {false, true}) {
            SCOPED_TRACE(pressed ? "pressed" : "up");
            auto button = make(row.type, PlasticButtonClass::kPush, width);
            button->SetValue(pressed);
            const auto face = button->Backdrop();
            const auto middle = pressed ? PBButtonMiddlePress() : PBButtonMiddle();
            const auto left = pressed ? PBButtonLeftPress() : PBButtonLeft();
            const auto right = pressed ? PBButtonRightPress() : PBButtonRight();
            for (int y = 0; y < 25; ++y) {
                // The tile is the same in every column, so each stretched column is the tile's.
                for (int x = row.middleFrom; x < row.middleTo; ++x) {
                    // maskAt gives the face's mask as one grey level, so it is compared with the
                    // red channel of the mask tile's grey.
                    ASSERT_EQ(maskAt(face, x, y), qRed(middleMask->Image().pixel(0, y))) << x << "," << y;
                    // Colour is compared only where the mask is 0; elsewhere the face's colour is
                    // not checked.
                    if (maskAt(face, x, y) == 0) {
                        ASSERT_EQ(pixel(face, x, y), pixel(middle, 0, y)) << x << "," << y;
                    }
                }
                for (int x = 0; x < row.middleFrom; ++x) {
                    ASSERT_EQ(maskAt(face, x, y), qRed(PBButtonLeftMask()->Image().pixel(x, y))) << x << "," << y;
                    if (maskAt(face, x, y) == 0) {
                        ASSERT_EQ(pixel(face, x, y), pixel(left, x, y)) << x << "," << y;
                    }
                }
                for (int x = row.middleTo; x < width; ++x) {
                    // Maps a face column to a right-cap column: with width 60, face column 55 is
                    // cap column 55 - 49 = 6.
                    const int rx = x - (width - 11);
                    ASSERT_EQ(maskAt(face, x, y), qRed(PBButtonRightMask()->Image().pixel(rx, y))) << x << "," << y;
                    if (maskAt(face, x, y) == 0) {
                        ASSERT_EQ(pixel(face, x, y), pixel(right, rx, y)) << x << "," << y;
                    }
                }
            }
        }
    }
}

TEST_F(PlasticButtonTest, SeparatorsAreEtchedOnTheSidesThatHaveANeighbour)
{
    // An etched separator is a dark column at the outer edge next to a light one inside it:
    // columns 0 and 1 on the left, 39 and 38 on the right of a 40-wide face.
    const QColor dark(195, 195, 195), light(242, 242, 242);
    struct Row
    {
        const char *name;
        int type;
        bool left, right;
    };
    const Row rows[] = {
        {"whole", PlasticButtonClass::kWhole, false, false},
        {"left end", PlasticButtonClass::kLeftEnd, false, true},
        {"right end", PlasticButtonClass::kRightEnd, true, false},
        {"middle", PlasticButtonClass::kMiddle, true, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        auto button = make(row.type, PlasticButtonClass::kPush, 40);
        button->DrawSeparator = true;
        // Open has already drawn the face without separators, so it is redrawn after the flag is
        // set.
        button->DrawButton();
        const auto face = button->Backdrop();
        for (int y = 2; y <= 22; ++y) {
            EXPECT_EQ(pixel(face, 0, y) == dark && pixel(face, 1, y) == light, row.left) << y;
            EXPECT_EQ(pixel(face, 38, y) == light && pixel(face, 39, y) == dark, row.right) << y;
        }
        // The etch runs only from row 2 to row 22; rows 1 and 23 must not carry the light column.
        EXPECT_NE(pixel(face, 1, 1), light);
        EXPECT_NE(pixel(face, 1, 23), light);
    }
}

TEST_F(PlasticButtonTest, MouseFollowsTheStateTableOfEachBehaviour)
{
    enum Step { Press, DragOut, DragBack, ReleaseIn, ReleaseOut };
    struct Row
    {
        const char *name;
        int behaviour;
        bool downBefore;
        std::vector<Step> steps;
        std::vector<bool> pressedAfter; // the look after each step
        int actions;
    };
    // The row with behaviour 7 shows that a value outside these three falls back to push.
    const int P = PlasticButtonClass::kPush, T = PlasticButtonClass::kToggle, S = PlasticButtonClass::kStaysDown;
    // Press and ReleaseIn at (30, 12) and (40, 10) lie inside the 60 x 25 button; DragOut and
    // ReleaseOut at x 90 lie outside it. A toggle given up outside goes back to the value it had
    // before the press; a stays-down button keeps the pressed look while dragged out and loses it
    // only when released outside.
    const Row rows[] = {
        {"push click", P, false, {Press, ReleaseIn}, {true, false}, 1},
        {"push given up outside", P, false, {Press, DragOut, ReleaseOut}, {true, false, false}, 0},
        {"push out and back", P, false, {Press, DragOut, DragBack, ReleaseIn}, {true, false, true, false}, 1},
        {"toggle up click", T, false, {Press, ReleaseIn}, {true, true}, 1},
        {"toggle down click", T, true, {Press, ReleaseIn}, {true, false}, 1},
        {"toggle down given up outside", T, true, {Press, DragOut, ReleaseOut}, {true, false, true}, 0},
        {"toggle up given up outside", T, false, {Press, DragOut, ReleaseOut}, {true, false, false}, 0},
        {"stays down click", S, false, {Press, ReleaseIn}, {true, true}, 1},
        {"stays down clicked again", S, true, {Press, ReleaseIn}, {true, true}, 1},
        {"stays down given up outside", S, false, {Press, DragOut, ReleaseOut}, {true, true, false}, 0},
        {"stays down out and back", S, false, {Press, DragOut, DragBack, ReleaseIn}, {true, true, true, true}, 1},
        {"other behaviour acts as push", 7, false, {Press, ReleaseIn}, {true, false}, 1},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // SetValue by code raises no action, so resetting here before it is enough to count only
        // the steps' actions.
        actions = 0;
        auto button = make(PlasticButtonClass::kWhole, row.behaviour);
        button->SetValue(row.downBefore);
        QWidget *widget = button->Widget();
        for (size_t i = 0; i < row.steps.size(); ++i) {
            switch (row.steps[i]) {
            case Press:
                press(widget, 30, 12);
                break;
            case DragOut:
                move(widget, 90, 12);
                break;
            case DragBack:
                move(widget, 40, 10);
                break;
            case ReleaseIn:
                release(widget, 40, 10);
                break;
            case ReleaseOut:
                release(widget, 90, 12);
                break;
            }
            // Both the value and the drawn look are checked after each step, since the two could
            // disagree.
            EXPECT_EQ(button->Value(), row.pressedAfter[i]) << "step " << i;
            EXPECT_EQ(looksPressed(*button), row.pressedAfter[i]) << "step " << i;
        }
        EXPECT_EQ(actions, row.actions);
    }
}

TEST_F(PlasticButtonTest, InsideIncludesBothFarEdges)
{
    auto button = make(PlasticButtonClass::kWhole, PlasticButtonClass::kPush, 40);
    // With width 40 and height 25, (40, 25) still counts as inside while 41 and 26 do not: both
    // far edges are included.
    EXPECT_TRUE(button->isInside(0, 0));
    EXPECT_TRUE(button->isInside(40, 25));
    EXPECT_FALSE(button->isInside(-1, 0));
    EXPECT_FALSE(button->isInside(41, 0));
    EXPECT_FALSE(button->isInside(0, 26));
}

TEST_F(PlasticButtonTest, ValueSetByCodeRaisesNothingAndEnablingSwitchesTheLook)
{
    auto button = make(PlasticButtonClass::kWhole, PlasticButtonClass::kToggle);
    button->SetValue(true);
    EXPECT_TRUE(button->Value());
    EXPECT_TRUE(looksPressed(*button));
    // Enable on a button that is already enabled keeps the down value.
    button->Enable();
    EXPECT_TRUE(button->Value()) << "enabling an enabled button changes nothing";
    button->Disable();
    EXPECT_FALSE(button->Enabled());
    // Disabling drops the down value: Mode becomes kDisabled and Value answers false.
    EXPECT_FALSE(button->Value()) << "a disabled button answers False";
    EXPECT_EQ(button->Mode(), PlasticButtonClass::kDisabled);
    // A disabled canvas takes no mouse.
    click(button->Widget(), 30, 12);
    EXPECT_EQ(button->Mode(), PlasticButtonClass::kDisabled);
    button->Enable();
    // Re-enabling sets kUp; the down value from before the disable is not restored.
    EXPECT_EQ(button->Mode(), PlasticButtonClass::kUp);
    // SetValue stores an integer as the mode directly; a mode of 5 is not read as down by Value.
    button->SetValue(5);
    EXPECT_EQ(button->Mode(), 5);
    EXPECT_FALSE(button->Value());
    EXPECT_EQ(actions, 0);
}

TEST_F(PlasticButtonTest, ANewWidthKeepsTheLookAndRendersAtThatWidth)
{
    auto button = make(PlasticButtonClass::kLeftEnd, PlasticButtonClass::kStaysDown, 33);
    button->SetValue(true);
    button->SetWidth(50);
    // RefreshNow makes Rendered hold the face at the new width. Column 25 of 50 lies in a left
    // end's middle, which runs from 11 to the right edge.
    button->RefreshNow();
    EXPECT_EQ(button->Backdrop()->Width(), 50);
    EXPECT_TRUE(button->Value());
    EXPECT_TRUE(looksPressed(*button));
    EXPECT_EQ(actions, 0);
    // What the screen shows is the new face.
    EXPECT_EQ(pixel(button->Rendered(), 25, 20), pixel(PBButtonMiddlePress(), 0, 20));
}

TEST_F(PlasticButtonTest, CaptionIsCentredInItsColourAndLightenedWhenDisabled)
{
    struct Row
    {
        const char *name;
        Color text;
        QColor disabled;
    };
    // The disabled colour adds 127 to each component and stops at 255: 200 + 127 gives 255, 10 +
    // 127 gives 137, 130 + 127 gives 255; black gives 127 for each.
    const Row rows[] = {
        {"black", RGB(0, 0, 0), QColor(127, 127, 127)},
        {"bright components stop at 255", RGB(200, 10, 130), QColor(255, 137, 255)},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        auto button = make(PlasticButtonClass::kWhole, PlasticButtonClass::kPush, 80);
        button->TextColor = row.text;
        button->TextSize = 20;
        button->Bold = true;
        button->setCaption("W");
        // Finds every pixel of exactly that colour and returns its leftmost and rightmost columns;
        // maxX stays -1 when there is none.
        const auto hasColour = [&](const QColor &colour, int &minX, int &maxX) {
            const QImage &face = button->Backdrop()->Image();
            minX = face.width();
            maxX = -1;
            for (int y = 0; y < face.height(); ++y)
                for (int x = 0; x < face.width(); ++x)
                    if (QColor(face.pixel(x, y)) == colour) {
                        minX = std::min(minX, x);
                        maxX = std::max(maxX, x);
                    }
            return maxX >= 0;
        };
        int minX = 0, maxX = 0;
        ASSERT_TRUE(hasColour(row.text.ToQColor(), minX, maxX));
        // The centre of the text's columns must lie within 2 of 40, half the width of 80.
        EXPECT_NEAR((minX + maxX) / 2.0, 40, 2) << "centred";
        button->Disable();
        EXPECT_TRUE(hasColour(row.disabled, minX, maxX));
        // After disabling, no pixel keeps the text's own colour.
        EXPECT_FALSE(hasColour(row.text.ToQColor(), minX, maxX));
    }
}

TEST_F(PlasticButtonTest, ATooNarrowButtonDrawsNoMiddle)
{
    // Without the right cap nothing covers the place where a middle of no width would begin.
    useResourcesWithout({176});
    const QColor tile = pixel(PBButtonMiddle(), 0, 12);
    // The tile must differ from white, or the checks below could not see it.
    ASSERT_NE(tile, QColor(255, 255, 255));
    // 22 is two 11-wide caps, so these widths leave the middle 0 or fewer columns; each must still
    // get a backdrop of its own width.
    for (const int width : {22, 21, 16, 12}) {
        SCOPED_TRACE(width);
        auto button = make(PlasticButtonClass::kWhole, PlasticButtonClass::kPush, width);
        ASSERT_TRUE(button->Backdrop());
        EXPECT_EQ(button->Backdrop()->Width(), width);
        for (int x = PlasticButtonClass::kCapWidth; x < width; ++x)
            EXPECT_NE(pixel(button->Backdrop(), x, 12), tile) << "x " << x;
    }
}

TEST_F(PlasticButtonTest, AnEmptyCaptionDrawsNoText)
{
    // Both buttons get the same type and width; the red, 30-point settings must leave no trace
    // while the caption is empty.
    auto plain = make(PlasticButtonClass::kMiddle, PlasticButtonClass::kPush, 40);
    auto worded = make(PlasticButtonClass::kMiddle, PlasticButtonClass::kPush, 40);
    worded->TextColor = RGB(255, 0, 0);
    worded->TextSize = 30;
    worded->setCaption("");
    // Equal images mean the empty caption drew nothing.
    EXPECT_EQ(worded->Backdrop()->Image(), plain->Backdrop()->Image());
}

TEST_F(PlasticButtonTest, AMissingSliceIsLeftOut)
{
    // No up middle tile and no left cap mask (each test runs in a process of its own, so no
    // picture is cached yet).
    useResourcesWithout({171, 173});
    // The button still opens and draws even with these pictures left out.
    auto button = make(PlasticButtonClass::kWhole, PlasticButtonClass::kPush, 40);
    ASSERT_TRUE(button->Backdrop());
    EXPECT_EQ(pixel(button->Backdrop(), 20, 20), QColor(255, 255, 255)) << "the new picture's white shows";
    EXPECT_EQ(maskAt(button->Backdrop(), 0, 0), 0) << "the new mask's black stays";
    button->SetValue(true);
    // The pressed tile is still available, so the pressed look is drawn as usual.
    EXPECT_TRUE(looksPressed(*button));
}

TEST_F(PlasticButtonTest, SpacePressesTheFocusedButtonOnceAtItsRelease)
{
    // Focus and key events need the window shown and active.
    window->Show();
    window->Widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window->Widget()));
    const auto button = make(PlasticButtonClass::kWhole, PlasticButtonClass::kToggle);
    QWidget *widget = button->Widget();
    // The first click toggles the value down and acts once, leaving the button focused for the key
    // tests.
    click(widget, 30, 12);
    ASSERT_TRUE(button->HasFocus()) << "a click gives it the keys";
    ASSERT_EQ(actions, 1);
    ASSERT_TRUE(button->Value());

    // Held down, the key repeats; the button looks pressed and acts once, at the release.
    QTest::keyPress(widget, Qt::Key_Space);
    for (int i = 0; i < 3; ++i) {
        // Auto-repeat arrives as release and press pairs flagged as repeats; the button must
        // ignore them, neither acting nor releasing.
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ", true);
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ", true);
        QApplication::sendEvent(widget, &up);
        QApplication::sendEvent(widget, &down);
    }
    EXPECT_TRUE(looksPressed(*button));
    EXPECT_EQ(actions, 1);
    // Only the real release acts, which toggles the value back up.
    QTest::keyRelease(widget, Qt::Key_Space);
    EXPECT_EQ(actions, 2);
    EXPECT_FALSE(button->Value());

    // The focus leaves while the key is down: no action, and the look it had before.
    QTest::keyPress(widget, Qt::Key_Space);
    EXPECT_TRUE(looksPressed(*button));
    // A second focusable widget takes the focus away while Space is still held.
    QWidget other(window->ContentWidget());
    other.setFocusPolicy(Qt::StrongFocus);
    other.show();
    other.setFocus(Qt::TabFocusReason);
    // This release reaches a button that no longer has focus, so it must not act; the value stays
    // false and the pressed look goes.
    QTest::keyRelease(widget, Qt::Key_Space);
    EXPECT_EQ(actions, 2);
    EXPECT_FALSE(button->Value());
    EXPECT_FALSE(looksPressed(*button));

    // Other keys are not the button's.
    QTest::keyClick(widget, Qt::Key_Return);
    QTest::keyClick(widget, Qt::Key_Up);
    EXPECT_EQ(actions, 2);
}
