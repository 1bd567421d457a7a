#include "ControlPictures.h"

#include "ButtonStyle.h"
#include "PngFile.h"
#include "TemplatePainter.h"

#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <QTransform>
#include <cmath>

namespace {

bool saveWithMask(const QImage& image, const QString& folder, const QString& name,
                  const QString& maskName) {
  return PngFile::save(image, folder + "/" + name + ".png") &&
         PngFile::save(PngFile::maskOf(image), folder + "/" + maskName + ".png");
}

// Slices of the small segmented push buttons: 11-pixel caps and a middle tile, 25 high,
// light enough for dark captions and the etched separators drawn between neighbours.
ButtonStyle pushButtonStyle() {
  ButtonStyle s;
  s.name = "push";
  s.height = 25;
  s.capWidth = 11;
  s.tileWidth = 5;
  s.radius = 4.5;
  s.margin = 0;
  s.normal.body = QGradientStops{{0, QColor(253, 253, 253)}, {0.5, QColor(238, 240, 242)},
                                 {0.52, QColor(228, 231, 234)}, {1, QColor(240, 242, 245)}};
  s.normal.border = QColor(150, 156, 164);
  s.down.body = QGradientStops{{0, QColor(168, 176, 188)}, {1, QColor(200, 206, 214)}};
  s.down.border = QColor(112, 120, 132);
  s.down.innerShadow = 0.25;
  return s;
}

bool writePushButtonSlices(const QString& folder) {
  const ButtonStyle style = pushButtonStyle();
  const TemplatePieces up = TemplatePainter::cutPieces(style, style.normal);
  const TemplatePieces pressed = TemplatePainter::cutPieces(style, style.down);
  // One mask per slice serves every look, so the pressed look keeps the resting shape.
  return saveWithMask(up.left, folder, "PBButtonLeft", "PBButtonLeftMask") &&
         saveWithMask(up.middle, folder, "PBButtonMiddle", "PBButtonMiddleMask") &&
         saveWithMask(up.right, folder, "PBButtonRight", "PBButtonRightMask") &&
         PngFile::save(pressed.left, folder + "/PBButtonLeftPress.png") &&
         PngFile::save(pressed.middle, folder + "/PBButtonMiddlePress.png") &&
         PngFile::save(pressed.right, folder + "/PBButtonRightPress.png");
}

// The direction pad is a 42-pixel disc cut into four quarter-ring arrows around (21, 21).
struct Arrow {
  const char* name;
  double angle;   // where the arrow points, degrees clockwise from up
  QRect place;    // where its pictures sit on the pad
};

const Arrow kArrows[] = {
    {"Up", 0, QRect(6, 1, 30, 21)},
    {"Left", 270, QRect(1, 6, 21, 30)},
    {"Down", 180, QRect(5, 20, 32, 22)},
    {"Right", 90, QRect(20, 6, 22, 32)},
};

struct ArrowLook {
  const char* suffix;
  QColor top, bottom, border, glyph;
};

const ArrowLook kArrowLooks[] = {
    {"NA", QColor(242, 243, 244), QColor(226, 228, 230), QColor(192, 196, 200), QColor(180, 184, 190)},
    {"NotSelected", QColor(252, 252, 253), QColor(214, 218, 223), QColor(128, 136, 146), QColor(62, 68, 78)},
    {"Selected", QColor(168, 174, 184), QColor(198, 203, 210), QColor(96, 104, 116), QColor(26, 30, 36)},
    {"SelectedBlue", QColor(104, 170, 240), QColor(36, 104, 204), QColor(22, 70, 150), QColor(250, 250, 250)},
};

QImage arrowPicture(const Arrow& arrow, const ArrowLook& look) {
  const QPointF centre(21, 21);
  const double outer = 20.0, inner = 7.0;
  QPainterPath ring;
  ring.addEllipse(centre, outer, outer);
  QPainterPath hole;
  hole.addEllipse(centre, inner, inner);
  // The quarter facing up, rotated into place; the others stay out of it.
  QPainterPath quarter;
  quarter.moveTo(centre);
  quarter.lineTo(centre + QPointF(-30, -30));
  quarter.lineTo(centre + QPointF(30, -30));
  quarter.closeSubpath();
  const QTransform turn = QTransform().translate(21, 21).rotate(arrow.angle).translate(-21, -21);
  QPainterPath shape = ring.subtracted(hole).intersected(turn.map(quarter));
  // A gap between neighbouring arrows.
  QPainterPathStroker stroker;
  stroker.setWidth(2.0);
  QPainterPath cuts;
  cuts.moveTo(centre + QPointF(-25, -25));
  cuts.lineTo(centre + QPointF(25, 25));
  cuts.moveTo(centre + QPointF(25, -25));
  cuts.lineTo(centre + QPointF(-25, 25));
  shape = shape.subtracted(stroker.createStroke(cuts));

  QImage image(arrow.place.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(-arrow.place.topLeft());
  QLinearGradient light(0, 1, 0, 41);
  light.setColorAt(0, look.top);
  light.setColorAt(1, look.bottom);
  p.setPen(QPen(look.border, 1.0));
  p.setBrush(light);
  p.drawPath(shape);

  QPainterPath glyph;  // a small triangle pointing outwards, in the ring's middle
  glyph.moveTo(21, 4.5);
  glyph.lineTo(25.5, 10.5);
  glyph.lineTo(16.5, 10.5);
  glyph.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(look.glyph);
  p.drawPath(turn.map(glyph));
  p.end();
  return image;
}

bool writeDirectionArrows(const QString& folder) {
  for (const Arrow& arrow : kArrows) {
    for (const ArrowLook& look : kArrowLooks) {
      const QString name = QString("Dir%1%2").arg(arrow.name, look.suffix);
      if (!saveWithMask(arrowPicture(arrow, look), folder, name, name + "_mask")) return false;
    }
  }
  return true;
}

// The index that serves these pictures by resource number, as the controls ask for them:
// the nine push button slices from 170, then the arrows in the order down, left, right, up,
// each with its four looks and their masks; and the pointing-hand cursor.
bool writeResourceIndex(const QString& folder) {
  QStringList lines{"# Resources by number: PICT <number> <picture file> or CURS <number> <cursor>"};
  int number = 170;
  for (const char* slice : {"Left", "Middle", "Right"})
    for (const char* kind : {"", "Mask", "Press"})
      lines << QString("PICT %1 PBButton%2%3.png").arg(number++).arg(slice, kind);
  for (const char* arrow : {"Down", "Left", "Right", "Up"})
    for (const ArrowLook& look : kArrowLooks)
      for (const char* mask : {"", "_mask"})
        lines << QString("PICT %1 Dir%2%3%4.png").arg(number++).arg(arrow, look.suffix, mask);
  lines << "CURS 172 pointing-hand";
  QFile index(folder + "/resource-numbers.txt");
  if (!index.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
  return index.write((lines.join('\n') + '\n').toUtf8()) > 0 && index.flush();
}

}  // namespace

namespace ControlPictures {

bool writeAll(const QString& folder) {
  return writePushButtonSlices(folder) && writeDirectionArrows(folder) && writeResourceIndex(folder);
}

}  // namespace ControlPictures
