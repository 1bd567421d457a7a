/*
 * JPEG saving draws the picture onto a new picture of the same size and writes that through
 * WriteImageFile. The application name comes from the product setting.
 */
#include "MBSKit.h"

#include "FolderItem.h"
#include "Graphics.h"
#include "ImageFileWriter.h"
#include "Picture.h"

#include "ProductSettings.h"

#include <algorithm>

bool SaveAsJPEGMBS(const std::shared_ptr<FolderItem> &file, const std::shared_ptr<Picture> &picture, int quality)
{
    if (!file || !picture)
        return false;
    // JPEG has no transparency: flatten over white through the mask.
    auto flat = Picture::NewPicture(picture->Width(), picture->Height());
    if (!flat)
        return false;
    flat->Graphics()->DrawPicture(picture, 0, 0);
    // Quality outside 0 to 100 is clamped, so 150 writes at 100.
    return WriteImageFile(file, flat->Image(), "jpeg", std::clamp(quality, 0, 100));
}

QString ApplicationNameMBS()
{
    return QString::fromUtf8(Product::kAppName);
}
