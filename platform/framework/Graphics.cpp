/*
 * Draws onto a shared QImage target that is either Grayscale8 or a 32-bit RGB image, using the
 * public pen state (ForeColor, PenWidth, PenHeight) and text settings (TextFont, TextSize, Bold,
 * Italic, Underline). Rectangles, lines and pixels all end in FillRect, which writes opaque pixels
 * straight into the scanlines. Ovals and text go through QPainter via paintOn, which paints a grey
 * target through an RGB copy. Pictures are drawn by composite, which weights each pixel by the
 * picture's mask; a stretched draw is first scaled whole by scaledPart. Every draw is clipped to
 * the target's rectangle.
 */
#include "Graphics.h"

#include "Picture.h"
#include "RuntimeException.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {
// Only Grayscale8 counts as grey; the code below reads and writes every other target as 32-bit
// QRgb pixels.
bool isGrey(const QImage &image)
{
    return image.format() == QImage::Format_Grayscale8;
}

// Weighted mean of source and target by weight/255, rounded to nearest: source 200, target 100,
// weight 128 gives (25600 + 12700 + 127) / 255 = 150; weight 255 returns the source exactly and
// weight 0 the target.
int blend(int source, int target, int weight)
{
    return (source * weight + target * (255 - weight) + 127) / 255;
}

// One row of a mask-weighted draw between images of the same kind (RGB32 onto RGB32 or
// Grayscale8 onto Grayscale8): an opaque pixel is copied, a transparent one skipped, and only
// the partial ones are blended. Most pixels of a button are opaque or transparent.
void compositeRgbRow(QRgb *target, const QRgb *source, const uchar *mask, int count)
{
    for (int i = 0; i < count; ++i) {
        // A mask byte of 0 means fully opaque (weight 255) and 255 means fully transparent (weight
        // 0).
        const int weight = 255 - mask[i];
        if (weight == 255) {
            // A run of opaque pixels is copied in one tight loop.
            int end = i + 1;
            // Tests eight mask bytes at a time through memcpy, which avoids unaligned reads; the
            // first word with any nonzero byte stops the scan, and the byte loop below finds where
            // the run really ends.
            for (uint64_t eight = 0; end + 8 <= count; end += 8) {
                std::memcpy(&eight, mask + end, 8);
                if (eight != 0)
                    break;
            }
            while (end < count && mask[end] == 0)
                ++end;
            // The alpha byte is forced to 0xFF so the target stays opaque.
            for (int k = i; k < end; ++k)
                target[k] = source[k] | 0xFF000000u;
            // The loop's ++i then resumes at the first pixel that is not opaque.
            i = end - 1;
        } else if (weight != 0) {
            // A partial pixel is blended per channel; qRgb makes the result opaque.
            const QRgb s = source[i];
            const QRgb t = target[i];
            target[i] = qRgb(blend(qRed(s), qRed(t), weight), blend(qGreen(s), qGreen(t), weight),
                             blend(qBlue(s), qBlue(t), weight));
        }
    }
}

// Grey counterpart of compositeRgbRow, with one byte per pixel and no scanning of opaque runs.
void compositeGreyRow(uchar *target, const uchar *source, const uchar *mask, int count)
{
    for (int i = 0; i < count; ++i) {
        const int weight = 255 - mask[i];
        if (weight == 255)
            target[i] = source[i];
        else if (weight != 0)
            target[i] = uchar(blend(source[i], target[i], weight));
    }
}

// Composites source (RGB32 or Grayscale8) onto target at (x, y), each pixel weighted by
// 255 - mask (a missing mask covers completely). Clipped to the target.
void composite(QImage &target, int x, int y, const QImage &source, const QImage *mask, bool whiteIsTransparent)
{
    // Clipping to the target gives the visible area; source coordinates are found by subtracting
    // (x, y).
    const QRect area = QRect(x, y, source.width(), source.height()).intersected(target.rect());
    if (area.isEmpty())
        return;
    const bool targetGrey = isGrey(target);
    const bool sourceGrey = isGrey(source);
    // Column in the source of the first visible pixel: drawing at x = -3 gives area.left() 0 and
    // first 3.
    const int first = area.left() - x;
    const int count = area.width();
    // Whole rows can be handled at once only when both images are the same kind and no white test
    // is needed.
    if (!whiteIsTransparent && targetGrey == sourceGrey) {
        // The common draws of pieces, masks and renders, row by row.
        for (int ty = area.top(); ty <= area.bottom(); ++ty) {
            const int sy = ty - y;
            const uchar *sourceLine = source.constScanLine(sy);
            uchar *targetLine = target.scanLine(ty);
            if (sourceGrey) {
                if (mask)
                    compositeGreyRow(targetLine + area.left(), sourceLine + first, mask->constScanLine(sy) + first, count);
                else
                    std::copy_n(sourceLine + first, count, targetLine + area.left());
                continue;
            }
            const auto *from = reinterpret_cast<const QRgb *>(sourceLine) + first;
            auto *to = reinterpret_cast<QRgb *>(targetLine) + area.left();
            if (mask) {
                compositeRgbRow(to, from, mask->constScanLine(sy) + first, count);
            } else {
                for (int i = 0; i < count; ++i)
                    to[i] = from[i] | 0xFF000000u;
            }
        }
        return;
    }
    // The general path, used for mixed kinds or white transparency, converts pixel by pixel.
    for (int ty = area.top(); ty <= area.bottom(); ++ty) {
        const int sy = ty - y;
        const uchar *sourceLine = source.constScanLine(sy);
        const uchar *maskLine = mask ? mask->constScanLine(sy) : nullptr;
        uchar *targetLine = target.scanLine(ty);
        for (int tx = area.left(); tx <= area.right(); ++tx) {
            const int sx = tx - x;
            int weight = maskLine ? 255 - maskLine[sx] : 255;
            // A grey source pixel is widened to an equal-channel RGB value.
            QRgb s = sourceGrey ? qRgb(sourceLine[sx], sourceLine[sx], sourceLine[sx])
                                : reinterpret_cast<const QRgb *>(sourceLine)[sx];
            // Pure white ignores the alpha byte and is skipped whatever the mask says.
            if (whiteIsTransparent && (s & 0xFFFFFFu) == 0xFFFFFFu)
                weight = 0;
            if (weight == 0)
                continue;
            if (targetGrey) {
                // An RGB source drawn onto a grey target is reduced with qGray.
                const int v = sourceGrey ? sourceLine[sx] : qGray(s);
                targetLine[tx] = uchar(weight == 255 ? v : blend(v, targetLine[tx], weight));
            } else {
                QRgb &t = reinterpret_cast<QRgb *>(targetLine)[tx];
                t = weight == 255 ? (s | 0xFF000000u)
                                  : qRgb(blend(qRed(s), qRed(t), weight), blend(qGreen(s), qGreen(t), weight),
                                         blend(qBlue(s), qBlue(t), weight));
            }
        }
    }
}

// The part (sx, sy, sw, sh) of a picture stretched to width x height, with its mask
// stretched alike. Colours are scaled premultiplied, so transparent pixels do not bleed.
struct Scaled {
    QImage pixels;
    QImage mask;
};

// A mask picture, or a picture without a mask, is scaled as RGB32 and has no result.mask (a mask
// picture comes back grey). A masked picture is scaled premultiplied, then split into opaque RGB32
// pixels and a grey mask of 255 - alpha.
Scaled scaledPart(Picture &picture, const QRect &part, int width, int height)
{
    Scaled result;
    const QImage &pixels = picture.Image();
    if (picture.IsMask() || !picture.HasMask()) {
        QImage rgb = pixels.copy(part).convertToFormat(QImage::Format_RGB32);
        rgb = rgb.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        result.pixels = picture.IsMask() ? rgb.convertToFormat(QImage::Format_Grayscale8) : rgb;
        return result;
    }
    QImage argb = picture.ToImageWithAlpha().copy(part).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    argb = argb.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
               .convertToFormat(QImage::Format_ARGB32);
    result.pixels = QImage(width, height, QImage::Format_RGB32);
    result.mask = QImage(width, height, QImage::Format_Grayscale8);
    // A failed allocation returns an empty Scaled, which DrawPicture treats as nothing to draw.
    if (argb.isNull() || result.pixels.isNull() || result.mask.isNull())
        return Scaled();
    for (int y = 0; y < height; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        auto *p = reinterpret_cast<QRgb *>(result.pixels.scanLine(y));
        uchar *m = result.mask.scanLine(y);
        for (int x = 0; x < width; ++x) {
            p[x] = line[x] | 0xFF000000u;
            // Alpha 255 gives mask 0 (opaque); alpha 64 gives mask 191, that is, weight 64 in
            // composite.
            m[x] = uchar(255 - qAlpha(line[x]));
        }
    }
    return result;
}

// Runs a QPainter operation on the target; a grey target is painted through an RGB copy.
template <typename Paint>
void paintOn(QImage &target, Paint paint)
{
    // A 32-bit target is painted in place.
    if (!isGrey(target)) {
        QPainter painter(&target);
        paint(painter);
        return;
    }
    // The inner scope ends the painter before the copy is converted back, so the finished drawing
    // is what returns to grey.
    QImage rgb = target.convertToFormat(QImage::Format_RGB32);
    {
        QPainter painter(&rgb);
        paint(painter);
    }
    target = rgb.convertToFormat(QImage::Format_Grayscale8);
}
}

// Every method dereferences target without a check, so it must not be null.
Graphics::Graphics(std::shared_ptr<QImage> target) : target(std::move(target)) {}

int Graphics::Width() const
{
    return target->width();
}

int Graphics::Height() const
{
    return target->height();
}

// The reference is to the shared image, so changes are seen by every holder of it.
QImage &Graphics::Target()
{
    return *target;
}

// A negative source size takes the rest of the picture from the source origin, and a negative
// width or height keeps the source size. For a 100 by 50 picture, sourceX 20 and sourceWidth -1
// give 80, and width -1 then also gives 80.
void Graphics::DrawPicture(const std::shared_ptr<Picture> &picture, int x, int y, int width, int height,
                           int sourceX, int sourceY, int sourceWidth, int sourceHeight)
{
    if (!picture)
        throw NilObjectException();
    if (sourceWidth < 0)
        sourceWidth = picture->Width() - sourceX;
    if (sourceHeight < 0)
        sourceHeight = picture->Height() - sourceY;
    if (width < 0)
        width = sourceWidth;
    if (height < 0)
        height = sourceHeight;
    if (width <= 0 || height <= 0 || sourceWidth <= 0 || sourceHeight <= 0)
        return;
    // Transparent set to 1 makes pure white pixels transparent.
    const bool whiteIsTransparent = picture->Transparent == 1;
    const QRect part(sourceX, sourceY, sourceWidth, sourceHeight);
    // Only a same-size draw of a part lying inside the picture skips scaling; a part that reaches
    // outside it takes the scaling path even at the same size.
    if (width == sourceWidth && height == sourceHeight && picture->Image().rect().contains(part)) {
        if (part == picture->Image().rect()) {
            // Copy first: a picture may be drawn onto itself.
            const QImage pixels = picture->Image();
            const QImage mask = picture->HasMask() ? picture->Mask()->Image() : QImage();
            composite(*target, x, y, pixels, mask.isNull() ? nullptr : &mask, whiteIsTransparent);
            return;
        }
        // Both the pixels and the mask are cut to the part, so their rows line up in composite.
        const QImage pixels = picture->Image().copy(part);
        const QImage mask = picture->HasMask() ? picture->Mask()->Image().copy(part) : QImage();
        composite(*target, x, y, pixels, mask.isNull() ? nullptr : &mask, whiteIsTransparent);
        return;
    }
    // A stretch is made whole before it is drawn; a size that no picture could have draws nothing.
    if (qint64(width) * height * 4 >= qint64(std::numeric_limits<int>::max()))
        return;
    // The scaled mask must exist whenever the picture has a mask of its own, or the draw is
    // dropped.
    const Scaled scaled = scaledPart(*picture, part, width, height);
    if (scaled.pixels.isNull() || (picture->HasMask() && !picture->IsMask() && scaled.mask.isNull()))
        return; // a size that cannot be made draws nothing
    composite(*target, x, y, scaled.pixels, scaled.mask.isNull() ? nullptr : &scaled.mask, whiteIsTransparent);
}

// Pixels are overwritten, not blended; a grey target gets qGray of ForeColor.
void Graphics::FillRect(int x, int y, int width, int height)
{
    const QRect area = QRect(x, y, width, height).intersected(target->rect());
    if (area.isEmpty())
        return;
    if (isGrey(*target)) {
        const uchar v = uchar(qGray(ForeColor.Red(), ForeColor.Green(), ForeColor.Blue()));
        for (int ty = area.top(); ty <= area.bottom(); ++ty)
            std::fill_n(target->scanLine(ty) + area.left(), area.width(), v);
        return;
    }
    const QRgb v = qRgb(ForeColor.Red(), ForeColor.Green(), ForeColor.Blue());
    for (int ty = area.top(); ty <= area.bottom(); ++ty)
        std::fill_n(reinterpret_cast<QRgb *>(target->scanLine(ty)) + area.left(), area.width(), v);
}

// Fills with white and then restores the pen colour.
void Graphics::ClearRect(int x, int y, int width, int height)
{
    const Color kept = ForeColor;
    ForeColor = RGB(255, 255, 255);
    FillRect(x, y, width, height);
    ForeColor = kept;
}

// Four bands inside the box, each clamped to at least 1 and at most the box. A 10 by 6 box with
// PenWidth 3 and PenHeight 2 fills rows 0 to 1 and 4 to 5 and columns 0 to 2 and 7 to 9, all
// relative to the box.
void Graphics::DrawRect(int x, int y, int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    const int pw = std::clamp(PenWidth, 1, width);
    const int ph = std::clamp(PenHeight, 1, height);
    FillRect(x, y, width, ph);
    FillRect(x, y + height - ph, width, ph);
    FillRect(x, y, pw, height);
    FillRect(x + width - pw, y, pw, height);
}

void Graphics::DrawLine(int x1, int y1, int x2, int y2)
{
    // Bresenham; the pen's top-left corner follows the path.
    const int pw = std::max(PenWidth, 1);
    const int ph = std::max(PenHeight, 1);
    // dx is positive and dy negative, so error = dx + dy tracks both axes at once.
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int stepX = x1 < x2 ? 1 : -1;
    const int stepY = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        // The pen is stamped at every step, including both endpoints.
        FillRect(x1, y1, pw, ph);
        if (x1 == x2 && y1 == y2)
            break;
        const int twice = 2 * error;
        // Both axes step on a diagonal move. From (0,0) to (3,1), with error starting at 2, the
        // points are (0,0), (1,0), (2,1) and (3,1).
        if (twice >= dy) {
            error += dy;
            x1 += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y1 += stepY;
        }
    }
}

void Graphics::FillOval(int x, int y, int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    const QColor color = ForeColor.ToQColor();
    // Drawn with QPainter in ForeColor, without a pen outline, so the fill covers the box.
    paintOn(*target, [&](QPainter &painter) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawEllipse(QRectF(x, y, width, height));
    });
}

void Graphics::DrawOval(int x, int y, int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    const QColor color = ForeColor.ToQColor();
    // The pen is the larger of PenWidth and PenHeight, and at least 1. A pen of 4 on a 10 by 10
    // box strokes the ellipse of rect (2, 2, 6, 6), so the stroke spans the full box.
    const double pen = std::max(std::max(PenWidth, PenHeight), 1);
    paintOn(*target, [&](QPainter &painter) {
        painter.setPen(QPen(color, pen));
        painter.setBrush(Qt::NoBrush);
        // The pen lies inside the oval's box, as a frame does.
        painter.drawEllipse(QRectF(x + pen / 2, y + pen / 2, width - pen, height - pen));
    });
}

// Goes through FillRect, so it is clipped and overwrites the pixel.
void Graphics::SetPixel(int x, int y, Color color)
{
    const Color kept = ForeColor;
    ForeColor = color;
    FillRect(x, y, 1, 1);
    ForeColor = kept;
}

Color Graphics::Pixel(int x, int y) const
{
    // An out-of-range point gives a default Color.
    if (!target->valid(x, y))
        return Color();
    if (isGrey(*target)) {
        const int v = target->constScanLine(y)[x];
        return RGB(v, v, v);
    }
    // The alpha byte of a 32-bit pixel is ignored.
    const QRgb p = target->pixel(x, y);
    return RGB(qRed(p), qGreen(p), qBlue(p));
}

QFont Graphics::CurrentFont() const
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // An empty name, "System" or "SmallSystem" (in any case) keeps the system family.
    if (!TextFont.isEmpty() && TextFont.compare(QStringLiteral("System"), Qt::CaseInsensitive) != 0
        && TextFont.compare(QStringLiteral("SmallSystem"), Qt::CaseInsensitive) != 0)
        font.setFamily(TextFont);
    // Sizes come from documents too; a bound keeps an absurd one from exhausting the glyph cache.
    const int size = TextSize > 0 && TextSize < 4096 ? int(std::lround(TextSize)) : TextSize >= 4096 ? 4096 : 0;
    // Sizes are rounded, so 10.6 becomes 11; a size that rounds to 0, or is not positive, falls
    // back to 12 pixels.
    font.setPixelSize(size > 0 ? size : 12);
    font.setBold(Bold);
    font.setItalic(Italic);
    font.setUnderline(Underline);
    return font;
}

int Graphics::StringWidth(const QString &text) const
{
    // The font is rebuilt from the current settings on each call, so any change of TextFont or
    // TextSize shows at once.
    return QFontMetrics(CurrentFont()).horizontalAdvance(text);
}

int Graphics::TextHeight() const
{
    return QFontMetrics(CurrentFont()).height();
}

int Graphics::TextAscent() const
{
    return QFontMetrics(CurrentFont()).ascent();
}

// In the plain and condensed modes y is the baseline. A condensed string wider than wrapWidth is
// squeezed horizontally about (x, y): one 200 wide with wrapWidth 150 is scaled by 0.75.
void Graphics::DrawString(const QString &text, int x, int y, int wrapWidth, bool condense)
{
    const QFont font = CurrentFont();
    const QColor color = ForeColor.ToQColor();
    const QFontMetrics metrics(font);
    paintOn(*target, [&](QPainter &painter) {
        painter.setFont(font);
        painter.setPen(color);
        if (wrapWidth <= 0) {
            painter.drawText(QPoint(x, y), text);
        } else if (condense) {
            const int width = metrics.horizontalAdvance(text);
            painter.translate(x, y);
            if (width > wrapWidth)
                painter.scale(double(wrapWidth) / width, 1.0);
            painter.drawText(QPoint(0, 0), text);
        } else {
            // The box starts an ascent above y, so the first line's baseline lands at y; its
            // height of 1 << 20 leaves the wrapped lines effectively unbounded downward.
            painter.drawText(QRect(x, y - metrics.ascent(), wrapWidth, 1 << 20), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
        }
    });
}
