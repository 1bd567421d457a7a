#include "ControlPictures.h"

namespace ControlPictures {

bool writeAll(const QString&) { return true; }

}  // namespace ControlPictures
