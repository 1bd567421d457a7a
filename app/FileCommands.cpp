/*
 * Tests on FolderItem references: whether one exists, a display path built by walking up through
 * its parents, whether two references name one file, and the localised text for an error code. The
 * path walk and the comparison both rely on FileIsOK, so they stop at or refuse any item that is
 * nil or missing.
 */
#include "FileCommands.h"

#include "FolderItem.h"
#include "Localize.h"
#include "RuntimeException.h"

#include <optional>

namespace FileCommands {
bool FileIsOK(const std::shared_ptr<FolderItem> &item) { return item && item->Exists(); }
namespace {
// The root's own name is empty, so a path built from the names starts with "/".
QString componentName(const FolderItem &item)
{
    return item.Parent() ? item.Name() : QString();
}
}

QString GetLongAbsolutePathWithSlash(const std::shared_ptr<FolderItem> &item)
{
    const FolderItem &start = Checked(item);
    QString path = componentName(start);
    // Example: the folder Sites under /home/me gives "Sites/", then "me/Sites/", then
    // "home/me/Sites/", and the root's empty name adds the leading "/".
    if (start.Directory())
        path += QLatin1Char('/');
    // The walk stops at the first parent that is nil or does not exist, so a path under a missing
    // folder starts at that folder's child and has no leading slash.
    for (auto p = start.Parent(); FileIsOK(p); p = p->Parent())
        path = componentName(*p) + QLatin1Char('/') + path;
    return path;
}

bool CompareFiles(const std::shared_ptr<FolderItem> &first, const std::shared_ptr<FolderItem> &second)
{
    if (!FileIsOK(first) || !FileIsOK(second))
        return false;
    // One file reached by two paths (a symbolic link, "..", a bind mount) is one document; a
    // hard link is a name of its own.
    if (const std::optional<bool> same = first->SameFileAs(*second))
        return *same;
    // Reached only when SameFileAs cannot tell, giving an empty optional; the references must then
    // match in volume, folder ID and name, checked in that order.
    if (first->MacVRefNum() != second->MacVRefNum())
        return false;
    if (first->MacDirID() != second->MacDirID())
        return false;
    // An exact, case-sensitive comparison of the names.
    return first->Name() == second->Name();
}

QString GetFileSystemError(int code)
{
    switch (code) {
    case FolderItem::DestDoesNotExist:
        return kFileError_DestDoesNotExist();
    case FolderItem::FileNotFound:
        return kFileError_FileNotFound();
    case FolderItem::AccessDenied:
        return kFileError_AccessDenied();
    case FolderItem::NotEnoughMemory:
        return kFileError_NotEnoughMemory();
    case FolderItem::FileInUse:
        return kFileError_FileInUse();
    case FolderItem::InvalidName:
        return kFileError_InvalidName();
    // Every other code gives an empty text, which FileErrorText::Reason treats as an unknown code.
    default:
        return QString();
    }
}
QString kFileError_DestDoesNotExist() { return Localize::Lookup(QStringLiteral("FileCommands.kFileError_DestDoesNotExist"), QStringLiteral("The destination item could not be found")); }
QString kFileError_FileNotFound() { return Localize::Lookup(QStringLiteral("FileCommands.kFileError_FileNotFound"), QStringLiteral("The file could not be found")); }
QString kFileError_AccessDenied() { return Localize::Lookup(QStringLiteral("FileCommands.kFileError_AccessDenied"), QStringLiteral("You do not have permission to perform this action on the current file")); }
QString kFileError_NotEnoughMemory() { return Localize::Lookup(QStringLiteral("FileCommands.kFileError_NotEnoughMemory"), QStringLiteral("The action could not be performed because there is not enough memory")); }
QString kFileError_FileInUse() { return Localize::Lookup(QStringLiteral("FileCommands.kFileError_FileInUse"), QStringLiteral("The file is currently in use by another process")); }
QString kFileError_InvalidName() { return Localize::Lookup(QStringLiteral("FileCommands.kFileError_InvalidName"), QStringLiteral("The name provided is invalid. Please choose another one.")); }
}
