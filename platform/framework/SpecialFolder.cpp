#include "SpecialFolder.h"

#include "FolderItem.h"

namespace SpecialFolder {
std::shared_ptr<FolderItem> Preferences() { return nullptr; }
std::shared_ptr<FolderItem> Documents() { return nullptr; }
std::shared_ptr<FolderItem> Temporary() { return nullptr; }
std::shared_ptr<FolderItem> Desktop() { return nullptr; }
}
std::shared_ptr<FolderItem> PreferencesFolder() { return SpecialFolder::Preferences(); }
std::shared_ptr<FolderItem> DocumentsFolder() { return SpecialFolder::Documents(); }
std::shared_ptr<FolderItem> TemporaryFolder() { return SpecialFolder::Temporary(); }
int VolumeCount() { return 0; }
std::shared_ptr<FolderItem> Volume(int) { return nullptr; }
