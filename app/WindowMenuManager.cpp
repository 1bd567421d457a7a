/*
 * Serves the Window menu. Add hands the window to WindowMenuItem::Create, which appends an entry.
 * Zoom toggles a WindowMenuWindow between its frame, saved in the window's Old fields, and the
 * available area of the screen FindBestScreen picks. Minimize collapses a window only when the
 * system reports it collapsable.
 */
#include "WindowMenuManager.h"

#include "HIWindowCalls.h"
#include "Screens.h"
#include "Window.h"
#include "WindowMenuItem.h"
#include "WindowMenuWindow.h"

#include <QMargins>
#include <QRect>
#include <QWidget>

#include <algorithm>

namespace WindowMenuManager {
void Add(const std::shared_ptr<Window> &window)
{
    WindowMenuItem::Create(window);
}

int FindBestScreen(const Window &window)
{
    const int count = ScreenCount();
    // A single screen is returned at once, without measuring the overlap.
    if (count == 1)
        return 0;
    int best = 0;
    // The best overlap starts at 0, so a screen must overlap by at least one pixel to be chosen.
    // If none does, screen 0 is returned.
    int bestOverlap = 0;
    // From the highest index down: equal overlaps go to the higher index.
    for (int i = count - 1; i >= 0; --i) {
        const ScreenInfo s = Screen(i);
        // Only screens whose vertical span contains the window's top edge count; the overlap
        // measured is horizontal only.
        if (!(s.Top <= window.Top() && window.Top() < s.Top + s.Height))
            continue;
        // A screen at Left 0, Width 1440 and a window at Left 1300, Width 400 give min(1440, 1700)
        // - max(0, 1300) = 140.
        const int overlap =
            std::min(s.Left + s.Width, window.Left() + window.Width()) - std::max(s.Left, window.Left());
        if (overlap > bestOverlap) {
            best = i;
            bestOverlap = overlap;
        }
    }
    return best;
}

void Zoom(WindowMenuWindow &window)
{
    const int best = FindBestScreen(window);
    // The zoomed branch restores the saved frame and does not use the chosen screen.
    if (window.IsZoomed) {
        window.SetLeft(window.OldLeft);
        window.SetTop(window.OldTop);
        window.SetWidth(window.OldWidth);
        window.SetHeight(window.OldHeight);
    } else {
        window.OldLeft = window.Left();
        window.OldTop = window.Top();
        window.OldWidth = window.Width();
        window.OldHeight = window.Height();
        // The whole window goes into the available area: its frame and its own menu bar
        // (Height counts only what lies below the bar).
        const ScreenInfo s = Screen(best);
        QMargins frame;
        int bar = 0;
        if (const QWidget *widget = window.Widget()) {
            const QRect inner = widget->geometry();
            const QRect outer = widget->frameGeometry();
            frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                             outer.bottom() - inner.bottom());
            // A widget 600 high for a window whose Height is 578 gives a bar of 22, which is taken
            // off the available height.
            bar = widget->height() - window.Height();
        }
        window.SetLeft(s.AvailableLeft + frame.left());
        window.SetTop(s.AvailableTop + frame.top());
        window.SetWidth(s.AvailableWidth - frame.left() - frame.right());
        window.SetHeight(s.AvailableHeight - frame.top() - frame.bottom() - bar);
    }
    // The flag flips after either branch, so the next call undoes this one.
    window.IsZoomed = !window.IsZoomed;
}

void Minimize(Window &window)
{
    if (IsWindowCollapsable(&window))
        (void)CollapseWindow(&window, true);
}
}
