#pragma once

#include <QFrame>

// The widget of the controls that are only a frame or a line (Control gives it its parent).
QFrame *NewFrameWidget(QFrame::Shape shape, QFrame::Shadow shadow);
