#pragma once

#include <QString>

#include <memory>

class FolderItem;
class Picture;

// Files inside the application's own bundle. Each call works on a main-bundle object of
// its own, retained once and released once, so the bundle's retain count never drifts.
namespace Resources {
// The resource named "base.extension" (anything after a second full stop is ignored).
// A resource the bundle does not have raises CFNilObjectException ("Constructor", "CFObject").
std::shared_ptr<FolderItem> GetFile(const QString &name);
// The PNG resource as a picture with its alpha as the mask; a file that is no readable PNG
// gives a blank 10 x 10 picture; nil when the file is not there.
std::shared_ptr<Picture> GetPNGPicture(const QString &name);
// The bundle's built-in plug-ins folder (the button templates); nil when it has none.
std::shared_ptr<FolderItem> GetPluginsFolder();
}
