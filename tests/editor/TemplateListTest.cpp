/*
 * Tests the list that shows one row per loaded button template: its rows and lookup by index, the
 * preview it paints in each cell, selecting a row from a button's theme, and the change
 * notifications raised by clicks and arrow keys. Each test starts from a fixture bundle of three
 * templates loaded into the test application and a list opened in a fresh window. OnChange counts
 * notifications and records the chosen index, so tests can compare both against ListIndex. The
 * last test drives the whole editor window instead, checking that a click on its style list
 * applies the template to the edited button.
 */
#include "EditorFixture.h"

#include "ButtonStyleList.h"
#include "Graphics.h"
#include "ScriptedDialogService.h"
#include "WNDMain.h"
#include "Window.h"
#include "cButton.h"
#include "cButtonEditor.h"
#include "cButtonPreview.h"

#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class TemplateListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The bundle has to exist before LoadTemplates reads it; the assertion stops a test early
        // if the three templates did not load, since the checks below index into them.
        EditorFixture::MakeBundle({"Alpha", "Beta", "Gamma"});
        application.LoadTemplates();
        ASSERT_EQ(application.templates.size(), 3u);
        window = NewWindow<Window>();
        list = std::make_unique<ButtonStyleList>(*window);
        // Installed before Open, so a notification raised while opening would be counted too; the
        // tests' counts start from zero after Open.
        list->OnChange = [this] {
            ++changes;
            chosen = list->ListIndex();
        };
        list->Open();
    }

    TestApplication application;
    std::shared_ptr<Window> window;
    std::unique_ptr<ButtonStyleList> list;
    int changes = 0;
    // -2 is neither a row index nor -1, so a test can tell that the change handler has not run.
    int chosen = -2;
};

// Clicks the middle of a row of the list as the user does, on the list's viewport.
void clickRow(Listbox &list, int row)
{
    // The list's widget is taken to be a QListWidget. The click goes to the viewport because item
    // views take mouse events there. An empty rect means the row is not laid out or not visible,
    // and it fails the assertion instead of clicking nowhere.
    auto *widget = static_cast<QListWidget *>(list.Widget());
    const QRect cell = widget->visualItemRect(widget->item(row));
    ASSERT_FALSE(cell.isEmpty());
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, cell.center());
}

TEST_F(TemplateListTest, OpensWithOneRowPerTemplateOfTheApplication)
{
    EXPECT_EQ(list->MyButtons, &application.templates);
    EXPECT_EQ(list->ListCount(), 3);
    // A row's text is a single space; what the row shows comes from the cell painting checked in
    // the next test.
    EXPECT_EQ(list->List(0), " ");
    EXPECT_EQ(list->DefaultRowHeight(), 86);
    // Indexes out of range on either side give null rather than failing.
    EXPECT_EQ(list->GetButton(-1), nullptr);
    EXPECT_EQ(list->GetButton(3), nullptr);
    EXPECT_EQ(list->GetButton(0), application.templates[0]);
    EXPECT_EQ(list->GetButton(2)->GetTheme(), "Gamma");
}

TEST_F(TemplateListTest, PreviewIsComposedFromTheNormalPiecesAndCentred)
{
    struct Case
    {
        int cellWidth, previewLeft, previewWidth;
    };
    // A 200-wide cell centres an 80-wide preview at (200 - 80) / 2 = 60; a 60-wide cell shrinks
    // the preview to 50, leaving a 5-pixel margin on each side.
    for (const Case c : {Case{200, 60, 80}, Case{60, 5, 50}}) {
        SCOPED_TRACE(c.cellWidth);
        auto image = std::make_shared<QImage>(c.cellWidth, 86, QImage::Format_RGB32);
        image->fill(Qt::white);
        Graphics g(image);
        ASSERT_TRUE(list->CellBackgroundPaint(g, 1, 0));
        // Samples the row 5 pixels below the preview's top, the preview being centred vertically
        // in the 86-pixel row.
        const int y = (86 - EditorFixture::kHeight) / 2 + 5;
        const int right = c.previewLeft + c.previewWidth;
        const auto at = [&](int x) { return QColor(image->pixel(x, y)); };
        // The pixel just left of the preview stays white, and the left cap starts exactly at
        // previewLeft.
        EXPECT_EQ(at(c.previewLeft - 1), QColor(Qt::white));
        EXPECT_EQ(at(c.previewLeft), EditorFixture::PieceColor(0, 0));
        // The tiles run from the left cap's last column to the right cap's first one.
        EXPECT_EQ(at(c.previewLeft + EditorFixture::kCapWidth - 2), EditorFixture::PieceColor(0, 0));
        EXPECT_EQ(at(c.previewLeft + EditorFixture::kCapWidth - 1), EditorFixture::PieceColor(0, 1));
        EXPECT_EQ(at(right - EditorFixture::kCapWidth), EditorFixture::PieceColor(0, 1));
        EXPECT_EQ(at(right - EditorFixture::kCapWidth + 1), EditorFixture::PieceColor(0, 2));
        EXPECT_EQ(at(right - 1), EditorFixture::PieceColor(0, 2));
        // The first column past the preview is unpainted.
        EXPECT_EQ(at(right), QColor(Qt::white));
        // One row above the centred preview is unpainted, so the preview is no taller than the
        // piece height.
        EXPECT_EQ(QColor(image->pixel(c.previewLeft + 20, (86 - EditorFixture::kHeight) / 2 - 1)), QColor(Qt::white));
    }
    auto image = std::make_shared<QImage>(200, 86, QImage::Format_RGB32);
    Graphics g(image);
    // Row 3 is past the last template, so painting reports that it drew nothing.
    EXPECT_FALSE(list->CellBackgroundPaint(g, 3, 0));
}

TEST_F(TemplateListTest, SelectButtonFindsTheTemplateIgnoringLetterCase)
{
    auto button = std::make_shared<cButton>();
    button->Theme = "beta";
    // "beta" matches the template "Beta" regardless of letter case, selecting row 1 and raising
    // exactly one change.
    list->SelectButton(button);
    EXPECT_EQ(list->ListIndex(), 1);
    EXPECT_EQ(changes, 1);

    // A theme with no template leaves both the selection and the change count as they were.
    button->Theme = "Not Installed";
    list->SelectButton(button);
    EXPECT_EQ(list->ListIndex(), 1);
    EXPECT_EQ(changes, 1);
}

TEST_F(TemplateListTest, TheUsersClicksAndArrowKeysRaiseChangeWithTheChosenRow)
{
    // The window and list are made 400 tall so all three 86-pixel rows are visible and have
    // non-empty rects for clickRow.
    window->SetHeight(400);
    list->SetBounds(0, 0, 160, 400);
    clickRow(*list, 2);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(list->ListIndex(), 2);

    // The chosen row again changes nothing.
    clickRow(*list, 2);
    EXPECT_EQ(changes, 1);

    // The key goes to the list widget, whose current row is 2, and moves the selection up to row
    // 1.
    QTest::keyClick(list->Widget(), Qt::Key_Up);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(chosen, 1);
    clickRow(*list, 0);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(chosen, 0);
}

TEST_F(TemplateListTest, ClickingATemplateInTheEditorAppliesIt)
{
    // The editor may raise dialogs, so a scripted service is installed for this test and removed
    // at its end.
    const auto dialogs = ScriptedDialogService::Install();
    const auto editor = NewWindow<WNDMain>();
    ASSERT_EQ(editor->ButtonEditor->MyButton->GetTheme(), "Alpha");
    // Cleared so that Modified() afterwards shows the click itself marked the document as changed;
    // cleared again before Close so no save question is asked.
    editor->SetModified(false);
    clickRow(*editor->LSTStyles, 2);
    EXPECT_EQ(editor->ButtonEditor->MyButton->GetTheme(), "Gamma");
    EXPECT_TRUE(editor->Modified());
    editor->SetModified(false);
    editor->Close();
    SetDialogService(nullptr);
}

}
