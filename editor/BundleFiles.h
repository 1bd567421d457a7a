#pragma once

#include <QString>

#include <memory>

class FolderItem;
class Picture;

// The application bundle's pictures and plug-ins folder, through the bundle resources.
namespace BundleFiles {
// A PNG picture of the bundle's resources, with its transparency as mask.
std::shared_ptr<Picture> GetPNGPicture(const QString &name);
// The bundle's built-in plug-ins folder (the templates); nil when it has none.
std::shared_ptr<FolderItem> GetPluginsFolder();
}
