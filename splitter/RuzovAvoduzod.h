#pragma once

#include "Canvas.h"
#include "Color.h"
#include "ControlPointer.h"

#include <QVariant>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class CanvasRuzovAvoduzodDebugger;

// A splitter: a thin grip between controls of a window that the user drags to share the
// room between the controls attached on its two sides. It moves, resizes, centres or
// hides those controls, keeps its position within limits with a stop or snap zone at
// each end, keeps its proportional place when the window changes size (behave), and
// draws a bar or dimple grip.
//
// A splitter taller than wide is vertical: it moves sideways, its position is its Left
// and the window size its window's Width; otherwise it is horizontal (Top, Height).
// The min side lies towards smaller positions, the max side beyond.
//
// The fields are public, as a control's properties are: the window's layout sets the
// design-time ones before the splitter opens (a MinLimit or MaxLimit of 0 is derived, an
// offset of -1 means exactly 0); the rest is state the window may read.
class RuzovAvoduzod : public Canvas
{
public:
    explicit RuzovAvoduzod(Window &parent);
    ~RuzovAvoduzod() override;

    // One attached control and how it follows the splitter. A control that is destroyed
    // while attached reads as none and is never touched again.
    struct Attachment
    {
        ControlPointer<Control> attachedControl;
        // The splitter may show the control (it was visible when attached).
        bool attachedControlNormallyVisible = true;
        bool attachedControlShouldCenter = false;
        // Below this size the control is hidden.
        int attachedControlMinSizeVisible = 0;
        // The control's size along the travel when it was attached.
        int attachedControlSize = 0;
        // The control lies on the min side.
        bool attachedControlBehind = false;
        bool attachedControlShouldMove = false;
        bool attachedControlShouldResize = false;
    };

    // The mark of a MinLimit that is still to be derived.
    static constexpr int kLimitNotDerived = 9999;

    bool isVertical = false;
    Color colorLight;
    Color colorDark;
    bool handleLarge = false;
    int mouseDownX = 0;
    int mouseDownY = 0;
    // The attached controls, in the order they were attached.
    std::vector<Attachment> attachments;
    int MaxLimit = 0;
    int MinLimit = 0;
    // Depth of the stop or snap zone below MaxLimit and above MinLimit.
    int MaxLimitOffset = 0;
    int MinLimitOffset = 0;
    int positionAtOpen = 0;
    int windowSizeAtOpen = 0;
    int windowSizeLast = 0;
    // The controls whose far edges bound MaxLimit and MinLimit.
    ControlPointer<Control> maxAttachedControl;
    ControlPointer<Control> minAttachedControl;
    bool atMinLimit = false;
    bool atMaxLimit = false;
    bool StayProportional = false;
    // The position's fraction of the range from MinLimit to MaxLimit.
    double proportionValue = 0;
    double proportionAtOpen = 0;
    bool handleDimple = false;
    int handleCount = 0;
    Color colorMediumDisabled;
    Color colorLightDisabled;
    Color colorMedium;
    // Brightness of each pixel of the large dimple by [column][row], 1 to 5; below 0 not drawn.
    std::array<std::array<double, 6>, 6> dimplePixelValue{};
    Color colorDarkDisabled;
    std::array<std::array<double, 6>, 6> dimplePixelValueDisabled{};
    bool doNotAttachEmbeddedControls = false;
    // Stop at the inner edge of a zone instead of snapping to the limit.
    bool StopAtMinOffset = false;
    bool StopAtMaxOffset = false;
    // Developer warnings in message boxes; only a value set from the Open event on counts.
    bool showWarningsDialogs = false;
    int positionAtMouseDown = 0;
    bool mouseDownTriggered = false;
    bool conceal = false;
    bool Debug = false;
    bool SwapOrientation = false;
    // Attached controls follow only when the drag ends.
    bool DisableLiveDrag = false;
    bool minLimitOffsetPropSet = false;
    bool maxLimitOffsetPropSet = false;
    bool maxLimitPropSet = false;
    bool minLimitPropSet = false;
    // Grip style at opening: 0 automatic, 1 to 4 fixed styles.
    int HandleType = 0;
    bool backgroundDark = false;
    bool opening = false;
    ControlPointer<CanvasRuzovAvoduzodDebugger> debugCanvas;

    // Raised after the splitter moved by distance pixels, before the controls follow (in
    // 64 bits: limits may lie further apart than an int reaches).
    std::function<void(int64_t)> OnMoved;

    // The Canvas events the splitter handles; each raises the window's event after it.
    void Close() override;
    void MouseEnter() override;
    void MouseUp(int x, int y) override;
    void MouseDrag(int x, int y) override;
    bool MouseDown(int x, int y) override;
    void Open() override;
    void Paint(Graphics &g) override;

    void attachNearbyControls();
    void attach(Control *c);
    void setMaxLimit(int value);
    void setMinLimit(int value);
    void setMaxLimitOffset(int value);
    void setMinLimitOffset(int value);
    void resetPosition();
    void setPosition(int position);
    // Every move goes through here: resize is True for a window resize (from behave).
    void moveDistance(int64_t distance, bool resize);
    void setMaxAttachedControl(Control *c, bool onlyIfFurther);
    void setMinAttachedControl(Control *c, bool onlyIfFurther);
    void setAttachedControlMinSizeVisible(Control *c, int size);
    void setAttachedControlShouldResize(Control *c, bool value);
    void setAttachedControlShouldMove(Control *c, bool value);
    // The answer to a change of the window's size: derive the limits, place the splitter
    // anew and re-place every attached control.
    void behave();
    void unAttach(Control *c, bool quiet);
    // Places the splitter at a fraction of its range (a Double; see the warnings).
    void setProportion(const QVariant &value);
    void setAttachedControlShouldCenter(Control *c, bool value);
    void unAttachAllControls();
    // The min zone ends at c's far edge.
    void setMinLimitOffset(Control *c);
    double proportion() const;
    int position() const;
    void setDebug(bool value);
    void setConceal(bool value);
    // The max zone ends where the splitter's far edge meets c's near edge.
    void setMaxLimitOffset(Control *c);
    void setHandleType(int type);
    void setAttachedControlNormallyVisible(Control *c, bool value);

private:
    void OpenRuzovAvoduzod();
    void adjustAttachedControls(int64_t distance, bool resize);
    int suggestMinSizeControlShouldBeVisible(const Control &c) const;
    bool suggestWhetherControlShouldResize(const Control &c) const;
    int suggestOffsetSizeForControl(const Control &c) const;
    static bool controlCommonlyHasEmbeddedControls(const Control &c);
    void assignLimits();
    void warningForControlNotAttached(const Control *c, const QString &methodName);
    bool warningIfNonAttached(const QString &methodName);
    void refreshDebugCanvas();
    void assignCursor();
    // The grip is drawn on the canvas's own graphics, the one its paint hands over.
    void drawHandle(Graphics &g);
    void drawBar(Graphics &g, int x, int y);
    void drawDimple(Graphics &g, int x, int y);

    // Helpers for the orientation and the records.
    int placeOf(const Control &c) const;
    int sizeOf(const Control &c) const;
    int windowSize() const;
    int recordOf(const Control *c) const;
    bool onDarkBackground() const;
    double fractionOfRange(int64_t position) const;
};
