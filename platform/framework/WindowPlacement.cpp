#include "WindowPlacement.h"

#include "Screens.h"

#include <algorithm>
#include <cstdlib>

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

QRect keptInside(QRect box, const QRect &area)
{
    box.moveTopLeft(QPoint(keepWithin(box.left(), box.width(), area.left(), area.width()),
                           keepWithin(box.top(), box.height(), area.top(), area.height())));
    return box;
}

// The place a step right of and below the box, or the area's top left corner when that leaves it.
QRect stepped(QRect box, const QRect &area)
{
    box.translate(WindowPlacement::kStaggerStep, WindowPlacement::kStaggerStep);
    if (!area.contains(box))
        box.moveTopLeft(area.topLeft());
    return box;
}

// Whether the box sits less than a step from one of the taken frames, where the user would
// take the two for one window.
bool onTakenPlace(const QRect &box, const std::vector<QRect> &taken)
{
    return std::any_of(taken.begin(), taken.end(), [&box](const QRect &other) {
        return std::abs(other.left() - box.left()) < WindowPlacement::kStaggerStep &&
               std::abs(other.top() - box.top()) < WindowPlacement::kStaggerStep;
    });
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

QRect WindowPlacement::Place(Kind kind, const QSize &frame, const QRect &anchor, const std::vector<QRect> &taken)
{
    const bool anchored = !anchor.isEmpty() && kind != kDefault && kind != kMainScreen;
    const QRect area = availableArea(anchored ? ScreenAt(anchor.center()) : 0);
    QRect box(QPoint(), frame.boundedTo(area.size()));

    if (anchored && kind == kParentWindow) {
        box.moveCenter(anchor.center());
    } else if (anchored && kind == kStagger) {
        box.moveTopLeft(anchor.topLeft());
        box = stepped(box, area);
    } else {
        box.moveCenter(area.center());
    }
    box = keptInside(box, area);
    if (kind != kStagger)
        return box;
    // Each taken frame blocks at most one place of a run of steps, and two across a restart
    // at the corner; when every place is taken the last one tried stays.
    for (size_t tries = 0; tries <= 2 * taken.size() && onTakenPlace(box, taken); ++tries)
        box = keptInside(stepped(box, area), area);
    return box;
}
