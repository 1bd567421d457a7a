#pragma once

#include "DialogService.h"

// The real dialogs: Qt's message boxes and file dialogs, the desktop's
// browser and file handlers.
class QtDialogService : public DialogService
{
public:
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
    QString SystemVersion() override;
    // "/proc/cpuinfo"'s model name, else the architecture Qt was built for.
    QString ProcessorName() override;
    // The first "model name" of a "/proc/cpuinfo" text; empty when it has none.
    static QString ModelName(const QString &cpuinfo);
    // The processor a "/proc/cpuinfo" text names: its model name, else the architecture.
    static QString ProcessorNameOf(const QString &cpuinfo);
};
