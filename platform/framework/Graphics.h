#pragma once

#include "Color.h"

#include <QFont>
#include <QImage>
#include <QString>

#include <memory>

class Picture;

// The drawing context of a picture, a mask or a paint buffer. It keeps the original's pixel
// conventions: DrawRect(x, y, w, h) covers exactly w x h pixels; a pen of PenWidth x PenHeight
// covers the pixels right of and below the path; text is drawn at a baseline. Drawing onto a
// mask changes its grey levels only (colours become grey).
class Graphics
{
public:
    explicit Graphics(std::shared_ptr<QImage> target);

    int Width() const;
    int Height() const;

    Color ForeColor;
    int PenWidth = 1;
    int PenHeight = 1;
    // The font family; "System" or empty means the platform's default font.
    QString TextFont = QStringLiteral("System");
    // Pixel size; 0 means the platform's standard size.
    double TextSize = 0;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    // Kept for code that selects the older renderer; compositing is per pixel either way.
    bool UseOldRenderer = false;

    // The picture at its own size at (x, y), weighted by its mask; clipped to the target.
    // With a width/height: stretched from the source rectangle (sx, sy, sw, sh) into
    // (x, y, w, h). A width or height of -10000 (or below 0) means the picture's full size.
    void DrawPicture(const std::shared_ptr<Picture> &picture, int x, int y, int width = -10000,
                     int height = -10000, int sourceX = 0, int sourceY = 0, int sourceWidth = -10000,
                     int sourceHeight = -10000);

    void FillRect(int x, int y, int width, int height);
    // Fills with white.
    void ClearRect(int x, int y, int width, int height);
    void DrawRect(int x, int y, int width, int height);
    void DrawLine(int x1, int y1, int x2, int y2);
    void FillOval(int x, int y, int width, int height);
    void DrawOval(int x, int y, int width, int height);
    void SetPixel(int x, int y, Color color);
    Color Pixel(int x, int y) const;

    // Width of the text in the current font.
    int StringWidth(const QString &text) const;
    // Height of a line of text in the current font.
    int TextHeight() const;
    int TextAscent() const;
    // The text with its baseline at y. A wrap width above 0 breaks lines at that width;
    // condense squeezes the text into the wrap width instead.
    void DrawString(const QString &text, int x, int y, int wrapWidth = 0, bool condense = false);

    // The QFont of the current text settings.
    QFont CurrentFont() const;
    // The target image (RGB32, or Grayscale8 for a mask).
    QImage &Target();

private:
    std::shared_ptr<QImage> target;
};
