/*
 * Implements the feedback menu item, which has a localized caption, is enabled on every menu
 * update and shows WNDSubmit's shared window.
 */
#include "BetaMenu.h"

#include "BetaModule.h"
#include "MenuBar1.h"
#include "WNDSubmit.h"

BetaMenu::BetaMenu()
{
    SetText(BetaModule::kSubmitFeedback());
}

void BetaMenu::EnableMenu()
{
    Enable();
}

bool BetaMenu::Action()
{
    WNDSubmit::Instance()->Show();
    return false;
}

void BetaMenu::Register()
{
    // The factory builds a new BetaMenu each time the menu bar asks for one.
    MenuBar1::SetItemFactory(QStringLiteral("HelpSubmitFeedback"), [] { return std::make_shared<BetaMenu>(); });
}
