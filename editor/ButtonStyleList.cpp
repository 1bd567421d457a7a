/*
 * Fills a list box with one blank row per template of the application and paints each row as a
 * preview of that template's normal look, built from its left cap, its tiled middle and its right
 * cap. Open must run first: it points MyButtons at the application's list, which GetButton,
 * SelectButton and the painting all read.
 */
#include "ButtonStyleList.h"

#include "EditorApplication.h"
#include "Graphics.h"
#include "Picture.h"
#include "Strings.h"
#include "cButton.h"
#include "cButtonPreview.h"

#include <algorithm>

namespace {
constexpr int kRowHeight = 86;
constexpr int kPreviewWidth = 80;
}

ButtonStyleList::ButtonStyleList(Window &parent) : Listbox(parent)
{
}

std::shared_ptr<cButtonTemplate> ButtonStyleList::GetButton(int index) const
{
    // Before Open, or with no editor application, MyButtons stays null and no row has a template.
    if (!MyButtons || index < 0 || index >= int(MyButtons->size()))
        return nullptr;
    return (*MyButtons)[index];
}

void ButtonStyleList::SelectButton(const std::shared_ptr<cButton> &button)
{
    const QString name = button->GetTheme();
    // Every matching row is selected in turn, so the last match stays selected.
    for (int i = 0; i < ListCount(); ++i) {
        if (const auto entry = GetButton(i); entry && TextEquals(entry->GetTheme(), name))
            SetListIndex(i);
    }
}

void ButtonStyleList::Open()
{
    if (EditorApplication *application = CurrentEditorApplication())
        MyButtons = &application->Templates();
    SetDefaultRowHeight(kRowHeight);
    if (MyButtons) {
        for (size_t i = 0; i < MyButtons->size(); ++i)
            AddRow(" ");
    }
}

bool ButtonStyleList::CellBackgroundPaint(Graphics &g, int row, int)
{
    const auto t = GetButton(row);
    if (row >= ListCount() || !t)
        return false;

    // The preview is at most 80 pixels wide and 10 narrower than the cell; in a cell 60 wide it is
    // 50.
    const int w = std::min(kPreviewWidth, g.Width() - 10);
    const auto preview = Picture::NewPicture(w, t->MiddleButtonPicture->Height(), 32);
    if (!preview)
        return false;
    const auto pieces = preview->Graphics();
    const auto mask = preview->Mask()->Graphics();
    // What no piece covers stays transparent.
    mask->ForeColor = RGB(255, 255, 255);
    mask->FillRect(0, 0, preview->Width(), preview->Height());

    pieces->DrawPicture(t->LeftButtonPicture, 0, 0);
    mask->DrawPicture(t->LeftButtonPicture->Mask(), 0, 0);

    const int rightX = w - t->RightButtonPicture->Width();
    pieces->DrawPicture(t->RightButtonPicture, rightX, 0);
    mask->DrawPicture(t->RightButtonPicture->Mask(), rightX, 0);

    // Tiles go over the caps: the first covers the left cap's last column, the last one
    // the start of the right cap.
    const int step = std::max(1, t->MiddleButtonPicture->Width());
    // With caps 6 wide, a middle 4 wide and w 80, tiles go at x 5, 9, and so on up to 73.
    for (int x = t->LeftButtonPicture->Width() - 1; x <= w - t->RightButtonPicture->Width(); x += step) {
        pieces->DrawPicture(t->MiddleButtonPicture, x, 0);
        mask->DrawPicture(t->MiddleButtonPicture->Mask(), x, 0);
    }

    g.DrawPicture(preview, (g.Width() - preview->Width()) / 2, (g.Height() - preview->Height()) / 2);
    g.ForeColor = RGB(222, 223, 223);
    return true;
}
