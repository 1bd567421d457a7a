#pragma once

#include <memory>

class FolderItem;

// The Open Recent list: the entries of the submenu above its separator and
// Clear Menu, newest first, kept in the preferences under "RecentItems".
namespace RecentFilesManager {
void Add(const std::shared_ptr<FolderItem> &file);
// "MaxRecentFiles", 10 when missing or below 1.
int MaximumRecentFiles();
void Store();
void Restore();
void Clear();
}
