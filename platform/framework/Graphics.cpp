#include "Graphics.h"

#include "Picture.h"

Graphics::Graphics(std::shared_ptr<QImage> target) : target(std::move(target)) {}
int Graphics::Width() const { return target->width(); }
int Graphics::Height() const { return target->height(); }
void Graphics::DrawPicture(const std::shared_ptr<Picture> &, int, int, int, int, int, int, int, int) {}
void Graphics::FillRect(int, int, int, int) {}
void Graphics::ClearRect(int, int, int, int) {}
void Graphics::DrawRect(int, int, int, int) {}
void Graphics::DrawLine(int, int, int, int) {}
void Graphics::FillOval(int, int, int, int) {}
void Graphics::DrawOval(int, int, int, int) {}
void Graphics::SetPixel(int, int, Color) {}
Color Graphics::Pixel(int, int) const { return {}; }
int Graphics::StringWidth(const QString &) const { return 0; }
int Graphics::TextHeight() const { return 0; }
int Graphics::TextAscent() const { return 0; }
void Graphics::DrawString(const QString &, int, int, int, bool) {}
QFont Graphics::CurrentFont() const { return {}; }
QImage &Graphics::Target() { return *target; }
