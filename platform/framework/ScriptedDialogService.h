#pragma once

#include "DialogService.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <map>
#include <vector>

// Answers dialogs from queues filled in advance and records every call.
// An empty queue answers as a cancelled dialog would, so nothing ever blocks.
class ScriptedDialogService : public DialogService
{
public:
    struct Call
    {
        QString kind;       // "MsgBox", "MessageDialog", "OpenFile", "SaveFile", "SelectFolder",
                            // "SelectColor", "PageSetup", "Print", "ShowURL", "Beep", "Launch",
                            // "StartProgram", "Gestalt"
        QString text;       // message box text, dialog message, URL, path, program
        QString explanation;
        QString title;
        QStringList buttons;       // message dialog: action, cancel, alternate captions ("" when hidden)
        FileRequest request;       // file dialogs
        QStringList arguments;     // StartProgram
        bool within = false;       // shown modally within a window
    };

    // Installs a new scripted service as the one in use and answers it.
    static std::shared_ptr<ScriptedDialogService> Install();

    std::vector<Call> Calls;
    std::deque<Button> MessageDialogAnswers;
    // Paths answered by the open, save and select-folder dialogs ("" cancels).
    std::deque<QString> FileAnswers;
    std::deque<int> ColorAnswers;          // -1 cancels
    std::deque<bool> PrintAnswers;         // page set-up and print dialogs
    std::map<QString, int> GestaltAnswers; // a selector missing here fails
    QString SystemVersionAnswer;
    QString ProcessorNameAnswer;
    bool LaunchSucceeds = true;
    bool ShowURLSucceeds = true;
    bool StartProgramSucceeds = true;
    // Runs when a message dialog is shown, before it answers (may be empty).
    std::function<void(const MessageDialog &)> OnMessageDialog;

    // The calls of one kind.
    std::vector<Call> CallsOf(const QString &kind) const;
    int CountOf(const QString &kind) const;

    void MsgBox(const QString &text) override;
    Button ShowMessageDialog(const MessageDialog &dialog, Window *within) override;
    std::shared_ptr<FolderItem> OpenFile(const FileRequest &request) override;
    std::shared_ptr<FolderItem> SaveFile(const FileRequest &request, Window *within) override;
    std::shared_ptr<FolderItem> SelectFolder(const FileRequest &request, Window *within) override;
    bool SelectColor(int &rgb, const QString &prompt) override;
    bool PageSetup(PrinterSetup &setup) override;
    bool Print(PrinterSetup &setup, Window *within) override;
    bool ShowURL(const QString &url) override;
    void Beep() override;
    bool Launch(const std::shared_ptr<FolderItem> &file, bool activate) override;
    bool StartProgram(const QString &program, const QStringList &arguments) override;
    bool Gestalt(const QString &selector, int &response) override;
    QString SystemVersion() override { return SystemVersionAnswer; }
    QString ProcessorName() override { return ProcessorNameAnswer; }

private:
    std::shared_ptr<FolderItem> nextFile(const QString &kind, const FileRequest &request, bool within);
};
