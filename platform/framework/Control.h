#pragma once

#include "ControlPointer.h"
#include "WindowControl.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

// The base of every control that the window shows. Geometry is logical, in window
// coordinates, and may go to 0 or below without clamping (it reads back exactly what
// was written); the Qt widget shows what is visible of it. Events that the holding window implements are std::function members
// named On<Event>; a control class that implements an event itself overrides
// the virtual method of the event's name (the default raises On<Event>).
class Control : public WindowControl
{
public:
    Control(Window &parent, QWidget *widget);
    ~Control() override;

    // Which panel of a page panel the control belongs to.
    int TabPanelIndex = 0;
    // A locked edge keeps its distance to the window's edge when the window is resized.
    bool LockLeft = true, LockTop = true, LockRight = false, LockBottom = false;

    int Left() const { return left; }
    int Top() const { return top; }
    int Width() const { return width; }
    int Height() const { return height; }
    // Moving a control by code moves the controls embedded in it along.
    void SetLeft(int value);
    void SetTop(int value);
    void SetWidth(int value);
    void SetHeight(int value);
    void SetBounds(int left, int top, int width, int height);

    bool Visible() const { return visible; }
    void SetVisible(bool value);
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    // The enclosing control (a group box or panel), nullptr on the window itself
    // (and once the enclosing control is destroyed).
    Control *Parent() const { return parentControl; }
    void SetParent(Control *control);
    // Whether the control's window is the active window.
    bool Active() const;

    void SetFocus();
    bool HasFocus() const;
    void Refresh();

    // Events raised for the holder.
    void Open() override;
    void Close() override;
    virtual void GotFocus();
    virtual void LostFocus();

    std::function<void()> OnOpen;
    std::function<void()> OnClose;
    std::function<void()> OnGotFocus;
    std::function<void()> OnLostFocus;

    QWidget *Widget() const { return widget; }

    // Called by the window: applies the locks.
    void WindowResized(int oldWidth, int oldHeight, int newWidth, int newHeight);

protected:
    void applyGeometry();

private:
    // The controls whose container this one is (one level down).
    std::vector<Control *> embedded() const;
    void moveEmbedded(int64_t shiftX, int64_t shiftY);
    // Shows or hides the controls embedded in this one as their containers say.
    void applyEmbedded();
    bool containerShown() const;

    QPointer<QWidget> widget;
    ControlPointer<Control> parentControl;
    int left = 0, top = 0, width = 0, height = 0;
    // How far the last window resize moved the control, for the controls inside it.
    int lastShiftX = 0, lastShiftY = 0;
    bool visible = true;
    bool enabled = true;
};
