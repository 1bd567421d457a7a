/*
 * Separator is a Control that wraps a horizontal, sunken QFrame line built by line().
 */
#include "Separator.h"

#include <QFrame>

namespace {
QFrame *line()
{
    auto *frame = new QFrame;
    frame->setFrameShape(QFrame::HLine);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}
}

Separator::Separator(Window &parent) : Control(parent, line())
{
}
