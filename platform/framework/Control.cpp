/*
 * Keeps each control's logical geometry, visibility and container link, and pushes them to its Qt
 * widget through applyGeometry. That call hides the widget when its size is not positive or any
 * container above it is hidden. Containers are found by scanning every control of the parent
 * window for a matching Parent(). Moving, showing or hiding a container therefore walks down to
 * the controls inside it. During a window resize, each container records its shift in lastShiftX
 * and lastShiftY for the controls inside to follow.
 */
#include "Control.h"

#include "UnhandledExceptionGuard.h"
#include "Window.h"

#include <QEvent>

#include <algorithm>
#include <limits>
#include <vector>

// The widget is reparented into the window's content area and shown. The applyGeometry that
// follows hides it again, because the size starts at 0 by 0.
Control::Control(::Window &parent, QWidget *controlWidget) : WindowControl(&parent), widget(controlWidget)
{
    if (widget) {
        widget->setParent(parent.ContentWidget());
        widget->show();
    }
    applyGeometry();
}

Control::~Control()
{
    // The widget is held in a QPointer, which reads null once Qt has destroyed the widget, so it
    // is not deleted a second time.
    if (widget)
        delete widget.data();
}

void Control::SetLeft(int value)
{
    // The shift is taken in 64 bits: going from the int minimum to the int maximum is a shift of
    // 2^32 - 1, which an int could not hold.
    const int64_t shift = int64_t(value) - left;
    left = value;
    applyGeometry();
    moveEmbedded(shift, 0);
}

void Control::SetTop(int value)
{
    const int64_t shift = int64_t(value) - top;
    top = value;
    applyGeometry();
    moveEmbedded(0, shift);
}

void Control::SetWidth(int value)
{
    // A size change moves nothing inside; only position changes shift embedded controls.
    width = value;
    applyGeometry();
}

void Control::SetHeight(int value)
{
    height = value;
    applyGeometry();
}

void Control::SetBounds(int newLeft, int newTop, int newWidth, int newHeight)
{
    const int64_t shiftX = int64_t(newLeft) - left, shiftY = int64_t(newTop) - top;
    left = newLeft;
    top = newTop;
    width = newWidth;
    height = newHeight;
    applyGeometry();
    moveEmbedded(shiftX, shiftY);
}

void Control::moveEmbedded(int64_t shiftX, int64_t shiftY)
{
    // Places far out stop at the ends of the int range rather than wrap.
    const auto shifted = [](int place, int64_t shift) {
        return int(std::clamp<int64_t>(place + shift, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    };
    // Each embedded control moves through its own SetBounds, which moves the controls inside it in
    // turn.
    if (shiftX == 0 && shiftY == 0)
        return;
    // The controls embedded in this one keep their place inside it, at any depth.
    for (Control *inside : embedded())
        inside->SetBounds(shifted(inside->left, shiftX), shifted(inside->top, shiftY), inside->width, inside->height);
}

std::vector<Control *> Control::embedded() const
{
    std::vector<Control *> found;
    // Every control of the window is scanned, so the cost grows with the window's control count. A
    // control naming itself as its Parent is skipped.
    if (const ::Window *window = ParentWindow())
        for (int i = 0; i < window->ControlCount(); ++i)
            if (auto *inside = dynamic_cast<Control *>(window->ControlAt(i)); inside && inside != this && inside->Parent() == this)
                found.push_back(inside);
    return found;
}

void Control::SetVisible(bool value)
{
    visible = value;
    // Embedded controls are then re-applied, since their shown state depends on this control's
    // Visible.
    applyGeometry();
    applyEmbedded();
}

void Control::applyEmbedded()
{
    // The recursion reaches every depth, because containerShown checks every container above a
    // control.
    for (Control *inside : embedded()) {
        inside->applyGeometry();
        inside->applyEmbedded();
    }
}

bool Control::containerShown() const
{
    // Walks the whole chain upward; a null Parent, whether there is none or it was destroyed, ends
    // the walk as shown.
    for (const Control *container = Parent(); container; container = container->Parent())
        if (!container->Visible())
            return false;
    return true;
}

void Control::SetEnabled(bool value)
{
    enabled = value;
    if (widget)
        widget->setEnabled(value);
}

void Control::SetParent(Control *control)
{
    // Only this control is re-applied: whether it shows now depends on the new container chain's
    // Visible.
    parentControl = control;
    applyGeometry();
}

void Control::SetFocus()
{
    if (widget)
        widget->setFocus(Qt::OtherFocusReason);
}

bool Control::Active() const
{
    return widget && widget->isActiveWindow();
}

bool Control::HasFocus() const
{
    return widget && widget->hasFocus();
}

void Control::Refresh()
{
    if (widget)
        widget->update();
}

void Control::Open()
{
    if (OnOpen)
        OnOpen();
}

void Control::Close()
{
    if (OnClose)
        OnClose();
}

void Control::GotFocus()
{
    if (OnGotFocus)
        OnGotFocus();
}

void Control::LostFocus()
{
    if (OnLostFocus)
        OnLostFocus();
}

void Control::WindowResized(int oldWidth, int oldHeight, int newWidth, int newHeight)
{
    // For example, a window widened from 400 to 500 gives dx = 100. A control locked left and
    // right grows by 100, one locked right only moves 100 to the right, and one locked left only
    // stays where it is.
    const int dx = newWidth - oldWidth;
    const int dy = newHeight - oldHeight;
    const int oldLeft = left, oldTop = top;
    if (LockRight) {
        if (LockLeft)
            width += dx;
        else
            left += dx;
    }
    if (LockBottom) {
        if (LockTop)
            height += dy;
        else
            top += dy;
    }
    // Without locks on an axis a control keeps its place inside its parent (the parent was
    // created first, so it has already moved).
    if (const Control *parent = Parent()) {
        if (!LockLeft && !LockRight)
            left += parent->lastShiftX;
        if (!LockTop && !LockBottom)
            top += parent->lastShiftY;
    }
    // Recorded so that controls inside this one can read it when their own resize comes.
    lastShiftX = left - oldLeft;
    lastShiftY = top - oldTop;
    // A right or bottom lock may have changed the size, so it always re-applies; otherwise only an
    // actual move does.
    if (LockRight || LockBottom || lastShiftX != 0 || lastShiftY != 0)
        applyGeometry();
}

void Control::applyGeometry()
{
    if (!widget)
        return;
    // Logical geometry may be empty or negative; Qt shows what is left of it. A control in a
    // hidden container is not shown (nor reached with Tab), whatever its own Visible says.
    const bool shown = visible && width > 0 && height > 0 && containerShown();
    // While hidden the geometry is not pushed; the widget gets it when it shows again.
    if (shown)
        widget->setGeometry(left, top, width, height);
    widget->setVisible(shown);
}
