#pragma once

#include "MenuItem.h"

#include <memory>

class FolderItem;

// An entry of File > Open Recent. The constructor does nothing for a file that
// does not exist; otherwise the entry puts itself at the top of the submenu.
class RecentMenuItem : public MenuItem
{
public:
    // Use Create: the entry inserts itself into the menu.
    static std::shared_ptr<RecentMenuItem> Create(const std::shared_ptr<FolderItem> &file);

    std::shared_ptr<FolderItem> File() const { return pFile; }

    // Enabled while its file exists; otherwise it removes itself.
    void EnableMenu() override;
    bool HasEnableMenu() const override { return true; }
    // Opens its file through the application's open routine.
    bool Action() override;

private:
    std::shared_ptr<FolderItem> pFile;
};
