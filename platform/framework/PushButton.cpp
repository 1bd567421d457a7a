/*
 * Wraps a QPushButton whose clicks run Action under the exception guard. Default and Cancel attach
 * window-wide Return/Enter or Escape shortcuts that call Push. Push clicks the button only while
 * it is enabled.
 */
#include "PushButton.h"

#include "UnhandledExceptionGuard.h"

#include <QPushButton>
#include <QShortcut>

PushButton::PushButton(Window &parent) : Control(parent, new QPushButton)
{
    auto *button = static_cast<QPushButton *>(Widget());
    // Turned off so that focus alone does not make the button answer Return in a dialog.
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, button, [this] { RunGuarded([this] { Action(); }); });
}

QString PushButton::Caption() const
{
    auto *button = static_cast<QPushButton *>(Widget());
    return button ? button->text() : QString();
}

void PushButton::SetCaption(const QString &text)
{
    if (auto *button = static_cast<QPushButton *>(Widget()))
        button->setText(text);
}

void PushButton::SetDefault(bool value)
{
    isDefault = value;
    if (auto *button = static_cast<QPushButton *>(Widget())) {
        button->setDefault(value);
        // Return and keypad Enter push the button from anywhere in its window; they go through
        // Push, so a disabled button ignores them.
        if (value) {
            for (const QKeySequence &keys : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
                auto *shortcut = new QShortcut(keys, button);
                shortcut->setContext(Qt::WindowShortcut);
                QObject::connect(shortcut, &QShortcut::activated, button, [this] { Push(); });
            }
        }
    }
}

void PushButton::SetCancel(bool value)
{
    isCancel = value;
    // Escape pushes the button from anywhere in its window, through the same enabled check.
    if (auto *button = static_cast<QPushButton *>(Widget()); button && value) {
        auto *shortcut = new QShortcut(QKeySequence(Qt::Key_Escape), button);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, button, [this] { Push(); });
    }
}

void PushButton::Push()
{
    // click() emits clicked, so Push runs Action by the same guarded path as a user's click.
    if (auto *button = static_cast<QPushButton *>(Widget()); button && Enabled())
        button->click();
}

void PushButton::Action()
{
    if (OnAction)
        OnAction();
}
