#include "Canvas.h"

#include "Graphics.h"
#include "Picture.h"
#include "UnhandledExceptionGuard.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {
// A key's text as KeyDown and KeyUp give it: the arrows, which Qt gives none, as their characters.
QString keyText(const QKeyEvent &event)
{
    switch (event.key()) {
    case Qt::Key_Left:
        return QString(QChar(Canvas::kLeftArrowKey));
    case Qt::Key_Right:
        return QString(QChar(Canvas::kRightArrowKey));
    case Qt::Key_Up:
        return QString(QChar(Canvas::kUpArrowKey));
    case Qt::Key_Down:
        return QString(QChar(Canvas::kDownArrowKey));
    default:
        return event.text();
    }
}
}

// The Qt side of a canvas: paints and forwards the mouse and keys. A taken press starts a
// timer that repeats MouseDrag at the last mouse position until the release, so a held
// button keeps dragging without motion and without a nested event loop.
class CanvasWidget : public QWidget
{
public:
    explicit CanvasWidget(Canvas *canvas) : owner(canvas)
    {
        setMouseTracking(true);
        setFocusPolicy(Qt::NoFocus);
        dragRepeat.setInterval(Canvas::kDragRepeatMilliseconds);
        QObject::connect(&dragRepeat, &QTimer::timeout, this, [this] {
            // The mouse is still where it was on the screen, but the canvas may have moved
            // under it (a splitter follows the mouse): its own coordinates are read anew.
            lastPoint = mapFromGlobal(lastGlobal).toPoint();
            drag();
        });
    }

    Canvas *owner;

    // Ends a press without a release (the canvas is going away or can no longer take input).
    void dropPress()
    {
        pressTaken = false;
        dragRepeat.stop();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!owner)
            return;
        owner->paintBacking();
        if (!owner->backing)
            return;
        QPainter painter(this);
        painter.drawImage(0, 0, owner->backing->Image());
        if (owner->UseFocusRing && hasFocus()) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 3, 3);
        }
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        if (!owner || event->button() != Qt::LeftButton)
            return;
        lastPoint = event->position().toPoint();
        lastGlobal = event->globalPosition();
        bool take = false;
        QPointer<CanvasWidget> self(this);
        Canvas *canvas = owner;
        RunGuarded([&] { take = canvas->MouseDown(lastPoint.x(), lastPoint.y()); });
        if (!self || !owner)
            return;
        // Drag and up go to the canvas only when it took the press.
        pressTaken = take;
        if (take)
            dragRepeat.start();
    }

    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (!owner)
            return;
        const QPoint at = event->position().toPoint();
        if (pressTaken) {
            lastPoint = at;
            lastGlobal = event->globalPosition();
            drag();
            return;
        }
        // A press the canvas refused gets neither drags nor moves until its release.
        if (event->buttons() != Qt::NoButton)
            return;
        Canvas *canvas = owner;
        RunGuarded([&] { canvas->MouseMove(at.x(), at.y()); });
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (!owner || !pressTaken || event->button() != Qt::LeftButton)
            return;
        dropPress();
        const QPoint at = event->position().toPoint();
        Canvas *canvas = owner;
        RunGuarded([&] { canvas->MouseUp(at.x(), at.y()); });
    }

    void mouseDoubleClickEvent(QMouseEvent *event) override { mousePressEvent(event); }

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

    void hideEvent(QHideEvent *event) override
    {
        dropPress();
        QWidget::hideEvent(event);
    }

    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::EnabledChange && !isEnabled())
            dropPress();
        QWidget::changeEvent(event);
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        bool swallow = false;
        const QString key = keyText(*event);
        if (Canvas *canvas = owner)
            RunGuarded([&] { swallow = canvas->KeyDown(key); });
        if (!swallow)
            QWidget::keyPressEvent(event);
    }

    void keyReleaseEvent(QKeyEvent *event) override
    {
        // A held key's repeats come as releases and presses; only the last release is its own.
        const QString key = keyText(*event);
        if (Canvas *canvas = owner; canvas && !event->isAutoRepeat())
            RunGuarded([&] { canvas->KeyUp(key); });
        QWidget::keyReleaseEvent(event);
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

private:
    void drag()
    {
        if (!owner || !pressTaken)
            return;
        Canvas *canvas = owner;
        const QPoint at = lastPoint;
        RunGuarded([&] { canvas->MouseDrag(at.x(), at.y()); });
    }

    QTimer dragRepeat;
    QPoint lastPoint;
    QPointF lastGlobal;
    bool pressTaken = false;
};

Canvas::Canvas(Window &parent) : Control(parent, new CanvasWidget(this))
{
}

Canvas::~Canvas()
{
    if (auto *widget = static_cast<CanvasWidget *>(Widget())) {
        widget->owner = nullptr;
        widget->dropPress();
    }
}

void Canvas::SetMouseCursor(int qtCursorShape)
{
    cursorShape = qtCursorShape;
    if (Widget())
        Widget()->setCursor(QCursor(Qt::CursorShape(qtCursorShape)));
}

void Canvas::SetBackdrop(const std::shared_ptr<Picture> &picture)
{
    backdrop = picture;
    backdropImage = picture ? picture->ToImageWithAlpha() : QImage();
    ++backdropChanges;
    Refresh();
}

void Canvas::ensureBacking()
{
    const int w = std::max(1, Width());
    const int h = std::max(1, Height());
    if (!backing || backing->Width() != w || backing->Height() != h)
        backing = Picture::NewPicture(w, h);
}

void Canvas::RefreshNow()
{
    if (!Widget())
        return;
    // Rendering the widget runs its paint event now, shown or not, exposed or not.
    Widget()->grab();
    Widget()->update();
}

void Canvas::paintBacking()
{
    ensureBacking();
    if (!backing)
        return;
    // A Paint handler that sets a new backdrop (a control that renders itself anew for a new
    // size) is shown in the same paint.
    for (int pass = 0; pass < 2; ++pass) {
        const int changes = backdropChanges;
        QImage &image = backing->Image();
        if (EraseBackground) {
            const QColor ground = Widget() ? Widget()->palette().color(QPalette::Window) : QColor(Qt::white);
            image.fill(ground);
        }
        if (!backdropImage.isNull()) {
            QPainter painter(&image);
            painter.drawImage(0, 0, backdropImage);
        }
        auto graphics = backing->Graphics();
        RunGuarded([this, &graphics] { Paint(*graphics); });
        if (changes == backdropChanges)
            break;
    }
}

void Canvas::Open()
{
    if (Widget())
        Widget()->setFocusPolicy(AcceptFocus ? Qt::StrongFocus : Qt::NoFocus);
    Control::Open();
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

void Canvas::KeyUp(const QString &key)
{
    if (OnKeyUp)
        OnKeyUp(key);
}

std::shared_ptr<Picture> Canvas::Rendered()
{
    return backing;
}
