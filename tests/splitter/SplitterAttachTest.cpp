/*
 * Checks how a RuzovAvoduzod splitter records the controls attached to it: which side each lies
 * on, whether a drag moves or resizes it, how small it may get, and how attaching deepens the min
 * and max zones. Each case adds controls through the SplitterFixture helpers and opens the window.
 * It then calls attach and unAttach directly and reads the attachments records and the limit
 * offsets. Containers bring their children along, and repeated or meaningless attaches are
 * dropped, with an optional warning dialog. Opening the window attaches controls lying within 4
 * pixels of the splitter.
 */
#include "SplitterFixture.h"

#include "Canvas.h"
#include "CheckBox.h"
#include "EditField.h"
#include "GroupBox.h"
#include "Line.h"
#include "Listbox.h"
#include "PopupMenu.h"
#include "PushButton.h"
#include "RadioButton.h"
#include "StaticText.h"
#include "TabPanel.h"
#include "Timer.h"

namespace {
// A vertical splitter at 200 on the window, opened with nothing attached.
class Attaching : public SplitterFixture
{
protected:
    // Adds the splitter 16 thick across the 300-pixel window at 200, vertical or horizontal.
    // Opening the window attaches its neighbours, so the records and both offsets are cleared
    // afterwards and every case starts from nothing.
    RuzovAvoduzod &openSplitter(bool vertical = true)
    {
        auto &s = vertical ? add<RuzovAvoduzod>(200, 0, 16, 300) : add<RuzovAvoduzod>(0, 200, 300, 16);
        s.Name = QStringLiteral("Split");
        s.OnOpen = [&s] { s.attach(nullptr); }; // the Open event attaches nothing that counts
        open();
        // Whatever the neighbours brought: a clean start.
        s.unAttachAllControls();
        // Zero offsets let each case see exactly what its own attaches add, since attaching only
        // deepens a zone.
        s.MinLimitOffset = s.MaxLimitOffset = 0;
        return s;
    }
};
}

TEST_F(Attaching, SidesMovesAndSizesComeFromThePlaceAndTheKind)
{
    auto &list = add<Listbox>(0, 0, 150, 100);
    auto &box = add<CheckBox>(40, 120, 80, 20);
    auto &button = add<PushButton>(260, 0, 80, 20);
    auto &field = add<EditField>(216, 50, 100, 20);
    auto &same = add<StaticText>(200, 80, 50, 20);
    auto &s = openSplitter();
    // Attached in layout order; the records keep that order, which the row table below relies on.
    for (Control *c : std::initializer_list<Control *>{&list, &box, &button, &field, &same})
        s.attach(c);
    // The expected record for each control: on the min side (behind), moved, resized, and the
    // smallest size it keeps visible. The list and check box lie left of 200. The button, field
    // and static text start at or right of 200; the static text, exactly at 200, counts as the max
    // side.
    struct Row {
        Control *control;
        bool behind, move, resize;
        int minSize;
    } rows[] = {
        {&list, true, false, true, 20},   {&box, true, false, false, 18},   {&button, false, true, false, 2},
        {&field, false, true, true, 20}, {&same, false, true, false, 2},
    };
    ASSERT_EQ(s.attachments.size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(i);
        const auto &record = s.attachments[i];
        EXPECT_EQ(record.attachedControl.get(), rows[i].control) << "in the order attached";
        EXPECT_EQ(record.attachedControlBehind, rows[i].behind);
        EXPECT_EQ(record.attachedControlShouldMove, rows[i].move);
        EXPECT_EQ(record.attachedControlShouldResize, rows[i].resize);
        EXPECT_EQ(record.attachedControlMinSizeVisible, rows[i].minSize);
        // For a vertical splitter the recorded size is the control's width.
        EXPECT_EQ(record.attachedControlSize, rows[i].control->Width());
        EXPECT_TRUE(record.attachedControlNormallyVisible);
    }
    EXPECT_EQ(s.minAttachedControl.get(), &list) << "the one reaching furthest towards the min end";
    EXPECT_EQ(s.maxAttachedControl.get(), &button) << "the far edge furthest out (340 against 316)";
    EXPECT_EQ(s.MinLimitOffset, 86) << "the largest suggestion of the min side (list 86, check box 60)";
    EXPECT_EQ(s.MaxLimitOffset, 60) << "an edit field without a scroll bar";
}

TEST_F(Attaching, AHorizontalSplitterAsksOtherSizesOfTheSameKinds)
{
    auto &box = add<CheckBox>(0, 0, 80, 20);
    auto &radio = add<RadioButton>(0, 30, 80, 20);
    auto &field = add<EditField>(0, 60, 80, 20);
    auto &popup = add<PopupMenu>(0, 100, 80, 20);
    auto &list = add<Listbox>(0, 130, 80, 60);
    auto &group = add<GroupBox>(0, 240, 80, 60);
    auto &s = openSplitter(false);
    // Keeps the group box from bringing controls along, so each attach adds exactly one record and
    // back() is the control just attached.
    s.doNotAttachEmbeddedControls = true;
    // Heights asked of a horizontal splitter: 2 for the single-line kinds, 20 for the list and 28
    // for the group box. In the vertical case the check box asked 18.
    const int expected[] = {2, 2, 2, 2, 20, 28};
    Control *controls[] = {&box, &radio, &field, &popup, &list, &group};
    for (size_t i = 0; i < std::size(controls); ++i) {
        SCOPED_TRACE(i);
        s.attach(controls[i]);
        EXPECT_EQ(s.attachments.back().attachedControlMinSizeVisible, expected[i]);
    }
    EXPECT_FALSE(s.attachments[2].attachedControlShouldResize) << "a single-line field does not grow in height";
    // Every control but the group box lies above 200. So the min side's deepest ask comes from the
    // list and the max side's from the group.
    EXPECT_EQ(s.MinLimitOffset, 30) << "list without a horizontal scroll bar: 30";
    EXPECT_EQ(s.MaxLimitOffset, 100) << "group box";
}

TEST_F(Attaching, ZonesDeepenWithEachControlUnlessSetInTheLayout)
{
    auto &tabs = add<TabPanel>(0, 0, 180, 200);
    auto &box = add<CheckBox>(10, 210, 80, 20);
    auto &s = openSplitter();
    s.doNotAttachEmbeddedControls = true;
    s.attach(&tabs);
    // A tab panel asks 140 of the min zone. A zone only grows, so the check box's 60 leaves it as
    // it is.
    EXPECT_EQ(s.MinLimitOffset, 140);
    s.attach(&box);
    EXPECT_EQ(s.MinLimitOffset, 140) << "the check box asks only 60";

    auto &set = add<RuzovAvoduzod>(400, 0, 16, 300);
    // Set before Open, the zone counts as fixed by the layout: attaching does not deepen it, and
    // it ends as 0.
    set.MinLimitOffset = -1;
    set.Open();
    set.unAttachAllControls();
    set.attach(&tabs);
    EXPECT_EQ(set.MinLimitOffset, 0) << "-1 in the layout counts as set";
}

TEST_F(Attaching, AContainerBringsItsControlsAlong)
{
    auto &group = add<GroupBox>(10, 10, 150, 200);
    auto &flush = add<Listbox>(20, 20, 137, 20); // far edge 157: 3 from the group's
    auto &inside = add<EditField>(20, 50, 100, 20);
    auto &nested = add<GroupBox>(20, 80, 100, 100);
    auto &deep = add<StaticText>(30, 90, 50, 20);
    auto &other = add<CheckBox>(300, 20, 50, 20);
    // A Timer belongs to the window but has no place beside the splitter; unAttach passes over it.
    auto timer = std::make_unique<Timer>(*window);
    for (Control *c : std::initializer_list<Control *>{&flush, &inside, &nested})
        c->SetParent(&group);
    deep.SetParent(&nested);
    auto &s = openSplitter();
    s.attach(&group);
    // The group, then its three direct children in order, then the nested group's child: 5
    // records.
    ASSERT_EQ(s.attachments.size(), 5u);
    EXPECT_EQ(s.attachments[1].attachedControl.get(), &flush);
    EXPECT_TRUE(s.attachments[1].attachedControlShouldResize) << "within 4 pixels of the group's far edge";
    EXPECT_FALSE(s.attachments[2].attachedControlShouldResize);
    EXPECT_EQ(s.attachments[3].attachedControl.get(), &nested);
    EXPECT_EQ(s.attachments[4].attachedControl.get(), &deep) << "a container among them brings its own";

    // Removing the container removes every record that came with it, without a warning dialog.
    s.unAttach(&group, false);
    EXPECT_TRUE(s.attachments.empty()) << "every record of the group, at any depth; the timer passed over";
    EXPECT_EQ(dialogs->CountOf("MsgBox"), 0);

    // From here the group comes alone, so flush is attached by hand to see that unAttach still
    // takes it with its container.
    s.doNotAttachEmbeddedControls = true;
    s.attach(&other);
    s.attach(&group);
    ASSERT_EQ(s.attachments.size(), 2u) << "the group alone";
    s.attach(&flush);
    s.unAttach(&group, true);
    // The group and flush, its child, are gone, leaving only other.
    ASSERT_EQ(s.attachments.size(), 1u);
    EXPECT_EQ(s.attachments[0].attachedControl.get(), &other) << "the others keep their order";
}

TEST_F(Attaching, EmbeddedMaxSideControlsGoAlongWithTheirContainer)
{
    // The group at 240 lies on the max side, and the splitter moves it. The child rides along
    // inside it and is neither moved nor sized by its own record.
    auto &group = add<GroupBox>(240, 10, 150, 200);
    auto &child = add<CheckBox>(250, 20, 100, 20);
    child.SetParent(&group);
    auto &s = openSplitter();
    s.attach(&group);
    ASSERT_EQ(s.attachments.size(), 2u);
    EXPECT_TRUE(s.attachments[0].attachedControlShouldMove);
    EXPECT_FALSE(s.attachments[1].attachedControlShouldMove);
    EXPECT_FALSE(s.attachments[1].attachedControlShouldResize);

    // Neither moved nor sized by the splitter, the child keeps its place in the group.
    s.setMaxLimit(400);
    // A drag of +10 moves the group from 240 to 250, and the child from 250 to 260.
    drag(s, 210);
    EXPECT_EQ(group.Left(), 250);
    EXPECT_EQ(child.Left(), 260);
    EXPECT_TRUE(child.Visible());
}

TEST_F(Attaching, NoneTheSplitterItselfLinesAndSecondAttachesAreIgnored)
{
    auto &line = add<Line>(0, 0, 100, 2);
    auto &list = add<Listbox>(0, 10, 100, 100);
    auto &s = openSplitter();
    // Null, the splitter itself and a Line leave no record. The list's second attach is dropped
    // too, silently while showWarningsDialogs is off.
    s.attach(nullptr);
    s.attach(&s);
    s.attach(&line);
    s.attach(&list);
    s.attach(&list);
    EXPECT_EQ(s.attachments.size(), 1u);
    EXPECT_EQ(dialogs->CountOf("MsgBox"), 0);
    s.showWarningsDialogs = true;
    s.attach(&list);
    ASSERT_EQ(dialogs->CountOf("MsgBox"), 1);
    // The warning names the control and the splitter by their Name.
    list.Name = QStringLiteral("LSTStyles");
    s.attach(&list);
    EXPECT_EQ(dialogs->Calls.back().text,
              "The control 'LSTStyles' is already attached to ruzovAvoduzod 'Split'.   This attach request will be "
              "ignored.");
}

TEST_F(Attaching, NearbyControlsTouchTheSplitterWithFourPixelsOfSlack)
{
    // The splitter sits on page 1 of a tab panel, spanning x 200 to 216 and y 50 to 250. On open,
    // the listboxes on the same page whose edge lies within 4 pixels of the splitter's box are
    // attached, in the order added. The one 5 away, the one on page 0, the one outside the panel
    // and the one 6 below are not.
    auto &panel = add<TabPanel>(0, 0, 500, 400);
    auto &s = add<RuzovAvoduzod>(200, 50, 16, 200);
    s.SetParent(&panel);
    s.TabPanelIndex = 1;
    const auto onPage = [&](Control &c, int page) -> Control & {
        c.SetParent(&panel);
        c.TabPanelIndex = page;
        return c;
    };
    Control &four = onPage(add<Listbox>(96, 60, 100, 100), 1); // ends 4 before the left edge
    onPage(add<Listbox>(95, 160, 100, 100), 1);                 // ends 5 before it
    onPage(add<Listbox>(100, 60, 100, 100), 0);                 // touches, on page 0
    add<Listbox>(100, 60, 100, 100);                            // touches, not on the panel
    Control &right = onPage(add<Listbox>(220, 0, 100, 300), 1); // starts 4 after the right edge; s lies within
    Control &below = onPage(add<Listbox>(216, 252, 100, 100), 1); // top edge 2 below the splitter's bottom
    onPage(add<Listbox>(216, 256, 100, 100), 1);                  // 6 below
    open();
    std::vector<Control *> attached;
    for (const auto &record : s.attachments)
        attached.push_back(record.attachedControl.get());
    EXPECT_EQ(attached, (std::vector<Control *>{&four, &right, &below}));
}
