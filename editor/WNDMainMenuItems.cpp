/*
 * Gives typed access to named entries of this window's menu bar. Each accessor passes one fixed
 * name to the menuItem template, which finds the bar, looks the name up and casts the result to
 * the accessor's return type with CheckedCast. Nothing is cached, so every call looks the item up
 * again. Calls throw NilObjectException while the window has no menu bar.
 */
#include "WNDMain.h"

#include "AppleMenuItem.h"
#include "BetaMenu.h"
#include "CharacterPaletteMenuItem.h"
#include "MenuBar.h"
#include "PrefsMenuItem.h"
#include "QuitMenuItem.h"
#include "RuntimeException.h"
#include "WindowMenuItem.h"

// Shared by every accessor below: T is the type the caller expects the entry to have, and name is
// the key under which the bar holds it.
template <typename T>
std::shared_ptr<T> WNDMain::menuItem(const char *name) const
{
    // The bar is fetched on each call rather than kept, so an accessor follows whatever bar the
    // window has at that moment.
    const auto bar = GetMenuBar();
    if (!bar)
        throw NilObjectException(QStringLiteral("The window has no menu bar"));
    // The name is converted as Latin-1, so item names must keep to that character set; the lookup
    // result is handed to CheckedCast as it comes back.
    return CheckedCast<T>(bar->Lookup(QString::fromLatin1(name)));
}

std::shared_ptr<MenuItem> WNDMain::VireMenu() const { return menuItem<MenuItem>("VireMenu"); }
std::shared_ptr<AppleMenuItem> WNDMain::UntitledSeparator() const { return menuItem<AppleMenuItem>("UntitledSeparator"); }
std::shared_ptr<AppleMenuItem> WNDMain::HelpCheckForUpdate() const { return menuItem<AppleMenuItem>("HelpCheckForUpdate"); }
// Typed as BetaMenu rather than MenuItem, so callers reach that class's own members without
// casting again.
std::shared_ptr<BetaMenu> WNDMain::HelpSubmitFeedback() const { return menuItem<BetaMenu>("HelpSubmitFeedback"); }
std::shared_ptr<AppleMenuItem> WNDMain::HelpAbout() const { return menuItem<AppleMenuItem>("HelpAbout"); }
std::shared_ptr<MenuItem> WNDMain::HelpDocumentation() const { return menuItem<MenuItem>("HelpDocumentation"); }
std::shared_ptr<MenuItem> WNDMain::WindowMenu() const { return menuItem<MenuItem>("WindowMenu"); }
std::shared_ptr<MenuItem> WNDMain::Window() const { return menuItem<MenuItem>("Window"); }
std::shared_ptr<MenuItem> WNDMain::WindowBringAlltoFront() const { return menuItem<MenuItem>("WindowBringAlltoFront"); }
// Typed as WindowMenuItem, unlike the other Window entries, which are plain MenuItem.
std::shared_ptr<WindowMenuItem> WNDMain::UntitledItem() const { return menuItem<WindowMenuItem>("UntitledItem"); }
std::shared_ptr<MenuItem> WNDMain::WindowZoom() const { return menuItem<MenuItem>("WindowZoom"); }
std::shared_ptr<MenuItem> WNDMain::WindowMinimize() const { return menuItem<MenuItem>("WindowMinimize"); }
std::shared_ptr<MenuItem> WNDMain::EditMenu() const { return menuItem<MenuItem>("EditMenu"); }
// Typed as PrefsMenuItem, and the entry below as CharacterPaletteMenuItem; the cast is checked
// against these types, not against MenuItem.
std::shared_ptr<PrefsMenuItem> WNDMain::EditPreferences() const { return menuItem<PrefsMenuItem>("EditPreferences"); }
std::shared_ptr<CharacterPaletteMenuItem> WNDMain::EditSpecialCharacters() const { return menuItem<CharacterPaletteMenuItem>("EditSpecialCharacters"); }
std::shared_ptr<MenuItem> WNDMain::EditSpelling() const { return menuItem<MenuItem>("EditSpelling"); }
std::shared_ptr<MenuItem> WNDMain::SpellingCheckSpellingAsYouType() const { return menuItem<MenuItem>("SpellingCheckSpellingAsYouType"); }
std::shared_ptr<MenuItem> WNDMain::SpellingCheckSpelling() const { return menuItem<MenuItem>("SpellingCheckSpelling"); }
std::shared_ptr<MenuItem> WNDMain::SpellingSpelling() const { return menuItem<MenuItem>("SpellingSpelling"); }
std::shared_ptr<MenuItem> WNDMain::EditFind() const { return menuItem<MenuItem>("EditFind"); }
std::shared_ptr<MenuItem> WNDMain::FindFindPrevious() const { return menuItem<MenuItem>("FindFindPrevious"); }
std::shared_ptr<MenuItem> WNDMain::FindFinAgain() const { return menuItem<MenuItem>("FindFinAgain"); }
std::shared_ptr<MenuItem> WNDMain::FindFind() const { return menuItem<MenuItem>("FindFind"); }
std::shared_ptr<MenuItem> WNDMain::UntitledMenu0() const { return menuItem<MenuItem>("UntitledMenu0"); }
std::shared_ptr<MenuItem> WNDMain::EditClear() const { return menuItem<MenuItem>("EditClear"); }
std::shared_ptr<MenuItem> WNDMain::EditSelectAll() const { return menuItem<MenuItem>("EditSelectAll"); }
std::shared_ptr<MenuItem> WNDMain::EditPaste() const { return menuItem<MenuItem>("EditPaste"); }
std::shared_ptr<MenuItem> WNDMain::EditCopy() const { return menuItem<MenuItem>("EditCopy"); }
std::shared_ptr<MenuItem> WNDMain::EditCut() const { return menuItem<MenuItem>("EditCut"); }
std::shared_ptr<MenuItem> WNDMain::UntitledMenu1() const { return menuItem<MenuItem>("UntitledMenu1"); }
std::shared_ptr<MenuItem> WNDMain::EditRedo() const { return menuItem<MenuItem>("EditRedo"); }
std::shared_ptr<MenuItem> WNDMain::EditUndo() const { return menuItem<MenuItem>("EditUndo"); }
std::shared_ptr<MenuItem> WNDMain::FileMenu() const { return menuItem<MenuItem>("FileMenu"); }
// The one QuitMenuItem; the other File entries are plain MenuItem.
std::shared_ptr<QuitMenuItem> WNDMain::FileQuit() const { return menuItem<QuitMenuItem>("FileQuit"); }
std::shared_ptr<MenuItem> WNDMain::FilePrint() const { return menuItem<MenuItem>("FilePrint"); }
std::shared_ptr<MenuItem> WNDMain::FilePageSetup() const { return menuItem<MenuItem>("FilePageSetup"); }
std::shared_ptr<MenuItem> WNDMain::FileExport() const { return menuItem<MenuItem>("FileExport"); }
std::shared_ptr<MenuItem> WNDMain::FileRevertToSaved() const { return menuItem<MenuItem>("FileRevertToSaved"); }
std::shared_ptr<MenuItem> WNDMain::FileSaveAs() const { return menuItem<MenuItem>("FileSaveAs"); }
std::shared_ptr<MenuItem> WNDMain::FileSave() const { return menuItem<MenuItem>("FileSave"); }
std::shared_ptr<MenuItem> WNDMain::FileClose() const { return menuItem<MenuItem>("FileClose"); }
std::shared_ptr<MenuItem> WNDMain::FileOpenRecent() const { return menuItem<MenuItem>("FileOpenRecent"); }
std::shared_ptr<MenuItem> WNDMain::OpenRecentClearMenu() const { return menuItem<MenuItem>("OpenRecentClearMenu"); }
std::shared_ptr<MenuItem> WNDMain::FileOpen() const { return menuItem<MenuItem>("FileOpen"); }
std::shared_ptr<MenuItem> WNDMain::FileNew() const { return menuItem<MenuItem>("FileNew"); }
