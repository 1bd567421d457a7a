/*
 * Adds the control to its window's list when built, and removes it when destroyed.
 */
#include "WindowControl.h"

#include "Window.h"

WindowControl::WindowControl(::Window *parent) : window(parent)
{
    if (window)
        window->AddControl(this);
}

WindowControl::~WindowControl()
{
    if (window)
        window->RemoveControl(this);
}
