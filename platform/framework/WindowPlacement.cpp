#include "WindowPlacement.h"

#include "Screens.h"

#include <algorithm>

namespace {
QRect availableArea(int index)
{
    const ScreenInfo screen = Screen(index);
    return QRect(screen.AvailableLeft, screen.AvailableTop, screen.AvailableWidth, screen.AvailableHeight);
}

// x moved as little as needed to keep [x, x + length) within [start, start + span).
int keepWithin(int x, int length, int start, int span)
{
    return std::max(start, std::min(x, start + span - length));
}
}

int WindowPlacement::ScreenAt(const QPoint &point)
{
    for (int i = 0; i < ScreenCount(); ++i) {
        const ScreenInfo screen = Screen(i);
        if (QRect(screen.Left, screen.Top, screen.Width, screen.Height).contains(point))
            return i;
    }
    return 0;
}

QRect WindowPlacement::Place(Kind kind, const QSize &frame, const QRect &anchor)
{
    const bool anchored = !anchor.isEmpty() && kind != kDefault && kind != kMainScreen;
    const QRect area = availableArea(anchored ? ScreenAt(anchor.center()) : 0);
    QRect box(QPoint(), frame.boundedTo(area.size()));

    if (anchored && kind == kParentWindow) {
        box.moveCenter(anchor.center());
    } else if (anchored && kind == kStagger) {
        box.moveTopLeft(anchor.topLeft() + QPoint(kStaggerStep, kStaggerStep));
        if (!area.contains(box))
            box.moveTopLeft(area.topLeft());
    } else {
        box.moveCenter(area.center());
    }
    box.moveTopLeft(QPoint(keepWithin(box.left(), box.width(), area.left(), area.width()),
                           keepWithin(box.top(), box.height(), area.top(), area.height())));
    return box;
}
