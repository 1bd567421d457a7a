#include "Canvas.h"

#include "RuntimeException.h"
#include "UnhandledExceptionGuard.h"

#include <QWidget>

Canvas::Canvas(Window &parent) : Control(parent, new QWidget)
{
}

Canvas::~Canvas() = default;

void Canvas::SetMouseCursor(int qtCursorShape)
{
    cursorShape = qtCursorShape;
    if (Widget())
        Widget()->setCursor(QCursor(Qt::CursorShape(qtCursorShape)));
}

Graphics &Canvas::CanvasGraphics()
{
    throw NilObjectException(QStringLiteral("Canvas graphics are not available yet"));
}

void Canvas::RefreshNow()
{
    Refresh();
}

void Canvas::Paint(Graphics &g)
{
    if (OnPaint)
        OnPaint(g);
}

bool Canvas::MouseDown(int x, int y)
{
    return OnMouseDown ? OnMouseDown(x, y) : false;
}

void Canvas::MouseDrag(int x, int y)
{
    if (OnMouseDrag)
        OnMouseDrag(x, y);
}

void Canvas::MouseUp(int x, int y)
{
    if (OnMouseUp)
        OnMouseUp(x, y);
}

void Canvas::MouseMove(int x, int y)
{
    if (OnMouseMove)
        OnMouseMove(x, y);
}

void Canvas::MouseEnter()
{
    if (OnMouseEnter)
        OnMouseEnter();
}

void Canvas::MouseExit()
{
    if (OnMouseExit)
        OnMouseExit();
}

bool Canvas::KeyDown(const QString &key)
{
    return OnKeyDown ? OnKeyDown(key) : false;
}

std::shared_ptr<Picture> Canvas::Rendered()
{
    return backing;
}

void Canvas::paintBacking()
{
}
