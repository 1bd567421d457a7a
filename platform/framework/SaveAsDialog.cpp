#include "SaveAsDialog.h"

#include "DialogService.h"
#include "FileType.h"

std::shared_ptr<FolderItem> SaveAsDialog::ShowModal()
{
    return show(nullptr);
}

std::shared_ptr<FolderItem> SaveAsDialog::ShowModalWithin(Window &parent)
{
    return show(&parent);
}

std::shared_ptr<FolderItem> SaveAsDialog::show(Window *within)
{
    DialogService::FileRequest request;
    request.title = Title;
    request.prompt = PromptText;
    request.initialFolder = FolderPath(InitialDirectory);
    request.suggestedName = SuggestedFileName;
    if (FileType) {
        request.typeName = FileType->Name();
        request.extension = FileType->PrimaryExtension();
        if (!request.suggestedName.isEmpty())
            request.suggestedName = WithExtension(request.suggestedName, request.extension);
    }
    result = Dialogs().SaveFile(request, within);
    return result;
}

QString WithExtension(const QString &name, const QString &extension)
{
    if (extension.isEmpty() || name.endsWith(extension, Qt::CaseInsensitive))
        return name;
    return name + extension;
}
