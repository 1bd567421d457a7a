#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class FolderItem;
class MessageDialog;
class PrinterSetup;
class Window;

// Everything that asks the user or hands something to the desktop goes
// through this one seam: the real service shows Qt dialogs, the scripted one
// (ScriptedDialogService) answers from a queue for tests, so no test ever
// waits on a modal dialog.
class DialogService
{
public:
    virtual ~DialogService() = default;

    enum class Button { None, Action, Cancel, Alternate };

    virtual void MsgBox(const QString &text) = 0;
    // Shows the dialog modally (within the window when given) and answers the button pressed.
    virtual Button ShowMessageDialog(const MessageDialog &dialog, Window *within) = 0;

    struct FileRequest
    {
        QString title;
        QString prompt;
        QString initialFolder;    // absolute path or empty
        QString suggestedName;    // save dialog only
        QString typeName;         // the file type's name ("buttonFile"), may be empty
        QString extension;        // ".vmark" or empty: the type's extension, for the dialog's filter
    };
    // The chosen file, or nullptr when cancelled.
    virtual std::shared_ptr<FolderItem> OpenFile(const FileRequest &request) = 0;
    // The save dialog answers the path as the user gave it and never asks about replacing a
    // file: SaveAsDialog adds the extension and asks, the same way for every service.
    virtual std::shared_ptr<FolderItem> SaveFile(const FileRequest &request, Window *within) = 0;
    virtual std::shared_ptr<FolderItem> SelectFolder(const FileRequest &request, Window *within) = 0;
    // 24-bit RGB in and out; False when cancelled.
    virtual bool SelectColor(int &rgb, const QString &prompt) = 0;
    virtual bool PageSetup(PrinterSetup &setup) = 0;
    virtual bool Print(PrinterSetup &setup, Window *within) = 0;

    // Opens a web or mail address with the user's program for it; False when the desktop
    // could not (no such program, or it failed to start).
    virtual bool ShowURL(const QString &url) = 0;
    virtual void Beep() = 0;
    // Opens a file with its default application; False when the desktop could not.
    virtual bool Launch(const std::shared_ptr<FolderItem> &file, bool activate) = 0;
    // Starts a program directly with its arguments (never through a shell);
    // False when it could not be started.
    virtual bool StartProgram(const QString &program, const QStringList &arguments) = 0;
    // The system's answer to a four-character selector ("sysv", "cput").
    virtual bool Gestalt(const QString &selector, int &response) = 0;
    // The system's version as the system writes it ("12.11"); empty when unknown.
    virtual QString SystemVersion() = 0;
    // The processor's name as the system gives it; empty when unknown.
    virtual QString ProcessorName() = 0;
};

// The absolute path of a folder item, empty for nullptr (for FileRequest).
QString FolderPath(const std::shared_ptr<FolderItem> &item);
// A folder item for a path chosen in a dialog.
std::shared_ptr<FolderItem> FolderItemForPath(const QString &path);

// The service in use (the Qt one unless replaced).
DialogService &Dialogs();
// Replaces the service (tests install a ScriptedDialogService); nullptr restores the Qt one.
void SetDialogService(std::shared_ptr<DialogService> service);
