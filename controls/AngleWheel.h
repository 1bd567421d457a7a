#pragma once

#include "Canvas.h"
#include "Color.h"
#include "RGBSurface.h"

#include <memory>

class Picture;

// An angle shown as a dot on an elliptic wheel (a radial gradient inside a perimeter line,
// transparent outside); pressing or dragging on the wheel sets the angle. The angle is held
// in radians (0 points right, positive turns counter-clockwise on screen) and offered in
// whole degrees. A disabled wheel is drawn faded. Everything shown is the backdrop.
class AngleWheel : public Canvas
{
public:
    explicit AngleWheel(Window &parent);

    // The constant that degrees are converted with.
    static constexpr double kPi = 3.14159265359;

    // The cached wheel background (the control's size, with a mask); none until drawn.
    std::shared_ptr<Picture> Back;
    bool Editable = false;
    int DotRadius = 0;
    Color InnerColor, OuterColor, PerimeterColor, DotColor;
    // When set, drawn scaled over the whole control in place of the gradient wheel.
    std::shared_ptr<Picture> CustomPicture;
    // When set, drawn scaled as the background's mask in place of the ellipse.
    std::shared_ptr<Picture> CustomMask;
    // The last mouse point turned into an angle.
    int Px = 0, Py = 0;
    // The disabled look's mask table: the smaller of i + 90 and 255.
    RGBSurface::Table Disabled{};

    double Angle() const { return MyAngle; }
    // A new angle (exact comparison) is stored, drawn and raises Changed. An angle that is
    // not finite, or whose degrees lie outside the 32-bit range, is ignored.
    void SetAngle(double value);
    // The angle in whole degrees; a negative result has 360 added once.
    int AngleDeg() const;
    // Degrees other than AngleDeg() are stored, drawn and raise Changed.
    void SetAngleDeg(int degrees);

    // Rebuilds the shown picture (the background again when the size changed).
    void Update();
    // Draws the background afresh (after a colour or custom picture changed).
    void ReDraw();
    void DrawBack();
    // The top-left corner of the dot's square for an angle.
    void Angle2XY(double angle, int &x, int &y) const;
    // The angle of a point of the control, from -pi to pi.
    double XY2Angle(int x, int y) const;

    std::function<void()> OnChanged;

    // The framework's events, handled here.
    void Open() override;
    void Paint(Graphics &g) override;
    bool MouseDown(int x, int y) override;
    void MouseDrag(int x, int y) override;
    void MouseUp(int x, int y) override;
    void MouseMove(int x, int y) override;
    void MouseEnter() override;
    void MouseExit() override;
    bool KeyDown(const QString &key) override;
    void GotFocus() override;
    void LostFocus() override;

private:
    double MyAngle = 0;
};
