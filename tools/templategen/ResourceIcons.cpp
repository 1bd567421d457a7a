/*
 * Paints the program's fixed icons with `QPainter` and saves each one as a PNG: the toolbar
 * pictures, three text-alignment glyphs, a warning sign and the large application picture. Every
 * drawing goes onto a transparent premultiplied canvas through `paint`, except the alignment
 * glyphs, which fill whole pixels directly. The application picture borrows the shipped "Pill
 * Orange" button style and renders it through `TemplatePainter::paintButton`. `writeAll` builds
 * every image first and then saves them in order.
 */
#include "ResourceIcons.h"

#include "ButtonStyle.h"
#include "PngFile.h"
#include "TemplatePainter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <functional>

namespace {

// The toolbar shows its pictures with pure white keyed out, so the glyphs' lightest tone stays
// just below white.
const QColor kPaper(250, 250, 250);

// A square, fully transparent canvas; the premultiplied format is the one `QPainter` draws into
// fastest.
QImage canvas(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// A gradient running down the y axis between two absolute coordinates. The x position has no
// effect, so one helper serves every vertical shading.
QLinearGradient vertical(double top, double bottom, const QColor& from, const QColor& to) {
  QLinearGradient g(0, top, 0, bottom);
  g.setColorAt(0, from);
  g.setColorAt(1, to);
  return g;
}

// Creates a canvas, runs draw with antialiasing on, and ends the painter before returning, so the
// image is complete when it is copied out.
QImage paint(int size, const std::function<void(QPainter&)>& draw) {
  QImage image = canvas(size);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  draw(p);
  p.end();
  return image;
}

// A green disc lit from its upper left, because the radial centre sits 0.4r left and 0.5r above
// the middle, with a plus sign cut from it in the paper tone.
void drawPlusBadge(QPainter& p, QPointF centre, double radius) {
  QRadialGradient g(centre - QPointF(radius * 0.4, radius * 0.5), radius * 1.6);
  g.setColorAt(0, QColor(112, 214, 120));
  g.setColorAt(1, QColor(36, 150, 60));
  p.setPen(QPen(QColor(24, 110, 42), 1.0));
  p.setBrush(g);
  p.drawEllipse(centre, radius, radius);
  p.setPen(Qt::NoPen);
  p.setBrush(kPaper);
  // Arm length scales with the disc while the bar thickness stays fixed at 2.5 pixels; with radius
  // 7 each bar is 8.4 long.
  const double arm = radius * 0.6, half = 1.25;
  p.drawRect(QRectF(centre.x() - arm, centre.y() - half, 2 * arm, 2 * half));
  p.drawRect(QRectF(centre.x() - half, centre.y() - arm, 2 * half, 2 * arm));
}

// Coordinates end in .5 so that 1-pixel outlines, which are centred on the path, cover exactly one
// row or column of pixels.
QImage newIcon() {
  return paint(32, [](QPainter& p) {
    QPainterPath page;
    page.moveTo(6.5, 2.5);
    page.lineTo(19.5, 2.5);
    page.lineTo(25.5, 8.5);
    page.lineTo(25.5, 29.5);
    page.lineTo(6.5, 29.5);
    page.closeSubpath();
    p.setPen(QPen(QColor(112, 122, 136), 1.0));
    p.setBrush(vertical(2, 30, kPaper, QColor(226, 231, 237)));
    p.drawPath(page);
    QPainterPath fold;
    fold.moveTo(19.5, 2.5);
    fold.lineTo(19.5, 8.5);
    fold.lineTo(25.5, 8.5);
    fold.closeSubpath();
    p.setBrush(QColor(206, 213, 222));
    p.drawPath(fold);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(176, 186, 198));
    // Draws four text lines at y = 12, 15, 18 and 21; the last is 7 wide instead of 12, so it
    // reads as the end of a paragraph.
    for (int y = 12; y <= 21; y += 3) p.drawRect(QRectF(10, y, y == 21 ? 7 : 12, 1));
    drawPlusBadge(p, QPointF(23.5, 23.5), 7.0);
  });
}

// Layers the folder back, a white sheet, then the front flap. The flap is painted last so it hides
// the lower part of the sheet.
QImage openIcon() {
  return paint(32, [](QPainter& p) {
    const QColor edge(164, 108, 14);
    QPainterPath back;
    back.moveTo(2.5, 7.5);
    back.lineTo(11.5, 7.5);
    back.lineTo(14.5, 10.5);
    back.lineTo(27.5, 10.5);
    back.lineTo(27.5, 27.5);
    back.lineTo(2.5, 27.5);
    back.closeSubpath();
    p.setPen(QPen(edge, 1.0));
    p.setBrush(vertical(7, 28, QColor(230, 168, 48), QColor(198, 128, 20)));
    p.drawPath(back);
    p.setPen(QPen(QColor(150, 160, 172), 1.0));
    p.setBrush(QColor(246, 247, 249));
    p.drawRect(QRectF(6.5, 12.5, 18, 12));
    QPainterPath front;
    front.moveTo(7.5, 15.5);
    front.lineTo(30.5, 15.5);
    front.lineTo(26.5, 27.5);
    front.lineTo(2.5, 27.5);
    front.closeSubpath();
    p.setPen(QPen(edge, 1.0));
    p.setBrush(vertical(15, 28, QColor(255, 214, 104), QColor(244, 172, 46)));
    p.drawPath(front);
    // A translucent light line just inside the flap's top edge gives that edge some bevel.
    p.setPen(QPen(QColor(255, 236, 180, 200), 1.0));
    p.drawLine(QPointF(8.2, 16.6), QPointF(29.0, 16.6));
  });
}

// The disk body has rounded corners made with quadratic curves, except the top right, which is cut
// off diagonally.
QImage saveIcon() {
  return paint(32, [](QPainter& p) {
    QPainterPath body;
    body.moveTo(4.5, 6.5);
    body.quadTo(4.5, 3.5, 7.5, 3.5);
    body.lineTo(24.5, 3.5);
    body.lineTo(28.5, 7.5);
    body.lineTo(28.5, 26.5);
    body.quadTo(28.5, 29.5, 25.5, 29.5);
    body.lineTo(7.5, 29.5);
    body.quadTo(4.5, 29.5, 4.5, 26.5);
    body.closeSubpath();
    p.setPen(QPen(QColor(26, 52, 96), 1.0));
    p.setBrush(vertical(3, 30, QColor(74, 122, 196), QColor(38, 78, 146)));
    p.drawPath(body);
    // Metal shutter with its window.
    p.setPen(QPen(QColor(110, 118, 130), 1.0));
    p.setBrush(vertical(3, 12, QColor(236, 239, 243), QColor(184, 190, 198)));
    p.drawRect(QRectF(9.5, 3.5, 14, 9));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(44, 60, 86));
    p.drawRect(QRectF(18, 5, 3, 6));
    // Label.
    p.setPen(QPen(QColor(150, 160, 176), 1.0));
    p.setBrush(vertical(16, 29, kPaper, QColor(222, 228, 236)));
    p.drawRoundedRect(QRectF(8.5, 16.5, 16, 13), 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 182, 198));
    p.drawRect(QRectF(11, 20, 11, 1));
    p.drawRect(QRectF(11, 23, 11, 1));
    p.drawRect(QRectF(11, 26, 7, 1));
  });
}

// Draws a shaded globe with meridians and parallels, then an arrow pointing out from it.
QImage exportIcon() {
  return paint(32, [](QPainter& p) {
    const QPointF centre(14.5, 17.5);
    const double r = 11.5;
    QRadialGradient sea(centre - QPointF(4, 5), r * 1.8);
    sea.setColorAt(0, QColor(120, 196, 250));
    sea.setColorAt(1, QColor(22, 96, 186));
    p.setPen(QPen(QColor(18, 72, 140), 1.0));
    p.setBrush(sea);
    p.drawEllipse(centre, r, r);
    // Meridians and parallels.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(220, 240, 255, 150), 1.0));
    // A narrow ellipse, 0.45 of the radius wide, stands for a meridian seen at an angle.
    p.drawEllipse(centre, r * 0.45, r);
    p.drawLine(QPointF(centre.x(), centre.y() - r), QPointF(centre.x(), centre.y() + r));
    p.drawLine(QPointF(centre.x() - r, centre.y()), QPointF(centre.x() + r, centre.y()));
    // The parallels at a half radius above and below the centre reach ±0.86r, which is about the
    // square root of 3/4, so their ends land on the globe's outline.
    p.drawLine(QPointF(centre.x() - r * 0.86, centre.y() - r * 0.5),
               QPointF(centre.x() + r * 0.86, centre.y() - r * 0.5));
    p.drawLine(QPointF(centre.x() - r * 0.86, centre.y() + r * 0.5),
               QPointF(centre.x() + r * 0.86, centre.y() + r * 0.5));
    // An arrow leaving the globe towards the upper right.
    QPainterPath arrow;
    arrow.moveTo(30.5, 1.5);
    arrow.lineTo(30.5, 13.0);
    arrow.lineTo(26.3, 8.8);
    arrow.lineTo(19.8, 15.3);
    arrow.lineTo(16.7, 12.2);
    arrow.lineTo(23.2, 5.7);
    arrow.lineTo(19.0, 1.5);
    arrow.closeSubpath();
    p.setPen(QPen(QColor(176, 84, 0), 1.0));
    QLinearGradient flame(18, 2, 30, 14);
    flame.setColorAt(0, QColor(255, 196, 80));
    flame.setColorAt(1, QColor(240, 120, 10));
    p.setBrush(flame);
    p.drawPath(arrow);
  });
}

enum class Alignment { Left, Centre, Right };

// Draws five rules at y = 2, 5, 8, 11 and 14, alternating 14 and 9 wide. Because these are
// whole-pixel fills, no antialiasing is needed.
QImage alignIcon(Alignment alignment) {
  QImage image = canvas(16);
  QPainter p(&image);
  const QColor ink(52, 56, 62);
  int row = 0;
  for (int y = 2; y <= 14; y += 3, ++row) {
    const int width = row % 2 == 0 ? 14 : 9;
    // Left starts at x 1. Right ends at x 14, so a 9-wide rule starts at 6. Centre uses (16 -
    // width) / 2, which gives 1 for 14-wide rules and 3 for 9-wide rules.
    const int x = alignment == Alignment::Left ? 1 : alignment == Alignment::Right ? 15 - width : (16 - width) / 2;
    p.fillRect(x, y, width, 1, ink);
  }
  p.end();
  return image;
}

// The export dialog shows this beside a one-line note, in a cell 19 by 20 pixels, at its own size.
QImage errorIcon() {
  constexpr int kSize = 18;
  return paint(kSize, [](QPainter& p) {
    // 18 / 48 = 0.375. `kSize` is constexpr, so the lambda can use it without capturing it.
    const double unit = kSize / 48.0;  // drawn on a 48-unit grid
    p.scale(unit, unit);
    QPainterPath sign;
    sign.moveTo(21.5, 5.5);
    sign.quadTo(QPointF(24, 1.5), QPointF(26.5, 5.5));
    sign.lineTo(45.0, 39.0);
    sign.quadTo(QPointF(47.0, 43.5), QPointF(42.0, 43.5));
    sign.lineTo(6.0, 43.5);
    sign.quadTo(QPointF(1.0, 43.5), QPointF(3.0, 39.0));
    sign.closeSubpath();
    // Dividing by the scale keeps the outline one device pixel wide after scaling.
    p.setPen(QPen(QColor(168, 108, 0), 1.0 / unit));
    p.setBrush(vertical(2, 44, QColor(255, 220, 84), QColor(244, 170, 0)));
    p.drawPath(sign);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 34, 26));
    // The bar and the dot together form the exclamation mark, both in dark ink.
    p.drawRoundedRect(QRectF(20.5, 14, 7, 17), 3.5, 3.5);
    p.drawEllipse(QPointF(24, 36.5), 3.8, 3.8);
  });
}

// Draws a 256-pixel rounded tile with a shadow, a sheen, a rendered pill button, caption marks and
// a pointer over the button.
QImage applicationIcon() {
  return paint(256, [](QPainter& p) {
    const QRectF tile(16, 14, 224, 224);
    p.setPen(Qt::NoPen);
    // Six rings, each at alpha 14. They grow downwards from (-i+2, -i+6) to (i-2, i+2), so their
    // overlap is darkest under the tile and offset towards its bottom.
    for (int i = 6; i >= 1; --i) {  // soft shadow under the tile
      p.setBrush(QColor(0, 0, 0, 14));
      p.drawRoundedRect(tile.adjusted(-i + 2, -i + 6, i - 2, i + 2), 52 + i, 52 + i);
    }
    QLinearGradient ground(tile.topLeft(), tile.bottomRight());
    ground.setColorAt(0, QColor(84, 74, 196));
    ground.setColorAt(1, QColor(30, 112, 206));
    p.setBrush(ground);
    p.drawRoundedRect(tile, 52, 52);
    QLinearGradient shine(0, tile.top(), 0, tile.top() + 80);
    shine.setColorAt(0, QColor(255, 255, 255, 46));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(shine);
    p.drawRoundedRect(tile.adjusted(6, 6, -6, -138), 40, 40);

    // The designed button itself, painted like the shipped pill template.
    ButtonStyle pill;
    // The last shipped style with this name wins. If none matches, the default-constructed
    // `ButtonStyle` is used with the overrides below.
    for (const ButtonStyle& s : shippedButtonStyles()) {
      if (s.name == "Pill Orange") pill = s;
    }
    pill.height = 72;
    pill.margin = 6;
    pill.radius = 30;
    // An invalid colour counts as not visible in the painter, so the template's own drop shadow is
    // left out here.
    pill.normal.dropShadow = QColor();
    // The face lands at (40, 98, 176, 60), because of the margin of 6 and the draw point (34, 92).
    // These five stacked rings sit 8 pixels lower and darken towards their middle.
    for (int i = 5; i >= 1; --i) {  // the button's own shade on the tile
      p.setBrush(QColor(10, 20, 60, 16));
      p.drawRoundedRect(QRectF(40 - i, 102 + 4 - i, 176 + 2 * i, 60 + 2 * i), 30 + i, 30 + i);
    }
    // A width of 188 minus twice the margin gives the 176-wide face that the shade is sized to.
    const QImage button = TemplatePainter::paintButton(pill, pill.normal, 188);
    p.drawImage(QPointF(34, 92), button);

    // Caption strokes standing in for text.
    p.setBrush(QColor(255, 244, 230, 235));
    p.drawRoundedRect(QRectF(72, 121, 72, 12), 6, 6);
    p.drawRoundedRect(QRectF(152, 121, 30, 12), 6, 6);

    // Pointer clicking the button.
    QPainterPath pointer;
    pointer.moveTo(0, 0);
    pointer.lineTo(0, 62);
    pointer.lineTo(15, 48);
    pointer.lineTo(26, 72);
    pointer.lineTo(37, 67);
    pointer.lineTo(26, 44);
    pointer.lineTo(46, 43);
    pointer.closeSubpath();
    // The pen is still `NoPen` from the start of this drawing, so the offset shadow is fill only.
    // The save and restore confine the translation to the pointer.
    p.save();
    p.translate(150, 138);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawPath(pointer.translated(3, 4));
    // A 5-pixel pen with round joins gives the pointer a heavy outline around its paper fill.
    p.setPen(QPen(QColor(24, 26, 32), 5.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kPaper);
    p.drawPath(pointer);
    p.restore();
  });
}

}  // namespace

namespace ResourceIcons {

// Every picture is painted when the array is built, before anything is saved.
bool writeAll(const QString& folder) {
  const struct {
    const char* name;
    QImage image;
  } pictures[] = {
      {"new.png", newIcon()},
      {"open.png", openIcon()},
      {"save.png", saveIcon()},
      {"export.png", exportIcon()},
      {"text_align_left.png", alignIcon(Alignment::Left)},
      {"text_align_center.png", alignIcon(Alignment::Centre)},
      {"text_align_right.png", alignIcon(Alignment::Right)},
      {"error.png", errorIcon()},
      {"vellumark.png", applicationIcon()},
  };
  // Saving stops at the first failure and returns false; files saved before it stay on disk.
  for (const auto& picture : pictures) {
    if (!PngFile::save(picture.image, folder + "/" + picture.name)) return false;
  }
  return true;
}

}  // namespace ResourceIcons
