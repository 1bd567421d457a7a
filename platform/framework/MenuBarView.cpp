/*
 * Mirrors a shared MenuBar model into one window: an optional QMenuBar whose top-level menus are
 * filled lazily when shown, plus window-scoped QShortcuts for the leaf items that have a keyboard
 * shortcut. Every live view is kept in a static list so that a change under a root can schedule
 * Sync on each view of that root. Sync rebuilds only when the model's generation differs from the
 * one last built. Choosing an item, by menu or by key, goes through the current application under
 * RunGuarded, and an application-wide event filter lets the window's shortcuts win over keys a
 * focused widget would take.
 */
#include "MenuBarView.h"

#include "Application.h"
#include "MenuBar.h"
#include "UnhandledExceptionGuard.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {
std::vector<MenuBarView *> &views()
{
    static std::vector<MenuBarView *> list;
    return list;
}
}

MenuBarView::MenuBarView(std::shared_ptr<MenuBar> barModel, QWidget *windowWidget, bool shown)
    : model(std::move(barModel)), window(windowWidget), bar(shown ? new QMenuBar(windowWidget) : nullptr)
{
    // Linux shows the bar inside each window, never as a global bar.
    if (bar)
        bar->setNativeMenuBar(false);
    views().push_back(this);
    // The filter is installed application-wide because ShortcutOverride events go to whichever
    // widget has focus.
    QCoreApplication::instance()->installEventFilter(this);
    rebuild();
}

MenuBarView::~MenuBarView()
{
    auto &list = views();
    // Removed so that ModelChanged never reaches a destroyed view.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void MenuBarView::ModelChanged(const MenuItem *root)
{
    for (MenuBarView *view : views()) {
        // syncPending collapses several changes made before the event loop runs into one scheduled
        // Sync per view.
        if (view->model.get() != root || view->syncPending)
            continue;
        view->syncPending = true;
        // Deferred: the change may come from inside a menu that is showing.
        QTimer::singleShot(0, view, [view] { view->Sync(); });
    }
}

void MenuBarView::Sync()
{
    syncPending = false;
    if (model && builtGeneration != model->Generation())
        rebuild();
}

void MenuBarView::rebuild()
{
    // With no model, the generation is recorded as 0.
    builtGeneration = model ? model->Generation() : 0;
    if (bar)
        rebuildMenus();
    rebuildShortcuts();
}

void MenuBarView::rebuildMenus()
{
    // Top-level menus: rebuilt only when the list of menus itself changed, so
    // a menu that is open stays alive.
    const auto actions = bar->actions();
    // Each menu action carries the address of the model item it was made for. When the count and
    // every address match, only the captions are refreshed.
    bool same = model && actions.size() == model->Count();
    for (int i = 0; same && i < model->Count(); ++i)
        same = actions[i]->property("vmItem").value<quintptr>() == quintptr(model->Item(i).get());
    if (!same) {
        bar->clear();
        for (int i = 0; model && i < model->Count(); ++i) {
            auto item = model->Item(i);
            QMenu *menu = bar->addMenu(item->Text());
            menu->menuAction()->setProperty("vmItem", QVariant::fromValue(quintptr(item.get())));
            std::weak_ptr<MenuItem> weak = item;
            // Opening a menu first lets the application update enabled and checked states. The
            // menu is then refilled from its item, if the item still exists, so it shows the
            // states just set.
            connect(menu, &QMenu::aboutToShow, this, [this, menu, weak] {
                if (auto *app = CurrentApplication())
                    RunGuarded([app] { app->UpdateMenus(); });
                if (auto owner = weak.lock())
                    fill(menu, owner);
            });
        }
    } else {
        for (int i = 0; i < model->Count(); ++i)
            actions[i]->setText(model->Item(i)->Text());
    }
}

void MenuBarView::rebuildShortcuts()
{
    // All shortcuts are recreated on every rebuild, because any item's shortcut or place in the
    // tree may have changed.
    for (QShortcut *shortcut : shortcuts)
        delete shortcut;
    shortcuts.clear();
    if (!model)
        return;
    model->ForEach([this](const std::shared_ptr<MenuItem> &item) {
        const QString keys = ShortcutToQt(item->KeyboardShortcut());
        // Only leaf items get a QShortcut; a shortcut on a submenu or on a separator is ignored.
        if (keys.isEmpty() || item->Count() > 0 || item->IsSeparator())
            return;
        auto *shortcut = new QShortcut(QKeySequence(keys), window);
        shortcut->setContext(Qt::WindowShortcut);
        std::weak_ptr<MenuItem> weak = item;
        connect(shortcut, &QShortcut::activated, this, [this, weak] { choose(weak); });
        shortcuts.push_back(shortcut);
    });
}

bool MenuBarView::eventFilter(QObject *watched, QEvent *event)
{
    // A focused widget that accepts the override takes the key as typing; refused, the key
    // goes to the window's shortcuts.
    if (event->type() == QEvent::ShortcutOverride) {
        auto *widget = qobject_cast<QWidget *>(watched);
        // The keypad modifier is stripped so that a digit typed on the keypad matches the same
        // shortcut as the main keyboard's digit.
        const auto *key = static_cast<QKeyEvent *>(event);
        if (widget && widget->window() == window
            && ownsKey(QKeySequence(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key()))))) {
            // Ignoring the override tells the focused widget not to claim the key, and returning
            // true keeps the event from reaching it, so the matching QShortcut fires instead.
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

bool MenuBarView::ownsKey(const QKeySequence &keys) const
{
    // A disabled shortcut does not claim the key, leaving it to the widget.
    return std::any_of(shortcuts.begin(), shortcuts.end(),
                       [&keys](const QShortcut *shortcut) { return shortcut->isEnabled() && shortcut->key() == keys; });
}

void MenuBarView::fill(QMenu *menu, const std::shared_ptr<MenuItem> &item)
{
    // Submenus made by addMenu are children of the menu, and clear leaves them alive. They are
    // freed through deleteLater, which defers deletion to the event loop.
    for (QAction *action : menu->actions())
        if (QMenu *sub = action->menu())
            sub->deleteLater();
    menu->clear();
    menu->setEnabled(item->Enabled());
    for (int i = 0; i < item->Count(); ++i) {
        auto child = item->Item(i);
        if (child->IsSeparator()) {
            menu->addSeparator();
            continue;
        }
        if (child->Count() > 0) {
            QMenu *sub = menu->addMenu(child->Text());
            sub->setEnabled(child->Enabled());
            fill(sub, child);
            continue;
        }
        QString caption = child->Text();
        const QString keys = ShortcutToQt(child->KeyboardShortcut());
        // The shortcut is shown beside the text; the window's QShortcut handles the key.
        if (!keys.isEmpty())
            caption += QLatin1Char('\t') + QKeySequence(keys).toString(QKeySequence::NativeText);
        QAction *action = menu->addAction(caption);
        action->setEnabled(child->Enabled());
        // Only a checked item is made checkable, so an unchecked item shows no check mark.
        action->setCheckable(child->Checked());
        action->setChecked(child->Checked());
        std::weak_ptr<MenuItem> weak = child;
        connect(action, &QAction::triggered, this, [this, weak] { choose(weak); });
    }
}

void MenuBarView::choose(const std::weak_ptr<MenuItem> &weak)
{
    auto item = weak.lock();
    auto *app = CurrentApplication();
    // A choice whose item has since been freed, or made when there is no current application, does
    // nothing.
    if (!item || !app)
        return;
    RunGuarded([app, item] { app->ChooseMenuItem(item); });
}
