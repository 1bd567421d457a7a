/*
 * Shows one button on a canvas and lets the mouse switch its looks. LoadButton stores the button
 * and Update renders it and refreshes. Paint draws a grey ground, the button's picture centred, a
 * border and the size and zoom note. The mouse handlers set the button's MouseOver and MouseDown
 * flags and call Update to render the new state.
 */
#include "cButtonEditor.h"

#include "Graphics.h"
#include "Localize.h"
#include "Picture.h"
#include "Strings.h"
#include "cButton.h"

#include <QStringList>

cButtonEditor::cButtonEditor(Window &parent) : Canvas(parent)
{
}

void cButtonEditor::LoadButton(int)
{
}

void cButtonEditor::LoadButton(const std::shared_ptr<cButton> &button)
{
    MyButton = button;
    Update();
}

void cButtonEditor::Update()
{
    if (!MyButton)
        return;
    MyButton->DrawButton();
    Refresh();
}

bool cButtonEditor::InButton(int x, int y) const
{
    // Integer division that drops the remainder toward zero, as C++ does.
    const int left = (Width() - MyButton->GetWidth()) / 2;
    const int top = (Height() - MyButton->GetHeight()) / 2;
    // Strict bounds: on a 200-wide surface with a 150-wide button, left is 25, so x from 26 to 174
    // counts as inside while 25 and 175 do not.
    return left < x && x < left + MyButton->GetWidth() && top < y && y < top + MyButton->GetHeight();
}

void cButtonEditor::Paint(Graphics &g)
{
    if (!MyButton)
        return;
    // Only a button that never rendered successfully has no picture; ask again each time.
    if (!MyButton->FinalButtonPicture)
        MyButton->DrawButton();

    g.ForeColor = RGB(232, 232, 232);
    g.FillRect(0, 0, g.Width(), g.Height());

    if (const auto picture = MyButton->FinalButtonPicture) {
        g.DrawPicture(picture, (Width() - MyButton->GetWidth()) / 2, (Height() - picture->Height()) / 2);
    }

    g.ForeColor = RGB(170, 170, 170);
    g.DrawRect(0, 0, g.Width(), g.Height());

    g.ForeColor = RGB(168, 168, 168);
    // Line by line, one line height apart.
    const QStringList lines = Note().split(EndOfLine());
    for (int i = 0; i < lines.size(); ++i)
        g.DrawString(lines[i], 5, g.TextAscent() + 5 + i * g.TextHeight());
}

QString cButtonEditor::Note() const
{
    return Str(MyButton->GetWidth()) + "x" + Str(MyButton->GetHeight()) + " " + Localize::kPixels() + EndOfLine()
           + Localize::kZoom() + ": " + Format(MyButton->Zoom / double(cButton::kZoomBase), "0.00") + "x";
}

bool cButtonEditor::MouseDown(int x, int y)
{
    // A press outside the button returns false and changes nothing.
    if (!MyButton || !InButton(x, y))
        return false;
    MyButton->MouseDown = true;
    Update();
    return true;
}

void cButtonEditor::MouseUp(int, int)
{
    if (!MyButton)
        return;
    MyButton->MouseDown = false;
    Update();
}

void cButtonEditor::MouseEnter()
{
}

void cButtonEditor::MouseExit()
{
    if (!MyButton)
        return;
    MyButton->MouseOver = false;
    Update();
}

void cButtonEditor::MouseMove(int x, int y)
{
    if (!MyButton)
        return;
    const bool inside = InButton(x, y);
    // Moves that do not cross the button's edge cause no re-render.
    if (inside == MyButton->MouseOver)
        return;
    MyButton->MouseOver = inside;
    Update();
}
