/*
 * Builds a preview image of every button template by reading its three state folders back from
 * disk, joining the slices at one fixed width and overlaying a sample caption. `draw` lays the
 * sheet out as a header row of state names, then one row per style with the style name in a label
 * column and the three states in the columns beside it. File names come from the same prefixes
 * ("", "on", "down") that the writer uses. If any slice is missing, the result is a null image.
 */
#include "ContactSheet.h"

#include "TemplatePainter.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <optional>

namespace {

// Sheet layout in pixels: each button is joined at 150 wide; columns sit 26 apart after a 130-wide
// label column; 20 of padding frames the sheet; the header is 34 high and each style row is 58
// high.
constexpr int kButtonWidth = 150;
constexpr int kLabelWidth = 130;
constexpr int kGap = 26;
constexpr int kPad = 20;
constexpr int kHeader = 34;
constexpr int kRow = 58;

// Loads the three slices of one state; if any of them fails to load, the state counts as absent
// rather than partly drawn.
std::optional<TemplatePieces> readState(const QString& folder, const QString& prefix) {
  TemplatePieces pieces{QImage(folder + "/" + prefix + "left.png"),
                        QImage(folder + "/" + prefix + "middle.png"),
                        QImage(folder + "/" + prefix + "right.png")};
  if (pieces.left.isNull() || pieces.middle.isNull() || pieces.right.isNull()) return std::nullopt;
  return pieces;
}

QFont sheetFont(int pixels, bool bold) {
  QFont font("Liberation Sans");
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

// Places the caption as the program does: centred across, centred on the line height.
void drawCaption(QPainter& p, const QImage& button, QPoint at, const QColor& colour) {
  const QFont font = sheetFont(14, true);
  const QFontMetrics metrics(font);
  const QString caption = "Click Here!";
  // Horizontal centring: with a caption 90 wide on a 150-wide button, x = 30.
  const int x = (button.width() - metrics.horizontalAdvance(caption)) / 2;
  // Centres the line box vertically, then adds the ascent, because `drawText` at a point places
  // the baseline there.
  const int y = (button.height() - metrics.height()) / 2 + metrics.ascent();
  p.setFont(font);
  p.setPen(colour);
  p.drawText(at + QPoint(x, y), caption);
}

}  // namespace

namespace ContactSheet {

QImage draw(const std::vector<ButtonStyle>& styles, const QString& plugins) {
  // For example: 2*20 + 130 + 3*150 + 2*26 = 672 pixels wide, whatever the number of styles.
  const int width = 2 * kPad + kLabelWidth + 3 * kButtonWidth + 2 * kGap;
  // Grows by one row per style, so 5 styles give 40 + 34 + 5*58 = 364 pixels.
  const int height = 2 * kPad + kHeader + static_cast<int>(styles.size()) * kRow;
  QImage sheet(width, height, QImage::Format_RGB32);
  sheet.fill(QColor(240, 242, 245));
  QPainter p(&sheet);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);

  p.setFont(sheetFont(12, true));
  p.setPen(QColor(110, 118, 128));
  const QString headings[] = {"Normal", "Mouse over", "Mouse down"};
  for (int column = 0; column < 3; ++column) {
    const QRect cell(kPad + kLabelWidth + column * (kButtonWidth + kGap), kPad, kButtonWidth, kHeader);
    p.drawText(cell, Qt::AlignHCenter | Qt::AlignTop, headings[column]);
  }

  int top = kPad + kHeader;
  for (const ButtonStyle& style : styles) {
    const QString folder = plugins + "/" + style.name;
    p.setFont(sheetFont(13, true));
    p.setPen(QColor(50, 56, 64));
    // The label box leaves the bottom 18 pixels of the row empty, which spaces one row from the
    // next.
    p.drawText(QRect(kPad, top, kLabelWidth, kRow - 18), Qt::AlignLeft | Qt::AlignVCenter, style.name);

    const struct {
      QString prefix;
      QColor caption;
    } states[] = {{"", style.caption}, {"on", style.overCaption}, {"down", style.downCaption}};
    for (int column = 0; column < 3; ++column) {
      const auto pieces = readState(folder, states[column].prefix);
      // A null image tells the caller that some template could not be read; no partial sheet is
      // returned.
      if (!pieces) return {};
      const QImage button = TemplatePainter::assemble(*pieces, kButtonWidth);
      // Centres the button in the same 40-pixel band as the label, so a 32-high button sits 4
      // below the row top.
      const QPoint at(kPad + kLabelWidth + column * (kButtonWidth + kGap),
                      top + (kRow - 18 - button.height()) / 2);
      // The caption only shows where the button is opaque, as in the program.
      QImage face = button;
      {
        QPainter onFace(&face);
        onFace.setRenderHint(QPainter::TextAntialiasing);
        // SourceAtop keeps the button's alpha and paints text only over pixels that are already
        // covered, so the caption is clipped to the button's shape.
        onFace.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        drawCaption(onFace, button, QPoint(0, 0), states[column].caption);
      }
      p.drawImage(at, face);
    }
    top += kRow;
  }
  p.end();
  return sheet;
}

}  // namespace ContactSheet
