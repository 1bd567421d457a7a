/*
 * Declares the select-folder dialog: callers set its title, prompt and starting folder, show it,
 * and can read the last answer again through Result.
 */
#pragma once

#include <QString>

#include <memory>

class FolderItem;
class Window;

// The select-folder dialog.
class SelectFolderDialog
{
public:
    QString Title;
    QString PromptText;
    std::shared_ptr<FolderItem> InitialDirectory;

    std::shared_ptr<FolderItem> ShowModal();
    std::shared_ptr<FolderItem> ShowModalWithin(Window &parent);
    std::shared_ptr<FolderItem> Result() const { return result; }

private:
    std::shared_ptr<FolderItem> result;
};
