#pragma once

#include <QString>

#include <memory>

class Window;

// One button of a message dialog.
class MessageDialogButton
{
public:
    QString Caption;
    bool Visible = false;
    bool Default = false;
    bool Cancel = false;
};

// A message dialog with a message, an explanation, an icon and up to three
// buttons. ShowModal answers the button pressed (nullptr for none).
class MessageDialog
{
public:
    MessageDialog();

    QString Title;
    QString Message;
    QString Explanation;
    // 0 note, 1 caution, 2 stop, 3 question; -1 none.
    int Icon = 0;

    std::shared_ptr<MessageDialogButton> ActionButton;
    std::shared_ptr<MessageDialogButton> CancelButton;
    std::shared_ptr<MessageDialogButton> AlternateActionButton;

    std::shared_ptr<MessageDialogButton> ShowModal();
    std::shared_ptr<MessageDialogButton> ShowModalWithin(Window &parent);

private:
    std::shared_ptr<MessageDialogButton> answer(int button) const;
};
