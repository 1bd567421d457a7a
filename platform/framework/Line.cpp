/*
 * Builds the control on a plain horizontal-line frame widget.
 */
#include "Line.h"

#include "FrameWidget.h"

Line::Line(Window &parent) : Control(parent, NewFrameWidget(QFrame::HLine, QFrame::Plain))
{
}
