/*
 * Builds Open Recent entries: Create inserts an entry at the top only for an existing file.
 * EnableMenu keeps the entry enabled or closes it once the file is gone, and Action passes the
 * file to the application's RestoreDocument.
 */
#include "RecentMenuItem.h"

#include "FolderItem.h"
#include "MenuAccessors.h"
#include "MultipleDocumentApplication.h"
#include "RuntimeException.h"

std::shared_ptr<RecentMenuItem> RecentMenuItem::Create(const std::shared_ptr<FolderItem> &file)
{
    auto item = std::make_shared<RecentMenuItem>();
    // A file that does not exist is never listed.
    if (!file || !file->Exists())
        return item;
    item->pFile = file;
    item->SetText(file->DisplayName());
    ::Checked(FileOpenRecent()).Insert(0, item);
    return item;
}

void RecentMenuItem::EnableMenu()
{
    if (pFile && pFile->Exists())
        SetEnabled(true);
    else
        Close();
}

bool RecentMenuItem::Action()
{
    ::Checked(CurrentDocumentApplication()).RestoreDocument(pFile, false);
    return false;
}
