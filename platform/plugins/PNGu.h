#pragma once

#include <memory>

class FolderItem;
class Picture;

// The PNG reader and writer of the plug-in set.
namespace PNGu {
// The PNG file as a picture whose mask is 255 - alpha (an opaque image gives an all-black
// mask); nullptr when the file is missing or not a readable PNG. The samples are read as
// stored; gamma is accepted for the callers' sake and not applied.
std::shared_ptr<Picture> OpenAsPictureWithMask(const std::shared_ptr<FolderItem> &file, float gamma);
// Writes the picture with its mask joined as alpha (alpha = 255 - mask) as PNG, replacing the
// file only when the whole image was written. True when written.
bool SavePicture(const std::shared_ptr<FolderItem> &file, const std::shared_ptr<Picture> &picture,
                 float gamma);
}
