#include "Canvas.h"

#include "Graphics.h"
#include "Picture.h"
#include "RuntimeException.h"
#include "UnhandledExceptionGuard.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

// The Qt side of a canvas: paints the backing picture and forwards the mouse and keys.
class CanvasWidget : public QWidget
{
public:
    explicit CanvasWidget(Canvas *canvas) : owner(canvas)
    {
        setMouseTracking(true);
        setFocusPolicy(Qt::NoFocus);
    }

    Canvas *owner;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!owner)
            return;
        owner->paintBacking();
        if (owner->backing) {
            QPainter painter(this);
            painter.drawImage(0, 0, owner->backing->Image());
        }
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        if (!owner)
            return;
        const QPoint at = event->position().toPoint();
        bool down = false;
        RunGuarded([&] { down = owner->MouseDown(at.x(), at.y()); });
        // Drag and up go to the canvas only when it took the press.
        owner->mouseIsDown = down;
    }

    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (!owner)
            return;
        const QPoint at = event->position().toPoint();
        Canvas *canvas = owner;
        if (canvas->mouseIsDown && (event->buttons() & Qt::LeftButton))
            RunGuarded([&] { canvas->MouseDrag(at.x(), at.y()); });
        else
            RunGuarded([&] { canvas->MouseMove(at.x(), at.y()); });
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (!owner || !owner->mouseIsDown)
            return;
        owner->mouseIsDown = false;
        const QPoint at = event->position().toPoint();
        Canvas *canvas = owner;
        RunGuarded([&] { canvas->MouseUp(at.x(), at.y()); });
    }

    void enterEvent(QEnterEvent *) override
    {
        if (Canvas *canvas = owner)
            RunGuarded([canvas] { canvas->MouseEnter(); });
    }

    void leaveEvent(QEvent *) override
    {
        if (Canvas *canvas = owner)
            RunGuarded([canvas] { canvas->MouseExit(); });
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        bool swallow = false;
        if (Canvas *canvas = owner)
            RunGuarded([&] { swallow = canvas->KeyDown(event->text()); });
        if (!swallow)
            QWidget::keyPressEvent(event);
    }

    void focusInEvent(QFocusEvent *event) override
    {
        QWidget::focusInEvent(event);
        if (Canvas *canvas = owner)
            RunGuarded([canvas] { canvas->GotFocus(); });
    }

    void focusOutEvent(QFocusEvent *event) override
    {
        QWidget::focusOutEvent(event);
        if (Canvas *canvas = owner)
            RunGuarded([canvas] { canvas->LostFocus(); });
    }
};

Canvas::Canvas(Window &parent) : Control(parent, new CanvasWidget(this))
{
}

Canvas::~Canvas()
{
    if (auto *widget = static_cast<CanvasWidget *>(Widget()))
        widget->owner = nullptr;
}

void Canvas::SetMouseCursor(int qtCursorShape)
{
    cursorShape = qtCursorShape;
    if (Widget())
        Widget()->setCursor(QCursor(Qt::CursorShape(qtCursorShape)));
}

void Canvas::ensureBacking()
{
    const int w = std::max(1, Width());
    const int h = std::max(1, Height());
    if (!backing || backing->Width() != w || backing->Height() != h)
        backing = Picture::NewPicture(w, h);
}

Graphics &Canvas::CanvasGraphics()
{
    ensureBacking();
    return Checked(Checked(backing).Graphics());
}

void Canvas::RefreshNow()
{
    paintBacking();
    if (Widget())
        Widget()->update();
}

void Canvas::paintBacking()
{
    ensureBacking();
    if (!backing)
        return;
    if (EraseBackground) {
        const QColor ground = Widget() ? Widget()->palette().color(QPalette::Window) : QColor(Qt::white);
        backing->Image().fill(ground);
    }
    if (Backdrop)
        backing->Graphics()->DrawPicture(Backdrop, 0, 0);
    auto graphics = backing->Graphics();
    RunGuarded([this, &graphics] { Paint(*graphics); });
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
