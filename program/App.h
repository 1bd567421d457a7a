#pragma once

#include "EditorApplication.h"
#include "MultipleDocumentApplication.h"

#include <memory>
#include <vector>

class Date;
class cButtonPreview;

// The program's application object: it loads the button templates when it opens, makes an
// editor window for every new or opened document, names the application, and serves the
// manual and the update check from the Help menu. Unexpected errors become a problem report.
class App : public MultipleDocumentApplication, public EditorApplication
{
public:
    App();
    ~App() override;

    // The templates of the whole run, filled when the application opens.
    std::vector<std::shared_ptr<cButtonPreview>> MyButtons;
    std::vector<std::shared_ptr<cButtonPreview>> &Templates() override { return MyButtons; }

    // The build date of the program.
    Date BuildDate() const;

    // Fills MyButtons from the bundle's plug-ins folder; an incomplete template is skipped.
    void LoadButtons();
    // Opens the manual beside the application bundle, or says that it is missing.
    void OpenHelp();
    // Menu handlers, bound under "HelpDocumentation" and "HelpCheckForUpdate".
    bool HelpDocumentation_Action();
    bool HelpCheckForUpdate_Action();

    // The manual's file name.
    static const QString kManualName;

    // Events.
    void Open() override;
    void Close() override;
    void NewDocument(bool frameworkAsked) override;
    void OpenDocument(const std::shared_ptr<FolderItem> &file, bool systemAsked) override;
    QString GetApplicationIdentifier() override;
    void ShowPreferences() override;
    std::shared_ptr<FileType> GetOpenDocumentTypes() override;
    void EnableMenuItems() override;
    bool UnhandledException(const RuntimeException &error) override;
    void ShowAboutWindow(bool useCredits) override;
};

// The application object; raises NilObjectException before it exists.
App &TheApp();
