/*
 * Runs the save dialog through the installed dialog service and appends the file type's extension
 * to the chosen name. It asks before replacing an existing file, and loops until the user picks a
 * free name, confirms or cancels. The outcome is stored so that Result returns it later.
 */
#include "SaveAsDialog.h"

#include "DialogService.h"
#include "FileType.h"
#include "FolderItem.h"
#include "MessageDialog.h"

#include <QDir>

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
    // Without a file type the extension stays empty, and names are taken unchanged.
    if (FileType) {
        request.typeName = FileType->Name();
        request.extension = FileType->PrimaryExtension();
        if (!request.suggestedName.isEmpty())
            request.suggestedName = WithExtension(request.suggestedName, request.extension);
    }
    for (;;) {
        const auto chosen = Dialogs().SaveFile(request, within);
        // A cancelled dialog, or a choice with no parent folder, ends with a null result.
        const auto folder = chosen ? chosen->Parent() : nullptr;
        if (!folder) {
            result = nullptr;
            return result;
        }
        // The extension is added after the dialog: "photo" with ".vmark" becomes "photo.vmark",
        // and that is the file checked for existence.
        const QString name = WithExtension(chosen->Name(), request.extension);
        auto file = FolderItemForPath(QDir(folder->AbsolutePath()).filePath(name));
        if (!file->Exists() || confirmReplace(*file, within)) {
            result = file;
            return result;
        }
        // Not replaced: the dialog comes back where the user was.
        request.initialFolder = folder->AbsolutePath();
        request.suggestedName = name;
    }
}

bool SaveAsDialog::confirmReplace(const FolderItem &file, Window *within) const
{
    MessageDialog question;
    question.Icon = 1;
    question.Message = QStringLiteral("\u201c%1\u201d already exists. Do you want to replace it?").arg(file.Name());
    const auto folder = file.Parent();
    question.Explanation = QStringLiteral("A file with the same name already exists in \u201c%1\u201d. Replacing it "
                                          "will overwrite its current contents.")
                               .arg(folder ? folder->DisplayName() : QString());
    question.ActionButton->Caption = QStringLiteral("Replace");
    question.CancelButton->Visible = true;
    // The answer counts as Replace only when the action button was pressed; Cancel or any other
    // button declines.
    const auto pressed = within ? question.ShowModalWithin(*within) : question.ShowModal();
    return pressed == question.ActionButton;
}

QString WithExtension(const QString &name, const QString &extension)
{
    // Examples: ("a.VMARK", ".vmark") stays as is, ("a", "") stays "a", and ("a.png", ".vmark")
    // gives "a.png.vmark".
    if (extension.isEmpty() || name.endsWith(extension, Qt::CaseInsensitive))
        return name;
    return name + extension;
}
