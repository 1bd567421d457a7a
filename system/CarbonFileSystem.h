#pragma once

#include <QString>

// The name of the resource fork, as the File Manager gives it.
namespace CarbonFileSystem {
// The name; the empty text when the File Manager gives none (the reason in LastError).
QString GetResForkName();
int LastError();
}
