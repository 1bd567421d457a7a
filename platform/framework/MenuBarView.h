#pragma once

#include <QObject>

#include <memory>
#include <vector>

class MenuBar;
class MenuItem;
class QKeySequence;
class QMenu;
class QMenuBar;
class QShortcut;
class QWidget;

// Shows a menu model in a window's QMenuBar. Menus are filled when they are
// about to show (after the application's menu update); shortcuts are
// window-wide QShortcuts that run the menu update before dispatching.
// Without a bar (shown False) the view gives the window the model's shortcuts alone.
class MenuBarView : public QObject
{
    Q_OBJECT
public:
    MenuBarView(std::shared_ptr<MenuBar> model, QWidget *window, bool shown = true);
    ~MenuBarView() override;

    // nullptr for a view without a bar.
    QMenuBar *Bar() const { return bar; }
    // Rebuilds the bar's menus and shortcuts when the model changed.
    void Sync();

    // Called by the model: every view of that root syncs on the event loop.
    static void ModelChanged(const MenuItem *root);

protected:
    // A key that a menu item owns reaches the item from every control of the window, also
    // from a text field that has a binding of its own for it (Ctrl+E: end of line).
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool ownsKey(const QKeySequence &keys) const;
    void rebuild();
    void rebuildMenus();
    void rebuildShortcuts();
    void fill(QMenu *menu, const std::shared_ptr<MenuItem> &item);
    void choose(const std::weak_ptr<MenuItem> &item);

    std::shared_ptr<MenuBar> model;
    QWidget *window;
    QMenuBar *bar;
    std::vector<QShortcut *> shortcuts;
    unsigned long long builtGeneration = ~0ull;
    bool syncPending = false;
};
