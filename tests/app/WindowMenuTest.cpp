/*
 * Tests of the Window menu the application keeps: five fixed items (Minimize, Zoom, separator,
 * Bring To Front, separator) followed by one entry per open window, rebuilt only by UpdateMenus.
 * In that menu the front window's entry is checked, and choosing an entry brings its window
 * forward. The fixture owns a DocumentTestApp for each test and clears any test screens on
 * teardown. Further tests run WindowMenuManager::FindBestScreen against fake screen layouts, and
 * check the Zoom and Minimize actions of a TestDocument.
 */
#include "DocumentTestApp.h"

#include "MenuAccessors.h"
#include "MenuItem.h"
#include "Screens.h"
#include "WindowMenuManager.h"

#include <QRect>
#include <QWidget>

#include <gtest/gtest.h>

namespace {
struct WindowMenuTest : ::testing::Test
{
    DocumentTestApp app;
    // Clears the layout given by SetScreensForTesting, so a test that sets screens leaves none
    // behind for the next test.
    ~WindowMenuTest() override { SetScreensForTesting({}); }

    // Reads every item's text in menu order, separators included as "-", so a test can compare the
    // whole menu with one list.
    QStringList menuTexts()
    {
        QStringList texts;
        auto menu = WindowMenu();
        for (int i = 0; i < menu->Count(); ++i)
            texts << menu->Item(i)->Text();
        return texts;
    }
};

// The frame is applied after the window is opened, so the window ends with exactly the left, top,
// width and height given here.
std::shared_ptr<TestDocument> openAt(int left, int top, int width, int height)
{
    auto window = NewWindow<TestDocument>();
    window->SetLeft(left);
    window->SetTop(top);
    window->SetWidth(width);
    window->SetHeight(height);
    return window;
}
}

TEST_F(WindowMenuTest, EntriesFollowTheirWindowsTitlesAndLeaveWhenTheyClose)
{
    auto a = NewWindow<TestDocument>();
    auto b = NewWindow<TestDocument>();
    auto c = NewWindow<TestDocument>();
    // The window entries come after the fixed items, in the order the windows were opened.
    const QStringList fixed = {"Minimize", "Zoom", "-", "Bring To Front", "-"};
    EXPECT_EQ(menuTexts(), fixed + (QStringList{a->Title(), b->Title(), c->Title()}));

    // Closing b and renaming a do not change the menu by themselves: it still holds 5 fixed items
    // plus 3 entries, 8 in all, until UpdateMenus rebuilds it.
    b->Close();
    a->SetTitle(QStringLiteral("Renamed"));
    EXPECT_EQ(menuTexts().size(), 8) << "until the next menu update";
    app.UpdateMenus();
    // The bar's own separator below Zoom has left as well.
    EXPECT_EQ(menuTexts(), (QStringList{"Minimize", "Zoom", "Bring To Front", "-", "Renamed", c->Title()}));
    EXPECT_TRUE(WindowMinimize()->Enabled());
    EXPECT_TRUE(WindowZoom()->Enabled()) << "the bound handler enables Zoom after the window disabled it";

    // With b closed, c, the last window opened, is the one in front.
    EXPECT_EQ(app.WindowAt(0), c);
    // Item 4 is the first window entry (0 Minimize, 1 Zoom, 2 Bring To Front, 3 separator, 4
    // "Renamed"), so choosing it brings a in front of c.
    app.ChooseMenuItem(WindowMenu()->Item(4));
    EXPECT_EQ(app.WindowAt(0), a);
}

TEST_F(WindowMenuTest, TheFrontWindowsEntryIsMarked)
{
    // Three windows of one title: only the mark tells which entry is the window in front.
    std::vector<std::shared_ptr<TestDocument>> windows;
    // Each window gets the same untitled name before it opens, so all three entries share one
    // title.
    for (int i = 0; i < 3; ++i) {
        windows.push_back(std::make_shared<TestDocument>());
        windows.back()->untitledName = QStringLiteral("Untitled Button");
        windows.back()->OpenWindow();
    }
    // Rebuilds the menu and reads the checked state of its last three items, the window entries in
    // opening order, checking each entry's title on the way.
    const auto marked = [this] {
        app.UpdateMenus();
        std::vector<bool> marks;
        auto menu = WindowMenu();
        for (int i = menu->Count() - 3; i < menu->Count(); ++i) {
            EXPECT_EQ(menu->Item(i)->Text(), "Untitled Button");
            marks.push_back(menu->Item(i)->Checked());
        }
        return marks;
    };
    // The window opened last is in front, so only the third entry is marked.
    EXPECT_EQ(marked(), (std::vector<bool>{false, false, true}));
    windows[0]->Show();
    // Showing the first window brings it to the front and moves the mark to its entry.
    EXPECT_EQ(marked(), (std::vector<bool>{true, false, false}));
    // Count() - 2 is the second window's entry; choosing it moves the mark there.
    app.ChooseMenuItem(WindowMenu()->Item(WindowMenu()->Count() - 2));
    EXPECT_EQ(marked(), (std::vector<bool>{false, true, false}));
}

TEST_F(WindowMenuTest, TheBestScreenIsWhereTheWindowChieflyLies)
{
    // Two 1000x800 screens side by side, each given as a frame followed by an area; the first
    // screen's area starts 22 pixels lower.
    SetScreensForTesting({{0, 0, 1000, 800, 0, 22, 1000, 778}, {1000, 0, 1000, 800, 1000, 0, 1000, 800}});
    const struct
    {
        int left, top, width;
        int screen;
    } cases[] = {
        {700, 100, 800, 1},   // 300 on screen 0, 500 on screen 1
        {600, 100, 800, 1},   // 400 on each: the higher index
        {900, 100, 200, 1},   // 100 and 100: the higher index
        {100, 100, 400, 0},
        {1200, -50, 300, 0},  // top above every screen
        {1200, 900, 300, 0},  // top below every screen
        {-500, 100, 300, 0},  // overlaps no screen
    };
    // Each case opens a 200-high window, asks for its best screen and closes it, so each case has
    // only its own window open.
    for (const auto &c : cases) {
        auto window = openAt(c.left, c.top, c.width, 200);
        EXPECT_EQ(WindowMenuManager::FindBestScreen(*window), c.screen) << c.left << "," << c.top << " " << c.width;
        window->Close();
    }
    // With a single screen, a window lying far off it still gets screen 0.
    SetScreensForTesting({{0, 0, 1000, 800, 0, 0, 1000, 800}});
    auto anywhere = openAt(5000, 5000, 10, 10);
    EXPECT_EQ(WindowMenuManager::FindBestScreen(*anywhere), 0);
}

TEST_F(WindowMenuTest, ZoomFillsTheAvailableAreaAndTheNextZoomRestoresTheSavedFrame)
{
    // One 1280x800 screen whose available area is 1280x778, starting at y 22.
    SetScreensForTesting({{0, 0, 1280, 800, 0, 22, 1280, 778}});
    auto window = openAt(50, 60, 400, 300);
    // Zooming saves the current frame (50, 60, 400, 300) before filling the area.
    window->WindowZoom_Action();
    EXPECT_TRUE(window->IsZoomed);
    // The whole window, its menu bar included, fills the available area and no more.
    ASSERT_GT(window->Widget()->height(), window->Height()) << "the window has a menu bar";
    // The widget's frame geometry includes the menu bar, so it is taller than Height(), and it
    // must equal the available area exactly.
    EXPECT_EQ(window->Widget()->frameGeometry(), QRect(0, 22, 1280, 778));
    // Moved by hand while zoomed: the next Zoom still returns to the saved frame.
    window->SetLeft(10);
    window->SetTop(70);
    window->WindowZoom_Action();
    EXPECT_FALSE(window->IsZoomed);
    EXPECT_EQ((std::vector<int>{window->Left(), window->Top(), window->Width(), window->Height()}),
              (std::vector<int>{50, 60, 400, 300}));
}

TEST_F(WindowMenuTest, ChoosingAMinimisedWindowRestoresAndRaisesIt)
{
    auto a = NewWindow<TestDocument>();
    auto b = NewWindow<TestDocument>();
    // Minimizing a takes it out of the front position and leaves b at index 0.
    a->Minimize();
    ASSERT_TRUE(a->Minimized());
    EXPECT_EQ(app.WindowAt(0), b);
    app.UpdateMenus();
    // The entry is looked up by title rather than by position.
    const int entry = int(menuTexts().indexOf(a->Title()));
    ASSERT_GE(entry, 0);
    // Choosing a minimized window's entry un-minimizes it, shows it and puts it in front.
    app.ChooseMenuItem(WindowMenu()->Item(entry));
    EXPECT_FALSE(a->Minimized());
    EXPECT_TRUE(a->Visible());
    EXPECT_EQ(app.WindowAt(0), a);
}

TEST_F(WindowMenuTest, MinimizeCollapsesOnlyAWindowThatAllowsIt)
{
    auto window = NewWindow<TestDocument>();
    // With MinimizeIcon false the action leaves the window as it is; once it is set to true, the
    // same action minimizes it.
    window->MinimizeIcon = false;
    window->WindowMinimize_Action();
    EXPECT_FALSE(window->Minimized());
    window->MinimizeIcon = true;
    window->WindowMinimize_Action();
    EXPECT_TRUE(window->Minimized());
}
