/*
 * Implements a draggable splitter canvas that moves and resizes its attached controls along one
 * axis, vertical when narrower than tall unless SwapOrientation flips it. Open records the
 * starting geometry, and OpenRuzovAvoduzod sets colours, grip style and limits, attaching nearby
 * controls when none are attached. Each attach can widen the offset zone on its side and become
 * the control that bounds the limit there. A drag, setPosition or a proportion change goes through
 * moveDistance, which settles against zones and limits, moves the splitter and calls
 * adjustAttachedControls to move, resize, centre, hide or show each attachment. While debugCanvas
 * is set, setters and presses redraw the overlay through refreshDebugCanvas.
 */
#include "RuzovAvoduzod.h"

#include "CanvasRuzovAvoduzodDebugger.h"
#include "CheckBox.h"
#include "Conversions.h"
#include "Dialogs.h"
#include "EditField.h"
#include "Graphics.h"
#include "GroupBox.h"
#include "ImageWell.h"
#include "Line.h"
#include "Listbox.h"
#include "PagePanel.h"
#include "Placard.h"
#include "PopupMenu.h"
#include "RadioButton.h"
#include "Rectangle.h"
#include "Separator.h"
#include "StaticText.h"
#include "Strings.h"
#include "TabPanel.h"
#include "Window.h"

#include <algorithm>
#include <cmath>

namespace {
// True when c's dynamic type is T or derives from it, so isA<Canvas> also matches splitters and
// the debug overlay.
template <typename T>
bool isA(const Control &c)
{
    return dynamic_cast<const T *>(&c) != nullptr;
}

// The two large-dimple tables in hundredths, row by row (row 1 is the top row).
constexpr std::array<int, 25> kDimple = {
    -1, 49, 9,  48,  -1, //
    48, 2,  22, 29,  56, //
    11, 37, 64, 75,  65, //
    57, 64, 100, 100, 83, //
    -1, 75, 96, 84,  -1,
};
constexpr std::array<int, 25> kDimpleDisabled = {
    -1, 62, 42, 62, -1, //
    61, 38, 48, 51, 65, //
    44, 57, 71, 76, 72, //
    67, 70, 88, 89, 80, //
    -1, 77, 87, 81, -1,
};

// Entry k of the row-by-row list goes to table[column][row], both 1-based, with index 0 unused;
// e.g. k 7 (row 2, column 3) lands in table[3][2]. Entries of -1 stay negative after scaling, and
// drawDimple skips them.
void fillDimpleTable(std::array<std::array<double, 6>, 6> &table, const std::array<int, 25> &values, double scale)
{
    for (int k = 0; k < 25; ++k)
        table[size_t(k % 5 + 1)][size_t(k / 5 + 1)] = values[size_t(k)] / 100.0 * scale;
}

// A fraction kept within 0 to 1; one that is not a number counts as 0.
double unitRange(double value)
{
    // e.g. 1.3 gives 1 and -0.2 gives 0.
    return std::isnan(value) ? 0.0 : std::clamp(value, 0.0, 1.0);
}

Color grey(double brightness)
{
    return HSV(0, 0, brightness);
}

// Saturates instead of wrapping: a 64-bit value past the int range becomes INT32_MIN or INT32_MAX.
int toInt32(int64_t value)
{
    return int(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}
}

RuzovAvoduzod::RuzovAvoduzod(Window &parent) : Canvas(parent)
{
}

RuzovAvoduzod::~RuzovAvoduzod() = default;

// ---- Opening and closing ----

void RuzovAvoduzod::Open()
{
    // opening keeps the grip in its normal colours until drawHandle first sees the window active.
    opening = true;
    isVertical = Width() < Height();
    // A limit or offset that is nonzero at opening counts as set by the user, and assignLimits or
    // attach never replaces it; 0 means derive it.
    maxLimitPropSet = MaxLimit != 0;
    minLimitPropSet = MinLimit != 0;
    maxLimitOffsetPropSet = MaxLimitOffset != 0;
    minLimitOffsetPropSet = MinLimitOffset != 0;
    if (Debug)
        setDebug(true);
    if (SwapOrientation)
        isVertical = !isVertical;
    // resetPosition returns to this position and window size; windowSizeLast starts equal, so
    // assignLimits sees no growth yet.
    positionAtOpen = position();
    windowSizeAtOpen = windowSize();
    windowSizeLast = windowSizeAtOpen;
    OpenRuzovAvoduzod();
    proportionAtOpen = proportionValue;
}

void RuzovAvoduzod::OpenRuzovAvoduzod()
{
    UseFocusRing = false;
    showWarningsDialogs = false;
    MaxLimitOffset = std::max(MaxLimitOffset, 0);
    MinLimitOffset = std::max(MinLimitOffset, 0);
    atMaxLimit = false;
    atMinLimit = false;
    doNotAttachEmbeddedControls = false;
    // kLimitNotDerived marks a minimum not yet worked out; moveDistance and assignLimits turn it
    // into 0 before use.
    if (!minLimitPropSet)
        MinLimit = kLimitNotDerived;
    backgroundDark = onDarkBackground();
    colorLight = grey(backgroundDark ? 0.58 : 0.75);
    colorLightDisabled = grey(backgroundDark ? 0.63 : 0.87);
    colorMedium = grey(backgroundDark ? 0.50 : 0.62);
    colorMediumDisabled = grey(backgroundDark ? 0.55 : 0.82);
    colorDark = grey(backgroundDark ? 0.42 : 0.55);
    colorDarkDisabled = grey(backgroundDark ? 0.50 : 0.70);
    assignCursor();
    // The default maximum is the window size less the splitter's thickness; e.g. a window 800 wide
    // and a vertical splitter 6 wide give 794.
    if (!maxLimitPropSet)
        MaxLimit = windowSize() - (isVertical ? Width() : Height());
    setHandleType(HandleType);
    // On a light background the dimple greys come out 10% brighter.
    const double scale = backgroundDark ? 1.0 : 1.1;
    fillDimpleTable(dimplePixelValue, kDimple, scale);
    fillDimpleTable(dimplePixelValueDisabled, kDimpleDisabled, scale);
    // The attachments are rebuilt on each open, and nearby controls are attached only when
    // Control::Open left the list empty.
    unAttachAllControls();
    Control::Open();
    if (attachments.empty())
        attachNearbyControls();
    assignLimits();
    proportionValue = fractionOfRange(position());
}

void RuzovAvoduzod::Close()
{
    unAttachAllControls();
    debugCanvas = nullptr;
    Control::Close();
}

// ---- Dragging, position and limits ----

bool RuzovAvoduzod::MouseDown(int x, int y)
{
    // A concealed splitter returns false, leaving the click unhandled. Limits are worked out again
    // at each press so that controls moved since the last press count.
    if (conceal)
        return false;
    assignLimits();
    mouseDownTriggered = true;
    mouseDownX = x;
    mouseDownY = y;
    positionAtMouseDown = position();
    refreshDebugCanvas();
    if (OnMouseDown)
        OnMouseDown(x, y);
    return true;
}

void RuzovAvoduzod::MouseDrag(int x, int y)
{
    // The pointer's offset from the press point, along x for a vertical splitter and y otherwise,
    // is computed in 64 bits.
    moveDistance(isVertical ? int64_t(x) - mouseDownX : int64_t(y) - mouseDownY, false);
    if (CanvasRuzovAvoduzodDebugger *overlay = debugCanvas)
        overlay->markSplitter(*this, MinLimit, MaxLimit, isVertical);
    if (OnMouseDrag)
        OnMouseDrag(x, y);
}

void RuzovAvoduzod::MouseUp(int x, int y)
{
    // With live drag off, OnMoved and the attached controls learn of the move only here, as the
    // whole distance since the press.
    if (DisableLiveDrag) {
        const int64_t distance = int64_t(position()) - positionAtMouseDown;
        if (OnMoved)
            OnMoved(distance);
        adjustAttachedControls(distance, false);
    }
    mouseDownTriggered = false;
    if (Window *window = ParentWindow())
        window->Refresh();
    Refresh();
    if (OnMouseUp)
        OnMouseUp(x, y);
}

// Moves by distance, or on a proportional resize to the spot the proportion gives, then settles
// against the zones and limits. For example, with limits 0 and 400, a min offset of 40 and a
// target of 15: 15 < 0+20, so it snaps to 0 and atMinLimit is set. A target of 30 is in the inner
// half and is pushed to 40 instead.
void RuzovAvoduzod::moveDistance(int64_t distance, bool resize)
{
    if (MinLimit == kLimitNotDerived)
        MinLimit = 0;
    // In 64 bits, so that limits far apart and any offset or distance stay exact below.
    const int64_t pos = position();
    const int64_t minLimit = MinLimit, maxLimit = MaxLimit;
    const int64_t minOffset = MinLimitOffset, maxOffset = MaxLimitOffset;
    int64_t d = distance;
    if (resize && StayProportional) {
        // A distance beyond 2^40 lies past every limit and zone edge on the same side as the
        // unbounded one, so bounding it changes no decision below and keeps the sums exact.
        constexpr double kFar = 0x1p40;
        // e.g. limits 100 and 500, proportion 0.25 and position 150 give 100+400*0.25-150 = 50.
        const double wanted = double(minLimit) + double(maxLimit - minLimit) * proportionValue - double(pos);
        d = RealToInteger64(std::clamp(wanted, -kFar, kFar));
    } else {
        // Any other move takes its proportion from the landing spot before zones or limits adjust
        // it; the clamp below keeps it within 0 to 1.
        proportionValue = fractionOfRange(pos + d);
    }
    proportionValue = unitRange(proportionValue);

    // The outer half of a zone snaps to the limit; the inner half (or all of it when
    // stopping) pushes back to the zone's inner edge. A snapped splitter stays on resizes.
    const bool snapMin = double(pos + d) < double(minLimit) + double(minOffset) / 2.0 || (atMinLimit && resize);
    if (snapMin && !StopAtMinOffset) {
        atMinLimit = true;
        d = minLimit - pos;
    } else {
        atMinLimit = false;
        if (pos + d < minLimit + minOffset)
            d = minLimit + minOffset - pos;
    }
    const bool snapMax = double(maxLimit) - double(maxOffset) / 2.0 < double(pos + d) || (atMaxLimit && resize);
    if (snapMax && !StopAtMaxOffset) {
        atMaxLimit = true;
        d = maxLimit - pos;
    } else {
        atMaxLimit = false;
        if (maxLimit - maxOffset < pos + d)
            d = maxLimit - maxOffset - pos;
    }

    // The limits themselves win last, even over zones wider than the range.
    if (pos + d < minLimit)
        d = minLimit - pos;
    if (pos + d > maxLimit)
        d = maxLimit - pos;

    // A resize goes on with no movement, so centring and visibility are still worked out again.
    if (d == 0 && !resize)
        return;
    const int64_t moved = d;
    if (isVertical)
        SetLeft(toInt32(pos + d));
    else
        SetTop(toInt32(pos + d));
    // The overlay is cleared only while the mouse is down; MouseDrag's markSplitter then redraws
    // it.
    if (CanvasRuzovAvoduzodDebugger *overlay = debugCanvas; overlay && mouseDownTriggered)
        overlay->clearP();
    if (DisableLiveDrag) {
        // A mouse move leaves the controls where they are until the release.
        if (resize)
            adjustAttachedControls(moved, true);
        return;
    }
    if (OnMoved)
        OnMoved(moved);
    // OnMoved sees the final, settled distance before the controls follow.
    adjustAttachedControls(moved, resize);
}

// Ignored until a control is attached. With live drag off, moveDistance leaves the controls alone,
// so here they are moved by the distance actually travelled.
void RuzovAvoduzod::setPosition(int newPosition)
{
    if (warningIfNonAttached(QStringLiteral("setPosition")))
        return;
    const int64_t old = position();
    moveDistance(newPosition - old, false);
    if (DisableLiveDrag)
        adjustAttachedControls(position() - old, true);
    refreshDebugCanvas();
}

void RuzovAvoduzod::resetPosition()
{
    if (StayProportional) {
        setProportion(proportionAtOpen);
        return;
    }
    // A splitter locked to the far side keeps its distance from that window edge; e.g. 300 at open
    // in a window grown from 800 to 1000 goes to 500.
    const bool locked = isVertical ? LockRight : LockBottom;
    if (locked)
        setPosition(toInt32(int64_t(positionAtOpen) + windowSize() - windowSizeAtOpen));
    else
        setPosition(positionAtOpen);
}

// Dropping the bounding control keeps assignLimits from replacing this value with that control's
// edge; if the maximum was not set at opening, it still follows the window's growth.
void RuzovAvoduzod::setMaxLimit(int value)
{
    MaxLimit = value;
    maxAttachedControl = nullptr;
    refreshDebugCanvas();
}

void RuzovAvoduzod::setMinLimit(int value)
{
    MinLimit = value;
    minAttachedControl = nullptr;
    refreshDebugCanvas();
}

void RuzovAvoduzod::setMaxLimitOffset(int value)
{
    MaxLimitOffset = std::max(value, 0);
    refreshDebugCanvas();
}

void RuzovAvoduzod::setMinLimitOffset(int value)
{
    MinLimitOffset = std::max(value, 0);
    refreshDebugCanvas();
}

void RuzovAvoduzod::setMinLimitOffset(Control *c)
{
    if (!c)
        return;
    assignLimits();
    // The zone reaches from MinLimit to c's far edge; e.g. MinLimit 0 and c at 10, 120 long give
    // 130.
    MinLimitOffset = toInt32(int64_t(placeOf(*c)) + sizeOf(*c) - MinLimit);
    refreshDebugCanvas();
}

void RuzovAvoduzod::setMaxLimitOffset(Control *c)
{
    if (!c)
        return;
    assignLimits();
    // e.g. MaxLimit 794, c at 600 and a splitter 6 wide give 200.
    MaxLimitOffset = toInt32(int64_t(MaxLimit) - placeOf(*c) + (isVertical ? Width() : Height()));
    refreshDebugCanvas();
}

// ---- Attaching controls ----

void RuzovAvoduzod::attach(Control *c)
{
    if (!c || c == this || isA<Line>(*c))
        return;
    bool embedded = false;
    for (const Attachment &record : attachments) {
        Control *attached = record.attachedControl;
        if (!attached)
            continue;
        // embedded means c's parent is already attached; such a control is never set to move.
        if (c->Parent() == attached)
            embedded = true;
        if (attached == c) {
            if (showWarningsDialogs)
                MsgBox(QStringLiteral("The control '") + c->Name + QStringLiteral("' is already attached to ruzovAvoduzod '")
                       + Name + QStringLiteral("'.   This attach request will be ignored."));
            return;
        }
    }
    Attachment record;
    record.attachedControl = c;
    record.attachedControlNormallyVisible = c->Visible();
    record.attachedControlShouldCenter = false;
    record.attachedControlMinSizeVisible = suggestMinSizeControlShouldBeVisible(*c);
    record.attachedControlSize = sizeOf(*c);
    const bool behind = placeOf(*c) < position();
    bool move = false, resize = false;
    if (behind) {
        if (!embedded) {
            resize = suggestWhetherControlShouldResize(*c);
        } else if (Control *container = c->Parent()) {
            // Only a control flush with its container's far edge grows with it.
            const int64_t gap = int64_t(placeOf(*container)) + sizeOf(*container) - placeOf(*c) - sizeOf(*c);
            if (std::abs(gap) < 5)
                resize = suggestWhetherControlShouldResize(*c);
        }
        setMinAttachedControl(c, true);
    } else {
        if (!embedded) {
            move = true;
            resize = suggestWhetherControlShouldResize(*c);
        }
        setMaxAttachedControl(c, true);
    }
    record.attachedControlBehind = behind;
    record.attachedControlShouldMove = move;
    record.attachedControlShouldResize = resize;
    attachments.push_back(record);

    // Offsets not set by the user only grow, to the largest suggestion on that side.
    if (behind && !minLimitOffsetPropSet)
        MinLimitOffset = std::max(MinLimitOffset, suggestOffsetSizeForControl(*c));
    if (!behind && !maxLimitOffsetPropSet)
        MaxLimitOffset = std::max(MaxLimitOffset, suggestOffsetSizeForControl(*c));

    // Children of container-like controls are attached in turn, recursively; the duplicate check
    // refuses a child attached twice.
    if (doNotAttachEmbeddedControls || !controlCommonlyHasEmbeddedControls(*c))
        return;
    Window *window = ParentWindow();
    for (int i = 0; window && i < window->ControlCount(); ++i)
        if (auto *child = dynamic_cast<Control *>(window->ControlAt(i)); child && child->Parent() == c)
            attach(child);
}

// Attaches each control with the same parent (and, on a PagePanel, the same page) that overlaps
// the splitter's span across the travel, with 5 pixels of slack, and has an edge within 5 pixels
// of either side of the splitter. For example, a vertical splitter at x 200 and 6 wide takes a
// control ending at 198 or starting at 208.
void RuzovAvoduzod::attachNearbyControls()
{
    Window *window = ParentWindow();
    if (!window)
        return;
    const auto within = [](int64_t low, int64_t value, int64_t high) { return low < value && value < high; };
    for (int i = 0; i < window->ControlCount(); ++i) {
        auto *c = dynamic_cast<Control *>(window->ControlAt(i));
        if (!c || c->Parent() != Parent())
            continue;
        if (Parent() && isA<PagePanel>(*Parent()) && c->TabPanelIndex != TabPanelIndex)
            continue;
        // Alongside the splitter, with 5 pixels of slack; then touching it across the travel.
        const int64_t sStart = isVertical ? Top() : Left(), sLength = isVertical ? Height() : Width();
        const int64_t cStart = isVertical ? c->Top() : c->Left(), cLength = isVertical ? c->Height() : c->Width();
        const bool alongside = within(sStart - 5, cStart, sStart + sLength + 5)
                               || within(sStart - 5, cStart + cLength, sStart + sLength + 5)
                               || (cStart - 5 < sStart && sStart + sLength < cStart + cLength + 5);
        const int64_t sPlace = position(), sSize = isVertical ? Width() : Height();
        const int64_t cPlace = placeOf(*c), cSize = sizeOf(*c);
        const bool touching = std::abs(sPlace - (cPlace + cSize)) < 5 || std::abs(sPlace + sSize - cPlace) < 5;
        if (alongside && touching)
            attach(c);
    }
}

void RuzovAvoduzod::setAttachedControlNormallyVisible(Control *c, bool value)
{
    const int i = recordOf(c);
    if (i < 0) {
        warningForControlNotAttached(c, QStringLiteral("setAttachedControlNormallyVisible"));
        return;
    }
    attachments[size_t(i)].attachedControlNormallyVisible = value;
}

// Below this length along the travel, adjustAttachedControls hides the control.
int RuzovAvoduzod::suggestMinSizeControlShouldBeVisible(const Control &c) const
{
    if (isA<Listbox>(c))
        return 20;
    if (isVertical && (isA<CheckBox>(c) || isA<RadioButton>(c)))
        return 18;
    if (isVertical && isA<EditField>(c))
        return 20;
    if (isVertical && isA<PopupMenu>(c))
        return 18;
    if (isA<GroupBox>(c) || isA<PagePanel>(c))
        return 28;
    return 2;
}

// An attached splitter of the same orientation is never resized; it follows and is then made to
// behave.
bool RuzovAvoduzod::suggestWhetherControlShouldResize(const Control &c) const
{
    if (const auto *splitter = dynamic_cast<const RuzovAvoduzod *>(&c); splitter && (c.Width() < c.Height()) == isVertical)
        return false;
    if (isVertical ? (c.LockLeft && c.LockRight) : (c.LockTop && c.LockBottom))
        return true;
    if (isA<Separator>(c) || isA<Rectangle>(c) || isA<Placard>(c))
        return true;
    if (isA<ImageWell>(c) || isA<Canvas>(c) || isA<Listbox>(c))
        return true;
    if (const auto *field = dynamic_cast<const EditField *>(&c); field && (isVertical || field->MultiLine()))
        return true;
    if (const auto *text = dynamic_cast<const StaticText *>(&c); text && !isVertical && text->MultiLine())
        return true;
    if (isVertical && isA<PopupMenu>(c))
        return true;
    return isA<GroupBox>(c) || isA<PagePanel>(c);
}

// The zone depth in pixels that attach may grow the offset to, on the control's side.
int RuzovAvoduzod::suggestOffsetSizeForControl(const Control &c) const
{
    if (isA<TabPanel>(c))
        return 140;
    if (isA<GroupBox>(c) || isA<PagePanel>(c))
        return 100;
    if (const auto *list = dynamic_cast<const Listbox *>(&c)) {
        if (isVertical)
            return 86;
        if (list->ScrollBarHorizontal())
            return 66;
    }
    if (const auto *field = dynamic_cast<const EditField *>(&c)) {
        if (isVertical)
            return field->ScrollBarVertical() ? 80 : 60;
        if (field->MultiLine() && field->ScrollBarHorizontal())
            return 46;
    }
    if (isVertical && (isA<CheckBox>(c) || isA<RadioButton>(c)))
        return 60;
    if (isVertical && (isA<PopupMenu>(c) || isA<StaticText>(c)))
        return 40;
    return 30;
}

bool RuzovAvoduzod::controlCommonlyHasEmbeddedControls(const Control &c)
{
    return isA<PagePanel>(c) || isA<GroupBox>(c) || isA<Canvas>(c) || isA<Rectangle>(c) || isA<EditField>(c)
           || isA<Listbox>(c);
}

// ---- Re-placing attached controls ----

void RuzovAvoduzod::adjustAttachedControls(int64_t distance, bool resize)
{
    const int P = position();
    const int W = isVertical ? Width() : Height();
    // By index: a window's handler may attach or remove controls while this runs.
    for (size_t i = 0; i < attachments.size(); ++i) {
        // A copy, so a handler that grows the list does not leave this record dangling.
        const Attachment record = attachments[i];
        Control *c = record.attachedControl;
        if (!c)
            continue;
        int64_t pos = placeOf(*c);
        int64_t size = sizeOf(*c);
        if (record.attachedControlShouldCenter) {
            // e.g. in front, with P 300, W 6, MaxLimit 794 and size 100: 306+244-50 = 500.
            const double centred = record.attachedControlBehind
                                       ? MinLimit + W / 2.0 + (double(P) - MinLimit) / 2.0 - size / 2.0
                                       : (double(P) + W) + (double(MaxLimit) - P - W) / 2.0 - size / 2.0;
            pos = RealToInteger(centred);
        } else {
            if (record.attachedControlShouldMove)
                pos += distance;
            if (record.attachedControlShouldResize)
                size += record.attachedControlBehind ? distance : -distance;
        }
        // Hidden before the new size is applied.
        if (size < 1 && c->Visible())
            c->SetVisible(false);
        if (sizeOf(*c) != size) {
            if (isVertical)
                c->SetWidth(toInt32(size));
            else
                c->SetHeight(toInt32(size));
        }
        if (placeOf(*c) != pos) {
            if (isVertical)
                c->SetLeft(toInt32(pos));
            else
                c->SetTop(toInt32(pos));
        }

        bool fit = size >= 1 && record.attachedControlMinSizeVisible <= size;
        if (!record.attachedControlShouldMove && !record.attachedControlShouldResize) {
            // A fixed control that the splitter now lies over.
            const int slack = isVertical ? 1 : 2;
            const int64_t place = placeOf(*c), far = place + sizeOf(*c);
            // e.g. for a vertical splitter at 300, a fixed control behind it that ends at 302 is
            // overlapped and hidden, while one ending at 301 is not.
            if (record.attachedControlBehind ? P + slack < far : place < P + W - slack)
                fit = false;
        }
        if (Control *container = c->Parent(); container && !isA<RuzovAvoduzod>(*c)) {
            // A control that sticks out of its container.
            if (c->Left() < container->Left()
                || int64_t(container->Left()) + container->Width() < int64_t(c->Left()) + c->Width())
                fit = false;
            if (c->Top() < container->Top()
                || int64_t(container->Top()) + container->Height() < int64_t(c->Top()) + c->Height())
                fit = false;
        }
        // A control marked not normally visible is only ever hidden here, never shown.
        if (fit) {
            if (!c->Visible() && record.attachedControlNormallyVisible)
                c->SetVisible(true);
        } else if (c->Visible()) {
            c->SetVisible(false);
        }
        if (CanvasRuzovAvoduzodDebugger *overlay = debugCanvas)
            overlay->markControl(*c);
    }
    // Resizes stop here. A move also makes each attached splitter of the same orientation behave,
    // and that goes no deeper because behave passes resize.
    if (resize)
        return;
    for (size_t i = 0; i < attachments.size(); ++i) {
        auto *splitter = dynamic_cast<RuzovAvoduzod *>(attachments[i].attachedControl.get());
        if (splitter && splitter->isVertical == isVertical)
            splitter->behave();
    }
}

// Works the limits out again, then settles the current position as a resize: a proportional
// splitter returns to its proportion, and a snapped one stays snapped.
void RuzovAvoduzod::behave()
{
    assignLimits();
    moveDistance(0, true);
    refreshDebugCanvas();
}

// With onlyIfFurther, the candidate wins only if its far edge lies further out; e.g. one ending at
// 500 loses to one at 450 that is 80 long and ends at 530.
void RuzovAvoduzod::setMaxAttachedControl(Control *c, bool onlyIfFurther)
{
    if (!onlyIfFurther) {
        maxAttachedControl = c;
    } else if (c) {
        Control *current = maxAttachedControl;
        if (!current || int64_t(placeOf(*current)) + sizeOf(*current) < int64_t(placeOf(*c)) + sizeOf(*c))
            maxAttachedControl = c;
    }
    refreshDebugCanvas();
}

// With onlyIfFurther, the attachment that starts nearest the minimum side wins.
void RuzovAvoduzod::setMinAttachedControl(Control *c, bool onlyIfFurther)
{
    if (!onlyIfFurther) {
        minAttachedControl = c;
    } else if (c) {
        Control *current = minAttachedControl;
        if (!current || placeOf(*c) < placeOf(*current))
            minAttachedControl = c;
    }
    refreshDebugCanvas();
}

// ---- Attached-control settings, range and proportion ----

void RuzovAvoduzod::setAttachedControlMinSizeVisible(Control *c, int size)
{
    const int i = recordOf(c);
    if (i < 0) {
        warningForControlNotAttached(c, QStringLiteral("setAttachedControlMinSizeVisible"));
        return;
    }
    attachments[size_t(i)].attachedControlMinSizeVisible = size;
}

void RuzovAvoduzod::setAttachedControlShouldResize(Control *c, bool value)
{
    const int i = recordOf(c);
    if (i < 0) {
        warningForControlNotAttached(c, QStringLiteral("setAttachedControlShouldResize"));
        return;
    }
    attachments[size_t(i)].attachedControlShouldResize = value;
    // Resizing and centring exclude each other.
    if (value)
        attachments[size_t(i)].attachedControlShouldCenter = false;
}

void RuzovAvoduzod::setAttachedControlShouldMove(Control *c, bool value)
{
    const int i = recordOf(c);
    if (i < 0) {
        warningForControlNotAttached(c, QStringLiteral("setAttachedControlShouldMove"));
        return;
    }
    attachments[size_t(i)].attachedControlShouldMove = value;
}

void RuzovAvoduzod::setAttachedControlShouldCenter(Control *c, bool value)
{
    const int i = recordOf(c);
    if (i < 0) {
        warningForControlNotAttached(c, QStringLiteral("setAttachedControlShouldCenter"));
        return;
    }
    attachments[size_t(i)].attachedControlShouldCenter = value;
    if (value)
        attachments[size_t(i)].attachedControlShouldResize = false;
    // Applied at once by re-placing every attachment without a move.
    assignLimits();
    adjustAttachedControls(0, false);
}

// Derives limits not set by the user: the minimum from the bounding control behind (its place less
// the splitter's thickness) and the maximum from the far edge of the bounding control in front.
// For example, a vertical splitter 6 wide whose minimum control sits at 20 gets MinLimit 14.
void RuzovAvoduzod::assignLimits()
{
    if (MinLimit == kLimitNotDerived)
        MinLimit = 0;
    const int ownSize = isVertical ? Width() : Height();
    if (Control *bound = minAttachedControl; bound && !minLimitPropSet)
        MinLimit = toInt32(int64_t(placeOf(*bound)) - ownSize);
    if (Control *bound = maxAttachedControl) {
        if (!maxLimitPropSet)
            MaxLimit = toInt32(int64_t(placeOf(*bound)) + sizeOf(*bound));
    } else if (!maxLimitPropSet) {
        // No control bounds the maximum: it follows the window's growth since the last call.
        MaxLimit = toInt32(int64_t(MaxLimit) + windowSize() - windowSizeLast);
    }
    // Updated on every call, so window growth is counted once.
    windowSizeLast = windowSize();
}

// Ignored until a control is attached. With warnings on, a non-real value other than 0 or 1 is
// refused. Otherwise the value becomes the proportion, snapping is cleared, and behave runs with
// StayProportional forced on before the setting is restored.
void RuzovAvoduzod::setProportion(const QVariant &value)
{
    if (warningIfNonAttached(QStringLiteral("setProportion")))
        return;
    const int kind = value.typeId();
    const bool real = kind == QMetaType::Double || kind == QMetaType::Float;
    if (showWarningsDialogs && !real) {
        const int asInteger = value.toInt();
        if (asInteger != 0 && asInteger != 1) {
            MsgBox(QStringLiteral("The value type passed to the RuzovAvoduzod '") + Name
                   + QStringLiteral("' method 'setProportion' is not a single or double.") + EndOfLine() + EndOfLine()
                   + QStringLiteral("Proportion must be referenced as a single or double - double is preferred as "
                                    "that is how it is referenced internally."));
            return;
        }
    }
    proportionValue = value.toDouble();
    atMinLimit = false;
    atMaxLimit = false;
    const bool stay = StayProportional;
    StayProportional = true;
    behave();
    StayProportional = stay;
    refreshDebugCanvas();
}

double RuzovAvoduzod::proportion() const
{
    return proportionValue;
}

// Left for a vertical splitter and Top otherwise; all limits and offsets are measured on this
// axis.
int RuzovAvoduzod::position() const
{
    return isVertical ? Left() : Top();
}

// Removes c's record and, for a container-like control, quietly removes its children's records as
// well.
void RuzovAvoduzod::unAttach(Control *c, bool quiet)
{
    const int i = recordOf(c);
    if (i < 0) {
        if (!quiet)
            warningForControlNotAttached(c, QStringLiteral("unAttach"));
        return;
    }
    attachments.erase(attachments.begin() + i);
    if (!controlCommonlyHasEmbeddedControls(*c))
        return;
    Window *window = ParentWindow();
    for (int k = 0; window && k < window->ControlCount(); ++k)
        if (auto *child = dynamic_cast<Control *>(window->ControlAt(k)); child && child->Parent() == c)
            unAttach(child, true);
}

// Clearing both bounding controls makes assignLimits derive the maximum from window growth and
// keep the minimum as it is.
void RuzovAvoduzod::unAttachAllControls()
{
    attachments.clear();
    minAttachedControl = nullptr;
    maxAttachedControl = nullptr;
}

void RuzovAvoduzod::warningForControlNotAttached(const Control *c, const QString &methodName)
{
    if (!showWarningsDialogs)
        return;
    const QString twoLineEnds = EndOfLine() + EndOfLine();
    if (!c)
        MsgBox(QStringLiteral("The control passed to the RuzovAvoduzod '") + Name + QStringLiteral("' method '") + methodName
               + QStringLiteral("' is NIL.") + twoLineEnds
               + QStringLiteral("Don't go calling this method with nonexistent controls!"));
    else
        MsgBox(QStringLiteral("The control '") + c->Name + QStringLiteral("' passed to the RuzovAvoduzod '") + Name
               + QStringLiteral("' method '") + methodName + QStringLiteral("' has not been attached.") + twoLineEnds
               + QStringLiteral("Control must be attached BEFORE calling this method."));
}

// True tells the caller to stop, because nothing is attached yet.
bool RuzovAvoduzod::warningIfNonAttached(const QString &methodName)
{
    if (!attachments.empty())
        return false;
    if (showWarningsDialogs)
        MsgBox(QStringLiteral("RuzovAvoduzod '") + Name + QStringLiteral("' method '") + methodName
               + QStringLiteral("' WARNING:") + EndOfLine() + EndOfLine()
               + QStringLiteral("All controls should be attached BEFORE calling this method.   Call will be ignored."));
    return true;
}

// ---- Debug overlay ----

void RuzovAvoduzod::setDebug(bool value)
{
    if (!value) {
        if (CanvasRuzovAvoduzodDebugger *overlay = debugCanvas) {
            overlay->debug = false;
            refreshDebugCanvas();
        }
        debugCanvas = nullptr;
    } else if (Window *window = ParentWindow()) {
        for (int i = 0; i < window->ControlCount(); ++i) {
            if (auto *overlay = dynamic_cast<CanvasRuzovAvoduzodDebugger *>(window->ControlAt(i))) {
                debugCanvas = overlay;
                overlay->debug = true;
                break;
            }
        }
        if (!debugCanvas)
            MsgBox(QStringLiteral("RuzovAvoduzod '") + Name
                   + QStringLiteral("' needs a CanvasRuzovAvoduzodDebugger to be present in the window for debug mode "
                                    "to work."));
    }
    refreshDebugCanvas();
}

// Wipes the overlay and draws this splitter alone, so marks from other splitters sharing the
// overlay are lost; hiding and showing it makes it repaint.
void RuzovAvoduzod::refreshDebugCanvas()
{
    CanvasRuzovAvoduzodDebugger *overlay = debugCanvas;
    if (!overlay)
        return;
    overlay->clearP();
    overlay->markSplitter(*this, MinLimit, MaxLimit, isVertical);
    // Hidden and shown again: the framework repaints it.
    overlay->SetVisible(false);
    overlay->SetVisible(true);
}

// ---- Grip drawing and cursor ----

void RuzovAvoduzod::Paint(Graphics &g)
{
    drawHandle(g);
    if (OnPaint)
        OnPaint(g);
}

void RuzovAvoduzod::MouseEnter()
{
    assignCursor();
    if (OnMouseEnter)
        OnMouseEnter();
}

// Types 1 to 4 pick a style directly, 0 chooses by background and size, and anything else draws no
// grip. For example, with type 0 on a light background, a vertical splitter 14 by 200 gets two
// large bars, and one 8 wide gets two small ones.
void RuzovAvoduzod::setHandleType(int type)
{
    switch (type) {
    case 1: handleDimple = false; handleLarge = false; handleCount = 3; break;
    case 2: handleDimple = false; handleLarge = true; handleCount = 2; break;
    case 3: handleDimple = true; handleLarge = false; handleCount = 3; break;
    case 4: handleDimple = true; handleLarge = true; handleCount = 1; break;
    case 0: {
        handleDimple = onDarkBackground();
        handleLarge = false;
        const int across = isVertical ? Width() : Height();
        const int along = isVertical ? Height() : Width();
        handleCount = 3;
        if (handleDimple) {
            if (across > 5 && along > 20) {
                handleLarge = true;
                handleCount = 1;
            }
        } else if (across > 12 && along > 120) {
            handleLarge = true;
            handleCount = 2;
        } else if (across < 10) {
            handleCount = 2;
        }
        break;
    }
    default: handleCount = 0; break;
    }
    Refresh();
}

void RuzovAvoduzod::setConceal(bool value)
{
    conceal = value;
    Refresh();
}

void RuzovAvoduzod::assignCursor()
{
    if (conceal || !Enabled())
        SetMouseCursor(Qt::ArrowCursor);
    else
        SetMouseCursor(isVertical ? Qt::SplitHCursor : Qt::SplitVCursor);
}

// Marks sit at offsets from the centre, stepping by 2*step from step-last to last. Three small
// bars (step 1) land at -2, 0 and 2, and one large dimple (step 5) at 0.
void RuzovAvoduzod::drawHandle(Graphics &g)
{
    // The first paint while the window is active ends the opening state.
    if (Active())
        opening = false;
    if (conceal)
        return;
    const int cx = RealToInteger(Width() / 2.0);
    const int cy = RealToInteger(Height() / 2.0);
    // With a negative Top the outline starts that far up and is that much taller.
    const int y0 = Top() < 0 ? Top() : 0;
    if (DisableLiveDrag && mouseDownTriggered) {
        // Where the boundary will go once the drag ends.
        g.ForeColor = colorDark;
        g.DrawRect(0, y0, Width(), Height() - y0);
        g.ClearRect(1, y0 + 1, Width() - 2, Height() - y0 - 2);
    }
    const double step = handleDimple ? (handleLarge ? 5.0 : 3.0) : (handleLarge ? 1.5 : 1.0);
    const double last = handleCount * step;
    for (int i = RealToInteger(step - last); i <= last; i = RealToInteger(i + 2 * step)) {
        if (handleDimple) {
            if (isVertical)
                drawDimple(g, cx, cy - i);
            else
                drawDimple(g, cx - i, cy);
        } else if (isVertical) {
            drawBar(g, cx + i, cy);
        } else {
            drawBar(g, cx, cy + i);
        }
    }
}

void RuzovAvoduzod::drawBar(Graphics &g, int x, int y)
{
    const bool normal = opening || (Active() && Enabled());
    const Color light = normal ? colorLight : colorLightDisabled;
    const Color medium = normal ? colorMedium : colorMediumDisabled;
    const Color dark = normal ? colorDark : colorDarkDisabled;
    const int h = handleLarge ? 9 : 5;
    if (!handleLarge) {
        g.ForeColor = dark;
        if (isVertical)
            g.DrawLine(x, y - h, x, y + h);
        else
            g.DrawLine(x - h, y, x + h, y);
        return;
    }
    g.ForeColor = light;
    if (isVertical)
        g.DrawLine(x, y - h, x, y + h);
    else
        g.DrawLine(x - h, y, x + h, y);
    g.ForeColor = medium;
    if (isVertical) {
        g.DrawLine(x - 1, y - h, x - 1, y + h);
        g.DrawLine(x - 1, y - h, x, y - h);
        g.DrawLine(x - 1, y + h, x, y + h);
    } else {
        g.DrawLine(x - h, y - 1, x + h, y - 1);
        g.DrawLine(x - h, y - 1, x - h, y);
        g.DrawLine(x + h, y - 1, x + h, y);
    }
}

// The large dimple paints the table pixel by pixel around x,y and skips negative entries. The
// small one is a 3 by 3 square with two shading lines and a dark centre, each grey 0.2 brighter
// when disabled.
void RuzovAvoduzod::drawDimple(Graphics &g, int x, int y)
{
    g.UseOldRenderer = true;
    const bool normal = opening || (Active() && Enabled());
    if (handleLarge) {
        const auto &table = normal ? dimplePixelValue : dimplePixelValueDisabled;
        for (int r = 1; r <= 5; ++r) {
            for (int c = 1; c <= 5; ++c) {
                const double v = table[size_t(c)][size_t(r)];
                if (v < 0)
                    continue;
                g.ForeColor = grey(v);
                g.FillRect(x - 3 + c, y - 3 + r, 1, 1);
            }
        }
        return;
    }
    const double add = normal ? 0.0 : 0.2;
    g.ForeColor = grey((backgroundDark ? 0.68 : 0.8) + add);
    g.FillRect(x - 1, y - 1, 3, 3);
    g.ForeColor = grey(0.44 + add);
    g.DrawLine(x - 1, y, x, y - 1);
    g.ForeColor = grey(0.6 + add);
    g.DrawLine(x, y + 1, x + 1, y);
    g.ForeColor = grey(0.3 + add);
    g.FillRect(x, y, 1, 1);
}

// ---- Helpers ----

int RuzovAvoduzod::placeOf(const Control &c) const
{
    return isVertical ? c.Left() : c.Top();
}

int RuzovAvoduzod::sizeOf(const Control &c) const
{
    return isVertical ? c.Width() : c.Height();
}

int RuzovAvoduzod::windowSize() const
{
    Window *window = ParentWindow();
    // Without a parent window, the last known size is kept.
    if (!window)
        return windowSizeLast;
    return isVertical ? window->Width() : window->Height();
}

int RuzovAvoduzod::recordOf(const Control *c) const
{
    if (!c)
        return -1;
    for (size_t i = 0; i < attachments.size(); ++i)
        if (attachments[i].attachedControl.get() == c)
            return int(i);
    return -1;
}

bool RuzovAvoduzod::onDarkBackground() const
{
    const Window *window = ParentWindow();
    // Dark only when the window's Frame is 9 and the splitter's parent is not a TabPanel.
    return window && window->Frame == 9 && !(Parent() && isA<TabPanel>(*Parent()));
}

double RuzovAvoduzod::fractionOfRange(int64_t at) const
{
    // Equal limits leave no range to take a fraction of.
    if (MaxLimit == MinLimit)
        return 0.0;
    // e.g. limits 100 and 500 with a position of 200 give 0.25; positions outside the limits give
    // values outside 0 to 1.
    return double(at - MinLimit) / double(int64_t(MaxLimit) - MinLimit);
}
