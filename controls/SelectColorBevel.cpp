/*
 * Shows a colour as a swatch icon on a bevel button. SetColor stores the colour and calls
 * DisplayColorRect, which has CheckScrap size and clear Scrap, paints three nested rectangles into
 * it and hands a copy to SetIcon. Action holds the button down while the colour picker is open and
 * raises OnColorChanged only for a new colour.
 */
#include "SelectColorBevel.h"

#include "Conversions.h"
#include "Dialogs.h"
#include "Graphics.h"
#include "Picture.h"

SelectColorBevel::SelectColorBevel(Window &parent) : BevelButton(parent)
{
}

Color SelectColorBevel::GetColor() const
{
    return ButtonColor;
}

void SelectColorBevel::SetColor(Color c)
{
    ButtonColor = c;
    DisplayColorRect();
}

void SelectColorBevel::SetColorFromString(const QString &text)
{
    // Eight characters are two of prefix and six digits: "&hFF8000" gives red 255, green 128, blue
    // 0.
    if (text.size() < 8)
        return;
    // Each pair reads as a hexadecimal literal does; a pair that is no hexadecimal number reads 0.
    const auto component = [&text](int at) {
        bool ok = false;
        const int value = text.mid(at, 2).toInt(&ok, 16);
        return ok && value >= 0 ? value : 0;
    };
    SetColor(RGB(component(2), component(4), component(6)));
}

QString SelectColorBevel::GetColorAsString() const
{
    // Pads to two digits, so 10 becomes "0A".
    const auto hex = [](int value) { return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper(); };
    return QStringLiteral("&h") + hex(ButtonColor.Red()) + hex(ButtonColor.Green()) + hex(ButtonColor.Blue());
}

void SelectColorBevel::DarkenColorByPercent(double factor, Color &c)
{
    c = RGB(RealToInteger(c.Red() * factor), RealToInteger(c.Green() * factor), RealToInteger(c.Blue() * factor));
}

std::shared_ptr<Picture> SelectColorBevel::SaveTempPicture(const std::shared_ptr<Picture> &p)
{
    if (!p)
        return nullptr;
    // The icon gets its own picture, apart from Scrap, which the next CheckScrap clears.
    auto copy = Picture::FromImage(p->Image());
    if (copy && p->HasMask())
        copy->SetMask(p->Mask());
    return copy;
}

void SelectColorBevel::CheckScrap()
{
    const int width = Width() - 2 * kSwatchInset;
    const int height = Height() - 2 * kSwatchInset;
    // Scrap is replaced only when the size changed; otherwise it is kept and cleared.
    if (!Scrap || Scrap->Width() != width || Scrap->Height() != height)
        Scrap = Picture::NewPicture(width, height, 32);
    if (Scrap) {
        Graphics &g = *Scrap->Graphics();
        g.ClearRect(0, 0, g.Width(), g.Height());
    }
}

void SelectColorBevel::DisplayColorRect()
{
    SetCaption(QString());
    IconAlign = 1;
    CheckScrap();
    // A button too small for a swatch shows no colour.
    if (Scrap) {
        Graphics &g = *Scrap->Graphics();
        const int w = Scrap->Width();
        const int h = Scrap->Height();
        // A frame at 80 %, an inner frame at 90 %, the colour in the middle.
        Color outer = ButtonColor, inner = ButtonColor;
        DarkenColorByPercent(0.8, outer);
        DarkenColorByPercent(0.9, inner);
        g.ForeColor = outer;
        // For an 18 by 18 swatch, three fills of 18, 16 and 14 pixels leave two rings one pixel
        // wide.
        g.FillRect(0, 0, w, h);
        g.ForeColor = inner;
        g.FillRect(1, 1, w - 2, h - 2);
        g.ForeColor = ButtonColor;
        g.FillRect(2, 2, w - 4, h - 4);
    }
    // With no Scrap, SaveTempPicture answers nullptr, so the icon is cleared.
    SetIcon(SaveTempPicture(Scrap));
    Refresh();
}

void SelectColorBevel::Open()
{
    BevelButton::Open();
    // The swatch is drawn after the base Open, so it takes the button's size.
    DisplayColorRect();
}

void SelectColorBevel::Action()
{
    BevelButton::Action();
    SetValue(true);
    Refresh();
    Color chosen = GetColor();
    // chosen starts as the shown colour; a cancel or the same colour raises no event.
    if (SelectColor(chosen, QString()) && chosen != GetColor()) {
        SetColor(chosen);
        if (OnColorChanged)
            OnColorChanged();
    }
    SetValue(false);
}
