/*
 * Test doubles for the document tests. TestDocument is a window whose document is one string;
 * switches make a save fail or rename the saved file, and it counts every save. DocumentTestApp
 * binds the menu handlers as the application does, installs a scripted dialog service and records
 * each window it makes for a new or opened document. Its destructor clears each document's
 * modified flag before closing the window, so ending a test asks no questions, and then removes
 * the dialog service.
 */
#pragma once

#include "DocumentItems.h"
#include "FileType.h"
#include "FolderItem.h"
#include "MenuBar1.h"
#include "MultipleDocumentApplication.h"
#include "Preferences.h"
#include "ScriptedDialogService.h"
#include "TestFolders.h"
#include "WindowMenuWindow.h"

#include <QDir>

// A small document window: its document is one text, written and read whole.
class TestDocument : public WindowMenuWindow
{
public:
    TestDocument()
    {
        // Each menu name is bound to the window's own action, so choosing that item runs the
        // document window's handler.
        AddMenuHandler(QStringLiteral("WindowMinimize"), [this] { return WindowMinimize_Action(); });
        AddMenuHandler(QStringLiteral("WindowZoom"), [this] { return WindowZoom_Action(); });
        AddMenuHandler(QStringLiteral("FileClose"), [this] { return FileClose_Action(); });
        AddMenuHandler(QStringLiteral("FilePrint"), [this] { return FilePrint_Action(); });
        AddMenuHandler(QStringLiteral("FileReverttoSaved"), [this] { return FileReverttoSaved_Action(); });
        AddMenuHandler(QStringLiteral("FileSaveAs"), [this] { return FileSaveAs_Action(); });
        AddMenuHandler(QStringLiteral("FileSave"), [this] { return FileSave_Action(); });
        SetMenuBar(MenuBar1::Shared());
    }

    // The tests show an empty untitledName giving a numbered title, while a non-empty one becomes
    // the title itself.
    QString DocumentTypeString() override { return untitledName; }

    bool SaveFile(const std::shared_ptr<FolderItem> &file) override
    {
        // Every call is counted, failed ones too, so a test can tell an attempted save from none.
        ++saves;
        if (failSave)
            return false;
        if (!file->WriteAll(text.toUtf8()))
            return false;
        // renameTo renames the file after it is written, which lets a test check that the window
        // follows the file's new name.
        if (!renameTo.isEmpty())
            file->SetName(renameTo);
        return true;
    }

    bool RestoreFile(const std::shared_ptr<FolderItem> &file, QString &errorText) override
    {
        const QByteArray bytes = file->ReadAll();
        // A read error and contents that start with "bad" both fail with the same text, which the
        // tests expect in the open error.
        if (file->LastErrorCode() != 0 || bytes.startsWith("bad")) {
            errorText = QStringLiteral("cannot read it");
            return false;
        }
        text = QString::fromUtf8(bytes);
        return true;
    }

    // Typing changes the document.
    void Type(const QString &more)
    {
        text += more;
        SetModified(true);
    }

    QString untitledName;
    QString text;
    QString renameTo;
    bool failSave = false;
    int saves = 0;
};

// The application side, bound as the program binds it.
class DocumentTestApp : public MultipleDocumentApplication
{
public:
    DocumentTestApp()
    {
        Preferences::TestSetup();
        DocumentItems::Initialize();
        SetMenuBar(MenuBar1::Shared());
        // The two help items are bound to handlers that answer false, so they count as not
        // handled.
        AddMenuHandler(QStringLiteral("HelpDocumentation"), [] { return false; });
        AddMenuHandler(QStringLiteral("HelpCheckForUpdate"), [] { return false; });
        AddMenuHandler(QStringLiteral("FileNew"), [this] { return FileNew_Action(); });
        AddMenuHandler(QStringLiteral("FileOpen"), [this] { return FileOpen_Action(); });
        AddMenuHandler(QStringLiteral("FilePageSetup"), [this] { return FilePageSetup_Action(); });
        AddMenuHandler(QStringLiteral("OpenRecentClearMenu"), [this] { return OpenRecentClearMenu_Action(); });
        AddMenuHandler(QStringLiteral("EditPreferences"), [this] { return EditPreferences_Action(); });
        AddMenuHandler(QStringLiteral("HelpAbout"), [this] { return HelpAbout_Action(); });
        dialogs = ScriptedDialogService::Install();
    }
    ~DocumentTestApp() override
    {
        while (WindowCount() > 0) {
            auto window = WindowAt(0);
            // Only document windows carry a modified flag to clear; other windows are closed as
            // they are.
            if (auto document = std::dynamic_pointer_cast<DocumentWindow>(window))
                document->SetModified(false);
            window->Close();
        }
        SetDialogService(nullptr);
    }

    using MultipleDocumentApplication::HandleOpen;

    // Each window made for New or Open is recorded in created, so a test can check that no extra
    // window appeared.
    void NewDocument(bool) override { created.push_back(NewWindow<TestDocument>()); }
    void OpenDocument(const std::shared_ptr<FolderItem> &file, bool) override
    {
        auto window = NewWindow<TestDocument>();
        created.push_back(window);
        // RestoreItem reads the file into the new window, which shows the open error itself when
        // the read fails.
        window->RestoreItem(file);
    }
    std::shared_ptr<FileType> GetOpenDocumentTypes() override { return DocumentItems::ButtonFile(); }

    // A file in the test's own folder, written with text when given.
    static std::shared_ptr<FolderItem> File(const QString &name, const QByteArray &text = QByteArray())
    {
        const QString folder = TestFolders::root() + QStringLiteral("/docs");
        QDir().mkpath(folder);
        auto file = std::make_shared<FolderItem>(folder + QLatin1Char('/') + name);
        // Only a null text leaves the file unwritten, so the path can name a file that does not
        // exist; QByteArray("") is not null and would still write an empty file.
        if (!text.isNull())
            file->WriteAll(text);
        return file;
    }

    std::shared_ptr<ScriptedDialogService> dialogs;
    std::vector<std::shared_ptr<TestDocument>> created;
};
