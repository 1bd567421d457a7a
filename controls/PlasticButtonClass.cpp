#include "PlasticButtonClass.h"

#include "Conversions.h"
#include "Graphics.h"
#include "Picture.h"
#include "ProjectPictures.h"

#include <algorithm>

namespace {
// A slice that the resource file does not have is left out of the look.
void drawSlice(Graphics &g, const std::shared_ptr<Picture> &slice, int x)
{
    if (slice)
        g.DrawPicture(slice, x, 0);
}

void drawMiddle(Graphics &g, const std::shared_ptr<Picture> &slice, int x, int width)
{
    // Only the leftmost 5 columns of the tile are stretched across the middle.
    if (slice && width >= 1)
        g.DrawPicture(slice, x, 0, width, PlasticButtonClass::kHeight, 0, 0, 5, PlasticButtonClass::kHeight);
}

// The disabled caption: each component lightened by 127, at most 255.
Color disabledColor(Color c)
{
    return RGB(std::min(c.Red() + 127, 255), std::min(c.Green() + 127, 255), std::min(c.Blue() + 127, 255));
}
}

PlasticButtonClass::PlasticButtonClass(Window &parent) : Canvas(parent)
{
    AcceptFocus = true;
    UseFocusRing = true;
}

bool PlasticButtonClass::isInside(int x, int y) const
{
    return x >= 0 && x <= Width() && y >= 0 && y <= Height();
}

void PlasticButtonClass::Press()
{
    if (ButtonBehavior == kToggle)
        mode = OldMode == kPressed ? kUp : kPressed;
    else if (ButtonBehavior == kStaysDown)
        mode = kPressed;
    else
        mode = kUp;
    DrawButton();
    if (OnAction)
        OnAction();
}

void PlasticButtonClass::DrawButton()
{
    const std::shared_ptr<Picture> P = Picture::NewPicture(Width(), Height(), 32);
    if (!P)
        return;
    const int leftInset = ButtonType == kRightEnd || ButtonType == kMiddle ? 0 : kCapWidth;
    const int rightInset = ButtonType == kLeftEnd || ButtonType == kMiddle ? 0 : kCapWidth;
    Graphics &g = *P->Graphics();

    std::shared_ptr<Picture> left, middle, right;
    Color captionColor = TextColor;
    switch (mode) {
    case kUp:
        left = PBButtonLeft();
        middle = PBButtonMiddle();
        right = PBButtonRight();
        break;
    case kPressed:
        left = PBButtonLeftPress();
        middle = PBButtonMiddlePress();
        right = PBButtonRightPress();
        break;
    case kDisabled:
        left = PBButtonLeft();
        middle = PBButtonMiddle();
        right = PBButtonRight();
        captionColor = disabledColor(TextColor);
        break;
    default:
        break;
    }
    if (mode == kUp || mode == kPressed || mode == kDisabled) {
        Graphics &mask = *P->Mask()->Graphics();
        if (ButtonType == kWhole || ButtonType == kLeftEnd) {
            drawSlice(g, left, 0);
            drawSlice(mask, PBButtonLeftMask(), 0);
        }
        drawMiddle(g, middle, leftInset, Width() - leftInset - rightInset);
        drawMiddle(mask, PBButtonMiddleMask(), leftInset, Width() - leftInset - rightInset);
        if (ButtonType == kWhole || ButtonType == kRightEnd) {
            drawSlice(g, right, Width() - kCapWidth);
            drawSlice(mask, PBButtonRightMask(), Width() - kCapWidth);
        }
        g.ForeColor = captionColor;
    }

    if (!Caption.isEmpty()) {
        g.TextFont = TextFont;
        g.TextSize = TextSize;
        g.Bold = Bold;
        g.Italic = Italic;
        g.Underline = Underline;
        const int x = RealToInteger((Width() - g.StringWidth(Caption)) / 2.0);
        const int y = RealToInteger((Height() - g.TextHeight()) / 2.0 + g.TextAscent());
        g.DrawString(Caption, x, y);
    }

    if (Icon)
        g.DrawPicture(Icon, (P->Width() - Icon->Width()) / 2, (P->Height() - Icon->Height()) / 2);

    if (DrawSeparator) {
        // Each joint is etched by the end button beside it: a dark line with a light one over it.
        if (ButtonType == kLeftEnd || ButtonType == kMiddle) {
            g.ForeColor = RGB(195, 195, 195);
            g.PenWidth = 2;
            g.DrawLine(Width() - 2, 2, Width() - 2, Height() - 3);
            g.ForeColor = RGB(242, 242, 242);
            g.PenWidth = 1;
            g.DrawLine(Width() - 2, 2, Width() - 2, Height() - 3);
        }
        if (ButtonType == kRightEnd || ButtonType == kMiddle) {
            g.ForeColor = RGB(195, 195, 195);
            g.PenWidth = 2;
            g.DrawLine(0, 2, 0, Height() - 3);
            g.ForeColor = RGB(242, 242, 242);
            g.PenWidth = 1;
            g.DrawLine(1, 2, 1, Height() - 3);
        }
    }

    SetBackdrop(P);
}

void PlasticButtonClass::Enable()
{
    if (Enabled())
        return;
    SetEnabled(true);
    mode = kUp;
    DrawButton();
}

void PlasticButtonClass::Disable()
{
    if (!Enabled())
        return;
    SetEnabled(false);
    mode = kDisabled;
    DrawButton();
}

void PlasticButtonClass::setCaption(const QString &text)
{
    Caption = text;
    DrawButton();
}

bool PlasticButtonClass::Value() const
{
    return mode == kPressed;
}

void PlasticButtonClass::SetValue(int value)
{
    mode = value;
    DrawButton();
}

void PlasticButtonClass::SetValue(bool value)
{
    mode = value ? kPressed : kUp;
    DrawButton();
}

void PlasticButtonClass::Open()
{
    // The holder sets its icon or caption first, so the first look has them.
    Canvas::Open();
    SetHeight(kHeight);
    lastWidth = Width();
    mode = Enabled() ? kUp : kDisabled;
    DrawButton();
}

void PlasticButtonClass::Paint(Graphics &)
{
    // A new width is rendered in the look the button has.
    if (Width() == lastWidth)
        return;
    DrawButton();
    lastWidth = Width();
}

void PlasticButtonClass::lookPressed()
{
    OldMode = mode;
    mode = kPressed;
    DrawButton();
}

void PlasticButtonClass::lookAsBeforeThePress()
{
    mode = OldMode;
    DrawButton();
}

bool PlasticButtonClass::MouseDown(int, int)
{
    lookPressed();
    return true;
}

void PlasticButtonClass::MouseDrag(int x, int y)
{
    int dragged = mode;
    if (isInside(x, y))
        dragged = kPressed;
    else if (ButtonBehavior != kStaysDown)
        dragged = kUp;
    // The drag repeats while the button is held; only a change of look is rendered.
    if (dragged == mode)
        return;
    mode = dragged;
    DrawButton();
}

void PlasticButtonClass::MouseUp(int x, int y)
{
    if (isInside(x, y)) {
        Press();
        return;
    }
    // A click given up outside the button leaves it as it was before the press.
    lookAsBeforeThePress();
}

bool PlasticButtonClass::KeyDown(const QString &key)
{
    if (key != QLatin1String(" "))
        return false;
    // A held key repeats; the button is pressed once.
    if (!spaceDown) {
        spaceDown = true;
        lookPressed();
    }
    return true;
}

void PlasticButtonClass::KeyUp(const QString &key)
{
    if (key != QLatin1String(" ") || !spaceDown)
        return;
    spaceDown = false;
    Press();
}

void PlasticButtonClass::GotFocus()
{
}

void PlasticButtonClass::LostFocus()
{
    // Leaving with the key still down gives the press up, as moving off with the mouse does.
    if (!spaceDown)
        return;
    spaceDown = false;
    lookAsBeforeThePress();
}
