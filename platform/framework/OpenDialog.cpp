/*
 * Builds a dialog-service file request from the dialog's fields, adding the filter type's primary
 * extension when that type is found, and keeps the chosen file as Result.
 */
#include "OpenDialog.h"

#include "DialogService.h"
#include "FileType.h"

std::shared_ptr<FolderItem> OpenDialog::ShowModal()
{
    DialogService::FileRequest request;
    request.title = Title;
    request.prompt = PromptText;
    request.initialFolder = FolderPath(InitialDirectory);
    request.typeName = Filter;
    if (auto type = FileType::Find(Filter))
        request.extension = type->PrimaryExtension();
    result = Dialogs().OpenFile(request);
    return result;
}
