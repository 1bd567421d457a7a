// templategen: paints the button templates and resource pictures that ship in the bundle.
//   templategen <source tree root>
// Writes bundle/PlugIns/<template>/ (nine pieces each), bundle/Resources/*.png (toolbar,
// alignment, warning and application pictures, the push button slices and the direction pad
// arrows with their masks) and the contact sheet docs/templates.png.

#include "ButtonStyle.h"
#include "ContactSheet.h"
#include "ControlPictures.h"
#include "PngFile.h"
#include "ResourceIcons.h"
#include "TemplatePainter.h"

#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QTextStream err(stderr);
  if (argc != 2) {
    err << "usage: templategen <source tree root>\n";
    return 2;
  }
  const QString root = QString::fromLocal8Bit(argv[1]);
  const QString plugins = root + "/bundle/PlugIns";
  const QString resources = root + "/bundle/Resources";

  const std::vector<ButtonStyle> styles = shippedButtonStyles();
  for (const ButtonStyle& style : styles) {
    for (const ButtonLook* look : {&style.normal, &style.over, &style.down}) {
      if (!TemplatePainter::joinsAreSeamless(TemplatePainter::cutPieces(style, *look))) {
        err << "template \"" << style.name << "\": caps are too narrow for the tile\n";
        return 1;
      }
    }
    if (!TemplatePainter::writeTemplate(style, plugins + "/" + style.name)) {
      err << "cannot write template \"" << style.name << "\"\n";
      return 1;
    }
  }
  if (!ResourceIcons::writeAll(resources) || !ControlPictures::writeAll(resources)) {
    err << "cannot write the resource pictures\n";
    return 1;
  }
  const QImage sheet = ContactSheet::draw(styles, plugins);
  if (sheet.isNull() || !PngFile::save(sheet, root + "/docs/templates.png")) {
    err << "cannot draw the contact sheet\n";
    return 1;
  }
  return 0;
}
