#include "FileCommands.h"

#include "FolderItem.h"
#include "Localize.h"

namespace FileCommands {
bool FileIsOK(const std::shared_ptr<FolderItem> &item) { return item && item->Exists(); }
QString GetLongAbsolutePathWithSlash(const std::shared_ptr<FolderItem> &) { return {}; }
bool CompareFiles(const std::shared_ptr<FolderItem> &, const std::shared_ptr<FolderItem> &) { return false; }
QString GetFileSystemError(int) { return {}; }
QString kFileError_DestDoesNotExist() { return Localize::Lookup(QStringLiteral("FileCommands.kFileError_DestDoesNotExist"), QStringLiteral("The destination item could not be found")); }
QString kFileError_FileNotFound() { return Localize::Lookup(QStringLiteral("FileCommands.kFileError_FileNotFound"), QStringLiteral("The file could not be found")); }
QString kFileError_AccessDenied() { return Localize::Lookup(QStringLiteral("FileCommands.kFileError_AccessDenied"), QStringLiteral("You do not have permission to perform this action on the current file")); }
QString kFileError_NotEnoughMemory() { return Localize::Lookup(QStringLiteral("FileCommands.kFileError_NotEnoughMemory"), QStringLiteral("The action could not be performed because there is not enough memory")); }
QString kFileError_FileInUse() { return Localize::Lookup(QStringLiteral("FileCommands.kFileError_FileInUse"), QStringLiteral("The file is currently in use by another process")); }
QString kFileError_InvalidName() { return Localize::Lookup(QStringLiteral("FileCommands.kFileError_InvalidName"), QStringLiteral("The name provided is invalid. Please choose another one.")); }
}
