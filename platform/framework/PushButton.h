#pragma once

#include "Control.h"

// A push button. Default answers Return, Cancel answers Escape.
class PushButton : public Control
{
public:
    explicit PushButton(Window &parent);

    QString Caption() const;
    void SetCaption(const QString &text);
    bool Default() const { return isDefault; }
    void SetDefault(bool value);
    bool Cancel() const { return isCancel; }
    void SetCancel(bool value);

    // Clicks the button as the user would.
    void Push();

    virtual void Action();
    std::function<void()> OnAction;

private:
    bool isDefault = false;
    bool isCancel = false;
};
