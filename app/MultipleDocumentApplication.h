#pragma once

#include "Application.h"

#include <QString>

#include <memory>

class FileType;
class FolderItem;
class OpenDialog;
class PrinterSetup;

// The application base of the document framework: one open routine that
// brings an already open window of the same file to the front, the open
// dialog, the recent files, the preferences at open and close, the page
// set-up record, and the application's File, Edit and Help commands.
class MultipleDocumentApplication : public Application
{
public:
    MultipleDocumentApplication();
    ~MultipleDocumentApplication() override;

    // Events for the subclass (Open, Close and EnableMenuItems are Application's).
    virtual void NewDocument(bool /*frameworkAsked*/) {}
    virtual void OpenDocument(const std::shared_ptr<FolderItem> &, bool /*systemAsked*/) {}
    virtual void SetupOpenDialog(OpenDialog &) {}
    virtual void ShowPreferences() {}
    virtual QString GetApplicationIdentifier() { return {}; }
    virtual std::shared_ptr<FileType> GetOpenDocumentTypes() { return nullptr; }
    // Shows the About window (the program's); useCredits False from Help > About.
    virtual void ShowAboutWindow(bool /*useCredits*/) {}

    std::shared_ptr<PrinterSetup> PageSetupDialog;

    void RestoreDocument(const std::shared_ptr<FolderItem> &file, bool systemAsked);
    void CreateDocument() { NewDocument(false); }
    void AttemptQuit();
    QString ApplicationIdentifier() { return GetApplicationIdentifier(); }
    void AskOpenFile();

    // Menu handlers, bound by the program under "FileNew", "FileOpen",
    // "FilePageSetup", "OpenRecentClearMenu", "EditPreferences", "HelpAbout".
    bool FileNew_Action();
    bool FileOpen_Action();
    bool FilePageSetup_Action();
    bool OpenRecentClearMenu_Action();
    bool EditPreferences_Action();
    bool HelpAbout_Action();

protected:
    void HandleOpen() override;
    void HandleClose() override;
    void HandleNewDocument() override { NewDocument(true); }
    void HandleOpenDocument(const std::shared_ptr<FolderItem> &file) override { RestoreDocument(file, true); }
    void HandleEnableMenuItems() override;
};

// The application object as a multiple-document application, or nullptr.
MultipleDocumentApplication *CurrentDocumentApplication();
