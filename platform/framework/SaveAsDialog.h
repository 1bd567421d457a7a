#pragma once

#include <QString>

#include <memory>

class FileType;
class FolderItem;
class Window;

// The save dialog. With a file type set, the type's extension is added to every
// name that does not end in it (letter case ignored; "photo.png" becomes
// "photo.png.vmark"), and only then, when that file exists, the user is asked
// whether to replace it: the question names the file that will be written.
// Declining shows the dialog again. The same for every dialog service.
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
    bool confirmReplace(const FolderItem &file, Window *within) const;
    std::shared_ptr<FolderItem> result;
};

// Adds extension (".vmark") to a file name that does not end in it (letter case ignored).
QString WithExtension(const QString &name, const QString &extension);
