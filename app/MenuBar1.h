#pragma once

#include "MenuBar.h"

#include <QString>

#include <functional>
#include <memory>

// The application's one menu bar: File, Edit, Window and Help, built item by
// item. The application and every document window show this same instance.
class MenuBar1 : public MenuBar
{
public:
    MenuBar1();

    // The one instance, built on the first call.
    static std::shared_ptr<MenuBar1> Shared();

    // Items whose class lives in a higher layer (the Help menu's Submit
    // Feedback item) are made by a factory registered under the item's name
    // before the bar is built; without one the bar makes a plain item.
    using ItemFactory = std::function<std::shared_ptr<MenuItem>()>;
    static void SetItemFactory(const QString &itemName, ItemFactory factory);
};
