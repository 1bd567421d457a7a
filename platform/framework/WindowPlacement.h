#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

// Where a window's frame (title bar and borders included) goes when the window is first
// shown: always inside the available area of one screen (Screens), so the title bar can be
// reached; centred on the main screen, centred on a parent window, or staggered from the
// window shown before it.
class WindowPlacement
{
public:
    // The framework's placement kinds.
    enum Kind : int { kDefault = 0, kParentWindow = 1, kMainScreen = 2, kParentWindowScreen = 3, kStagger = 4 };
    // How far a staggered window sits right of and below the one before it.
    static constexpr int kStaggerStep = 24;

    // The frame's place for a frame of this size. anchor is the parent's frame (kParentWindow,
    // kParentWindowScreen) or the previous window's frame (kStagger); without one (an empty
    // rectangle) the frame is centred on the main screen. A frame larger than the available
    // area is cut to it; a staggered frame that would leave the area starts again at the area's
    // top left corner. A staggered frame never takes the place of one of the taken frames (the
    // other staggered windows on screen): it steps on until it is a step away from each.
    static QRect Place(Kind kind, const QSize &frame, const QRect &anchor = QRect(),
                       const std::vector<QRect> &taken = {});

    // The screen that holds the point; 0 when none does.
    static int ScreenAt(const QPoint &point);
};
