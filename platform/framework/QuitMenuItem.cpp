/*
 * Choosing the item quits the current application, when one exists, and always reports the choice
 * as handled.
 */
#include "QuitMenuItem.h"

#include "Application.h"

bool QuitMenuItem::Action()
{
    if (auto *app = CurrentApplication())
        app->Quit();
    return true;
}
