#pragma once

#include "Canvas.h"
#include "Color.h"

#include <memory>

class Picture;

// A push button 25 pixels high drawn from three slices (left cap, stretched middle, right cap)
// with a centred caption and an optional centred icon. Buttons side by side form a segmented
// bar: ButtonType says which caps a button draws, DrawSeparator etches the joints. Its whole
// look is rendered into the backdrop, anew only when its state, caption or width changes.
// Like a push button it takes the focus by a click or by Tab, and Space presses it: it looks
// pressed while the key is down and acts at its release.
class PlasticButtonClass : public Canvas
{
public:
    explicit PlasticButtonClass(Window &parent);

    // Looks (the values of mode).
    enum { kUp = 0, kPressed = 1, kDisabled = 2 };
    // Places in a bar (ButtonType).
    enum { kWhole = 0, kLeftEnd = 1, kRightEnd = 2, kMiddle = 3 };
    // Behaviours (ButtonBehavior); any other number acts as push.
    enum { kPush = 0, kToggle = 1, kStaysDown = 2 };
    static constexpr int kHeight = 25;
    static constexpr int kCapWidth = 11;

    QString Caption;
    QString TextFont = QStringLiteral("System");
    // Handed unchanged to the drawing context (0: the standard size).
    int TextSize = 0;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    Color TextColor;
    int ButtonType = kWhole;
    bool DrawSeparator = false;
    int ButtonBehavior = kPush;
    std::shared_ptr<Picture> Icon;

    // The current look and value: 0 up, 1 pressed, 2 disabled; another number draws no slices.
    int Mode() const { return mode; }

    // True when 0 <= x <= Width and 0 <= y <= Height.
    bool isInside(int x, int y) const;
    // Applies the behaviour to the look, renders, raises Action.
    void Press();
    // Renders the current look into the backdrop.
    void DrawButton();
    void Enable();
    void Disable();
    void setCaption(const QString &text);
    // True when pressed (a disabled button answers False).
    bool Value() const;
    // Sets the look to that number and renders; no event.
    void SetValue(int value);
    // Pressed or up; renders; no event, whatever Enabled says.
    void SetValue(bool value);

    // Raised by Press, after the new look is rendered.
    std::function<void()> OnAction;

    // The framework's events, handled here.
    void Open() override;
    void Paint(Graphics &g) override;
    bool MouseDown(int x, int y) override;
    void MouseDrag(int x, int y) override;
    void MouseUp(int x, int y) override;
    bool KeyDown(const QString &key) override;
    void KeyUp(const QString &key) override;
    void GotFocus() override;
    void LostFocus() override;

private:
    // The look of a press, by the mouse or by Space, and the look it gives up to.
    void lookPressed();
    void lookAsBeforeThePress();

    bool spaceDown = false;
    int lastWidth = 0;
    int mode = kUp;
    int OldMode = kUp;
};
