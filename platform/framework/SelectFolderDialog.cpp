/*
 * Both show methods build a file request from Title, PromptText and InitialDirectory, ask the
 * current dialog service for a folder, and keep its answer for Result.
 */
#include "SelectFolderDialog.h"

#include "DialogService.h"

std::shared_ptr<FolderItem> SelectFolderDialog::ShowModal()
{
    DialogService::FileRequest request;
    request.title = Title;
    request.prompt = PromptText;
    request.initialFolder = FolderPath(InitialDirectory);
    result = Dialogs().SelectFolder(request, nullptr);
    return result;
}

std::shared_ptr<FolderItem> SelectFolderDialog::ShowModalWithin(Window &parent)
{
    DialogService::FileRequest request;
    request.title = Title;
    request.prompt = PromptText;
    request.initialFolder = FolderPath(InitialDirectory);
    // Passing the parent window makes the dialog modal within it.
    result = Dialogs().SelectFolder(request, &parent);
    return result;
}
