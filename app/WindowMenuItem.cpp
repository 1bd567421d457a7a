#include "WindowMenuItem.h"

#include "Application.h"
#include "MenuAccessors.h"
#include "RuntimeException.h"
#include "Window.h"

std::shared_ptr<WindowMenuItem> WindowMenuItem::Create(const std::shared_ptr<Window> &window)
{
    auto item = std::make_shared<WindowMenuItem>();
    item->mWindow = window;
    item->SetText(window ? window->Title() : QString());
    ::Checked(WindowMenu()).Append(item);
    return item;
}

void WindowMenuItem::EnableMenu()
{
    // A closed window has no system window any more.
    if (!mWindow || mWindow->Handle() == 0) {
        Close();
        return;
    }
    SetText(mWindow->Title());
    SetEnabled(true);
    // The front window is marked, as the desktop's window lists do: entries of windows with
    // the same title can then be told apart.
    const Application *application = CurrentApplication();
    SetChecked(application && application->FrontWindow() == mWindow);
}

bool WindowMenuItem::Action()
{
    if (mWindow)
        mWindow->Show();
    return false;
}
