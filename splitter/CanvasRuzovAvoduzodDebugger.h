#pragma once

#include "Canvas.h"

#include <memory>

class Picture;
class RuzovAvoduzod;
class QObject;

// The debug overlay of the splitters of a window: a transparent canvas over the whole
// window on which a splitter in debug mode draws itself and its range (green), its stop
// or snap zones with their depths (blue) and its attached controls (red, crossed out
// while hidden). It lets every mouse event through to the controls under it.
class CanvasRuzovAvoduzodDebugger : public Canvas
{
public:
    explicit CanvasRuzovAvoduzodDebugger(Window &parent);
    ~CanvasRuzovAvoduzodDebugger() override;

    // The drawing surface, as large as the main screen; none until first needed.
    std::shared_ptr<Picture> p;
    int lastWidth = 0;
    int lastHeight = 0;
    // Set by a splitter while its debug mode is on: only then the picture shows.
    bool debug = false;
    int boxHeight = 0;
    // The area drawn with drawRect since the last clearing; only that area shows.
    int minXdrawn = 0;
    int minYdrawn = 0;
    int maxXdrawn = 0;
    int maxYdrawn = 0;
    bool alreadyWarned = false;

    // Fits the overlay to the window.
    void Open() override;
    // Shows the drawn area of the picture; a new size clears the picture.
    void Paint(Graphics &g) override;

    void clearP();
    void markControl(const Control &c);
    void markSplitter(const RuzovAvoduzod &s, int minLimit, int maxLimit, bool vertical);
    void drawBoxedString(const QString &text, int x, int y, int align);
    void drawX(const Control &c);
    void drawBox(const Control &c);
    void drawLine(int x1, int y1, int x2, int y2);
    void drawRect(int x, int y, int width, int height);
    // True when there is no picture (after trying to make one while debugging).
    bool createP();

private:
    class TransparentPainter;
    std::unique_ptr<TransparentPainter> painter;
};
