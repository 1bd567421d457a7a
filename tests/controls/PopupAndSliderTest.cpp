/*
 * Tests how EnhancedPopup and AdvancedSlider report changes, telling those made by the user from
 * those made by code. The fixture builds one popup and one slider and has every handler append a
 * labelled line, with the current text or value, to events. Each test clears events and then
 * compares the exact sequence, so the order in which the controls raise their events is checked as
 * well as which ones they raise. The slider runs from 25 to 450 with line step 1 and page step 20,
 * starting at 150.
 */
#include "AdvancedSlider.h"
#include "ControlsFixture.h"
#include "EnhancedPopup.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QSlider>
#include <QStringList>

namespace {
class PopupAndSliderTest : public ControlsFixture
{
protected:
    PopupAndSliderTest()
    {
        window->SetWidth(300);
        window->SetHeight(200);
        popup = std::make_unique<EnhancedPopup>(*window);
        popup->SetBounds(10, 10, 120, 22);
        popup->OnChange = [this] { events << "change " + popup->Text(); };
        popup->OnUserSelected = [this] { events << "user " + popup->Text(); };
        // The mouse handlers only record the press and release and return false.
        popup->OnMouseDown = [this](int, int) {
            events << "down";
            return false;
        };
        popup->OnMouseUp = [this](int, int) {
            events << "up";
            return false;
        };
        slider = std::make_unique<AdvancedSlider>(*window);
        slider->SetBounds(10, 60, 183, 16);
        slider->SetMinimum(25);
        slider->SetMaximum(450);
        slider->SetLineStep(1);
        slider->SetPageStep(20);
        slider->SetValue(150);
        slider->OnUserValueChanged = [this] { events << QStringLiteral("user %1").arg(slider->Value()); };
        slider->OnValueChanged = [this] { events << QStringLiteral("value %1").arg(slider->Value()); };
    }

    // Relies on the popup's widget being a QComboBox.
    QComboBox *combo() const { return static_cast<QComboBox *>(popup->Widget()); }

    std::unique_ptr<EnhancedPopup> popup;
    std::unique_ptr<AdvancedSlider> slider;
    QStringList events;
};
}

TEST_F(PopupAndSliderTest, SelectTextFindsTheFirstRowIgnoringCaseAndRaisesChangeOnly)
{
    // On an empty list nothing is found, the index stays -1 and no event is raised.
    popup->SelectText("Arial");
    EXPECT_EQ(popup->ListIndex(), -1) << "an empty popup";
    EXPECT_TRUE(events.isEmpty());

    // "ARIAL" at index 3 checks that the case-insensitive search stops at the first match, index
    // 1.
    popup->AddRows({"Courier New", "Arial", "Helvetica", "ARIAL"});
    struct Row
    {
        const char *text;
        int index;
        QStringList events;
    };
    // Text with no match, including the empty text, leaves the previous index of 2 and raises
    // nothing.
    const Row rows[] = {
        {"arial", 1, {"change Arial"}},
        {"HELVETICA", 2, {"change Helvetica"}},
        {"Times", 2, {}},
        {"", 2, {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.text);
        events.clear();
        popup->SelectText(row.text);
        EXPECT_EQ(popup->ListIndex(), row.index);
        EXPECT_EQ(events, row.events);
    }
    events.clear();
    // A change by code raises change without user.
    popup->SetListIndex(0);
    EXPECT_EQ(events, QStringList{"change Courier New"});
}

TEST_F(PopupAndSliderTest, AUsersChoiceByMouseOrKeyboardRaisesUserSelectedFirst)
{
    popup->AddRows({"8", "9", "10", "12"});
    popup->SetListIndex(0);
    events.clear();

    // The mouse: open the menu, pick the third row.
    QTest::mouseClick(combo(), Qt::LeftButton);
    ASSERT_TRUE(combo()->view()->isVisible());
    // Two Downs from row 0 reach the third row, "10"; Return picks it.
    QTest::keyClick(combo()->view(), Qt::Key_Down);
    QTest::keyClick(combo()->view(), Qt::Key_Down);
    QTest::keyClick(combo()->view(), Qt::Key_Return);
    // The release is recorded after the choice, so the test waits for "up" before comparing.
    QTRY_VERIFY(events.contains("up"));
    EXPECT_EQ(events, (QStringList{"down", "user 10", "change 10", "up"}));
    EXPECT_FALSE(popup->UserMouseDown);

    // The keyboard on the closed popup.
    events.clear();
    combo()->setFocus();
    // Down on the closed popup moves from "10" to "12" and raises user before change.
    QTest::keyClick(combo(), Qt::Key_Down);
    EXPECT_EQ(events, (QStringList{"user 12", "change 12"}));

    // A press and release that change nothing, then a change by code.
    events.clear();
    // Choosing the row already shown records the press and release but no change.
    popup->Choose(3);
    popup->SetListIndex(1);
    EXPECT_EQ(events, (QStringList{"down", "up", "change 9"}));
}

TEST_F(PopupAndSliderTest, RowTagsStayWithTheirRows)
{
    popup->AddRows({"a", "b"});
    popup->SetRowTag(1, 42);
    // A tag for a row that does not exist is not stored, and row -1 has no tag either.
    popup->SetRowTag(5, 1);
    EXPECT_EQ(popup->RowTag(1).toInt(), 42);
    EXPECT_FALSE(popup->RowTag(0).isValid());
    EXPECT_FALSE(popup->RowTag(-1).isValid());
    popup->RemoveRow(0);
    // Removing row 0 moves the tagged row to index 0, and its tag goes with it.
    EXPECT_EQ(popup->RowTag(0).toInt(), 42);
}

TEST_F(PopupAndSliderTest, SliderTellsTheUsersMovesFromQuietOnes)
{
    events.clear();
    // Keyboard.
    slider->SetFocus();
    // Right moves one line step, 150 to 151, and is reported as the user's.
    QTest::keyClick(slider->Widget(), Qt::Key_Right);
    EXPECT_EQ(events, (QStringList{"user 151", "value 151"}));

    // Mouse: a drag of the thumb passes through values, each raised as the user's.
    events.clear();
    auto *qslider = static_cast<QSlider *>(slider->Widget());
    // The quiet setter still raises value, but not user, and leaves DontFire false afterwards.
    slider->SetValueNoValueChanged(25);
    EXPECT_EQ(events, QStringList{"value 25"});
    EXPECT_FALSE(slider->DontFire);
    events.clear();
    // Pressing near the left end, by the thumb at the minimum, starts a drag; every value passed
    // raises a user and value pair.
    QTest::mousePress(qslider, Qt::LeftButton, {}, QPoint(3, 8));
    QTest::mouseMove(qslider, QPoint(60, 8));
    QTest::mouseMove(qslider, QPoint(120, 8));
    QTest::mouseRelease(qslider, Qt::LeftButton, {}, QPoint(120, 8));
    ASSERT_GE(events.size(), 4);
    for (int i = 0; i + 1 < events.size(); i += 2) {
        EXPECT_TRUE(events[i].startsWith("user "));
        EXPECT_EQ(events[i + 1], "value " + events[i].mid(5));
    }
    EXPECT_GT(slider->Value(), 100);

    // By code: an assignment is as loud as the user; the quiet setter and a range change are not.
    events.clear();
    // A second quiet set to the same 200 raises nothing; lowering the maximum to 100 clamps the
    // value and raises only value 100.
    slider->SetValue(300);
    slider->SetValueNoValueChanged(200);
    slider->SetValueNoValueChanged(200);
    slider->SetMaximum(100);
    EXPECT_EQ(events, (QStringList{"user 300", "value 300", "value 200", "value 100"}));
    EXPECT_EQ(slider->Maximum(), 100);
}

TEST_F(PopupAndSliderTest, WithoutLiveScrollADragChangesTheValueOnceAtTheRelease)
{
    auto *qslider = static_cast<QSlider *>(slider->Widget());
    slider->SetValueNoValueChanged(25);
    // With live scroll off, the moves raise nothing and the release raises one user and value pair
    // for the final value.
    slider->SetLiveScroll(false);
    EXPECT_FALSE(slider->LiveScroll());
    events.clear();
    QTest::mousePress(qslider, Qt::LeftButton, {}, QPoint(3, 8));
    QTest::mouseMove(qslider, QPoint(60, 8));
    QTest::mouseMove(qslider, QPoint(120, 8));
    EXPECT_TRUE(events.isEmpty());
    QTest::mouseRelease(qslider, Qt::LeftButton, {}, QPoint(120, 8));
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[0], QStringLiteral("user %1").arg(slider->Value()));
    EXPECT_GT(slider->Value(), 100);
}
