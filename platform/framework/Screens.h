#pragma once

#include <vector>

// One display: its whole area and the area available to windows.
struct ScreenInfo
{
    int Left = 0, Top = 0, Width = 0, Height = 0;
    int AvailableLeft = 0, AvailableTop = 0, AvailableWidth = 0, AvailableHeight = 0;
};

int ScreenCount();
// Raises OutOfBoundsException outside 0 .. ScreenCount() - 1.
ScreenInfo Screen(int index);
// Tests replace the system's screens; an empty list restores them.
void SetScreensForTesting(std::vector<ScreenInfo> screens);
