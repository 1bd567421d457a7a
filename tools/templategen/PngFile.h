#pragma once

#include <QImage>
#include <QString>

// Writes pictures as straight-alpha RGBA PNGs at the strongest compression.
namespace PngFile {

// Saves image to path (creating the folder); false when the file cannot be written.
bool save(const QImage& image, const QString& path);

// The framework's mask convention for a picture: grey 0 opaque, 255 transparent.
QImage maskOf(const QImage& image);

}  // namespace PngFile
