#pragma once

#include "Color.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class Picture;
class cButton;

// Small pictures and template folders made by the tests themselves.
namespace EngineFixtures {

// A picture of one colour whose mask is one grey (0 opaque).
std::shared_ptr<Picture> solid(int width, int height, Color colour, int maskGrey = 0);
// A picture whose columns take the colours in turn, fully opaque.
std::shared_ptr<Picture> columns(int height, const std::vector<Color> &colours);

// Gives the button the same three pieces for every state.
void setPieces(cButton &button, const std::shared_ptr<Picture> &left, const std::shared_ptr<Picture> &middle,
               const std::shared_ptr<Picture> &right);

// A fresh bundle in the test's folder, made the main bundle; its plug-ins folder path.
QString makeBundle();
// The nine template files, named as a template folder holds them.
QStringList pieceFileNames();
// Writes a template folder into the plug-ins folder, with the listed files (all nine when
// empty); each file is a small PNG whose colour tells it apart. Answers the folder's path.
QString writeTemplate(const QString &pluginsFolder, const QString &name, const QStringList &files = {},
                      int height = 20);
// The colour writeTemplate gives the file of that index in pieceFileNames().
Color pieceColour(int index);

// Compares pixels (channels only) and masks of two pictures; empty when equal, else where
// they first differ.
QString difference(Picture &expected, Picture &actual);

}
