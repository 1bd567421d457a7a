/*
 * Builds the application's menu bar from a static table. Each row gives an item's name, text,
 * shortcut, auto-enable flag and the class to create. The constructor appends the rows in order,
 * finding each parent by name among the items already appended. Factories registered under a
 * lowercased item name may supply an item in place of the table's class. Shared builds the bar
 * only once, so factories must be set before its first call.
 */
#include "MenuBar1.h"

#include "AppleMenuItem.h"
#include "CharacterPaletteMenuItem.h"
#include "PrefsMenuItem.h"
#include "QuitMenuItem.h"
#include "RuntimeException.h"
#include "WindowMenuItem.h"

#include <map>

namespace {
// Chooses the class make creates when no factory supplies an item; Plain and Hooked both give a
// plain MenuItem.
enum class Kind { Plain, Quit, Prefs, Apple, CharacterPalette, WindowEntry, Hooked };

struct Row
{
    const char *parent;   // the menu or submenu holder; nullptr for a menu of the bar
    const char *holder;   // for a submenu item: the menu that holds the holder
    const char *name;
    const char *text;
    const char *shortcut; // nullptr for separators and submenu holders
    // Passed to SetAutoEnable; it is false only for Revert To Saved, Find, Spelling and
    // Preferences.
    bool autoEnable;
    Kind kind;
};

// The bar as data, in building order: each menu, then its items; a
// submenu's items right after the item that holds them.
const Row rows[] = {
    {nullptr, nullptr, "FileMenu", "&File", "", true, Kind::Plain},
    {"FileMenu", nullptr, "FileNew", "New...", "Cmd+N", true, Kind::Plain},
    {"FileMenu", nullptr, "FileOpen", "Open...", "Cmd+O", true, Kind::Plain},
    {"FileMenu", nullptr, "FileOpenRecent", "Open Recent", nullptr, true, Kind::Plain},
    {"FileOpenRecent", "FileMenu", "UntitledItem", "-", nullptr, true, Kind::Plain},
    {"FileOpenRecent", "FileMenu", "OpenRecentClearMenu", "Clear Menu", "", true, Kind::Plain},
    {"FileMenu", nullptr, "UntitledItem", "-", nullptr, true, Kind::Plain},
    {"FileMenu", nullptr, "FileClose", "Close", "Cmd+W", true, Kind::Plain},
    {"FileMenu", nullptr, "FileSave", "Save", "Cmd+S", true, Kind::Plain},
    {"FileMenu", nullptr, "FileSaveAs", "Save As...", "Cmd+Shift+S", true, Kind::Plain},
    {"FileMenu", nullptr, "FileRevertToSaved", "Revert To Saved", "", false, Kind::Plain},
    {"FileMenu", nullptr, "UntitledItem", "-", nullptr, true, Kind::Plain},
    {"FileMenu", nullptr, "FileExport", "Export...", "Cmd+E", true, Kind::Plain},
    {"FileMenu", nullptr, "UntitledItem", "-", nullptr, true, Kind::Plain},
    {"FileMenu", nullptr, "FilePageSetup", "Page Setup", "Cmd+Shift+P", true, Kind::Plain},
    {"FileMenu", nullptr, "FilePrint", "Print", "Cmd+P", true, Kind::Plain},
    {"FileMenu", nullptr, "UntitledItem", "-", nullptr, true, Kind::Plain},
    {"FileMenu", nullptr, "FileQuit", "Quit", "Cmd+Q", true, Kind::Quit},

    {nullptr, nullptr, "EditMenu", "&Edit", "", true, Kind::Plain},
    {"EditMenu", nullptr, "EditUndo", "&Undo", "Cmd+Z", true, Kind::Plain},
    {"EditMenu", nullptr, "EditRedo", "Redo", "Cmd+Shift+Z", true, Kind::Plain},
    {"EditMenu", nullptr, "UntitledMenu1", "-", nullptr, true, Kind::Plain},
    {"EditMenu", nullptr, "EditCut", "Cu&t", "Cmd+X", true, Kind::Plain},
    {"EditMenu", nullptr, "EditCopy", "&Copy", "Cmd+C", true, Kind::Plain},
    {"EditMenu", nullptr, "EditPaste", "&Paste", "Cmd+V", true, Kind::Plain},
    {"EditMenu", nullptr, "EditSelectAll", "Select &All", "Cmd+A", true, Kind::Plain},
    {"EditMenu", nullptr, "EditClear", "&Delete", "", true, Kind::Plain},
    {"EditMenu", nullptr, "UntitledMenu0", "-", nullptr, true, Kind::Plain},
    {"EditMenu", nullptr, "EditFind", "Find", nullptr, false, Kind::Plain},
    {"EditFind", "EditMenu", "FindFind", "Find...", "Cmd+F", true, Kind::Plain},
    {"EditFind", "EditMenu", "FindFinAgain", "Find Again", "Cmd+G", true, Kind::Plain},
    {"EditFind", "EditMenu", "FindFindPrevious", "Find Previous", "Cmd+D", true, Kind::Plain},
    {"EditMenu", nullptr, "EditSpelling", "Spelling", nullptr, false, Kind::Plain},
    {"EditSpelling", "EditMenu", "SpellingSpelling", "Spelling", "Cmd+:", true, Kind::Plain},
    {"EditSpelling", "EditMenu", "SpellingCheckSpelling", "Check Spelling", "Cmd+;", true, Kind::Plain},
    {"EditSpelling", "EditMenu", "SpellingCheckSpellingAsYouType", "Check Spelling As You Type", "", true,
     Kind::Plain},
    {"EditMenu", nullptr, "UntitledItem", "-", nullptr, true, Kind::Plain},
    {"EditMenu", nullptr, "EditSpecialCharacters", "Special Characters", "Cmd+Option+T", true,
     Kind::CharacterPalette},
    {"EditMenu", nullptr, "EditPreferences", "Preferences", "Cmd+,", false, Kind::Prefs},

    {nullptr, nullptr, "WindowMenu", "Window", "", true, Kind::Plain},
    {"WindowMenu", nullptr, "WindowMinimize", "Minimize", "Cmd+M", true, Kind::Plain},
    {"WindowMenu", nullptr, "WindowZoom", "Zoom", "", true, Kind::Plain},
    {"WindowMenu", nullptr, "UntitledItem", "-", nullptr, true, Kind::WindowEntry},
    {"WindowMenu", nullptr, "WindowBringAlltoFront", "Bring To Front", "", true, Kind::Plain},
    {"WindowMenu", nullptr, "Window", "-", nullptr, true, Kind::Plain},

    {nullptr, nullptr, "VireMenu", "Help", "", true, Kind::Plain},
    {"VireMenu", nullptr, "HelpDocumentation", "TOLV Vellumark Help", "Cmd+?", true, Kind::Plain},
    {"VireMenu", nullptr, "HelpAbout", "About TOLV Vellumark", "", true, Kind::Apple},
    {"VireMenu", nullptr, "HelpSubmitFeedback", "Submit Feedback", "", true, Kind::Hooked},
    {"VireMenu", nullptr, "HelpCheckForUpdate", "Check For Update", "", true, Kind::Apple},
    {"VireMenu", nullptr, "UntitledSeparator", "-", nullptr, true, Kind::Apple},
};

// A function-local static, so the map exists before any SetItemFactory call, even one made during
// static initialisation in another file.
std::map<QString, MenuBar1::ItemFactory> &factories()
{
    static std::map<QString, MenuBar1::ItemFactory> map;
    return map;
}

std::shared_ptr<MenuItem> make(const Row &row)
{
    const QString name = QString::fromLatin1(row.name);
    // A factory is used only when its key is present, the function is non-empty and it returns an
    // item; an empty result falls back to the row's kind. Several rows share a name such as
    // "UntitledItem", so one factory serves all of them.
    if (auto found = factories().find(name.toLower()); found != factories().end() && found->second)
        if (auto item = found->second())
            return item;
    switch (row.kind) {
    case Kind::Quit:
        return std::make_shared<QuitMenuItem>();
    case Kind::Prefs:
        return std::make_shared<PrefsMenuItem>();
    case Kind::Apple:
        return std::make_shared<AppleMenuItem>();
    case Kind::CharacterPalette:
        return std::make_shared<CharacterPaletteMenuItem>();
    case Kind::WindowEntry:
        return std::make_shared<WindowMenuItem>();
    case Kind::Plain:
    case Kind::Hooked:
        break;
    }
    return std::make_shared<MenuItem>();
}
}

MenuBar1::MenuBar1()
{
    // Rows must stay in building order: a row whose parent or holder has not yet been appended
    // finds no parent, and Checked then raises.
    for (const Row &row : rows) {
        auto item = make(row);
        // The name and auto-enable flag are set on every item, including one a factory made,
        // overriding whatever it carried.
        item->SetName(QString::fromLatin1(row.name));
        item->SetAutoEnable(row.autoEnable);
        // The bar's text replaces whatever the item's class set.
        item->SetText(QString::fromUtf8(row.text));
        // Separators and submenu holders have a nullptr shortcut and keep their own; an empty
        // string is still passed, so each menu of the bar gets an empty shortcut.
        if (row.shortcut)
            item->SetKeyboardShortcut(QString::fromLatin1(row.shortcut));
        // Rows without a parent are the bar's menus and are appended straight onto the bar.
        if (!row.parent) {
            Append(item);
            continue;
        }
        // The parent is looked up by name at every append.
        std::shared_ptr<MenuItem> parent;
        // A submenu's parent is two levels down: first the holder menu on the bar, then its child,
        // for example FileMenu and then FileOpenRecent for Clear Menu.
        if (row.holder)
            parent = ::Checked(Child(QString::fromLatin1(row.holder))).Child(QString::fromLatin1(row.parent));
        else
            parent = Child(QString::fromLatin1(row.parent));
        ::Checked(parent).Append(item);
    }
}

std::shared_ptr<MenuBar1> MenuBar1::Shared()
{
    // Built on the first call and kept for the rest of the program; factories registered later do
    // not change this bar, though a newly constructed MenuBar1 would use them.
    static std::shared_ptr<MenuBar1> bar = std::make_shared<MenuBar1>();
    return bar;
}

void MenuBar1::SetItemFactory(const QString &itemName, ItemFactory factory)
{
    // Keys are lowercased here and in make, so "FileQuit" and "filequit" register the same
    // factory, and a later call replaces an earlier one.
    factories()[itemName.toLower()] = std::move(factory);
}
