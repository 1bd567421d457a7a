/*
 * A tree of menu items owned top-down through shared_ptr, with each child holding a raw pointer
 * back to its parent. Changes to text, shortcut or structure bump a generation counter kept on the
 * root and notify MenuBarView, which rebuilds the views of that root. Enabled and Checked bump
 * nothing, because views read them when a menu is filled. ShortcutToQt turns the model's shortcut
 * words into a Qt key-sequence string.
 */
#include "MenuItem.h"

#include "MenuBarView.h"
#include "RuntimeException.h"

#include <QStringList>

MenuItem::MenuItem(const QString &itemText) : text(itemText)
{
}

void MenuItem::SetName(const QString &value)
{
    name = value;
}

void MenuItem::SetText(const QString &value)
{
    // An unchanged value does not bump the generation, so views are not rebuilt.
    if (text == value)
        return;
    text = value;
    changed();
}

void MenuItem::SetKeyboardShortcut(const QString &value)
{
    if (shortcut == value)
        return;
    shortcut = value;
    changed();
}

void MenuItem::SetEnabled(bool value)
{
    enabled = value;
}

void MenuItem::SetChecked(bool value)
{
    checked = value;
}

std::shared_ptr<MenuItem> MenuItem::Item(int index) const
{
    if (index < 0 || index >= Count())
        throw OutOfBoundsException(QStringLiteral("Menu item index %1 out of range").arg(index));
    return children[size_t(index)];
}

std::shared_ptr<MenuItem> MenuItem::Child(const QString &childName) const
{
    for (const auto &child : children)
        if (child->name.compare(childName, Qt::CaseInsensitive) == 0)
            return child;
    return nullptr;
}

std::shared_ptr<MenuItem> MenuItem::Lookup(const QString &itemName) const
{
    for (const auto &child : children) {
        if (child->name.compare(itemName, Qt::CaseInsensitive) == 0)
            return child;
        // Depth first: a child's subtree is searched before that child's later siblings.
        if (auto found = child->Lookup(itemName))
            return found;
    }
    return nullptr;
}

void MenuItem::Append(const std::shared_ptr<MenuItem> &item)
{
    Insert(Count(), item);
}

void MenuItem::Insert(int index, const std::shared_ptr<MenuItem> &item)
{
    ::Checked(item);
    if (index < 0 || index > Count())
        throw OutOfBoundsException(QStringLiteral("Menu item index %1 out of range").arg(index));
    // An item already in a menu is taken out of it first, so it is never listed under two parents.
    if (item->parent)
        item->Close();
    item->parent = this;
    children.insert(children.begin() + index, item);
    // Bumps the generation of the new root; the old root was already notified through Close.
    changed();
}

void MenuItem::Remove(int index)
{
    if (index < 0 || index >= Count())
        throw OutOfBoundsException(QStringLiteral("Menu item index %1 out of range").arg(index));
    // Keep the item alive until it is out of the list: its EnableMenu may be running.
    auto item = children[size_t(index)];
    children.erase(children.begin() + index);
    // Cleared so the removed item becomes the root of its own tree.
    item->parent = nullptr;
    changed();
}

void MenuItem::Close()
{
    if (!parent)
        return;
    MenuItem *owner = parent;
    // Linear search for this item among its parent's children; Remove then bumps the tree's
    // generation.
    for (int i = 0; i < owner->Count(); ++i)
        if (owner->children[size_t(i)].get() == this) {
            owner->Remove(i);
            return;
        }
}

const MenuItem *MenuItem::Root() const
{
    const MenuItem *item = this;
    while (item->parent)
        item = item->parent;
    return item;
}

void MenuItem::ForEach(const std::function<void(const std::shared_ptr<MenuItem> &)> &visit) const
{
    // A copy: a visited item may remove itself.
    const auto items = children;
    for (const auto &child : items) {
        visit(child);
        child->ForEach(visit);
    }
}

unsigned long long MenuItem::Generation() const
{
    return Root()->generation;
}

void MenuItem::changed()
{
    auto *root = const_cast<MenuItem *>(Root());
    // The count lives only on the root, so asking Generation of any item in a tree gives the same
    // value.
    ++root->generation;
    MenuBarView::ModelChanged(root);
}

QString ShortcutToQt(const QString &shortcut)
{
    if (shortcut.isEmpty())
        return {};
    // The key is the last character; it may itself be "+".
    QString key = shortcut.right(1);
    QString modifiers = shortcut.left(shortcut.size() - 1);
    QStringList parts;
    // Words are matched case-insensitively: Cmd becomes Ctrl, Option becomes Alt, Shift stays
    // Shift, and Control or Ctrl become Meta. Unknown words are dropped.
    for (const QString &word : modifiers.split(QLatin1Char('+'), Qt::SkipEmptyParts)) {
        if (word.compare(QLatin1String("Cmd"), Qt::CaseInsensitive) == 0)
            parts << QStringLiteral("Ctrl");
        else if (word.compare(QLatin1String("Option"), Qt::CaseInsensitive) == 0)
            parts << QStringLiteral("Alt");
        else if (word.compare(QLatin1String("Shift"), Qt::CaseInsensitive) == 0)
            parts << QStringLiteral("Shift");
        else if (word.compare(QLatin1String("Control"), Qt::CaseInsensitive) == 0 ||
                 word.compare(QLatin1String("Ctrl"), Qt::CaseInsensitive) == 0)
            parts << QStringLiteral("Meta");
    }
    // With no recognised modifier, Ctrl is assumed: "S" gives "Ctrl+S", and "Cmd+Shift+s" gives
    // "Ctrl+Shift+S".
    if (parts.isEmpty())
        parts << QStringLiteral("Ctrl");
    parts << key.toUpper();
    return parts.join(QLatin1Char('+'));
}
