#pragma once

#include <QByteArray>
#include <QImage>

#include <memory>

class FolderItem;

// Writes an image to a file in the given format through a replacing writer: the previous
// file stays untouched unless the whole image was written. quality -1 is the format's default.
// Records the outcome in the item's LastErrorCode.
bool WriteImageFile(const std::shared_ptr<FolderItem> &file, const QImage &image, const QByteArray &format,
                    int quality = -1);
