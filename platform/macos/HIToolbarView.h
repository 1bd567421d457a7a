#pragma once

#include "HIToolboxObjects.h"

#include <QToolBar>

#include <memory>

class Window;

// How a window shows its toolbar: one action per item carrying the item's identifier
// (data), its label, image, enabled state and help tags (tool tip and status text);
// separators, spaces and flexible spaces as the widgets they are. The display mode and
// size become the tool-button style and icon size. A configurable toolbar's context menu
// opens its customisation dialog. The view holds the window's count
// on the toolbar and gives it back when it goes (with the window at the latest).
class HIToolbarView : public QToolBar
{
public:
    HIToolbarView(HIToolbarObject *toolbar, Window &window);
    ~HIToolbarView() override;

    HIToolbarRef Toolbar() const { return toolbar; }
    // Shows the toolbar's items and display settings as they are now.
    void Rebuild();

    // Icon sizes of the normal and the small display size.
    static constexpr int kNormalIconSize = 32;
    static constexpr int kSmallIconSize = 24;

private:
    void addItem(HIToolbarItemRef item);

    HIToolbarObject *toolbar;
    std::weak_ptr<Window> owner;
};
