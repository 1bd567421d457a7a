#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

// One item of the menu model; a menu is an item with children. The model is
// shown by every window in its own QMenuBar (see MenuBarView). Items are
// found by Name; an item whose Text is "-" is a separator; "&" marks the
// mnemonic. KeyboardShortcut uses the words "Cmd", "Shift" and "Option"
// joined by "+" and the key ("Cmd+Shift+S"); Cmd maps to Ctrl on Linux.
class MenuItem : public std::enable_shared_from_this<MenuItem>
{
public:
    MenuItem() = default;
    explicit MenuItem(const QString &text);
    virtual ~MenuItem() = default;
    MenuItem(const MenuItem &) = delete;
    MenuItem &operator=(const MenuItem &) = delete;

    QString Name() const { return name; }
    void SetName(const QString &value);
    QString Text() const { return text; }
    void SetText(const QString &value);
    QString KeyboardShortcut() const { return shortcut; }
    void SetKeyboardShortcut(const QString &value);
    bool AutoEnable() const { return autoEnable; }
    void SetAutoEnable(bool value) { autoEnable = value; }
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    void Enable() { SetEnabled(true); }
    bool Checked() const { return checked; }
    void SetChecked(bool value);
    bool IsSeparator() const { return text == QLatin1String("-"); }

    // Events: EnableMenu runs at every menu update; Action when the item is
    // chosen (True: handled, no bound handler is called).
    virtual void EnableMenu() {}
    virtual bool Action() { return false; }
    // True for classes that have an EnableMenu of their own.
    virtual bool HasEnableMenu() const { return false; }

    // Children.
    int Count() const { return int(children.size()); }
    std::shared_ptr<MenuItem> Item(int index) const;
    // A direct child by name (case-insensitive); nullptr when none.
    std::shared_ptr<MenuItem> Child(const QString &childName) const;
    // Any item of the tree below by name (case-insensitive); nullptr when none.
    std::shared_ptr<MenuItem> Lookup(const QString &itemName) const;
    void Append(const std::shared_ptr<MenuItem> &item);
    // Index may be Count() (append). Out of range raises OutOfBoundsException.
    void Insert(int index, const std::shared_ptr<MenuItem> &item);
    void Remove(int index);
    // Removes the item from its menu.
    void Close();
    MenuItem *Parent() const { return parent; }
    // The root of the tree the item belongs to.
    const MenuItem *Root() const;

    // Every item of the tree below, depth first.
    void ForEach(const std::function<void(const std::shared_ptr<MenuItem> &)> &visit) const;

    // Bumped on every change of the model below a root; views rebuild on change.
    unsigned long long Generation() const;

protected:
    void changed();

private:
    QString name;
    QString text;
    QString shortcut;
    bool autoEnable = true;
    bool enabled = true;
    bool checked = false;
    MenuItem *parent = nullptr;
    std::vector<std::shared_ptr<MenuItem>> children;
    unsigned long long generation = 0;
};

// "Cmd+Option+T" in Qt's notation ("Ctrl+Alt+T"); empty for none.
QString ShortcutToQt(const QString &shortcut);
