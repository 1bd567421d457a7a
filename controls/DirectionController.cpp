#include "DirectionController.h"

#include "Graphics.h"
#include "Picture.h"
#include "ProjectPictures.h"

#include <QPoint>

namespace {
using Accessor = std::shared_ptr<Picture> (*)();

struct ArrowPictures
{
    int code;
    QPoint at;
    int grey;
    // Disabled, normal, selected (Variation 1), selected (other Variation); each with its mask.
    Accessor looks[4][2];
};

const ArrowPictures kUpArrow = {DirectionController::kUp, {6, 1}, 50,
    {{DirUpNA, DirUpNA_mask}, {DirUpNotSelected, DirUpNotSelected_mask},
     {DirUpSelected, DirUpSelected_mask}, {DirUpSelectedBlue, DirUpSelectedBlue_mask}}};
const ArrowPictures kLeftArrow = {DirectionController::kLeft, {1, 6}, 100,
    {{DirLeftNA, DirLeftNA_mask}, {DirLeftNotSelected, DirLeftNotSelected_mask},
     {DirLeftSelected, DirLeftSelected_mask}, {DirLeftSelectedBlue, DirLeftSelectedBlue_mask}}};
const ArrowPictures kDownArrow = {DirectionController::kDown, {5, 20}, 150,
    {{DirDownNA, DirDownNA_mask}, {DirDownNotSelected, DirDownNotSelected_mask},
     {DirDownSelected, DirDownSelected_mask}, {DirDownSelectedBlue, DirDownSelectedBlue_mask}}};
const ArrowPictures kRightArrow = {DirectionController::kRight, {20, 6}, 200,
    {{DirRightNA, DirRightNA_mask}, {DirRightNotSelected, DirRightNotSelected_mask},
     {DirRightSelected, DirRightSelected_mask}, {DirRightSelectedBlue, DirRightSelectedBlue_mask}}};

enum Look { kDisabledLook = 0, kNormalLook = 1, kSelectedLook = 2, kSelectedBlueLook = 3 };

// A mask pixel at least half opaque belongs to the arrow's hit area.
constexpr int kOpaqueBelow = 128;

// The arrow of an arrow key, 0 for any other key.
int arrowOfKey(const QString &key)
{
    if (key.size() != 1)
        return DirectionController::kNone;
    switch (key.at(0).unicode()) {
    case Canvas::kUpArrowKey:
        return DirectionController::kUp;
    case Canvas::kLeftArrowKey:
        return DirectionController::kLeft;
    case Canvas::kDownArrowKey:
        return DirectionController::kDown;
    case Canvas::kRightArrowKey:
        return DirectionController::kRight;
    default:
        return DirectionController::kNone;
    }
}
}

DirectionController::DirectionController(Window &parent) : Canvas(parent)
{
    SetWidth(kSize);
    SetHeight(kSize);
    AcceptFocus = true;
    UseFocusRing = true;
    InitGraphics();
    // The holder connects its handlers after construction, so nobody receives this one.
    Canvas::Open();
}

void DirectionController::InitGraphics()
{
    for (const ArrowPictures *arrow : {&kDownArrow, &kLeftArrow, &kRightArrow, &kUpArrow}) {
        for (const auto &look : arrow->looks) {
            const std::shared_ptr<Picture> picture = look[0]();
            const std::shared_ptr<Picture> mask = look[1]();
            if (picture && mask)
                picture->Mask()->Graphics()->DrawPicture(mask, 0, 0);
        }
    }

    ClickRegionMap = Picture::NewPicture(kSize, kSize, 32);
    Graphics &map = *ClickRegionMap->Graphics();
    map.ForeColor = RGB(0, 0, 0);
    map.FillRect(0, 0, kSize, kSize);
    // Each arrow's disabled-look mask, cut at half opacity, painted in the arrow's exact grey:
    // a blended edge pixel can never read as another arrow.
    for (const ArrowPictures *arrow : {&kUpArrow, &kRightArrow, &kLeftArrow, &kDownArrow}) {
        const std::shared_ptr<Picture> mask = arrow->looks[kDisabledLook][1]();
        if (!mask)
            continue;
        const QImage &shape = mask->Image();
        for (int y = 0; y < shape.height(); ++y)
            for (int x = 0; x < shape.width(); ++x)
                if (qRed(shape.pixel(x, y)) < kOpaqueBelow)
                    map.SetPixel(arrow->at.x() + x, arrow->at.y() + y, RGB(arrow->grey, arrow->grey, arrow->grey));
    }
}

int DirectionController::GetMousePosition(int x, int y) const
{
    if (!ClickRegionMap || !ClickRegionMap->Image().valid(x, y))
        return kNone;
    return qRed(ClickRegionMap->Image().pixel(x, y)) / 50;
}

void DirectionController::raiseDirection(int code)
{
    const std::function<void()> *event = nullptr;
    if (code == kUp && UpEnabled)
        event = &OnUp;
    else if (code == kLeft && LeftEnabled)
        event = &OnLeft;
    else if (code == kDown && DownEnabled)
        event = &OnDown;
    else if (code == kRight && RightEnabled)
        event = &OnRight;
    if (event && *event)
        (*event)();
}

void DirectionController::press(int code)
{
    DirectionPressed = code;
    Refresh();
    if (Mode == 1)
        raiseDirection(DirectionPressed);
}

bool DirectionController::MouseDown(int x, int y)
{
    keyPressed = kNone; // the mouse takes over an arrow held by its key
    sinceRepeat.start();
    repeatWait = kFirstRepeatMilliseconds;
    press(GetMousePosition(x, y));
    return true;
}

void DirectionController::MouseDrag(int, int)
{
    // Where the mouse is does not matter: the held arrow repeats.
    if (sinceRepeat.isValid() && sinceRepeat.elapsed() < repeatWait)
        return;
    sinceRepeat.start();
    repeatWait = kRepeatPauseMilliseconds;
    raiseDirection(DirectionPressed);
}

void DirectionController::MouseUp(int, int)
{
    sinceRepeat.invalidate();
    release();
}

void DirectionController::release()
{
    const int pressed = DirectionPressed;
    DirectionPressed = kNone;
    if (Sticky) {
        if (pressed == kUp && UpEnabled)
            UpValue = !UpValue;
        else if (pressed == kLeft && LeftEnabled)
            LeftValue = !LeftValue;
        else if (pressed == kDown && DownEnabled)
            DownValue = !DownValue;
        else if (pressed == kRight && RightEnabled)
            RightValue = !RightValue;
        Refresh();
        if (OnAction)
            OnAction();
        return;
    }
    Refresh();
    if (Mode == 0)
        raiseDirection(pressed);
}

void DirectionController::Draw(Graphics &g)
{
    for (const ArrowPictures *arrow : {&kUpArrow, &kRightArrow, &kLeftArrow, &kDownArrow}) {
        bool enabled = false, value = false;
        switch (arrow->code) {
        case kUp:
            enabled = UpEnabled;
            value = UpValue;
            break;
        case kLeft:
            enabled = LeftEnabled;
            value = LeftValue;
            break;
        case kDown:
            enabled = DownEnabled;
            value = DownValue;
            break;
        default:
            enabled = RightEnabled;
            value = RightValue;
            break;
        }
        Look look = kNormalLook;
        if (!enabled)
            look = kDisabledLook;
        else if (DirectionPressed == arrow->code || (Sticky && value))
            look = Variation == 1 ? kSelectedLook : kSelectedBlueLook;
        // A picture the resource file does not have is left out.
        if (const std::shared_ptr<Picture> picture = arrow->looks[look][0]())
            g.DrawPicture(picture, arrow->at.x(), arrow->at.y());
    }
}

void DirectionController::Paint(Graphics &g)
{
    Draw(g);
}

void DirectionController::Open()
{
}

void DirectionController::Close()
{
}

void DirectionController::MouseMove(int, int)
{
}

void DirectionController::MouseEnter()
{
}

void DirectionController::MouseExit()
{
}

bool DirectionController::KeyDown(const QString &key)
{
    const int code = arrowOfKey(key);
    if (code == kNone)
        return false;
    if (code == keyPressed)
        raiseDirection(code); // a held key repeats its arrow, as a held mouse does
    else if (keyPressed == kNone && DirectionPressed == kNone) {
        keyPressed = code;
        press(code);
    }
    return true;
}

void DirectionController::KeyUp(const QString &key)
{
    const int code = arrowOfKey(key);
    if (code == kNone || code != keyPressed)
        return;
    keyPressed = kNone;
    release();
}

void DirectionController::GotFocus()
{
}

void DirectionController::LostFocus()
{
    // Leaving with the key still down gives its press up without a release's events.
    if (keyPressed == kNone)
        return;
    keyPressed = kNone;
    DirectionPressed = kNone;
    Refresh();
}
