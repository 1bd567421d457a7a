#pragma once

#include "Control.h"

class QCheckBox;

// A check box. Action is raised whenever the value changes, by the user or by code.
class CheckBox : public Control
{
public:
    explicit CheckBox(Window &parent);

    QString Caption() const;
    void SetCaption(const QString &text);
    bool Value() const;
    void SetValue(bool value);

    virtual void Action();
    std::function<void()> OnAction;

private:
    QCheckBox *box() const;
    bool settingByCode = false;
};
