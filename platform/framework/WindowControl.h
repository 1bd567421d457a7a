#pragma once

#include <QString>

#include <memory>

class Window;

// Anything a window lists among its controls, in creation order: the controls it shows
// (Control and its kinds) and the non-visual ones (a Timer placed on the window).
// It joins the window's list when made and leaves it when destroyed.
class WindowControl
{
public:
    virtual ~WindowControl();
    WindowControl(const WindowControl &) = delete;
    WindowControl &operator=(const WindowControl &) = delete;

    QString Name;

    // The holding window; nullptr for none, or once the window is gone.
    ::Window *ParentWindow() const { return window; }

    // Raised by the window as it opens (before its own Open) and as it closes.
    virtual void Open() {}
    virtual void Close() {}

    // Expires when the control is destroyed (see ControlPointer).
    std::weak_ptr<const void> LifeToken() const { return life; }

protected:
    explicit WindowControl(::Window *parent);

private:
    friend class Window;
    void windowGone() { window = nullptr; }

    ::Window *window = nullptr;
    std::shared_ptr<const void> life = std::make_shared<char>();
};
