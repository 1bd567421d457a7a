#pragma once

#include "Canvas.h"

#include <memory>

class cButton;

// The live editing surface: the window's button, rendered in its current state and centred
// on a light grey ground, with its size and zoom noted in the corner. Moving the mouse over
// the button and pressing it switch the button's mouse-over and mouse-down looks.
class cButtonEditor : public Canvas
{
public:
    explicit cButtonEditor(Window &parent);

    // The button being edited; none until the window makes its first one.
    std::shared_ptr<cButton> MyButton;

    void LoadButton(int value);
    // Takes the button and shows it.
    void LoadButton(const std::shared_ptr<cButton> &button);
    // Renders the button's current state and repaints.
    void Update();
    // Whether (x, y), in the surface's pixels, lies strictly inside the centred button.
    bool InButton(int x, int y) const;
    // The size and zoom note of the corner: "150x24 Pixels", a line end, "Zoom: 1.00x".
    QString Note() const;

    void Paint(Graphics &g) override;
    bool MouseDown(int x, int y) override;
    void MouseUp(int x, int y) override;
    void MouseEnter() override;
    void MouseExit() override;
    void MouseMove(int x, int y) override;
};
