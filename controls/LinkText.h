#pragma once

#include "StaticText.h"

#include <QString>

#include <memory>

class QObject;

// A label that behaves as a hyperlink: blue and underlined, another colour while the mouse
// is over it or presses it, the pointing hand over it, and a release inside it opens sURL
// in the user's browser. The holder sets sURL in its OnOpen handler.
class LinkText : public StaticText
{
public:
    explicit LinkText(Window &parent);
    ~LinkText() override;

    static constexpr int kIdleColor = 0x0000FF;
    static constexpr int kHoverColor = 0x006699;
    static constexpr int kPressedColor = 0x3366FF;

    QString sURL;

    // The text colour last set (24-bit RGB).
    int TextColor() const { return textColor; }
    bool Underline() const { return underline; }
    // The Qt cursor shape shown while the mouse is over the label.
    int MouseCursor() const;

    // Takes the link look, then raises OnOpen for the holder.
    void Open() override;

    // The label's handlers of the mouse; coordinates are the label's own.
    void MouseEnter();
    void MouseExit();
    bool MouseDown(int x, int y);
    void MouseUp(int x, int y);

private:
    void setColor(int rgb);

    std::unique_ptr<QObject> mouseFilter;
    int textColor = 0;
    bool underline = false;
};
