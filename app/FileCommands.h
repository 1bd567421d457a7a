#pragma once

#include <QString>

#include <memory>

class FolderItem;

// Small operations on file references.
namespace FileCommands {
// True when item is not nil and exists.
bool FileIsOK(const std::shared_ptr<FolderItem> &item);
// The path for display from the root, "/" between names, and "/" at the end for a folder
// ("/home/me/Sites/"). A nil item raises NilObjectException.
QString GetLongAbsolutePathWithSlash(const std::shared_ptr<FolderItem> &item);
// True when both exist and are the same file as the system tells files apart (FolderItem's
// SameFileAs: a symbolic link or a bind mount reaches the same file; two hard links are two
// files); where a file cannot be looked at, when they agree in device, folder and name
// (exactly). Every test of "the same document" uses this.
bool CompareFiles(const std::shared_ptr<FolderItem> &first, const std::shared_ptr<FolderItem> &second);
// The localised message of a file-system error code 100-105; empty for every other code.
QString GetFileSystemError(int code);

QString kFileError_DestDoesNotExist();
QString kFileError_FileNotFound();
QString kFileError_AccessDenied();
QString kFileError_NotEnoughMemory();
QString kFileError_FileInUse();
QString kFileError_InvalidName();
}
