/*
 * Wraps a QCheckBox so that Action, and through it OnAction, follows every change of value. The
 * toggled signal covers the user's clicks and SetValue covers changes by code. The settingByCode
 * flag keeps the two paths from raising Action twice for one change.
 */
#include "CheckBox.h"

#include "UnhandledExceptionGuard.h"
#include "Window.h"

#include <QCheckBox>

CheckBox::CheckBox(Window &parent) : Control(parent, new QCheckBox(parent.ContentWidget()))
{
    // Only a toggle that SetValue did not cause runs Action here, guarded by RunGuarded.
    QObject::connect(box(), &QCheckBox::toggled, box(), [this](bool) {
        if (!settingByCode)
            RunGuarded([this] { Action(); });
    });
}

QCheckBox *CheckBox::box() const
{
    return static_cast<QCheckBox *>(Widget());
}

QString CheckBox::Caption() const
{
    return box()->text();
}

void CheckBox::SetCaption(const QString &text)
{
    box()->setText(text);
}

bool CheckBox::Value() const
{
    return box()->isChecked();
}

void CheckBox::SetValue(bool value)
{
    // Setting the value it already has raises nothing.
    if (value == Value())
        return;
    settingByCode = true;
    box()->setChecked(value);
    settingByCode = false;
    // Raised directly once the flag is cleared, so a change by code reaches Action exactly once.
    Action();
}

void CheckBox::Action()
{
    if (OnAction)
        OnAction();
}
