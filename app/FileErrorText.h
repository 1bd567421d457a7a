#pragma once

#include <QString>

#include <memory>

class FolderItem;

// Texts that tell the user which file failed and why.
namespace FileErrorText {
// The reason for a FolderItem error code: the file-system message of codes 100-105, the
// system's text for other codes, a general text when the code says nothing.
QString Reason(int code);
// "The file "<path>" could not be written: <reason>."
QString CouldNotWrite(const std::shared_ptr<FolderItem> &file, int code);
QString CouldNotWrite(const QString &path, int code);
}
