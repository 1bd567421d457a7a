/*
 * Shows one toolbar object inside a Qt window and keeps the two linked. The constructor records
 * itself as toolbar->view, which is how refreshView in the toolbox code reaches Rebuild after any
 * change. Rebuild replaces every action with a fresh one per item and tells the owning window, if
 * it is still alive, that the view changed. An item's triggered signal first checks that the item
 * is still on the toolbar, then either opens the customisation sheet or sends the item its
 * perform-action event.
 */
#include "HIToolbarView.h"

#include "CoreGraphicsObjects.h"
#include "UnhandledExceptionGuard.h"
#include "Window.h"

#include <QAction>
#include <QMenu>
#include <QPixmap>
#include <QStyle>
#include <QWidget>

// The window is held weakly, so the view never keeps its window alive.
HIToolbarView::HIToolbarView(HIToolbarObject *object, Window &window) : toolbar(object), owner(window.weak_from_this())
{
    CFRetain(toolbar);
    toolbar->view = this;
    setObjectName(toolbar->identifier);
    setMovable(false);
    setFloatable(false);
    // A configurable toolbar offers its customisation dialog from its context menu.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        // Attributes are read when the menu is requested, so toggling configurability takes effect
        // without a rebuild.
        if (!(toolbar->attributes & kHIToolbarIsConfigurable))
            return;
        QMenu menu;
        menu.addAction(QStringLiteral("Customize Toolbar…"), this, [this] {
            RunGuarded([this] { HIToolbarShowCustomizationDialog(toolbar); });
        });
        menu.exec(mapToGlobal(at));
    });
}

HIToolbarView::~HIToolbarView()
{
    // The back pointer is cleared before the release, in case the release destroys the toolbar.
    toolbar->view = nullptr;
    CFRelease(toolbar);
}

void HIToolbarView::Rebuild()
{
    // Old actions go later: one of them may be delivering the click that changed the toolbar.
    for (QAction *old : actions()) {
        removeAction(old);
        // Actions parented elsewhere are only detached, not deleted.
        if (old->parent() == this)
            old->deleteLater();
    }
    const HIToolbarDisplayMode mode = toolbar->displayMode;
    setToolButtonStyle(mode == kHIToolbarDisplayModeIconOnly   ? Qt::ToolButtonIconOnly
                       : mode == kHIToolbarDisplayModeLabelOnly ? Qt::ToolButtonTextOnly
                                                                : Qt::ToolButtonTextUnderIcon);
    // The display size chooses the icon side: 24 for small, otherwise 32.
    const int side = toolbar->displaySize == kHIToolbarDisplaySizeSmall ? kSmallIconSize : kNormalIconSize;
    setIconSize(QSize(side, side));
    for (HIToolbarItemRef item : toolbar->items)
        addItem(item);
    if (auto window = owner.lock())
        window->ToolbarViewChanged();
}

void HIToolbarView::addItem(HIToolbarItemRef item)
{
    using Kind = HIToolbarItemObject::Kind;
    if (item->kind == Kind::Separator) {
        addSeparator()->setData(item->identifier);
        return;
    }
    if (item->kind == Kind::Space || item->kind == Kind::FlexibleSpace) {
        auto *space = new QWidget;
        space->setObjectName(item->identifier);
        // A fixed space is one icon wide and 1 pixel high; a flexible space expands to take the
        // leftover width.
        if (item->kind == Kind::Space)
            space->setFixedSize(iconSize().width(), 1);
        else
            space->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        addWidget(space)->setData(item->identifier);
        return;
    }
    auto *action = new QAction(item->label, this);
    action->setData(item->identifier);
    action->setEnabled(item->enabled);
    action->setToolTip(item->shortHelp.isEmpty() ? item->label : item->shortHelp);
    action->setStatusTip(item->longHelp);
    // Only an item with the selected attribute becomes checkable, and it starts checked.
    action->setCheckable(item->attributes & kHIToolbarItemSelected);
    action->setChecked(item->attributes & kHIToolbarItemSelected);
    const QImage image = CGImagePixels(item->image);
    if (!image.isNull())
        action->setIcon(QPixmap::fromImage(image));
    else if (item->kind == Kind::Customize)
        action->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    HIToolbarObject *shown = toolbar;
    // The lambda holds raw pointers with no count, so membership in shown->items is checked before
    // either is used. An action deleted later by Rebuild can still fire after its item left the
    // toolbar.
    connect(action, &QAction::triggered, this, [shown, item] {
        // Only an item that is still on the toolbar answers.
        const auto &items = shown->items;
        if (std::find(items.begin(), items.end(), item) == items.end())
            return;
        RunGuarded([shown, item] {
            if (item->kind == HIToolbarItemObject::Kind::Customize)
                HIToolbarShowCustomizationDialog(shown);
            else
                HIToolboxInternal::PerformAction(item);
        });
    });
    addAction(action);
}
