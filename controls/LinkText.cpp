#include "LinkText.h"

#include "Dialogs.h"
#include "ResourceFork.h"

#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QWidget>

namespace {
// Hands the label's Qt mouse events to the label's handlers.
class MouseFilter : public QObject
{
public:
    explicit MouseFilter(LinkText &owner) : link(owner) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Enter:
            link.MouseEnter();
            break;
        case QEvent::Leave:
            link.MouseExit();
            break;
        // Qt sends the second press of a double click as a double-click event.
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
            return link.MouseDown(at.x(), at.y());
        }
        case QEvent::MouseButtonRelease: {
            const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
            link.MouseUp(at.x(), at.y());
            return true;
        }
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    LinkText &link;
};

// The application's pointing-hand cursor, read from its resource file on every call.
Qt::CursorShape PointHand()
{
    return Qt::CursorShape(ApplicationResourceFork().GetCursor(172));
}
}

LinkText::LinkText(Window &parent) : StaticText(parent), mouseFilter(std::make_unique<MouseFilter>(*this))
{
    if (QWidget *widget = Widget())
        widget->installEventFilter(mouseFilter.get());
}

LinkText::~LinkText()
{
    if (QWidget *widget = Widget())
        widget->removeEventFilter(mouseFilter.get());
}

int LinkText::MouseCursor() const
{
    const QWidget *widget = Widget();
    return widget && widget->testAttribute(Qt::WA_SetCursor) ? int(widget->cursor().shape()) : int(Qt::ArrowCursor);
}

void LinkText::Open()
{
    setColor(kIdleColor);
    underline = true;
    SetUnderline(true);
    StaticText::Open();
}

void LinkText::MouseEnter()
{
    if (QWidget *widget = Widget())
        widget->setCursor(PointHand());
    setColor(kHoverColor);
}

void LinkText::MouseExit()
{
    setColor(kIdleColor);
}

bool LinkText::MouseDown(int, int)
{
    setColor(kPressedColor);
    Refresh();
    return true;
}

void LinkText::MouseUp(int x, int y)
{
    setColor(kHoverColor);
    Refresh();
    // Strictly inside: a release on the first column or row does not count.
    if (x > 0 && x < Width() && y > 0 && y < Height())
        ShowURL(sURL);
}

void LinkText::setColor(int rgb)
{
    textColor = rgb;
    SetTextColor(rgb);
}
