/*
 * A QPushButton used as a bevel button: a click runs Action inside RunGuarded, and Action calls
 * OnAction when one is set. Value reads and sets the button's down state, and the Picture given as
 * icon is kept next to the Qt icon built from it.
 */
#include "BevelButton.h"

#include "Picture.h"
#include "UnhandledExceptionGuard.h"
#include "Window.h"

#include <QIcon>
#include <QPixmap>
#include <QPushButton>

BevelButton::BevelButton(Window &parent) : Control(parent, new QPushButton(parent.ContentWidget()))
{
    // Not auto-default: taking the focus does not make it a dialog's default button.
    button()->setAutoDefault(false);
    // A click gives it the keys, as Tab does: no key goes on acting on the control before.
    button()->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(button(), &QPushButton::clicked, button(), [this] { RunGuarded([this] { Action(); }); });
}

QPushButton *BevelButton::button() const
{
    return static_cast<QPushButton *>(Widget());
}

QString BevelButton::Caption() const
{
    return button()->text();
}

void BevelButton::SetCaption(const QString &text)
{
    button()->setText(text);
}

void BevelButton::SetIcon(const std::shared_ptr<Picture> &picture)
{
    // The Picture itself is kept so that Icon returns it; Qt receives an icon built from its image
    // with alpha.
    icon = picture;
    if (!picture) {
        button()->setIcon(QIcon());
        return;
    }
    button()->setIcon(QIcon(QPixmap::fromImage(picture->ToImageWithAlpha())));
    button()->setIconSize(QSize(picture->Width(), picture->Height()));
}

bool BevelButton::Value() const
{
    // Read from isDown, so a mouse press also shows as True while the button is held down.
    return button()->isDown();
}

void BevelButton::SetValue(bool value)
{
    button()->setDown(value);
}

void BevelButton::Action()
{
    if (OnAction)
        OnAction();
}
