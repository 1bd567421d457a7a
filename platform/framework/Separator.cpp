/*
 * A sunken horizontal frame line is the widget behind this control.
 */
#include "Separator.h"

#include "FrameWidget.h"

Separator::Separator(Window &parent) : Control(parent, NewFrameWidget(QFrame::HLine, QFrame::Sunken))
{
}
