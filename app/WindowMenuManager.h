#pragma once

#include <memory>

class Window;
class WindowMenuWindow;

namespace WindowMenuManager {
void Add(const std::shared_ptr<Window> &window);
// Toggles between the saved frame and the available area of the best screen.
void Zoom(WindowMenuWindow &window);
void Minimize(Window &window);
// The screen on which the window chiefly lies; 0 when none qualifies.
int FindBestScreen(const Window &window);
}
