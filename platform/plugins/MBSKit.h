#pragma once

#include <QString>

#include <memory>

class FolderItem;
class Picture;

// Writes the picture as JPEG, flattened over white through its mask (JPEG has no
// transparency), at quality 0 (smallest) to 100 (best); replaces the file only when the whole
// image was written. True when written.
bool SaveAsJPEGMBS(const std::shared_ptr<FolderItem> &file, const std::shared_ptr<Picture> &picture,
                   int quality);

// The running application's name (a product setting).
QString ApplicationNameMBS();
