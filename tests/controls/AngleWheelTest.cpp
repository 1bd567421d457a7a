/*
 * Tests of the AngleWheel control as the editor sets it up: an editable 32x32 wheel on a 200x200
 * window, with an OnChanged callback that counts each change. They cover storing and reading
 * angles in whole degrees and radians, and the dropping of invalid angles. They check that presses
 * and drags point the dot from the centre toward the mouse, with 0 to the right and 90 straight
 * up. They also check how an angle maps to the dot's position, and how the backdrop picture is
 * drawn, faded when disabled, and kept when the wheel has no size.
 */
#include "AngleWheel.h"
#include "ControlsFixture.h"

#include <cmath>
#include <limits>

namespace {
class AngleWheelTest : public ControlsFixture
{
protected:
    // All properties are set before Open(); each test starts from this wheel at (20, 20), 32
    // pixels square, with its centre at local (16, 16).
    AngleWheelTest()
    {
        window->SetWidth(200);
        window->SetHeight(200);
        wheel = std::make_unique<AngleWheel>(*window);
        wheel->SetBounds(20, 20, 32, 32);
        // The editor's wheel.
        wheel->Editable = true;
        wheel->DotRadius = 3;
        wheel->InnerColor = RGB(0xB4, 0xB4, 0xB4);
        wheel->OuterColor = RGB(0x27, 0xBA, 0xEE);
        wheel->PerimeterColor = RGB(0, 0, 0);
        wheel->DotColor = RGB(0, 0, 0);
        wheel->OnChanged = [this] { ++changes; };
        wheel->Open();
    }

    std::unique_ptr<AngleWheel> wheel;
    // Number of OnChanged calls; tests reset it to 0 before the step they check.
    int changes = 0;
};

// Whether two colours differ by at most a few steps in each component.
bool near(const QColor &a, const QColor &b, int steps = 12)
{
    return std::abs(a.red() - b.red()) <= steps && std::abs(a.green() - b.green()) <= steps
           && std::abs(a.blue() - b.blue()) <= steps;
}
}

TEST_F(AngleWheelTest, WholeDegreesReadBackAsSet)
{
    struct Row
    {
        int set, read;
    };
    // Angle() keeps the radian value of the degrees as given, -10 included, while AngleDeg() reads
    // -10 as 350 and leaves 360 and 720 unchanged.
    const Row rows[] = {{90, 90}, {45, 45}, {-10, 350}, {360, 360}, {1, 1}, {359, 359}, {0, 0}, {720, 720}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.set);
        // Setting 17 first makes each row's value differ from the current one, so exactly one
        // change is counted even for 0.
        wheel->SetAngleDeg(17);
        changes = 0;
        wheel->SetAngleDeg(row.set);
        EXPECT_EQ(wheel->AngleDeg(), row.read);
        EXPECT_EQ(changes, 1);
        EXPECT_DOUBLE_EQ(wheel->Angle(), AngleWheel::kPi * row.set / 180);
    }
    // The same degrees again, or the same angle: nothing is raised or drawn.
    wheel->SetAngleDeg(90);
    changes = 0;
    // Backdrop() is compared by pointer, so equality afterwards shows no new picture was drawn.
    const auto face = wheel->Backdrop();
    wheel->SetAngleDeg(90);
    wheel->SetAngle(wheel->Angle());
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(wheel->Backdrop(), face);
}

TEST_F(AngleWheelTest, AnglesThatAreNotNumbersOrTooLargeAreIgnored)
{
    wheel->SetAngleDeg(30);
    changes = 0;
    // NaN, infinity, -1e300 and 1e12 radians are all rejected: the angle stays at 30 degrees and
    // no change is raised.
    for (const double bad : {std::nan(""), std::numeric_limits<double>::infinity(), -1e300, 1e12}) {
        SCOPED_TRACE(bad);
        wheel->SetAngle(bad);
        EXPECT_EQ(wheel->AngleDeg(), 30);
    }
    EXPECT_EQ(changes, 0);
    // An angle a hair below 0 still reads 0; one a little below reads 359.
    wheel->SetAngle(-1e-9);
    EXPECT_EQ(wheel->AngleDeg(), 0);
    // -π/180 is one degree below zero, which reads as 359.
    wheel->SetAngle(-AngleWheel::kPi / 180);
    EXPECT_EQ(wheel->AngleDeg(), 359);
}

TEST_F(AngleWheelTest, PressesAndDragsTurnTheDotTowardTheMouse)
{
    struct Row
    {
        const char *name;
        QPoint at;
        int degrees;
    };
    // Straight above, left of and below the centre (16, 16); right of it is 0.
    const Row rows[] = {{"above", {16, 2}, 90}, {"left", {2, 16}, 180}, {"below", {16, 30}, 270}, {"right", {30, 16}, 0}};
    // Each press alone sets the angle and raises one change; the release ends the drag before the
    // next row.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        changes = 0;
        press(wheel->Widget(), row.at.x(), row.at.y());
        EXPECT_EQ(wheel->AngleDeg(), row.degrees);
        EXPECT_EQ(changes, 1);
        release(wheel->Widget(), row.at.x(), row.at.y());
    }
    // A drag off the control still turns the angle from the centre toward the mouse.
    press(wheel->Widget(), 30, 16);
    move(wheel->Widget(), 16, -100);
    EXPECT_EQ(wheel->AngleDeg(), 90);
    release(wheel->Widget(), 16, -100);
}

TEST_F(AngleWheelTest, ATransparentCornerAndAWheelThatIsNotEditableRefuseThePress)
{
    // (1, 1) lies in a transparent corner, so the press is refused and the later move to (2, 16),
    // which would otherwise give 180, changes nothing.
    wheel->SetAngleDeg(45);
    changes = 0;
    press(wheel->Widget(), 1, 1);
    move(wheel->Widget(), 2, 16);
    release(wheel->Widget(), 2, 16);
    EXPECT_EQ(changes, 0) << "a refused press brings no drag";
    // MouseDown returns false for points outside the 32x32 backdrop on either side.
    EXPECT_FALSE(wheel->MouseDown(40, 10)) << "off the backdrop counts as transparent";
    EXPECT_FALSE(wheel->MouseDown(-1, 16));
    // With Editable false, even a press straight above the centre, which gives 90 on an editable
    // wheel, leaves the angle at 45.
    wheel->Editable = false;
    press(wheel->Widget(), 16, 2);
    release(wheel->Widget(), 16, 2);
    EXPECT_EQ(wheel->AngleDeg(), 45);
    EXPECT_EQ(changes, 0);
}

TEST_F(AngleWheelTest, DotCornersOfTheWorkedAngles)
{
    int x = 0, y = 0;
    // Angle2XY gives the dot's top-left corner: at angle 0 the dot of radius 3 sits at the right,
    // with its corner at (24, 13).
    wheel->Angle2XY(0, x, y);
    EXPECT_EQ(QPoint(x, y), QPoint(24, 13));
    // 12.99999... rounds to 13 with the system's conversion.
    wheel->Angle2XY(M_PI, x, y);
    EXPECT_EQ(QPoint(x, y), QPoint(2, 13));
    wheel->Angle2XY(M_PI / 2, x, y);
    EXPECT_EQ(QPoint(x, y), QPoint(13, 2));
    // XY2Angle takes widget coordinates: (16, 0) is straight above the centre, π/2, and (0, 16)
    // straight left of it, π.
    EXPECT_DOUBLE_EQ(wheel->XY2Angle(16, 0), M_PI / 2);
    EXPECT_DOUBLE_EQ(wheel->XY2Angle(0, 16), M_PI);
    // The dot is drawn there.
    wheel->SetAngleDeg(0);
    // (27, 16) is the centre of the dot at angle 0, drawn in DotColor black.
    EXPECT_EQ(pixel(wheel->Backdrop(), 27, 16), QColor(0, 0, 0));
}

TEST_F(AngleWheelTest, WheelIsAGradientEllipseAndFadesWhenDisabled)
{
    wheel->SetAngleDeg(90);
    const auto face = wheel->Backdrop();
    EXPECT_EQ(maskAt(face, 0, 0), 255) << "corners are transparent";
    EXPECT_EQ(maskAt(face, 16, 16), 0) << "the ellipse is opaque";
    EXPECT_EQ(pixel(face, 0, 16), QColor(0, 0, 0)) << "the perimeter";
    EXPECT_TRUE(near(pixel(face, 1, 16), QColor(0x27, 0xBA, 0xEE))) << "outer colour at the rim";
    EXPECT_TRUE(near(pixel(face, 14, 16), QColor(0xB4, 0xB4, 0xB4), 24)) << "inner colour toward the centre";
    // Ring by ring from the outer colour toward the inner one.
    for (int x = 2; x <= 14; ++x)
        EXPECT_GT(pixel(face, x, 16).red(), pixel(face, x - 1, 16).red()) << x;

    // Disabling and updating fades the wheel through its mask only: the centre's mask grey becomes
    // 90, while the centre colour is unchanged and the corners stay transparent.
    wheel->SetEnabled(false);
    wheel->Update();
    const auto faded = wheel->Backdrop();
    EXPECT_EQ(maskAt(faded, 16, 16), 90);
    EXPECT_EQ(maskAt(faded, 0, 0), 255);
    EXPECT_EQ(pixel(faded, 16, 16), pixel(face, 16, 16));

    // One colour: a flat wheel inside its perimeter.
    wheel->SetEnabled(true);
    // With the inner and outer colours equal, ReDraw leaves every pixel inside the perimeter that
    // colour, centre and rim alike.
    wheel->InnerColor = wheel->OuterColor;
    wheel->ReDraw();
    for (const QPoint p : {QPoint(16, 16), QPoint(8, 16), QPoint(16, 25), QPoint(4, 16)})
        EXPECT_EQ(pixel(wheel->Backdrop(), p.x(), p.y()), QColor(0x27, 0xBA, 0xEE)) << p.x() << "," << p.y();
}

TEST_F(AngleWheelTest, TinyWheelsDrawWithoutFailing)
{
    // Sizes of 1 and 2 pixels; each angle change forces a new backdrop, whose width must follow
    // the new size.
    for (const QSize size : {QSize(1, 1), QSize(1, 32), QSize(32, 1), QSize(2, 2)}) {
        // Packs the size into one traced number, 100 per unit of width: 1x32 traces as 132.
        SCOPED_TRACE(size.width() * 100 + size.height());
        wheel->SetWidth(size.width());
        wheel->SetHeight(size.height());
        wheel->SetAngleDeg(wheel->AngleDeg() + 33);
        ASSERT_TRUE(wheel->Backdrop());
        EXPECT_EQ(wheel->Backdrop()->Width(), size.width());
        int x = 0, y = 0;
        // Even on a 1-pixel wheel the dot corner stays within 32 pixels of the origin.
        wheel->Angle2XY(M_PI / 2, x, y);
        EXPECT_LE(std::abs(x), 32);
        EXPECT_LE(std::abs(y), 32);
    }
    // No size at all keeps the last picture.
    const auto kept = wheel->Backdrop();
    // At width 0 the angle still changes, but the previous backdrop object is kept.
    wheel->SetWidth(0);
    wheel->SetAngleDeg(wheel->AngleDeg() + 1);
    EXPECT_EQ(wheel->Backdrop(), kept);
}
