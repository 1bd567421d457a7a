/*
 * Builds the control on a plain box frame widget.
 */
#include "Rectangle.h"

#include "FrameWidget.h"

Rectangle::Rectangle(Window &parent) : Control(parent, NewFrameWidget(QFrame::Box, QFrame::Plain))
{
}
