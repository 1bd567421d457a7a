#include "WindowMenuManager.h"

#include "HIWindowCalls.h"
#include "Screens.h"
#include "Window.h"
#include "WindowMenuItem.h"
#include "WindowMenuWindow.h"

#include <algorithm>

namespace WindowMenuManager {
void Add(const std::shared_ptr<Window> &window)
{
    WindowMenuItem::Create(window);
}

int FindBestScreen(const Window &window)
{
    const int count = ScreenCount();
    if (count == 1)
        return 0;
    int best = 0;
    int bestOverlap = 0;
    // From the highest index down: equal overlaps go to the higher index.
    for (int i = count - 1; i >= 0; --i) {
        const ScreenInfo s = Screen(i);
        if (!(s.Top <= window.Top() && window.Top() < s.Top + s.Height))
            continue;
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
        const ScreenInfo s = Screen(best);
        window.SetLeft(s.AvailableLeft);
        window.SetTop(s.AvailableTop + 22);
        window.SetWidth(s.AvailableWidth);
        window.SetHeight(s.AvailableHeight - 22);
    }
    window.IsZoomed = !window.IsZoomed;
}

void Minimize(Window &window)
{
    if (IsWindowCollapsable(&window))
        (void)CollapseWindow(&window, true);
}
}
