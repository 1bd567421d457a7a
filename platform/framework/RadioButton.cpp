/*
 * Wraps a Qt radio button created inside the parent window's content widget.
 */
#include "RadioButton.h"

#include "Window.h"

#include <QRadioButton>

RadioButton::RadioButton(Window &parent) : Control(parent, new QRadioButton(parent.ContentWidget()))
{
}
