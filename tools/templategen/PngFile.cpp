#include "PngFile.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>

namespace PngFile {

bool save(const QImage& image, const QString& path) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  // Straight alpha keeps the colour of soft edges exact for readers that split alpha off as a mask.
  QImage out = image;
  if (image.format() != QImage::Format_Grayscale8) {
    out = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  }
  QImageWriter writer(path, "png");
  writer.setCompression(100);  // Qt maps 0..100 onto zlib levels 0..9
  return writer.write(out);
}

QImage maskOf(const QImage& image) {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  QImage mask(argb.size(), QImage::Format_Grayscale8);
  for (int y = 0; y < argb.height(); ++y) {
    const auto* src = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    uchar* dst = mask.scanLine(y);
    for (int x = 0; x < argb.width(); ++x) dst[x] = static_cast<uchar>(255 - qAlpha(src[x]));
  }
  return mask;
}

}  // namespace PngFile
