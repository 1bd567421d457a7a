/*
 * Runs the program's start-up inside one try block, in a fixed order: file types; the App with its
 * menu bar and preferences identifier source; menu handlers; then the event loop with the
 * command-line paths as FolderItems. A RuntimeException from any step is reported through the
 * current application, if there is one, and the exit status stays 0. The App lives in a
 * function-local static and is reset at the end.
 */
#include "Startup.h"

#include "App.h"
#include "BetaMenu.h"
#include "DocumentItems.h"
#include "FolderItem.h"
#include "MenuBar1.h"
#include "Preferences.h"
#include "RuntimeException.h"

#include <memory>

namespace {
std::unique_ptr<App> &theApp()
{
    // A function-local static is built on the first call, so the pointer exists before
    // NewAppInstance fills it.
    static std::unique_ptr<App> app;
    return app;
}
}

void Startup::InitFileTypes()
{
    DocumentItems::Initialize();
}

void Startup::NewAppInstance()
{
    theApp() = std::make_unique<App>();
    // The Help menu's feedback item is of the update-check layer's own class.
    BetaMenu::Register();
    theApp()->SetMenuBar(MenuBar1::Shared());
    // The lambda calls TheApp at each use, so it always reads the live application's identifier.
    Preferences::SetApplicationIdentifierSource([] { return TheApp().ApplicationIdentifier(); });
}

void Startup::ApplicationAddMenuHandlers()
{
    App &app = TheApp();
    // Handlers capture the App by reference; they stay valid while theApp() owns it.
    app.AddMenuHandler(QStringLiteral("HelpDocumentation"), [&app] { return app.HelpDocumentation_Action(); });
    app.AddMenuHandler(QStringLiteral("HelpCheckForUpdate"), [&app] { return app.HelpCheckForUpdate_Action(); });
    app.AddMenuHandler(QStringLiteral("FileNew"), [&app] { return app.FileNew_Action(); });
    app.AddMenuHandler(QStringLiteral("FileOpen"), [&app] { return app.FileOpen_Action(); });
    app.AddMenuHandler(QStringLiteral("FilePageSetup"), [&app] { return app.FilePageSetup_Action(); });
    app.AddMenuHandler(QStringLiteral("OpenRecentClearMenu"), [&app] { return app.OpenRecentClearMenu_Action(); });
    app.AddMenuHandler(QStringLiteral("EditPreferences"), [&app] { return app.EditPreferences_Action(); });
    app.AddMenuHandler(QStringLiteral("HelpAbout"), [&app] { return app.HelpAbout_Action(); });
}

int Startup::Main(const QStringList &documents)
{
    int status = 0;
    try {
        InitFileTypes();
        NewAppInstance();
        ApplicationAddMenuHandlers();
        std::vector<std::shared_ptr<FolderItem>> files;
        for (const QString &path : documents)
            files.push_back(std::make_shared<FolderItem>(path));
        status = TheApp().Run(files);
    } catch (const RuntimeException &error) {
        if (Application *application = CurrentApplication())
            application->ReportException(error);
    }
    // The application object and its windows go before the runtime does.
    theApp().reset();
    return status;
}
