/*
 * Ties a document window to the Window menu. Opening registers the window before raising Open.
 * Enabling turns on Minimize and sets Zoom to match ZoomIcon, before the subclass's
 * EnableMenuItems.
 */
#include "WindowMenuWindow.h"

#include "MenuAccessors.h"
#include "MenuItem.h"
#include "WindowMenuManager.h"

bool WindowMenuWindow::WindowMinimize_Action()
{
    WindowMenuManager::Minimize(*this);
    return false;
}

bool WindowMenuWindow::WindowZoom_Action()
{
    WindowMenuManager::Zoom(*this);
    return false;
}

void WindowMenuWindow::RaiseOpen()
{
    WindowMenuManager::Add(shared_from_this());
    Open();
}

void WindowMenuWindow::RaiseEnableMenuItems()
{
    if (auto item = WindowMinimize())
        item->Enable();
    if (auto item = WindowZoom())
        item->SetEnabled(ZoomIcon);
    EnableMenuItems();
}
