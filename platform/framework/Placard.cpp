/*
 * A control whose widget is a raised panel frame and nothing else.
 */
#include "Placard.h"

#include "FrameWidget.h"

Placard::Placard(Window &parent) : Control(parent, NewFrameWidget(QFrame::Panel, QFrame::Raised))
{
}
