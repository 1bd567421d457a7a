#include "Picture.h"

#include "Graphics.h"
#include "RGBSurface.h"

std::shared_ptr<Picture> Picture::NewPicture(int, int, int) { return nullptr; }
std::shared_ptr<Picture> Picture::FromImage(const QImage &) { return nullptr; }
std::shared_ptr<Picture> Picture::FromImageWithAlpha(const QImage &) { return nullptr; }
Picture::Picture(std::shared_ptr<QImage> pixels, bool isMask) : pixels(std::move(pixels)), isMask(isMask) {}
int Picture::Width() const { return pixels->width(); }
int Picture::Height() const { return pixels->height(); }
int Picture::Depth() const { return isMask ? 8 : 32; }
std::shared_ptr<Graphics> Picture::Graphics() { return nullptr; }
std::shared_ptr<Picture> Picture::Mask() { return nullptr; }
bool Picture::HasMask() const { return mask != nullptr; }
void Picture::SetMask(const std::shared_ptr<Picture> &) {}
std::shared_ptr<RGBSurface> Picture::RGBSurface() { return nullptr; }
bool Picture::IsMask() const { return isMask; }
const QImage &Picture::Image() const { return *pixels; }
QImage &Picture::Image() { return *pixels; }
QImage Picture::ToImageWithAlpha() const { return {}; }
