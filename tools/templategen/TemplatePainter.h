#pragma once

#include "ButtonStyle.h"

#include <QImage>
#include <QString>

// The three pieces of one state, cut from a button painted whole.
struct TemplatePieces {
  QImage left;
  QImage middle;
  QImage right;
};

namespace TemplatePainter {

// The button of style in one look, painted whole at width pixels.
QImage paintButton(const ButtonStyle& style, const ButtonLook& look, int width);

// Cuts the caps and a middle tile from the centre of a button painted just wide enough.
TemplatePieces cutPieces(const ButtonStyle& style, const ButtonLook& look);

// Whether the columns that the tiled middle paints over (the left cap's last column, the right
// cap's first tile-width columns) match the tile, so the joins cannot show.
bool joinsAreSeamless(const TemplatePieces& pieces);

// Lays the pieces across width pixels the way the program renders a button:
// left cap, right cap, then tiles from the left cap's last column on.
QImage assemble(const TemplatePieces& pieces, int width);

// Writes the nine files of style into folder; false on the first failure.
bool writeTemplate(const ButtonStyle& style, const QString& folder);

}  // namespace TemplatePainter
