/*
 * A three-button message dialog whose buttons start as OK (default and visible), Cancel and Don't
 * Save. ShowModal and ShowModalWithin hand the dialog to the dialog service, without or with a
 * parent window, and map the button number it returns back to one of these three button objects.
 */
#include "MessageDialog.h"

#include "DialogService.h"

MessageDialog::MessageDialog()
    : ActionButton(std::make_shared<MessageDialogButton>()), CancelButton(std::make_shared<MessageDialogButton>()),
      AlternateActionButton(std::make_shared<MessageDialogButton>())
{
    // Only the action button is made visible here.
    ActionButton->Caption = QStringLiteral("OK");
    ActionButton->Visible = true;
    ActionButton->Default = true;
    CancelButton->Caption = QStringLiteral("Cancel");
    CancelButton->Cancel = true;
    AlternateActionButton->Caption = QStringLiteral("Don't Save");
}

std::shared_ptr<MessageDialogButton> MessageDialog::ShowModal()
{
    return answer(int(Dialogs().ShowMessageDialog(*this, nullptr)));
}

std::shared_ptr<MessageDialogButton> MessageDialog::ShowModalWithin(Window &parent)
{
    return answer(int(Dialogs().ShowMessageDialog(*this, &parent)));
}

std::shared_ptr<MessageDialogButton> MessageDialog::answer(int button) const
{
    switch (DialogService::Button(button)) {
    case DialogService::Button::Action:
        return ActionButton;
    case DialogService::Button::Cancel:
        return CancelButton;
    case DialogService::Button::Alternate:
        return AlternateActionButton;
    case DialogService::Button::None:
        break;
    }
    // nullptr when the service reports no button, or returns a number outside its Button values.
    return nullptr;
}
