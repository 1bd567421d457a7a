#include "RGBSurface.h"

RGBSurface::RGBSurface(std::shared_ptr<QImage> image) : image(std::move(image)) {}
Color RGBSurface::Pixel(int, int) const { return {}; }
void RGBSurface::SetPixel(int, int, Color) {}
void RGBSurface::Transform(const Table &) {}
void RGBSurface::Transform(const Table &, const Table &, const Table &) {}
