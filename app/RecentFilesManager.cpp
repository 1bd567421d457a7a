#include "RecentFilesManager.h"

#include "FileCommands.h"
#include "FolderItem.h"
#include "MenuAccessors.h"
#include "MenuItem.h"
#include "Preferences.h"
#include "RecentMenuItem.h"
#include "RuntimeException.h"
#include "TransportableArray.h"
#include "TransportableFolderItem.h"

#include <algorithm>

namespace {
const QString kMaxRecentFiles = QStringLiteral("MaxRecentFiles");
const QString kRecentItems = QStringLiteral("RecentItems");
// More entries than anyone can read in a menu; a larger stored value reads as this.
constexpr int kLargestMaximum = 1000;

// The entries stand above the submenu's separator and Clear Menu.
int entryCount(const MenuItem &submenu)
{
    return submenu.Count() - 2;
}

bool sameFile(const std::shared_ptr<FolderItem> &a, const std::shared_ptr<FolderItem> &b)
{
    // A file chosen again in the open dialog, or by another path to it, is a new reference to
    // the same document.
    return a == b || FileCommands::CompareFiles(a, b);
}
}

namespace RecentFilesManager {
void Add(const std::shared_ptr<FolderItem> &file)
{
    MenuItem &submenu = Checked(FileOpenRecent());
    bool listed = false;
    for (int i = 0; i < entryCount(submenu); ++i)
        if (auto entry = std::dynamic_pointer_cast<RecentMenuItem>(submenu.Item(i)))
            listed = listed || sameFile(entry->File(), file);
    if (listed)
        return;
    RecentMenuItem::Create(file);
    const int maximum = MaximumRecentFiles();
    if (submenu.Count() > maximum + 2)
        submenu.Remove(maximum);
}

int MaximumRecentFiles()
{
    // Below 1 would make every removal address an entry outside the list.
    if (Preferences::IntegerValue(kMaxRecentFiles, 0) < 1)
        Preferences::SetIntegerValue(kMaxRecentFiles, 10);
    return std::min(Preferences::IntegerValue(kMaxRecentFiles, 0), kLargestMaximum);
}

void Store()
{
    auto list = std::make_shared<TransportableArray>();
    MenuItem &submenu = Checked(FileOpenRecent());
    for (int i = 0; i < entryCount(submenu); ++i)
        if (auto entry = std::dynamic_pointer_cast<RecentMenuItem>(submenu.Item(i)))
            list->Append(std::make_shared<TransportableFolderItem>(entry->File()));
    Preferences::SetObjectValue(kRecentItems, list);
}

void Restore()
{
    auto stored = Preferences::ObjectValue(kRecentItems);
    if (!stored || stored->Type() != TransportableItem::kArrayType)
        return;
    auto list = std::static_pointer_cast<TransportableArray>(stored);
    // Every new entry goes to the top, so the walk runs backwards; a list longer than the
    // maximum (written by hand, or under a larger maximum) keeps its first entries.
    for (int i = std::min(list->Count(), MaximumRecentFiles()) - 1; i >= 0; --i) {
        auto element = list->Item(i);
        if (element && element->Type() == TransportableItem::kFolderItemType)
            RecentMenuItem::Create(std::static_pointer_cast<TransportableFolderItem>(element)->Value);
    }
}

void Clear()
{
    MenuItem &submenu = Checked(FileOpenRecent());
    for (int i = entryCount(submenu) - 1; i >= 0; --i)
        submenu.Remove(i);
}
}
