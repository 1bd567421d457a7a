/*
 * Named accessors for the menu bar's items: each calls find with its item name and the class it
 * expects, so the application's current bar is consulted on every call and an item replaced in the
 * bar is found afresh.
 */
#include "MenuAccessors.h"

#include "AppleMenuItem.h"
#include "Application.h"
#include "MenuBar.h"
#include "PrefsMenuItem.h"
#include "QuitMenuItem.h"
#include "RuntimeException.h"

namespace {
// The item of the application's menu bar, looked up anew on every call.
template <typename T>
std::shared_ptr<T> find(const char *name)
{
    Application *app = CurrentApplication();
    if (!app)
        throw NilObjectException(QStringLiteral("There is no application object"));
    auto bar = app->GetMenuBar();
    if (!bar)
        throw NilObjectException(QStringLiteral("The application has no menu bar"));
    // Nothing is kept between calls: the application, its bar and the item lookup are all fetched
    // each time.
    return CheckedCast<T>(bar->Lookup(QString::fromLatin1(name)));
}
}

std::shared_ptr<MenuItem> FileNew() { return find<MenuItem>("FileNew"); }
std::shared_ptr<MenuItem> FileOpen() { return find<MenuItem>("FileOpen"); }
std::shared_ptr<MenuItem> FileOpenRecent() { return find<MenuItem>("FileOpenRecent"); }
std::shared_ptr<MenuItem> FileClose() { return find<MenuItem>("FileClose"); }
std::shared_ptr<MenuItem> FileSave() { return find<MenuItem>("FileSave"); }
std::shared_ptr<MenuItem> FileSaveAs() { return find<MenuItem>("FileSaveAs"); }
std::shared_ptr<MenuItem> FileRevertToSaved() { return find<MenuItem>("FileRevertToSaved"); }
std::shared_ptr<MenuItem> FileExport() { return find<MenuItem>("FileExport"); }
std::shared_ptr<MenuItem> FilePageSetup() { return find<MenuItem>("FilePageSetup"); }
std::shared_ptr<MenuItem> FilePrint() { return find<MenuItem>("FilePrint"); }
// These three expect the special classes MenuBar1 creates for the Quit, Prefs and Apple rows; a
// factory that supplies another class under one of these names makes the matching accessor raise.
std::shared_ptr<QuitMenuItem> FileQuit() { return find<QuitMenuItem>("FileQuit"); }
std::shared_ptr<PrefsMenuItem> EditPreferences() { return find<PrefsMenuItem>("EditPreferences"); }
std::shared_ptr<MenuItem> WindowMenu() { return find<MenuItem>("WindowMenu"); }
std::shared_ptr<MenuItem> WindowMinimize() { return find<MenuItem>("WindowMinimize"); }
std::shared_ptr<MenuItem> WindowZoom() { return find<MenuItem>("WindowZoom"); }
std::shared_ptr<MenuItem> WindowBringAlltoFront() { return find<MenuItem>("WindowBringAlltoFront"); }
std::shared_ptr<AppleMenuItem> HelpAbout() { return find<AppleMenuItem>("HelpAbout"); }
