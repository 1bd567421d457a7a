/*
 * Tests what a splitter works out when it opens: its orientation from its shape, its limits and
 * limit offsets, its starting proportion and window size, its greys and dimple tables from the
 * window's frame, and the controls it attaches. The EditorLayout fixture builds a list, a drawing
 * surface and a splitter whose Open handler attaches both, so one setup can be followed through
 * open, a window resize and behave. Every control is added before open(), so all bounds are in
 * place when the Open events run.
 */
#include "SplitterFixture.h"

#include "Canvas.h"
#include "CheckBox.h"
#include "Graphics.h"
#include "Listbox.h"
#include "TabPanel.h"

namespace {
// The editor window's list, surface and splitter, with the splitter's layout values.
class EditorLayout : public SplitterFixture
{
protected:
    // The base SetUp runs first, installing the dialog service and making the window, which is
    // then resized to 750x341. The list spans 0 to 159, the splitter overlaps it at 143 to 159,
    // and the surface starts at 159 and follows all four window edges.
    void SetUp() override
    {
        SplitterFixture::SetUp();
        window->SetWidth(750);
        window->SetHeight(341);
        list = &add<Listbox>(0, 0, 159, 324);
        list->LockLeft = list->LockTop = list->LockBottom = true;
        surface = &add<Canvas>(159, -1, 277, 325);
        surface->LockLeft = surface->LockTop = surface->LockRight = surface->LockBottom = true;
        split = &add<RuzovAvoduzod>(143, 324, 16, 17);
        split->Name = QStringLiteral("SplitStyles");
        // The splitter's bottom edge, 324 + 17, meets the window's 341 height.
        split->LockTop = false;
        split->LockBottom = true;
        useEditorLimits(*split);
        split->StayProportional = true;
        // Attaching happens in OnOpen, list first, then surface. The list lies behind the splitter
        // and the surface ahead of it, which sets each attachment's move and resize flags.
        split->OnOpen = [this] {
            split->attach(list);
            split->attach(surface);
        };
    }

    Listbox *list = nullptr;
    Canvas *surface = nullptr;
    RuzovAvoduzod *split = nullptr;
};
}

TEST_F(EditorLayout, OpensVerticalWithItsLimitsAndTheTwoControlsAttached)
{
    open();
    // The proportion is (143 - 50) / (200 - 50) = 93 / 150 = 0.62. The window size taken at open
    // is the width, 750, because the splitter is vertical.
    EXPECT_TRUE(split->isVertical);
    EXPECT_EQ(split->MinLimit, 50);
    EXPECT_EQ(split->MaxLimit, 200);
    EXPECT_EQ(split->MinLimitOffset, 0);
    EXPECT_EQ(split->MaxLimitOffset, 0) << "-1 means exactly 0; the suggestions 86 and 30 are not taken";
    EXPECT_EQ(split->position(), 143);
    EXPECT_DOUBLE_EQ(split->proportion(), 0.62);
    EXPECT_DOUBLE_EQ(split->proportionAtOpen, 0.62);
    EXPECT_EQ(split->windowSizeAtOpen, 750);

    ASSERT_EQ(split->attachments.size(), 2u);
    const auto &left = split->attachments[0];
    // attachedControlSize records the list's 159 width at attach time. The list only resizes and
    // must stay 20 wide to show; the surface moves and resizes and needs only 2.
    EXPECT_EQ(left.attachedControl.get(), list);
    EXPECT_TRUE(left.attachedControlBehind);
    EXPECT_FALSE(left.attachedControlShouldMove);
    EXPECT_TRUE(left.attachedControlShouldResize);
    EXPECT_EQ(left.attachedControlMinSizeVisible, 20);
    EXPECT_EQ(left.attachedControlSize, 159);
    const auto &right = split->attachments[1];
    EXPECT_EQ(right.attachedControl.get(), surface);
    EXPECT_FALSE(right.attachedControlBehind);
    EXPECT_TRUE(right.attachedControlShouldMove);
    EXPECT_TRUE(right.attachedControlShouldResize);
    EXPECT_EQ(right.attachedControlMinSizeVisible, 2);
    EXPECT_EQ(split->minAttachedControl.get(), list);
    EXPECT_EQ(split->maxAttachedControl.get(), surface);
}

TEST_F(EditorLayout, AWindowResizeKeepsTheProportionAndMovesTheControlsAlong)
{
    // With MaxLimit 0, open derives it from the surface's far edge: 159 + 277 = 436. Widening the
    // window by 386 moves that edge to 822 through the surface's locks. The test calls behave by
    // hand; it takes the new limit and keeps 93/386 of a range now 772 long, placing the splitter
    // at 50 + 186 = 236. The list and the surface's left each shift by 236 - 143 = 93.
    split->MaxLimit = 0; // derived from the surface's far edge, which follows the window
    open();
    EXPECT_EQ(split->MaxLimit, 436);
    EXPECT_DOUBLE_EQ(split->proportion(), (143.0 - 50) / (436 - 50));
    window->SetWidth(750 + 386);
    EXPECT_EQ(surface->Left() + surface->Width(), 436 + 386) << "the locks before the window's events";
    split->behave();
    EXPECT_EQ(split->MaxLimit, 822);
    EXPECT_EQ(split->position(), 50 + 2 * 93) << "the same fraction of a range twice as long";
    EXPECT_EQ(list->Width(), 159 + 93);
    EXPECT_EQ(surface->Left(), 159 + 93);
    EXPECT_EQ(surface->Left() + surface->Width(), 822);
}

TEST_F(SplitterFixture, OrientationComesFromTheShapeAndMaySwap)
{
    // A square is horizontal unless SwapOrientation is set. With nothing attached and no limits
    // given, MinLimit stays 0 and MaxLimit is the window's extent minus the splitter's thickness,
    // for example 520 - 8 = 512 for the tall one.
    struct Case {
        const char *name;
        int width, height;
        bool swap, vertical;
    } cases[] = {
        {"taller than wide", 8, 100, false, true},
        {"square", 20, 20, false, false},
        {"square swapped", 20, 20, true, true},
        {"wide", 100, 8, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto &s = add<RuzovAvoduzod>(100, 100, c.width, c.height);
        s.SwapOrientation = c.swap;
        s.Open();
        EXPECT_EQ(s.isVertical, c.vertical);
        EXPECT_EQ(s.MaxLimit, c.vertical ? 520 - c.width : 400 - c.height) << "derived from the window";
        EXPECT_EQ(s.MinLimit, 0) << "nothing bounds it";
    }
}

TEST_F(SplitterFixture, DarkWindowsGiveDarkerGreysAndTheUnscaledDimpleTable)
{
    // Frame 9 makes the window dark, but a splitter placed on a tab panel counts as light even
    // there. backgroundDark selects each grey and its disabled pair. The light tables are the dark
    // values times 1.1, indexed column first, then row.
    struct Case {
        const char *name;
        int frame;
        bool onTabPanel, dark;
    } cases[] = {
        {"document window", 0, false, false},
        {"metal window", 9, false, true},
        {"metal window, on a tab panel", 9, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        window->Frame = c.frame;
        auto &panel = add<TabPanel>(0, 0, 500, 300);
        auto &s = add<RuzovAvoduzod>(100, 10, 16, 200);
        if (c.onTabPanel)
            s.SetParent(&panel);
        s.Open();
        EXPECT_EQ(s.backgroundDark, c.dark);
        EXPECT_EQ(s.colorLight, HSV(0, 0, c.dark ? 0.58 : 0.75));
        EXPECT_EQ(s.colorLightDisabled, HSV(0, 0, c.dark ? 0.63 : 0.87));
        EXPECT_EQ(s.colorMedium, HSV(0, 0, c.dark ? 0.50 : 0.62));
        EXPECT_EQ(s.colorMediumDisabled, HSV(0, 0, c.dark ? 0.55 : 0.82));
        EXPECT_EQ(s.colorDark, HSV(0, 0, c.dark ? 0.42 : 0.55));
        EXPECT_EQ(s.colorDarkDisabled, HSV(0, 0, c.dark ? 0.50 : 0.70));
        const double scale = c.dark ? 1.0 : 1.1;
        EXPECT_DOUBLE_EQ(s.dimplePixelValue[3][4], 1.00 * scale) << "column 3, row 4";
        EXPECT_DOUBLE_EQ(s.dimplePixelValue[2][1], 0.49 * scale);
        EXPECT_DOUBLE_EQ(s.dimplePixelValueDisabled[5][2], 0.65 * scale);
        EXPECT_LT(s.dimplePixelValue[1][1], 0) << "corners are never drawn";
        EXPECT_LT(s.dimplePixelValueDisabled[5][5], 0);
    }
}

TEST_F(SplitterFixture, DesignTimeWarningsAndEmbeddingCountOnlyFromTheOpenEventOn)
{
    // Both flags are set before opening, yet OnOpen already reads false: opening clears them
    // before the handler runs. Afterwards, setAttachedControlShouldMove on the check box raises no
    // MsgBox while warnings are off, and exactly one once they are switched on again.
    auto &box = add<CheckBox>(0, 0, 80, 20);
    auto &s = add<RuzovAvoduzod>(100, 0, 16, 200);
    s.showWarningsDialogs = true;
    s.doNotAttachEmbeddedControls = true;
    bool warningsInOpen = true;
    s.OnOpen = [&] { warningsInOpen = s.showWarningsDialogs; };
    open();
    EXPECT_FALSE(warningsInOpen);
    EXPECT_FALSE(s.doNotAttachEmbeddedControls);
    s.setAttachedControlShouldMove(&box, true);
    EXPECT_EQ(dialogs->CountOf("MsgBox"), 0);
    s.showWarningsDialogs = true;
    s.setAttachedControlShouldMove(&box, true);
    EXPECT_EQ(dialogs->CountOf("MsgBox"), 1);
}

TEST_F(SplitterFixture, NeighboursAreAttachedOnlyWhenTheOpenEventAttachesNone)
{
    // Splitter a has no Open handler, so it takes its neighbours: left (0 to 100) and right (108
    // to 208). b's handler attaches right itself, so b keeps only that one. a's MinLimit is the
    // left list's start, 0, minus a's own width, 8; its MaxLimit is right's far edge, 208.
    auto &left = add<Listbox>(0, 0, 100, 200);
    auto &right = add<Listbox>(108, 0, 100, 200);
    auto &a = add<RuzovAvoduzod>(100, 0, 8, 200);
    auto &b = add<RuzovAvoduzod>(100, 0, 8, 200);
    b.OnOpen = [&] { b.attach(&right); };
    open();
    ASSERT_EQ(a.attachments.size(), 2u) << "no Open handler: the neighbours";
    EXPECT_EQ(a.attachments[0].attachedControl.get(), &left);
    EXPECT_EQ(a.attachments[1].attachedControl.get(), &right);
    ASSERT_EQ(b.attachments.size(), 1u);
    EXPECT_EQ(a.MinLimit, 0 - 8) << "derived from the list that starts at 0";
    EXPECT_EQ(a.MaxLimit, 208);
}
