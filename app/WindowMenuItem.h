#pragma once

#include "MenuItem.h"

#include <memory>

class Window;

// A Window-menu entry: shows its window's title, marked when the window is the
// front one, brings the window to the front when chosen, and removes itself once
// the window is closed. It keeps its window object alive until then.
class WindowMenuItem : public MenuItem
{
public:
    WindowMenuItem() = default;
    // Use Create: the entry appends itself to the Window menu.
    static std::shared_ptr<WindowMenuItem> Create(const std::shared_ptr<Window> &window);

    std::shared_ptr<Window> TheWindow() const { return mWindow; }

    void EnableMenu() override;
    bool HasEnableMenu() const override { return true; }
    bool Action() override;

private:
    std::shared_ptr<Window> mWindow;
};
