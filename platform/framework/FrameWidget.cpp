/*
 * A helper that builds a bare QFrame with the given shape and shadow.
 */
#include "FrameWidget.h"

QFrame *NewFrameWidget(QFrame::Shape shape, QFrame::Shadow shadow)
{
    auto *frame = new QFrame;
    frame->setFrameShape(shape);
    frame->setFrameShadow(shadow);
    return frame;
}
