#pragma once

#include "Control.h"

#include <memory>

class Graphics;
class Picture;

// A drawn control. Paint draws into a backing picture that is shown on the
// screen; mouse coordinates are in the canvas's own coordinates.
class Canvas : public Control
{
public:
    explicit Canvas(Window &parent);
    ~Canvas() override;

    // Erase the backing picture (to the window colour) before each paint.
    bool EraseBackground = true;
    bool AcceptFocus = false;
    bool UseFocusRing = false;
    // A Qt cursor shape for the mouse over the canvas.
    void SetMouseCursor(int qtCursorShape);
    int MouseCursor() const { return cursorShape; }
    // A picture shown behind the painting, or nullptr.
    std::shared_ptr<Picture> Backdrop;

    // The graphics of the backing picture (drawing there shows at the next repaint).
    Graphics &CanvasGraphics();
    // Repaints now: raises Paint (into the backing picture) and updates the screen.
    void RefreshNow();

    virtual void Paint(Graphics &g);
    virtual bool MouseDown(int x, int y);
    virtual void MouseDrag(int x, int y);
    virtual void MouseUp(int x, int y);
    virtual void MouseMove(int x, int y);
    virtual void MouseEnter();
    virtual void MouseExit();
    virtual bool KeyDown(const QString &key);

    std::function<void(Graphics &)> OnPaint;
    std::function<bool(int, int)> OnMouseDown;
    std::function<void(int, int)> OnMouseDrag;
    std::function<void(int, int)> OnMouseUp;
    std::function<void(int, int)> OnMouseMove;
    std::function<void()> OnMouseEnter;
    std::function<void()> OnMouseExit;
    std::function<bool(const QString &)> OnKeyDown;

    // The picture that the last paint produced (for tests and copies).
    std::shared_ptr<Picture> Rendered();

private:
    friend class CanvasWidget;
    void paintBacking();
    void ensureBacking();
    std::shared_ptr<Picture> backing;
    int cursorShape = 0;
    bool mouseIsDown = false;
};
