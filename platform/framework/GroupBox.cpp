/*
 * Wraps a Qt group box in the parent's content widget; its title is the caption.
 */
#include "GroupBox.h"

#include "Window.h"

#include <QGroupBox>

GroupBox::GroupBox(Window &parent) : Control(parent, new QGroupBox(parent.ContentWidget()))
{
}

QGroupBox *GroupBox::group() const
{
    return static_cast<QGroupBox *>(Widget());
}

QString GroupBox::Caption() const
{
    return group()->title();
}

void GroupBox::SetCaption(const QString &text)
{
    group()->setTitle(text);
}
