#pragma once

#include "DocumentWindow.h"

// A document window listed in the Window menu, with Minimize and Zoom.
class WindowMenuWindow : public DocumentWindow
{
public:
    WindowMenuWindow() = default;

    bool IsZoomed = false;
    int OldWidth = 0;
    int OldHeight = 0;
    int OldLeft = 0;
    int OldTop = 0;

    // Menu handlers, bound by the concrete window under "WindowMinimize" and "WindowZoom".
    bool WindowMinimize_Action();
    bool WindowZoom_Action();

protected:
    void RaiseOpen() override;
    void RaiseEnableMenuItems() override;
};
