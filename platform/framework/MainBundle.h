#pragma once

#include <QString>

// The application bundle (the Vellumark.app folder): <folder of the executable>/../..,
// unless a path was set (tests).
QString MainBundlePath();
void SetMainBundlePath(const QString &path);
// <bundle>/Contents/Resources.
QString MainBundleResourcesPath();
