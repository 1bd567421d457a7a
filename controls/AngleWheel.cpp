#include "AngleWheel.h"

#include "Conversions.h"
#include "Graphics.h"
#include "Picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

AngleWheel::AngleWheel(Window &parent) : Canvas(parent)
{
    for (int i = 0; i < 256; ++i)
        Disabled[i] = std::min(i + 90, 255);
}

void AngleWheel::SetAngle(double value)
{
    // Degrees of such an angle could not be read back as a number.
    const double degrees = value * 180 / kPi;
    if (!std::isfinite(degrees) || std::abs(degrees) > double(std::numeric_limits<int32_t>::max()))
        return;
    if (value == MyAngle)
        return;
    MyAngle = value;
    Update();
    if (OnChanged)
        OnChanged();
}

int AngleWheel::AngleDeg() const
{
    int degrees = RealToInteger(MyAngle * 180 / kPi);
    if (degrees < 0)
        degrees += 360;
    return degrees;
}

void AngleWheel::SetAngleDeg(int degrees)
{
    if (degrees == AngleDeg())
        return;
    MyAngle = kPi * degrees / 180;
    Update();
    if (OnChanged)
        OnChanged();
}

double AngleWheel::XY2Angle(int x, int y) const
{
    return std::atan2(Height() / 2.0 - y, x - Width() / 2.0);
}

void AngleWheel::Angle2XY(double angle, int &x, int &y) const
{
    const int64_t a = Width() / 2;
    const int64_t b = Height() / 2;
    const double s = std::sin(angle);
    const double c = std::cos(angle);
    // An ellipse with no width or height has radius 0 in every direction.
    double r = 0;
    if (a > 0 && b > 0)
        r = double(a * b) / std::sqrt(double(b * b) + s * s * double(a * a - b * b));
    const double r2 = r - DotRadius - 2;
    x = RealToInteger(a + c * r2 - DotRadius);
    y = RealToInteger(b - s * r2 - DotRadius);
}

void AngleWheel::DrawBack()
{
    if (Width() < 1 || Height() < 1)
        return;
    const std::shared_ptr<Picture> back = Picture::NewPicture(Width(), Height(), 24);
    if (!back)
        return;
    Back = back;
    Graphics &g = *Back->Graphics();
    if (CustomPicture) {
        g.DrawPicture(CustomPicture, 0, 0, Width(), Height(), 0, 0, -10000, -10000);
    } else {
        const int hw = Width() / 2;
        const int hh = Height() / 2;
        if (hw > 0) {
            g.PenWidth = 3;
            g.PenHeight = 3;
            const int dR = InnerColor.Red() - OuterColor.Red();
            const int dG = InnerColor.Green() - OuterColor.Green();
            const int dB = InnerColor.Blue() - OuterColor.Blue();
            // Rings from the outer colour at the rim to the inner colour at the centre.
            for (int i = 0; i <= hw; ++i) {
                const double t = double(i) / hw;
                const int j = RealToInteger(hh * t);
                g.ForeColor = RGB(RealToInteger(OuterColor.Red() + dR * t), RealToInteger(OuterColor.Green() + dG * t),
                                  RealToInteger(OuterColor.Blue() + dB * t));
                g.DrawOval(i, j, Width() - 2 * i, Height() - 2 * j);
            }
        }
        g.PenWidth = 1;
        g.PenHeight = 1;
        g.ForeColor = PerimeterColor;
        g.DrawOval(0, 0, Width(), Height());
    }
    Graphics &mask = *Back->Mask()->Graphics();
    if (CustomMask) {
        mask.DrawPicture(CustomMask, 0, 0, Width(), Height(), 0, 0, -10000, -10000);
    } else {
        // Only the ellipse shows.
        mask.ForeColor = RGB(255, 255, 255);
        mask.FillRect(0, 0, Width(), Height());
        mask.ForeColor = RGB(0, 0, 0);
        mask.FillOval(0, 0, Width(), Height());
    }
}

void AngleWheel::Update()
{
    if (Width() < 1 || Height() < 1)
        return;
    if (!Back || Back->Width() != Width() || Back->Height() != Height())
        DrawBack();
    const std::shared_ptr<Picture> P = Picture::NewPicture(Width(), Height(), 24);
    if (!P || !Back)
        return;
    P->Graphics()->DrawPicture(Back, 0, 0);
    P->Mask()->Graphics()->DrawPicture(Back->Mask(), 0, 0);
    int x = 0, y = 0;
    Angle2XY(MyAngle, x, y);
    const int d = 2 * DotRadius;
    Graphics &g = *P->Graphics();
    g.ForeColor = DotColor;
    g.FillOval(x, y, d, d);
    g.ForeColor = PerimeterColor;
    g.DrawOval(x, y, d, d);
    // Faded: the mask lightened, so the window shows through.
    if (!Enabled())
        P->Mask()->RGBSurface()->Transform(Disabled);
    SetBackdrop(P);
}

void AngleWheel::ReDraw()
{
    Back.reset();
    Update();
}

void AngleWheel::Open()
{
    Canvas::Open();
    Update();
}

bool AngleWheel::MouseDown(int x, int y)
{
    if (!Editable)
        return false;
    const std::shared_ptr<Picture> backdrop = Backdrop();
    if (!backdrop)
        return false;
    // A point off the backdrop is as transparent as its corners.
    if (!backdrop->Image().valid(x, y))
        return false;
    if (backdrop->HasMask() && backdrop->Mask()->RGBSurface()->Pixel(x, y) == RGB(255, 255, 255))
        return false;
    Px = x;
    Py = y;
    SetAngle(XY2Angle(x, y));
    return true;
}

void AngleWheel::MouseDrag(int x, int y)
{
    if (!Editable || (x == Px && y == Py))
        return;
    Px = x;
    Py = y;
    SetAngle(XY2Angle(x, y));
}

void AngleWheel::Paint(Graphics &)
{
}

void AngleWheel::MouseUp(int, int)
{
}

void AngleWheel::MouseMove(int, int)
{
}

void AngleWheel::MouseEnter()
{
}

void AngleWheel::MouseExit()
{
}

bool AngleWheel::KeyDown(const QString &)
{
    return false;
}

void AngleWheel::GotFocus()
{
}

void AngleWheel::LostFocus()
{
}
