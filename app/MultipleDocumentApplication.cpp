/*
 * Runs the document framework's application life cycle and its File, Edit and Help commands.
 * HandleOpen prepares the page set-up record, preferences, recent list and menu labels before
 * raising Open, and HandleClose writes them back before raising Close. Files opened from the open
 * dialog, from an Open Recent entry or by the system all end in RestoreDocument. RestoreDocument
 * brings forward any window already holding the file, and otherwise records the file and hands it
 * to the subclass's OpenDocument.
 */
#include "MultipleDocumentApplication.h"

#include "Dialogs.h"
#include "DocumentWindow.h"
#include "FileCommands.h"
#include "FileErrorText.h"
#include "FolderItem.h"
#include "FileType.h"
#include "MDGlobals.h"
#include "MenuAccessors.h"
#include "MenuItem.h"
#include "MessageDialog.h"
#include "OpenDialog.h"
#include "Preferences.h"
#include "PrefsMenuItem.h"
#include "PrinterSetup.h"
#include "QuitMenuItem.h"
#include "AppleMenuItem.h"
#include "RecentFilesManager.h"
#include "RuntimeException.h"

#include <vector>

MultipleDocumentApplication *CurrentDocumentApplication()
{
    // dynamic_cast yields nullptr both when there is no application object and when it is of
    // another class, so callers check the result.
    return dynamic_cast<MultipleDocumentApplication *>(CurrentApplication());
}

MultipleDocumentApplication::MultipleDocumentApplication() = default;

MultipleDocumentApplication::~MultipleDocumentApplication() = default;

void MultipleDocumentApplication::HandleOpen()
{
    PageSetupDialog = std::make_shared<PrinterSetup>();
    // Preferences load before the recent list is restored, because Restore and MaximumRecentFiles
    // read their values from the preferences.
    Preferences::Load();
    RecentFilesManager::Restore();
    auto &preferences = Checked(EditPreferences());
    preferences.SetText(MDGlobals::kPreferencesString() + QStringLiteral("..."));
    preferences.SetKeyboardShortcut(QStringLiteral("Cmd+,"));
    Checked(FileQuit()).SetKeyboardShortcut(QStringLiteral("Cmd+Q"));
    // Open is raised last, so the subclass already finds the preferences loaded and Open Recent
    // filled.
    Open();
}

void MultipleDocumentApplication::HandleClose()
{
    // The recent list is written into the preferences first, so the Save that follows writes it
    // out as well.
    RecentFilesManager::Store();
    // Settings that cannot be written now are lost, so the user learns which file and why.
    if (Preferences::MyDict() && !Preferences::Save()) {
        const auto file = Preferences::File();
        MsgBox(QStringLiteral("Your settings could not be saved. ")
               + FileErrorText::CouldNotWrite(file ? file->AbsolutePath() : Preferences::FileName(),
                                              Preferences::SaveErrorCode()));
    }
    Close();
}

void MultipleDocumentApplication::HandleEnableMenuItems()
{
    const std::vector<std::shared_ptr<MenuItem>> items = {FileNew(), FileOpen(), FilePageSetup(),
                                                          WindowBringAlltoFront(), EditPreferences(), HelpAbout()};
    for (const auto &item : items)
        if (item)
            item->Enable();
    // Items whose accessor returns null are skipped, and the subclass's EnableMenuItems runs after
    // these are enabled.
    EnableMenuItems();
}

void MultipleDocumentApplication::RestoreDocument(const std::shared_ptr<FolderItem> &file, bool systemAsked)
{
    bool found = false;
    // The count is read afresh at every step; every window holding the file is shown.
    for (int i = 0; i < WindowCount(); ++i) {
        auto window = std::dynamic_pointer_cast<DocumentWindow>(WindowAt(i));
        if (window && FileCommands::CompareFiles(window->File(), file)) {
            window->Show();
            found = true;
        }
    }
    // A file that is already open is not opened a second time, and the recent list is left
    // untouched.
    if (found)
        return;
    RecentFilesManager::Add(file);
    OpenDocument(file, systemAsked);
}

void MultipleDocumentApplication::AttemptQuit()
{
    MessageDialog dialog;
    dialog.Explanation = QStringLiteral("If you don't review your documents, all of your changes will be lost.");
    dialog.Icon = 2;
    dialog.ActionButton->Caption = QStringLiteral("&Review Changes");
    dialog.ActionButton->Visible = true;
    dialog.CancelButton->Caption = QStringLiteral("&Discard Changes");
    dialog.CancelButton->Visible = true;
    std::vector<std::shared_ptr<DocumentWindow>> documents;
    for (int i = 0; i < WindowCount(); ++i)
        if (auto window = std::dynamic_pointer_cast<DocumentWindow>(WindowAt(i)))
            documents.push_back(window);
    int modified = 0;
    for (const auto &window : documents)
        if (window->Modified())
            ++modified;
    dialog.Message = QStringLiteral("You have ") + QString::number(modified) + QStringLiteral(" document") +
                     (modified == 1 ? QString() : QStringLiteral("s")) +
                     QStringLiteral(" with unsaved changes. Do you want to review these changes before quitting?");
    // With no modified document the dialog is never shown, and Review Changes returns without
    // quitting. Otherwise every document window is marked unmodified before Quit. The message
    // reads "1 document" for one and "3 documents" for three.
    if (modified > 0 && dialog.ShowModal() == dialog.ActionButton)
        return;
    for (const auto &window : documents)
        window->SetModified(false);
    Quit();
}

void MultipleDocumentApplication::AskOpenFile()
{
    OpenDialog dialog;
    dialog.PromptText = QStringLiteral("Select a file to open");
    dialog.Filter = Checked(GetOpenDocumentTypes()).ToString();
    SetupOpenDialog(dialog);
    // A dialog that returns no file opens nothing. A chosen file takes the same path as an Open
    // Recent entry, with systemAsked false.
    if (auto file = dialog.ShowModal())
        RestoreDocument(file, false);
}

bool MultipleDocumentApplication::FileNew_Action()
{
    NewDocument(false);
    return false;
}

bool MultipleDocumentApplication::FileOpen_Action()
{
    AskOpenFile();
    return false;
}

bool MultipleDocumentApplication::FilePageSetup_Action()
{
    // The record is also made here when the command runs before HandleOpen has made it. The
    // dialog's result is discarded.
    if (!PageSetupDialog)
        PageSetupDialog = std::make_shared<PrinterSetup>();
    (void)ShowPageSetupDialog(*PageSetupDialog);
    return false;
}

bool MultipleDocumentApplication::OpenRecentClearMenu_Action()
{
    RecentFilesManager::Clear();
    return false;
}

bool MultipleDocumentApplication::EditPreferences_Action()
{
    ShowPreferences();
    return false;
}

bool MultipleDocumentApplication::HelpAbout_Action()
{
    ShowAboutWindow(false);
    return false;
}
