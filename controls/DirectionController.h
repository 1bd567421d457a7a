#pragma once

#include "Canvas.h"

#include <QElapsedTimer>

#include <memory>

class Picture;

// A 42 x 42 pad of four arrow buttons. Pressing an arrow raises its direction event, at the
// press (Mode 1) or at the release (Mode 0), and again while the mouse stays down, so holding
// an arrow repeats it. A disabled arrow is greyed and silent. In sticky mode each click flips
// the clicked arrow's value and raises Action. The arrow under the mouse is read from a map
// picture in which each arrow's shape is painted in a grey of its own. It takes the focus by a
// click or by Tab; an arrow key then works its arrow as a press of the mouse does, held
// and released with the key.
class DirectionController : public Canvas
{
public:
    explicit DirectionController(Window &parent);

    // Arrow codes.
    enum { kNone = 0, kUp = 1, kLeft = 2, kDown = 3, kRight = 4 };
    static constexpr int kSize = 42;
    // A held arrow repeats after this wait from the press (so a click counts once), and then
    // at most once per pause, however fast drags come.
    static constexpr int kFirstRepeatMilliseconds = 400;
    static constexpr int kRepeatPauseMilliseconds = 50;

    bool UpEnabled = true, DownEnabled = true, LeftEnabled = true, RightEnabled = true;
    // The arrow under the last mouse-down, 0 outside a press.
    int DirectionPressed = kNone;
    // 1: the first selected look; any other value the second (blue) one.
    int Variation = 0;
    // The hit map: black outside the arrows, grey 50, 100, 150, 200 inside up, left, down, right.
    std::shared_ptr<Picture> ClickRegionMap;
    bool Sticky = false;
    bool DownValue = false, UpValue = false, LeftValue = false, RightValue = false;
    // 1: direction events at the press; 0: at the release; else only while held.
    int Mode = 0;

    std::function<void()> OnUp;
    std::function<void()> OnDown;
    std::function<void()> OnLeft;
    std::function<void()> OnRight;
    // Every release in sticky mode.
    std::function<void()> OnAction;

    // The arrow code at a point of the pad; 0 outside every arrow and outside the pad.
    int GetMousePosition(int x, int y) const;

    // The framework's events, handled here.
    void Open() override;
    void Close() override;
    void Paint(Graphics &g) override;
    bool MouseDown(int x, int y) override;
    void MouseDrag(int x, int y) override;
    void MouseUp(int x, int y) override;
    void MouseMove(int x, int y) override;
    void MouseEnter() override;
    void MouseExit() override;
    bool KeyDown(const QString &key) override;
    void KeyUp(const QString &key) override;
    void GotFocus() override;
    void LostFocus() override;

private:
    void InitGraphics();
    void Draw(Graphics &g);
    void raiseDirection(int code);
    // The press of an arrow and its release, by the mouse or a key.
    void press(int code);
    void release();

    // The arrow whose key is held, 0 for none.
    int keyPressed = kNone;

    QElapsedTimer sinceRepeat;
    int repeatWait = kFirstRepeatMilliseconds;
};
