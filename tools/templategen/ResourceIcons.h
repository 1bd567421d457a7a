#pragma once

#include <QString>

namespace ResourceIcons {

// Writes the toolbar, alignment, warning and application pictures into folder.
bool writeAll(const QString& folder);

}  // namespace ResourceIcons
