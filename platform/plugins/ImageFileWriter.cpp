/*
 * Writes an image through a QSaveFile and maps each failure to a FolderItem error code, recording
 * NoError on success.
 */
#include "ImageFileWriter.h"

#include "FolderItem.h"
#include "SaveFileCommit.h"

#include <QImageWriter>
#include <QSaveFile>

#include <cerrno>

bool WriteImageFile(const std::shared_ptr<FolderItem> &file, const QImage &image, const QByteArray &format,
                    int quality)
{
    if (!file || image.isNull())
        return false;
    if (file->Directory()) {
        file->SetLastErrorCode(FolderItem::AccessDenied);
        return false;
    }
    QSaveFile out(file->AbsolutePath());
    // Cleared first so that a failed open reports its own errno rather than a stale one. When
    // there is none, the file is taken not to exist.
    errno = 0;
    if (!out.open(QIODevice::WriteOnly)) {
        file->SetLastErrorCode(errno ? FolderItem::ErrorCodeFromErrno(errno) : FolderItem::DestDoesNotExist);
        return false;
    }
    QImageWriter writer(&out, format);
    if (quality >= 0)
        writer.setQuality(quality);
    if (!writer.write(image)) {
        // Committing after cancelWriting discards the temporary file and leaves the target as it
        // was.
        out.cancelWriting();
        out.commit();
        file->SetLastErrorCode(errno ? FolderItem::ErrorCodeFromErrno(errno) : FolderItem::AccessDenied);
        return false;
    }
    if (const int error = CommitSaveFile(out)) {
        file->SetLastErrorCode(FolderItem::ErrorCodeFromErrno(error));
        return false;
    }
    file->SetLastErrorCode(FolderItem::NoError);
    return true;
}
