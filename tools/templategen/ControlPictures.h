#pragma once

#include <QString>

namespace ControlPictures {

// Writes the slices of the small push buttons and the arrows of the direction pad into folder,
// each picture with a mask picture beside it.
bool writeAll(const QString& folder);

}  // namespace ControlPictures
