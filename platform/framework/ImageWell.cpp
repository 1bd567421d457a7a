/*
 * Builds the control on a sunken, styled-panel frame widget.
 */
#include "ImageWell.h"

#include "FrameWidget.h"

ImageWell::ImageWell(Window &parent) : Control(parent, NewFrameWidget(QFrame::StyledPanel, QFrame::Sunken))
{
}
