/*
 * Reads PNG files into pictures and writes pictures as PNG through WriteImageFile. gamma is
 * ignored in both directions.
 */
#include "PNGu.h"

#include "FolderItem.h"
#include "ImageFileWriter.h"
#include "Picture.h"

#include <QImageReader>

namespace PNGu {
std::shared_ptr<Picture> OpenAsPictureWithMask(const std::shared_ptr<FolderItem> &file, float /*gamma*/)
{
    if (!file || !file->Exists() || file->Directory())
        return nullptr;
    QImageReader reader(file->AbsolutePath(), "png");
    // Only PNG data counts, whatever the file is called.
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (image.isNull()) {
        // A readable file that is not a PNG records NoError, so only an unreadable file reports
        // AccessDenied. Either way the result is null.
        file->SetLastErrorCode(file->IsReadable() ? FolderItem::NoError : FolderItem::AccessDenied);
        return nullptr;
    }
    return Picture::FromImageWithAlpha(image);
}

bool SavePicture(const std::shared_ptr<FolderItem> &file, const std::shared_ptr<Picture> &picture, float /*gamma*/)
{
    if (!file || !picture)
        return false;
    return WriteImageFile(file, picture->ToImageWithAlpha(), "png");
}
}
