/*
 * Exercises a splitter's settings against attached controls: moving it by proportion, the warning
 * dialogs its setters raise for unattached or nil controls, unattaching, and the limits it works
 * out when the window opens. The Settings fixture builds the window through SplitterFixture and
 * attaches the list and the button from OnOpen, so the attaching happens while the window opens.
 * Each test then acts on that open window. Message boxes go to the fixture's dialogs recorder, so
 * the tests count and read them instead of showing them.
 */
#include "SplitterFixture.h"

#include "Listbox.h"
#include "PushButton.h"

namespace {
// The editor window's numbers: a vertical splitter at 143, limits 50 and 200, no zones,
// a list on its left and a button on its right.
class Settings : public SplitterFixture
{
protected:
    void SetUp() override
    {
        SplitterFixture::SetUp();
        list = &add<Listbox>(0, 0, 143, 300);
        button = &add<PushButton>(300, 0, 50, 20);
        split = &add<RuzovAvoduzod>(143, 0, 16, 300);
        split->Name = QStringLiteral("Split");
        useEditorLimits(*split);
        // The attachments are made only when the window opens, so OnOpen must be set before open()
        // is called.
        split->OnOpen = [this] {
            split->attach(list);
            split->attach(button);
        };
        open();
    }

    Listbox *list = nullptr;
    PushButton *button = nullptr;
    RuzovAvoduzod *split = nullptr;
};
}

TEST_F(Settings, SetProportionPlacesTheSplitterAtAFractionOfItsRange)
{
    EXPECT_EQ(split->position(), 143);
    // With limits 50 and 200 the range is 150, so position 143 gives (143 - 50) / 150 = 0.62.
    EXPECT_DOUBLE_EQ(split->proportion(), 0.62);
    split->setProportion(0.25);
    // 0.25 aims at 50 + 0.25 * 150 = 87.5, a move of -55.5 from 143 that rounds to -56; the list
    // shrinks to 87 and the button moves left from 300 to 244.
    EXPECT_EQ(split->position(), 87) << "moved by -55.5, rounded away from zero";
    EXPECT_EQ(list->Width(), 87);
    EXPECT_EQ(button->Left(), 300 - 56);
    EXPECT_FALSE(split->StayProportional) << "left as it was";
    split->setProportion(1);
    EXPECT_EQ(split->position(), 200) << "an integer 0 or 1 passes";
    // Without warnings a value past 1 ends at the max limit, and the proportion then reads back as
    // 1.0.
    split->setProportion(2);
    EXPECT_EQ(split->position(), 200) << "without warnings 2 is taken as 2.0: the max end";
    EXPECT_DOUBLE_EQ(split->proportion(), 1.0);

    // With warnings on, 0.5 first puts the splitter at 50 + 0.5 * 150 = 125; the bad value after
    // it raises one message box and leaves the splitter there.
    split->showWarningsDialogs = true;
    split->setProportion(0.5);
    split->setProportion(2);
    EXPECT_EQ(split->position(), 125) << "refused";
    ASSERT_EQ(dialogs->CountOf("MsgBox"), 1);
    EXPECT_EQ(dialogs->Calls.back().text,
              "The value type passed to the RuzovAvoduzod 'Split' method 'setProportion' is not a single or double.\n\n"
              "Proportion must be referenced as a single or double - double is preferred as that is how it is "
              "referenced internally.");
    split->setProportion(1);
    EXPECT_EQ(split->position(), 200);

    // Once nothing is attached, setProportion only warns and the position stays at 200.
    split->unAttachAllControls();
    split->setProportion(0.5);
    EXPECT_EQ(split->position(), 200) << "nothing attached";
    EXPECT_EQ(dialogs->Calls.back().text,
              "RuzovAvoduzod 'Split' method 'setProportion' WARNING:\n\n"
              "All controls should be attached BEFORE calling this method.   Call will be ignored.");
}

TEST_F(Settings, SettersOnControlsThatAreNotAttachedOnlyWarn)
{
    PushButton stranger(*window);
    stranger.Name = QStringLiteral("PB1");
    // Each row pairs a setter's name, as it appears in the warning text, with a call of that
    // setter on a given control.
    const std::vector<std::pair<QString, std::function<void(Control *)>>> setters = {
        {"setAttachedControlMinSizeVisible", [&](Control *c) { split->setAttachedControlMinSizeVisible(c, 5); }},
        {"setAttachedControlShouldResize", [&](Control *c) { split->setAttachedControlShouldResize(c, true); }},
        {"setAttachedControlShouldMove", [&](Control *c) { split->setAttachedControlShouldMove(c, true); }},
        {"setAttachedControlShouldCenter", [&](Control *c) { split->setAttachedControlShouldCenter(c, true); }},
        {"setAttachedControlNormallyVisible", [&](Control *c) { split->setAttachedControlNormallyVisible(c, false); }},
        {"unAttach", [&](Control *c) { split->unAttach(c, false); }},
    };
    for (const auto &[method, call] : setters) {
        SCOPED_TRACE(method.toStdString());
        // Each row calls its setter three times: quietly on the stranger, which must show nothing,
        // then with warnings on the stranger and on nullptr, which must give the not-attached and
        // NIL messages in that order.
        split->showWarningsDialogs = false;
        call(&stranger);
        EXPECT_EQ(dialogs->CountOf("MsgBox"), 0);
        split->showWarningsDialogs = true;
        call(&stranger);
        call(nullptr);
        ASSERT_EQ(dialogs->CountOf("MsgBox"), 2);
        EXPECT_EQ(dialogs->Calls[0].text, "The control 'PB1' passed to the RuzovAvoduzod 'Split' method '" + method
                                              + "' has not been attached.\n\nControl must be attached BEFORE calling "
                                                "this method.");
        EXPECT_EQ(dialogs->Calls[1].text, "The control passed to the RuzovAvoduzod 'Split' method '" + method
                                              + "' is NIL.\n\nDon't go calling this method with nonexistent controls!");
        // Cleared so that the next row's count starts from zero.
        dialogs->Calls.clear();
    }
    // None of the calls, the unAttach row included, touched the two attachments made in SetUp.
    EXPECT_EQ(split->attachments.size(), 2u);
    // Warnings are still on from the last row, yet unAttach with true as its second argument
    // raises no dialog for a control that is not attached.
    split->unAttach(&stranger, true);
    EXPECT_EQ(dialogs->CountOf("MsgBox"), 0) << "quiet";
}

TEST_F(Settings, UnAttachLeavesTheBoundingControlsAndTheOtherRecords)
{
    // Only the list's attachment record goes; the splitter still names the list as its min
    // control, but moving the splitter no longer resizes the list.
    split->unAttach(list, false);
    ASSERT_EQ(split->attachments.size(), 1u);
    EXPECT_EQ(split->attachments[0].attachedControl.get(), button);
    EXPECT_EQ(split->minAttachedControl.get(), list);
    split->setPosition(100);
    EXPECT_EQ(list->Width(), 143) << "no longer follows";
}

TEST(SplitterLimits, DerivedFromTheBoundingControlsOrTheWindowsGrowth)
{
    // A plain TEST has no fixture, so it installs the scripted dialog service itself and removes
    // it at the end.
    ScriptedDialogService::Install();
    auto window = std::make_shared<Window>();
    window->SetWidth(520);
    window->SetHeight(400);
    Listbox left(*window), right(*window);
    left.SetBounds(10, 0, 90, 300);
    right.SetBounds(116, 0, 284, 300); // far edge 400
    RuzovAvoduzod split(*window);
    split.SetBounds(100, 0, 16, 300);
    RuzovAvoduzod free(*window);
    free.SetBounds(450, 0, 16, 300);
    free.OnOpen = [&] { free.attach(&right); };
    window->OpenWindow();
    // The split splitter is never attached, yet it gets limits when the window opens: -6, and 400,
    // which is the right list's far edge.
    EXPECT_EQ(split.MinLimit, -6);
    EXPECT_EQ(split.MaxLimit, 400);

    // With no max control, free's max limit comes from the window: its width at opening, 520, less
    // the splitter's width of 16 gives 504. behave() then moves the limit by the window's growth,
    // +30 to 534 and -20 to 484.
    free.setMaxAttachedControl(nullptr, false);
    const int before = free.MaxLimit;
    EXPECT_EQ(before, 520 - 16) << "from the window at opening";
    window->SetWidth(550);
    free.behave();
    EXPECT_EQ(free.MaxLimit, before + 30);
    window->SetWidth(500);
    free.behave();
    EXPECT_EQ(free.MaxLimit, before - 20);
    // The window is closed and the dialog service cleared so that later tests start without
    // either.
    window->Close();
    SetDialogService(nullptr);
}
