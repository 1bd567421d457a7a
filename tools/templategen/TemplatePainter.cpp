/*
 * Renders one button state from a `ButtonStyle` and `ButtonLook` into an image and slices it into
 * left cap, middle tile and right cap. `writeTemplate` saves the slices with the "", "on" and
 * "down" prefixes, and `assemble` rebuilds a button of any width from them. `joinsAreSeamless`
 * checks the condition that `assemble` relies on: the tile and the cap edges next to it are the
 * same column repeated. `paintButton` must paint effects that vary only vertically along the
 * straight span, or the cut tile will not repeat cleanly.
 */
#include "TemplatePainter.h"

#include "PngFile.h"

#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace {

QPainterPath roundedRect(const QRectF& rect, double radius) {
  QPainterPath path;
  // Clamps the radius to half the shorter side, so a negative radius gives square corners and an
  // oversized one gives a pill; a radius of 40 on a rect 60 high becomes 30.
  const double r = std::clamp(radius, 0.0, std::min(rect.width(), rect.height()) / 2.0);
  path.addRoundedRect(rect, r, r);
  return path;
}

// A default-constructed `QColor` is invalid, so a look can switch an effect off either that way or
// with zero alpha.
bool visible(const QColor& colour) { return colour.isValid() && colour.alpha() > 0; }

QColor withAlpha(QColor colour, double opacity) {
  colour.setAlphaF(static_cast<float>(std::clamp(opacity, 0.0, 1.0)));
  return colour;
}

void paintGlow(QPainter& p, const QRectF& face, double radius, int margin, const QColor& glow) {
  // Rings from the outside in; their overlap makes the halo strongest at the edge.
  for (int i = margin; i >= 1; --i) {
    // With margin 2: the outer ring (i=2) gets share 0.5 and the inner ring (i=1) gets 1.0. Each
    // uses 0.55 times the glow's own alpha.
    const double share = 1.0 - (i - 1.0) / margin;
    p.fillPath(roundedRect(face.adjusted(-i, -i, i, i), radius + i),
               withAlpha(glow, glow.alphaF() * 0.55 * share));
  }
}

void paintSheen(QPainter& p, const QRectF& face, double radius, const ButtonLook& look) {
  // Inset 1.5 at the sides and 1 at the top. The height is at least 2 pixels, even when
  // `glossHeight` is zero.
  const QRectF sheen(face.left() + 1.5, face.top() + 1.0, face.width() - 3.0,
                     std::max(2.0, face.height() * look.glossHeight));
  QLinearGradient g(sheen.topLeft(), sheen.bottomLeft());
  g.setColorAt(0.0, withAlpha(Qt::white, look.glossTop));
  g.setColorAt(1.0, withAlpha(Qt::white, look.glossBottom));
  p.fillPath(roundedRect(sheen, std::max(0.0, radius - 1.5)), g);
}

}  // namespace

namespace TemplatePainter {

// Paints in this order: glow, drop shadow, base lip, face, clipped overlays, rim highlight,
// border. Each layer covers the one before it.
QImage paintButton(const ButtonStyle& style, const ButtonLook& look, int width) {
  QImage image(width, style.height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);

  const int m = style.margin;
  const QRectF outline(m, m, width - 2 * m, style.height - 2 * m);
  // Sink lowers the face's top edge and the base edge raises its bottom edge; the outline itself
  // keeps the full size.
  const QRectF face = outline.adjusted(0, look.sink, 0, -look.baseEdgeHeight);
  const QPainterPath facePath = roundedRect(face, style.radius);

  if (visible(look.outerGlow) && m > 0) paintGlow(p, outline, style.radius, m, look.outerGlow);
  if (visible(look.dropShadow) && m > 0) {
    // The shadow is the outline moved down 1 pixel, so only a 1-pixel sliver shows below the face.
    // Like the glow, it needs a margin.
    p.fillPath(roundedRect(outline.translated(0, 1.0), style.radius), look.dropShadow);
  }
  if (visible(look.baseEdge) && look.baseEdgeHeight > 0) {
    // Spans from the sunk top to the outline's bottom, so beneath the face only its lowest
    // `baseEdgeHeight` pixels remain visible.
    p.fillPath(roundedRect(outline.adjusted(0, look.sink, 0, 0), style.radius), look.baseEdge);
  }

  QLinearGradient body(face.topLeft(), face.bottomLeft());
  body.setStops(look.body);
  p.fillPath(facePath, body);

  // The clip is saved and restored so that the rim and the border, which sit on the face's edge,
  // are drawn unclipped.
  p.save();
  p.setClipPath(facePath);
  if (visible(look.bottomGlow)) {
    QLinearGradient rise(face.topLeft(), face.bottomLeft());
    rise.setColorAt(0.45, withAlpha(look.bottomGlow, 0.0));
    rise.setColorAt(1.0, look.bottomGlow);
    p.fillRect(face, rise);
  }
  if (look.innerShadow > 0.0) {
    QLinearGradient shade(face.topLeft(), QPointF(face.left(), face.top() + face.height() * 0.4));
    shade.setColorAt(0.0, withAlpha(Qt::black, look.innerShadow));
    shade.setColorAt(1.0, withAlpha(Qt::black, 0.0));
    p.fillRect(face, shade);
  }
  // The sheen's rounding is tighter than a pill's, so the face keeps it from spilling over.
  if (look.glossTop > 0.0 || look.glossBottom > 0.0) paintSheen(p, face, style.radius, look);
  p.restore();

  if (visible(look.topHighlight)) {
    // A rim lit from above: bright along the top edge, fading out by mid-height.
    QLinearGradient rim(face.topLeft(), QPointF(face.left(), face.top() + face.height() * 0.5));
    rim.setColorAt(0.0, look.topHighlight);
    rim.setColorAt(1.0, withAlpha(look.topHighlight, 0.0));
    // The radius may go negative for small corners; `roundedRect` clamps it to square.
    p.strokePath(roundedRect(face.adjusted(1.5, 1.5, -1.5, -1.5), style.radius - 1.5),
                 QPen(QBrush(rim), 1.0));
  }
  if (visible(look.border)) {
    p.strokePath(roundedRect(face.adjusted(0.5, 0.5, -0.5, -0.5), style.radius - 0.5),
                 QPen(look.border, 1.0));
  }
  p.end();
  // Converts to straight alpha, the format `PngFile::save` also produces, so slices compare pixel
  // for pixel.
  return image.convertToFormat(QImage::Format_ARGB32);
}

TemplatePieces cutPieces(const ButtonStyle& style, const ButtonLook& look) {
  // Renders just wide enough for two caps and four tiles. With cap 14 and tile 4 that is 44
  // pixels, and the middle cut starts at x 20, well inside the straight span.
  const int width = 2 * style.capWidth + 4 * style.tileWidth;
  const QImage whole = paintButton(style, look, width);
  TemplatePieces pieces;
  pieces.left = whole.copy(0, 0, style.capWidth, style.height);
  pieces.middle = whole.copy((width - style.tileWidth) / 2, 0, style.tileWidth, style.height);
  pieces.right = whole.copy(width - style.capWidth, 0, style.capWidth, style.height);
  return pieces;
}

bool joinsAreSeamless(const TemplatePieces& pieces) {
  const QImage& tile = pieces.middle;
  auto sameColumn = [&](const QImage& image, int x, int tileX) {
    for (int y = 0; y < tile.height(); ++y) {
      if (image.pixel(x, y) != tile.pixel(tileX, y)) return false;
    }
    return true;
  };
  if (pieces.left.height() != tile.height() || pieces.right.height() != tile.height()) return false;
  for (int x = 0; x < tile.width(); ++x) {
    if (!sameColumn(tile, x, 0)) return false;  // tiles must abut in any phase
    if (!sameColumn(pieces.right, x, 0)) return false;
  }
  // Only the left cap's last column has to match, because `assemble` lets the tiles start on that
  // column.
  return sameColumn(pieces.left, pieces.left.width() - 1, 0);
}

QImage assemble(const TemplatePieces& pieces, int width) {
  QImage image(width, pieces.middle.height(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(0, 0, pieces.left);
  p.drawImage(width - pieces.right.width(), 0, pieces.right);
  // Tiles start on the left cap's last column and may overwrite the right cap's first columns.
  // When `joinsAreSeamless` holds, those columns equal the tile, so the join stays invisible.
  for (int x = pieces.left.width() - 1; x <= width - pieces.right.width();
       x += pieces.middle.width()) {
    p.drawImage(x, 0, pieces.middle);
  }
  p.end();
  return image;
}

// The three states share one folder and are told apart by prefix. A failure stops the loop, and
// slices already written stay on disk.
bool writeTemplate(const ButtonStyle& style, const QString& folder) {
  const struct {
    const ButtonLook& look;
    QString prefix;
  } states[] = {{style.normal, ""}, {style.over, "on"}, {style.down, "down"}};
  for (const auto& state : states) {
    const TemplatePieces pieces = cutPieces(style, state.look);
    if (!PngFile::save(pieces.left, folder + "/" + state.prefix + "left.png") ||
        !PngFile::save(pieces.middle, folder + "/" + state.prefix + "middle.png") ||
        !PngFile::save(pieces.right, folder + "/" + state.prefix + "right.png")) {
      return false;
    }
  }
  return true;
}

}  // namespace TemplatePainter
