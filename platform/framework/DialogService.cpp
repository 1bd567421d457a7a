/*
 * Holds the process-wide dialog service, created as a QtDialogService on first use and replaceable
 * at any time. It also converts between folder items and paths.
 */
#include "DialogService.h"

#include "FolderItem.h"
#include "QtDialogService.h"

namespace {
std::shared_ptr<DialogService> &current()
{
    // A function-local static, constructed on the first call.
    static std::shared_ptr<DialogService> service;
    return service;
}
}

DialogService &Dialogs()
{
    // This also covers SetDialogService(nullptr): the Qt service comes back on the next use.
    if (!current())
        current() = std::make_shared<QtDialogService>();
    return *current();
}

void SetDialogService(std::shared_ptr<DialogService> service)
{
    current() = std::move(service);
}

QString FolderPath(const std::shared_ptr<FolderItem> &item)
{
    return item ? item->AbsolutePath() : QString();
}

std::shared_ptr<FolderItem> FolderItemForPath(const QString &path)
{
    // An empty path stands for no choice.
    if (path.isEmpty())
        return nullptr;
    return std::make_shared<FolderItem>(path);
}
