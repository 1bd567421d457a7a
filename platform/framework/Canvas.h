#pragma once

#include "Control.h"

#include <QImage>

#include <memory>

class Graphics;
class Picture;

// A drawn control. Everything it shows is drawn in Qt's paint event: the window colour when
// EraseBackground, then the backdrop through its mask, then the Paint event into a backing
// picture. Refresh (update) only asks for that paint.
//
// The mouse: MouseDown answers whether the canvas takes the press; only a taken press brings
// MouseDrag and MouseUp, and MouseDrag repeats while the button is held even when the mouse
// does not move. MouseMove comes only while no button is held. Coordinates are the canvas's own.
//
// The keys: KeyDown comes for every key the focused canvas gets, again while a key is held;
// KeyUp once at the key's release. Each gives the key's text, the arrows as the characters
// kLeftArrowKey to kDownArrowKey.
class Canvas : public Control
{
public:
    explicit Canvas(Window &parent);
    ~Canvas() override;

    // How often a held press repeats MouseDrag without motion.
    static constexpr int kDragRepeatMilliseconds = 50;
    static constexpr char16_t kLeftArrowKey = 28, kRightArrowKey = 29, kUpArrowKey = 30, kDownArrowKey = 31;

    // Erase the backing picture (to the window colour) before each paint.
    bool EraseBackground = true;
    // The canvas takes the focus as a button does, by a click and by Tab; read when it opens.
    bool AcceptFocus = false;
    // A focused canvas is framed in the highlight colour, over what it draws.
    bool UseFocusRing = false;
    // A Qt cursor shape for the mouse over the canvas.
    void SetMouseCursor(int qtCursorShape);
    int MouseCursor() const { return cursorShape; }

    // The picture shown as the canvas's face, through its mask; nullptr for none. Setting it
    // takes a copy of what the picture shows then and asks for a repaint.
    std::shared_ptr<Picture> Backdrop() const { return backdrop; }
    void SetBackdrop(const std::shared_ptr<Picture> &picture);

    // Paints now (Rendered then holds the result) and asks for the screen to follow.
    void RefreshNow();

    // Takes AcceptFocus in, then raises Open.
    void Open() override;
    virtual void Paint(Graphics &g);
    virtual bool MouseDown(int x, int y);
    virtual void MouseDrag(int x, int y);
    virtual void MouseUp(int x, int y);
    virtual void MouseMove(int x, int y);
    virtual void MouseEnter();
    virtual void MouseExit();
    virtual bool KeyDown(const QString &key);
    virtual void KeyUp(const QString &key);

    std::function<void(Graphics &)> OnPaint;
    std::function<bool(int, int)> OnMouseDown;
    std::function<void(int, int)> OnMouseDrag;
    std::function<void(int, int)> OnMouseUp;
    std::function<void(int, int)> OnMouseMove;
    std::function<void()> OnMouseEnter;
    std::function<void()> OnMouseExit;
    std::function<bool(const QString &)> OnKeyDown;
    std::function<void(const QString &)> OnKeyUp;

    // The picture that the last paint produced (for tests and copies).
    std::shared_ptr<Picture> Rendered();

private:
    friend class CanvasWidget;
    void paintBacking();
    void ensureBacking();
    std::shared_ptr<Picture> backing;
    std::shared_ptr<Picture> backdrop;
    QImage backdropImage;
    int backdropChanges = 0;
    int cursorShape = 0;
};
