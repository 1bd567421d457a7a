/*
 * Draws splitter debug marks into an off-screen picture and shows them over the window. A splitter
 * in debug mode calls clearP, then markSplitter and markControl, which draw into p through the
 * draw helpers; drawRect also widens the drawn area that Paint copies. On each widget paint,
 * TransparentPainter renders Paint into a fresh picture, makes its white pixels fully transparent
 * and draws the result, so only the marks cover the controls. The picture p is made lazily by
 * createP.
 */
#include "CanvasRuzovAvoduzodDebugger.h"

#include "Conversions.h"
#include "Dialogs.h"
#include "Graphics.h"
#include "Picture.h"
#include "RuzovAvoduzod.h"
#include "Screens.h"
#include "UnhandledExceptionGuard.h"
#include "Window.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>

// Paints the overlay's widget itself: the white of its painting is left out, so the
// controls under the overlay show wherever nothing was drawn.
class CanvasRuzovAvoduzodDebugger::TransparentPainter : public QObject
{
public:
    explicit TransparentPainter(CanvasRuzovAvoduzodDebugger &overlay) : overlay(overlay) {}

    // Only paint events are taken over; returning true keeps the widget's own painting from
    // running.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        // At least 1 by 1, so an empty widget still gets a picture; if none is made, the paint is
        // skipped.
        auto shown = Picture::NewPicture(std::max(1, widget->width()), std::max(1, widget->height()));
        if (!shown)
            return true;
        auto graphics = shown->Graphics();
        RunGuarded([this, &graphics] { overlay.Paint(*graphics); });
        QImage image = shown->Image().convertToFormat(QImage::Format_ARGB32);
        // Any pixel with red, green and blue all at 255 becomes 0, transparent black, whatever its
        // alpha.
        for (int y = 0; y < image.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if ((line[x] & 0xFFFFFFu) == 0xFFFFFFu)
                    line[x] = 0;
        }
        QPainter(widget).drawImage(0, 0, image);
        return true;
    }

private:
    CanvasRuzovAvoduzodDebugger &overlay;
};

// Both settings need the widget, so with none the overlay neither passes clicks through nor paints
// transparently.
CanvasRuzovAvoduzodDebugger::CanvasRuzovAvoduzodDebugger(Window &parent)
    : Canvas(parent), painter(std::make_unique<TransparentPainter>(*this))
{
    if (QWidget *widget = Widget()) {
        widget->setAttribute(Qt::WA_TransparentForMouseEvents);
        widget->installEventFilter(painter.get());
    }
}

// The filter is removed before the painter member it points to is destroyed.
CanvasRuzovAvoduzodDebugger::~CanvasRuzovAvoduzodDebugger()
{
    if (QWidget *widget = Widget())
        widget->removeEventFilter(painter.get());
}

void CanvasRuzovAvoduzodDebugger::Open()
{
    LockLeft = LockTop = LockRight = LockBottom = true;
    const Window *window = ParentWindow();
    SetBounds(0, 0, window ? window->Width() : 0, window ? window->Height() : 0);
    boxHeight = 11;
    // Over every control of the window.
    if (QWidget *widget = Widget())
        widget->raise();
}

// Copies the drawn area from the same place in p, and only in debug mode. Right after clearP the
// minimums exceed the maximums, so w and h are not positive and nothing shows.
void CanvasRuzovAvoduzodDebugger::Paint(Graphics &g)
{
    if (debug && p) {
        const int w = maxXdrawn - minXdrawn, h = maxYdrawn - minYdrawn;
        if (w > 0 && h > 0)
            g.DrawPicture(p, minXdrawn, minYdrawn, w, h, minXdrawn, minYdrawn, w, h);
    }
    // A changed size clears the picture after this paint, so marks from before the resize show
    // once more.
    if (Width() != lastWidth || Height() != lastHeight)
        clearP();
    lastWidth = Width();
    lastHeight = Height();
}

// Returns true while there is no picture, and callers stop then. A failed allocation warns once,
// but it is tried again on each later call in debug mode.
bool CanvasRuzovAvoduzodDebugger::createP()
{
    // As large as the main screen, so that it serves the window at every size: made once.
    if (debug && !p) {
        const ScreenInfo screen = Screen(0);
        p = Picture::NewPicture(screen.Width, screen.Height);
        if (!p) {
            if (!alreadyWarned) {
                alreadyWarned = true;
                MsgBox(QStringLiteral("CanvasRuzovAvoduzodDebugger can not be initialized.   Not enough available memory."));
            }
        } else {
            // White is left out when the picture is shown, so the controls under it stay visible.
            p->Transparent = 1;
            auto g = p->Graphics();
            g->PenWidth = 2;
            g->PenHeight = 2;
            g->TextFont = QStringLiteral("Geneva");
            g->TextSize = 9;
            g->Bold = true;
            g->UseOldRenderer = true;
        }
    }
    return !p;
}

// The drawn area is reset to empty so the next drawRect defines it; e.g. on an 800 by 600 overlay,
// a rectangle at 10,20 of 30 by 40 leaves 10,20 to 40,60.
void CanvasRuzovAvoduzodDebugger::clearP()
{
    if (createP())
        return;
    auto g = p->Graphics();
    g->UseOldRenderer = true;
    g->ClearRect(0, 0, Width(), Height());
    minXdrawn = Width();
    minYdrawn = Height();
    maxXdrawn = 0;
    maxYdrawn = 0;
}

void CanvasRuzovAvoduzodDebugger::markControl(const Control &c)
{
    if (!p)
        return;
    p->Graphics()->ForeColor = RGB(200, 0, 0);
    drawBox(c);
}

// Only the rectangle widens the drawn area; the cross lies inside it.
void CanvasRuzovAvoduzodDebugger::drawBox(const Control &c)
{
    drawRect(c.Left(), c.Top(), c.Width(), c.Height());
    if (!c.Visible())
        drawX(c);
}

// The diagonals stop 2 short of the far edges: a control at 10,10 of 50 by 30 gets 10,10 to 58,38
// and 10,38 to 58,10.
void CanvasRuzovAvoduzodDebugger::drawX(const Control &c)
{
    p->Graphics()->UseOldRenderer = true;
    drawLine(c.Left(), c.Top(), c.Left() + c.Width() - 2, c.Top() + c.Height() - 2);
    drawLine(c.Left(), c.Top() + c.Height() - 2, c.Left() + c.Width() - 2, c.Top());
}

void CanvasRuzovAvoduzodDebugger::drawLine(int x1, int y1, int x2, int y2)
{
    auto g = p->Graphics();
    g->UseOldRenderer = true;
    g->DrawLine(x1, y1, x2, y2);
}

void CanvasRuzovAvoduzodDebugger::drawRect(int x, int y, int width, int height)
{
    auto g = p->Graphics();
    g->UseOldRenderer = true;
    g->DrawRect(x, y, width, height);
    minXdrawn = std::min(minXdrawn, x);
    minYdrawn = std::min(minYdrawn, y);
    maxXdrawn = std::max(maxXdrawn, x + width);
    maxYdrawn = std::max(maxYdrawn, y + height);
}

// align 1 centres the box on x and 2 ends it at x; otherwise it starts at x. For example, text 40
// wide gives w 42, and centred on 100 the box starts at 79. The filled box is not counted in the
// drawn area.
void CanvasRuzovAvoduzodDebugger::drawBoxedString(const QString &text, int x, int y, int align)
{
    auto g = p->Graphics();
    g->UseOldRenderer = true;
    const int w = g->StringWidth(text) + 2;
    if (align == 1)
        x = RealToInteger(x - w / 2.0);
    else if (align == 2)
        x = x - w;
    g->FillRect(x, y, w, boxHeight);
    const Color kept = g->ForeColor;
    g->ForeColor = HSV(0, 0, 0.94);
    g->DrawString(text, x + 1, y + 9);
    g->ForeColor = kept;
}

// Limits are positions along the travel axis, x for a vertical splitter, and the blue zone edges
// sit at minLimit+a and maxLimit-b; e.g. limits 100 and 500 with offsets 30 and 40 mark 130 and
// 460.
void CanvasRuzovAvoduzodDebugger::markSplitter(const RuzovAvoduzod &s, int minLimit, int maxLimit, bool vertical)
{
    if (!p)
        return;
    auto g = p->Graphics();
    const int L = s.Left(), T = s.Top(), W = s.Width(), H = s.Height();
    const int a = s.MinLimitOffset, b = s.MaxLimitOffset;
    const Color green = RGB(0, 150, 0), blue = RGB(0, 0, 150);
    g->ForeColor = green;
    drawBox(s);
    g->ForeColor = blue;
    if (vertical) {
        const int minZone = minLimit + a, maxZone = maxLimit - b;
        drawLine(minZone, T, minZone, T + H - 2);
        drawBoxedString(QStringLiteral("minLOffset=%1").arg(a), minZone, RealToInteger(T + H / 2.0 - boxHeight), 0);
        drawLine(maxZone, T, maxZone, T + H - 2);
        drawBoxedString(QStringLiteral("maxLOffset=%1").arg(b), maxZone, RealToInteger(T + H / 2.0), 2);
        g->ForeColor = green;
        drawRect(minLimit, T, maxLimit - minLimit, H);
        drawLine(minLimit + 20, T, maxLimit - 22, T + H - 2);
        drawBoxedString(QStringLiteral("minLimit=%1").arg(minLimit), minLimit, T, 0);
        drawBoxedString(QStringLiteral("maxLimit=%1").arg(maxLimit), maxLimit, T + H - boxHeight, 2);
    } else {
        const int minZone = minLimit + a, maxZone = maxLimit - b;
        drawLine(L, minZone, L + W - 2, minZone);
        drawBoxedString(QStringLiteral("minLOffset=%1").arg(a), RealToInteger(L + W / 2.0), minZone, 1);
        drawLine(L, maxZone, L + W - 2, maxZone);
        drawBoxedString(QStringLiteral("maxLOffset=%1").arg(b), RealToInteger(L + W / 2.0), maxZone - boxHeight + 2, 1);
        g->ForeColor = green;
        drawRect(L, minLimit, W, maxLimit - minLimit);
        drawLine(L + 20, minLimit, L + W - 22, maxLimit - 2);
        drawBoxedString(QStringLiteral("minLimit=%1").arg(minLimit), L, minLimit, 0);
        drawBoxedString(QStringLiteral("maxLimit=%1").arg(maxLimit), L + W, maxLimit - boxHeight, 2);
    }
}
