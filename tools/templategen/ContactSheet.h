#pragma once

#include "ButtonStyle.h"

#include <QImage>
#include <QString>
#include <vector>

namespace ContactSheet {

// Every template of styles, read back from its folder under plugins, in its three states at a
// realistic width with a sample caption. A null image when a template cannot be read.
QImage draw(const std::vector<ButtonStyle>& styles, const QString& plugins);

}  // namespace ContactSheet
