#pragma once

#include <QString>

#include <memory>

class FolderItem;

// The open dialog.
class OpenDialog
{
public:
    QString Title;
    QString PromptText;
    // The name of a file type ("buttonFile"); empty offers every file.
    QString Filter;
    std::shared_ptr<FolderItem> InitialDirectory;

    std::shared_ptr<FolderItem> ShowModal();
    std::shared_ptr<FolderItem> Result() const { return result; }

private:
    std::shared_ptr<FolderItem> result;
};
