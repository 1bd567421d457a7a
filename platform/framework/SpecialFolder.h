#pragma once

#include <memory>

class FolderItem;

// The user's well-known folders, from QStandardPaths.
namespace SpecialFolder {
// GenericConfigLocation (XDG_CONFIG_HOME, ~/.config).
std::shared_ptr<FolderItem> Preferences();
std::shared_ptr<FolderItem> Documents();
std::shared_ptr<FolderItem> Temporary();
std::shared_ptr<FolderItem> Desktop();
}

std::shared_ptr<FolderItem> PreferencesFolder();
std::shared_ptr<FolderItem> DocumentsFolder();
std::shared_ptr<FolderItem> TemporaryFolder();

// The mounted volumes; volume 0 is the root folder.
int VolumeCount();
std::shared_ptr<FolderItem> Volume(int index);
