/*
 * Builds a plain QWidget that holds two arrow buttons, stacked with no margins or spacing. Each
 * click calls the virtual Up or Down under RunGuarded, and these in turn call OnUp or OnDown when
 * set. Neither the pair nor its buttons take focus.
 */
#include "UpDownArrows.h"

#include "UnhandledExceptionGuard.h"
#include "Window.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton *arrowButton(QWidget *parent, Qt::ArrowType arrow)
{
    auto *button = new QToolButton(parent);
    button->setArrowType(arrow);
    // While a button is held, clicked is emitted again and again, so Up or Down repeats.
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    // Both buttons expand, so they share the pair's height between them.
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return button;
}

} // namespace

UpDownArrows::UpDownArrows(Window &parent) : Control(parent, new QWidget(parent.ContentWidget()))
{
    QWidget *pair = Widget();
    pair->setFocusPolicy(Qt::NoFocus);
    upButton = arrowButton(pair, Qt::UpArrow);
    downButton = arrowButton(pair, Qt::DownArrow);
    auto *layout = new QVBoxLayout(pair);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(upButton);
    layout->addWidget(downButton);
    // The pair is the connection's context, so the lambda that captures this stops with the
    // widget.
    QObject::connect(upButton, &QToolButton::clicked, pair, [this] { RunGuarded([this] { Up(); }); });
    QObject::connect(downButton, &QToolButton::clicked, pair, [this] { RunGuarded([this] { Down(); }); });
}

void UpDownArrows::Up()
{
    if (OnUp)
        OnUp();
}

void UpDownArrows::Down()
{
    if (OnDown)
        OnDown();
}
