/*
 * Builds failure sentences from FolderItem error codes, preferring the file-system message, then
 * the system's errno text, then a general sentence.
 */
#include "FileErrorText.h"

#include "FileCommands.h"
#include "FolderItem.h"

#include <cstring>

QString FileErrorText::Reason(int code)
{
    const QString known = FileCommands::GetFileSystemError(code);
    if (!known.isEmpty())
        return known;
    // The framework reports other failures as 1000 + errno.
    if (code > 1000)
        return QString::fromLocal8Bit(std::strerror(code - 1000));
    // Reached for unknown codes up to and including 1000; code 1002, for example, would instead
    // have given strerror(2).
    return QStringLiteral("The file system reported an error");
}

QString FileErrorText::CouldNotWrite(const std::shared_ptr<FolderItem> &file, int code)
{
    return CouldNotWrite(file->AbsolutePath(), code);
}

QString FileErrorText::CouldNotWrite(const QString &path, int code)
{
    return QStringLiteral("The file \"%1\" could not be written: %2.").arg(path, Reason(code));
}
