/*
 * Implements the application object's events. On open it loads preferences and then the button
 * templates. Each new document gets a fresh WNDMain, and each opened file gets a hidden WNDMain
 * that is shown only if it restores the file and is otherwise closed as unmodified. Help actions
 * open the manual found beside the bundle or start an update check that reports every outcome. An
 * unhandled RuntimeException opens a problem-report window and counts as handled.
 */
#include "App.h"

#include "AboutWindow.h"
#include "Date.h"
#include "Dialogs.h"
#include "DocumentItems.h"
#include "FileCommands.h"
#include "FileType.h"
#include "FolderItem.h"
#include "Localize.h"
#include "MenuAccessors.h"
#include "OnOpenVersionCheck.h"
#include "Preferences.h"
#include "PrefsMenuItem.h"
#include "ProductSettings.h"
#include "Resources.h"
#include "RuntimeException.h"
#include "Strings.h"
#include "WNDMain.h"
#include "WNDReportIssue.h"
#include "WebSettings.h"
#include "cButtonPreview.h"

const QString App::kManualName = QStringLiteral("Welcome to TOLV Vellumark.pdf");

App::App() = default;

App::~App() = default;

App &TheApp()
{
    // The cast gives null when the current application is some other Application class; that case
    // throws IllegalCastException rather than handing back a wrong reference.
    auto *app = dynamic_cast<App *>(&Checked(CurrentApplication()));
    if (!app)
        throw IllegalCastException();
    return *app;
}

Date App::BuildDate() const
{
    // The build date is a setting of the product ("YYYY-MM-DD"), fixed when it was built.
    const QDate day = QDate::fromString(QString::fromUtf8(Product::kBuildDate), Qt::ISODate);
    // An invalid QDate, for a kBuildDate that is not ISO text, gives 0 for the year, month and
    // day.
    return Date(day.year(), day.month(), day.day());
}

void App::LoadButtons()
{
    const auto folder = Resources::GetPluginsFolder();
    // Returning before the clear means a missing or unusable plug-ins folder keeps any templates
    // already loaded.
    if (!FileCommands::FileIsOK(folder))
        return;
    MyButtons.clear();
    const int count = folder->Count();
    // Items are taken by index from 1 up to Count inclusive.
    for (int i = 1; i <= count; ++i) {
        auto entry = std::make_shared<cButtonPreview>();
        // A file that LoadButtonTemplate rejects is skipped silently, so MyButtons may hold fewer
        // entries than the folder.
        if (entry->LoadButtonTemplate(folder->Item(i)))
            MyButtons.push_back(entry);
    }
}

void App::OpenHelp()
{
    // The empty path is the folder that holds the application bundle.
    const auto manual = Checked(GetFolderItem(QString())).Child(kManualName);
    // There are two failures: the manual exists but Launch fails, with its path put in for ^0, or
    // the manual is missing, with the executable's display name put in (empty when there is no
    // executable).
    if (FileCommands::FileIsOK(manual)) {
        if (!Launch(manual, true))
            MsgBox(kCommonStrings::kCantOpenHelp() + EndOfLine() + EndOfLine()
                   + Replace(kCommonStrings::kCantOpenHelpExpl(), QStringLiteral("^0"), manual->AbsolutePath()));
        return;
    }
    const auto executable = ExecutableFile();
    MsgBox(kCommonStrings::kCantFindHelp() + EndOfLine() + EndOfLine()
           + Replace(kCommonStrings::kCantFindHelpExpl(), QStringLiteral("^0"),
                     executable ? executable->DisplayName() : QString()));
}

bool App::HelpDocumentation_Action()
{
    OpenHelp();
    return false;
}

bool App::HelpCheckForUpdate_Action()
{
    // The check keeps itself alive while its request runs and shows its own answers.
    auto check = std::make_shared<OnOpenVersionCheck>();
    // ShowOnNoUpdate makes a menu-started check also report "latest version" and failures, not
    // only news.
    check->ShowOnNoUpdate = true;
    check->CheckVersion(WebSettings::VersionURL(), LongVersion());
    return false;
}

void App::Open()
{
    // Preferences are loaded before the templates are read.
    Preferences::Load();
    LoadButtons();
}

void App::Close()
{
}

void App::NewDocument(bool)
{
    NewWindow<WNDMain>();
}

void App::OpenDocument(const std::shared_ptr<FolderItem> &file, bool)
{
    // The window shows once it holds the document: a file that is not one leaves no window.
    auto window = std::make_shared<WNDMain>();
    // The window is opened hidden so that a file it cannot restore never flashes on screen.
    window->VisibleAtOpen = false;
    window->OpenWindow();
    const auto discard = [&window] {
        // Clearing the modified flag lets the half-filled window close as unmodified.
        window->SetModified(false);
        window->Close();
    };
    try {
        if (window->RestoreItem(file)) {
            window->Show();
            return;
        }
    } catch (...) {
        // On an exception the window is still discarded, and the error is rethrown to the caller.
        discard();
        throw;
    }
    discard();
}

QString App::GetApplicationIdentifier()
{
    return QString::fromUtf8(Product::kAppIdentifier);
}

void App::ShowPreferences()
{
}

std::shared_ptr<FileType> App::GetOpenDocumentTypes()
{
    return DocumentItems::ButtonFile();
}

void App::EnableMenuItems()
{
    // The Preferences item stays disabled because ShowPreferences does nothing.
    if (const auto item = EditPreferences())
        item->SetEnabled(false);
}

bool App::UnhandledException(const RuntimeException &error)
{
    NewWindow<WNDReportIssue>()->askToSend(error, QStringLiteral("Unknown Source"));
    return true;
}

void App::ShowAboutWindow(bool useCredits)
{
    AboutWindow::Shared()->Show(useCredits);
}
