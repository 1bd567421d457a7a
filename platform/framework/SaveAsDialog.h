#pragma once

#include <QString>

#include <memory>

class FileType;
class FolderItem;
class Window;

// The save dialog. With a file type set, the type's extension is added to the
// name before the dialog asks whether to replace an existing file, so the
// name the user confirms is the name written.
class SaveAsDialog
{
public:
    QString Title;
    QString PromptText;
    QString SuggestedFileName;
    std::shared_ptr<FolderItem> InitialDirectory;
    std::shared_ptr<::FileType> FileType;

    std::shared_ptr<FolderItem> ShowModal();
    std::shared_ptr<FolderItem> ShowModalWithin(Window &parent);
    std::shared_ptr<FolderItem> Result() const { return result; }

private:
    std::shared_ptr<FolderItem> show(Window *within);
    std::shared_ptr<FolderItem> result;
};

// Adds extension (".vmark") to a file name that does not end in it (letter case ignored).
QString WithExtension(const QString &name, const QString &extension);
