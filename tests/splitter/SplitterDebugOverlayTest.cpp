/*
 * Checks the debug overlay a RuzovAvoduzod draws on: a CanvasRuzovAvoduzodDebugger found in the
 * same window when debug mode turns on. The overlay is fitted to the window and holds a picture as
 * large as the screen, into which the splitter, its range box, zones, labels and attached controls
 * are painted. Screens are faked with SetScreensForTesting so that the picture's size is known,
 * and they are reset after every case. The pixel checks read the picture itself; one grab reads
 * what the widget shows. The cases also cover the search for an overlay, the warning when none is
 * present, and a picture too large to allocate.
 */
#include "SplitterFixture.h"

#include "CanvasRuzovAvoduzodDebugger.h"
#include "Graphics.h"
#include "Listbox.h"
#include "Picture.h"
#include "Screens.h"

namespace {
// The editor window's splitter over a window that holds an overlay, made last so that
// it lies over every control.
class Overlay : public SplitterFixture
{
protected:
    // The list runs to 159 and the splitter sits at 143, 16 wide, so the list ends at the
    // splitter's far edge. The editor limits give a range from 50 to 200, as the drawn range box
    // shows.
    void SetUp() override
    {
        SplitterFixture::SetUp();
        window->SetWidth(750);
        window->SetHeight(341);
        list = &add<Listbox>(0, 0, 159, 324);
        split = &add<RuzovAvoduzod>(143, 324, 16, 17);
        split->Name = QStringLiteral("SplitStyles");
        useEditorLimits(*split);
        // Attaching in OnOpen gives the overlay an attached control to outline.
        split->OnOpen = [this] { split->attach(list); };
        // Made last, so it has the highest index and lies over the list and the splitter.
        overlay = &add<CanvasRuzovAvoduzodDebugger>(5, 5, 10, 10);
        // One 1280 by 800 screen, from which the picture takes its size.
        SetScreensForTesting({{0, 0, 1280, 800, 0, 0, 1280, 760}});
    }

    void TearDown() override
    {
        SplitterFixture::TearDown();
        // Reset after the fixture's own teardown so that later cases see the real screens.
        SetScreensForTesting({});
    }

    // Reads the overlay's picture rather than the screen, so the drawing can be checked without
    // showing the window.
    QColor pixel(int x, int y) const { return overlay->p->Image().pixelColor(x, y); }

    Listbox *list = nullptr;
    RuzovAvoduzod *split = nullptr;
    CanvasRuzovAvoduzodDebugger *overlay = nullptr;
};

const QColor kGreen(0, 150, 0), kBlue(0, 0, 150), kRed(200, 0, 0);
}

TEST_F(Overlay, FitsItselfToTheWindowAndFollowsItsSize)
{
    split->Debug = true;
    open();
    EXPECT_EQ(split->debugCanvas.get(), overlay) << "debug mode from the layout";
    EXPECT_EQ(overlay->Left(), 0);
    EXPECT_EQ(overlay->Top(), 0);
    EXPECT_EQ(overlay->Width(), 750);
    EXPECT_EQ(overlay->Height(), 341);
    EXPECT_EQ(overlay->boxHeight, 11);
    // behave makes the picture on its first use and clears and redraws it after that.
    split->behave();
    ASSERT_NE(overlay->p, nullptr);
    const Picture *made = overlay->p.get();
    EXPECT_EQ(QSize(made->Width(), made->Height()), QSize(1280, 800)) << "as large as the screen";
    // The overlay follows the window's size, but the picture, already as large as the screen, is
    // kept.
    window->SetWidth(900);
    EXPECT_EQ(overlay->Width(), 900);
    split->behave();
    EXPECT_EQ(overlay->p.get(), made) << "made once, for every size of the window";
    EXPECT_EQ(overlay->maxXdrawn, 200) << "cleared and drawn again";
}

TEST_F(SplitterFixture, AnOverlayThatOpensAfterItsSplitterStillGetsItsPicture)
{
    SetScreensForTesting({{0, 0, 1280, 800, 0, 0, 1280, 760}});
    auto &split = add<RuzovAvoduzod>(143, 0, 16, 300);
    split.Debug = true;
    // Laid out with no size after the splitter: still 0 by 0 when the splitter's debug mode
    // first clears it.
    auto &late = add<CanvasRuzovAvoduzodDebugger>(0, 0, 0, 0);
    open();
    EXPECT_EQ(split.debugCanvas.get(), &late);
    EXPECT_EQ(dialogs->CountOf("MsgBox"), 0) << "there is memory for it";
    ASSERT_NE(late.p, nullptr);
    EXPECT_EQ(late.p->Width(), 1280);
    EXPECT_EQ(late.Width(), 520) << "fitted to the window once open";
    SetScreensForTesting({});
}

TEST_F(Overlay, DrawsTheSplittersRangeZonesAndLabels)
{
    open();
    split->setDebug(true);
    EXPECT_TRUE(overlay->debug);
    EXPECT_EQ(split->debugCanvas.get(), overlay);
    // The drawn area: the splitter's box and its range box (50, 324, 150, 17).
    EXPECT_EQ(overlay->minXdrawn, 50);
    EXPECT_EQ(overlay->minYdrawn, 324);
    EXPECT_EQ(overlay->maxXdrawn, 200);
    EXPECT_EQ(overlay->maxYdrawn, 341);
    EXPECT_EQ(pixel(143, 330), kGreen) << "the splitter";
    EXPECT_EQ(pixel(50, 330), kGreen) << "the range box's left edge";
    EXPECT_EQ(pixel(50, 322), kBlue) << "the min zone's label, boxed from x = 50, 11 above the middle";
    EXPECT_EQ(pixel(200, 330), kBlue) << "the max zone's line at x = 200";
    EXPECT_EQ(pixel(100, 337), QColor(255, 255, 255)) << "blank: left out when shown";
    // The stroke from (70, 324) to (178, 339) rises 15 over 108, so at x = 120 it lies near 324 +
    // 15 × 50 / 108 ≈ 331. A band of rows is searched instead of a single pixel.
    bool stroke = false;
    for (int y = 328; y <= 334; ++y)
        stroke = stroke || pixel(120, y) == kGreen;
    EXPECT_TRUE(stroke) << "the range stroke from (70, 324) to (178, 339) crosses x = 120 near y = 331";

    // Only the drawn area shows: the min zone's label above it does not.
    overlay->lastWidth = overlay->Width();
    overlay->lastHeight = overlay->Height();
    const QImage shown = overlay->Widget()->grab().toImage();
    EXPECT_EQ(shown.pixelColor(70, 324), kGreen);
    EXPECT_NE(shown.pixelColor(50, 322), kBlue);
}

TEST_F(Overlay, AttachedControlsAreOutlinedInRedAndCrossedOutWhenHidden)
{
    open();
    split->setDebug(true);
    // Counts the red pixels in row y from from to to, both ends included.
    const auto redInRow = [&](int y, int from, int to) {
        int count = 0;
        for (int x = from; x <= to; ++x)
            count += pixel(x, y) == kRed;
        return count;
    };
    drag(*split, 60); // the controls are marked during a drag; the list is 76 wide
    EXPECT_EQ(list->Width(), 76);
    EXPECT_EQ(pixel(0, 100), kRed);
    EXPECT_EQ(pixel(75, 100), kRed) << "its right edge";
    // Row 161 is halfway down the list's 324 rows. No red inside its edges means it is not crossed
    // out while shown.
    EXPECT_EQ(redInRow(161, 2, 73), 0);
    split->setMinLimit(0);
    drag(*split, 0); // 16 wide: hidden, crossed out
    EXPECT_FALSE(list->Visible());
    EXPECT_GT(redInRow(161, 2, 13), 0) << "a diagonal to 2 inside the right and bottom edges";
    EXPECT_EQ(pixel(14, 0), kRed) << "the other diagonal ends at (14, 0)";
}

TEST_F(Overlay, MouseEventsGoThroughToTheControlsUnderIt)
{
    // Lies under the overlay once the overlay is fitted to the whole window; its handler declines
    // the press by returning false.
    auto &under = add<Canvas>(300, 100, 50, 50);
    int presses = 0;
    under.OnMouseDown = [&](int, int) {
        ++presses;
        return false;
    };
    open();
    // Raised above everything, so the click lands where the overlay lies first.
    overlay->Widget()->raise();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window->Widget()));
    split->setDebug(true);
    // Maps a point inside the canvas to window coordinates for the click.
    const QPoint at = under.Widget()->mapTo(window->Widget(), QPoint(10, 10));
    QTest::mouseClick(window->Widget()->windowHandle(), Qt::LeftButton, {}, at);
    EXPECT_EQ(presses, 1);
}

TEST_F(Overlay, DebugModeFindsTheFirstOverlayOrWarns)
{
    // A second overlay with a higher index; only the first one found is used.
    auto &second = add<CanvasRuzovAvoduzodDebugger>(0, 0, 10, 10);
    open();
    split->setDebug(false);
    EXPECT_EQ(dialogs->CountOf("MsgBox"), 0) << "off already: nothing";
    split->setDebug(true);
    EXPECT_EQ(split->debugCanvas.get(), overlay) << "the lower index";
    EXPECT_FALSE(second.debug);
    split->setDebug(false);
    EXPECT_FALSE(overlay->debug);
    EXPECT_EQ(split->debugCanvas.get(), nullptr);

    // A window with a splitter but no overlay at all, to reach the warning.
    auto lonely = std::make_shared<Window>();
    RuzovAvoduzod alone(*lonely);
    alone.Name = QStringLiteral("Lonely");
    alone.SetBounds(10, 10, 8, 100);
    lonely->OpenWindow();
    alone.setDebug(true);
    EXPECT_EQ(alone.debugCanvas.get(), nullptr);
    ASSERT_EQ(dialogs->CountOf("MsgBox"), 1);
    EXPECT_EQ(dialogs->Calls.back().text,
              "RuzovAvoduzod 'Lonely' needs a CanvasRuzovAvoduzodDebugger to be present in the window for debug mode to "
              "work.");
    lonely->Close();
}

TEST_F(Overlay, APictureThatCannotBeMadeWarnsOnce)
{
    open();
    // A screen too large for any picture.
    SetScreensForTesting({{0, 0, 1 << 20, 1 << 20, 0, 0, 1 << 20, 1 << 20}});
    split->setDebug(true);
    // Two clearings with no memory for the picture raise one dialog between them.
    overlay->clearP();
    overlay->clearP();
    EXPECT_EQ(overlay->p, nullptr);
    ASSERT_EQ(dialogs->CountOf("MsgBox"), 1);
    EXPECT_EQ(dialogs->Calls.back().text,
              "CanvasRuzovAvoduzodDebugger can not be initialized.   Not enough available memory.");
    split->setPosition(100); // nothing to draw on: nothing happens
    SetScreensForTesting({{0, 0, 800, 600, 0, 0, 800, 600}});
    // A screen that fits: the next clearing makes the picture, with no further warning.
    overlay->clearP();
    ASSERT_NE(overlay->p, nullptr) << "each clearing tries again";
    EXPECT_EQ(overlay->p->Width(), 800);
    EXPECT_EQ(dialogs->CountOf("MsgBox"), 1);
}
