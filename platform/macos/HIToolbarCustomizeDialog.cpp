/*
 * Builds and runs the window-modal sheet that edits a toolbar's item list and display settings.
 * The left list holds one row per identifier the toolbar's owner allows, and the right list
 * mirrors toolbar->items. Each user action copies toolbar->configuration(), edits the copy, passes
 * it to HIToolboxInternal::ApplyConfiguration (or MoveItem for reordering), and then rebuilds the
 * right list with fillCurrent so it matches what the toolbar actually accepted. The dialog holds a
 * count on the toolbar for its whole life, and Done writes the stored configurations out before
 * closing.
 */
#include "HIToolbarCustomizeDialog.h"

#include "CoreGraphicsObjects.h"
#include "HIToolbarView.h"
#include "ToolbarConfigurationStore.h"
#include "UnhandledExceptionGuard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The identifier of a row, kept beside its label.
constexpr int kIdentifierRole = Qt::UserRole;
// The display choices of the popup, in its row order.
const HIToolbarDisplayMode kModes[] = {kHIToolbarDisplayModeIconAndLabel, kHIToolbarDisplayModeIconOnly,
                                       kHIToolbarDisplayModeLabelOnly};

// Makes a row for an item, showing its label or, when the label is empty, its identifier. The
// identifier is stored under kIdentifierRole so later code never depends on the visible text. The
// caller owns the row until it is added to a list.
QListWidgetItem *rowFor(HIToolbarItemObject *item)
{
    auto *row = new QListWidgetItem(item->label.isEmpty() ? item->identifier : item->label);
    row->setData(kIdentifierRole, item->identifier);
    const QImage image = CGImagePixels(item->image);
    if (!image.isNull())
        row->setIcon(QPixmap::fromImage(image));
    return row;
}
}

void HIToolbarCustomizeDialog::Show(HIToolbarObject *toolbar)
{
    // Only one sheet per toolbar: a second request brings the visible one forward instead of
    // making another.
    if (auto *open = Find(toolbar)) {
        open->raise();
        open->activateWindow();
        return;
    }
    // A toolbar without a view gets a parentless dialog; open() shows it window-modal and returns
    // at once.
    auto *dialog = new HIToolbarCustomizeDialog(toolbar, toolbar->view ? toolbar->view->window() : nullptr);
    dialog->open();
}

HIToolbarCustomizeDialog *HIToolbarCustomizeDialog::Find(HIToolbarRef toolbar)
{
    // The search runs over the children of the toolbar's window, so a toolbar with no view never
    // has a sheet to find.
    if (!toolbar || !toolbar->view)
        return nullptr;
    for (auto *dialog : toolbar->view->window()->findChildren<HIToolbarCustomizeDialog *>())
        if (dialog->toolbar == toolbar && dialog->isVisible())
            return dialog;
    return nullptr;
}

HIToolbarCustomizeDialog::HIToolbarCustomizeDialog(HIToolbarObject *object, QWidget *parent)
    : QDialog(parent), toolbar(object)
{
    // Paired with the CFRelease in the destructor; WA_DeleteOnClose makes close() run that
    // destructor.
    CFRetain(toolbar);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    setWindowTitle(QStringLiteral("Customize Toolbar"));

    available = new QListWidget;
    available->setObjectName(QStringLiteral("availableList"));
    current = new QListWidget;
    current->setObjectName(QStringLiteral("toolbarList"));
    for (QListWidget *list : {available, current})
        list->setIconSize(QSize(HIToolbarView::kSmallIconSize, HIToolbarView::kSmallIconSize));

    // Buttons are not auto-default, so Return always goes to Done, which is the only default
    // button.
    const auto button = [this](const QString &text, const char *name) {
        auto *b = new QPushButton(text);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        return b;
    };
    addButton = button(QStringLiteral("Add"), "addButton");
    removeButton = button(QStringLiteral("Remove"), "removeButton");
    upButton = button(QStringLiteral("Move Up"), "upButton");
    downButton = button(QStringLiteral("Move Down"), "downButton");
    QPushButton *defaultButton = button(QStringLiteral("Restore Default Set"), "defaultButton");
    QPushButton *doneButton = button(QStringLiteral("Done"), "doneButton");
    doneButton->setDefault(true);

    showPopup = new QComboBox;
    showPopup->setObjectName(QStringLiteral("showPopup"));
    showPopup->addItems({QStringLiteral("Icon & Text"), QStringLiteral("Icon Only"), QStringLiteral("Text Only")});
    smallCheck = new QCheckBox(QStringLiteral("Use Small Size"));
    smallCheck->setObjectName(QStringLiteral("smallCheck"));

    auto *lists = new QGridLayout;
    lists->addWidget(new QLabel(QStringLiteral("Available items:")), 0, 0);
    lists->addWidget(new QLabel(QStringLiteral("Items on the toolbar:")), 0, 2);
    lists->addWidget(available, 1, 0);
    auto *middle = new QVBoxLayout;
    middle->addStretch();
    for (QPushButton *b : {addButton, removeButton, upButton, downButton})
        middle->addWidget(b);
    middle->addStretch();
    lists->addLayout(middle, 1, 1);
    lists->addWidget(current, 1, 2);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("Show:")));
    bottom->addWidget(showPopup);
    bottom->addWidget(smallCheck);
    bottom->addStretch();
    bottom->addWidget(defaultButton);
    bottom->addWidget(doneButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Add, remove and arrange the items of the toolbar.")));
    layout->addLayout(lists);
    layout->addLayout(bottom);

    fillAvailable();
    // -1 starts with no row selected on the toolbar side.
    fillCurrent(-1);

    // activated and clicked fire only on user interaction, not on the setCurrentIndex and
    // setChecked calls in fillCurrent, so refilling the controls never re-applies the
    // configuration.
    connect(addButton, &QPushButton::clicked, this, [this] { RunGuarded([this] { addSelected(); }); });
    connect(available, &QListWidget::itemDoubleClicked, this, [this] { RunGuarded([this] { addSelected(); }); });
    connect(removeButton, &QPushButton::clicked, this, [this] { RunGuarded([this] { removeSelected(); }); });
    connect(upButton, &QPushButton::clicked, this, [this] { RunGuarded([this] { moveSelected(-1); }); });
    connect(downButton, &QPushButton::clicked, this, [this] { RunGuarded([this] { moveSelected(1); }); });
    connect(defaultButton, &QPushButton::clicked, this, [this] { RunGuarded([this] { restoreDefaults(); }); });
    connect(showPopup, &QComboBox::activated, this, [this] { RunGuarded([this] { showModeChosen(); }); });
    connect(smallCheck, &QCheckBox::clicked, this, [this] { RunGuarded([this] { showModeChosen(); }); });
    connect(doneButton, &QPushButton::clicked, this, [this] { finish(); });
    connect(available, &QListWidget::currentRowChanged, this, [this] { updateButtons(); });
    connect(current, &QListWidget::currentRowChanged, this, [this] { updateButtons(); });
    updateButtons();
}

HIToolbarCustomizeDialog::~HIToolbarCustomizeDialog()
{
    CFRelease(toolbar);
}

void HIToolbarCustomizeDialog::fillAvailable()
{
    // Each allowed item is made once, as the toolbar's owner makes it, for its label and image.
    for (const QString &identifier : HIToolboxInternal::RequestIdentifiers(toolbar, kEventToolbarGetAllowedIdentifiers)) {
        HIToolbarItemRef item = HIToolboxInternal::RequestItem(toolbar, identifier);
        if (!item)
            continue;
        available->addItem(rowFor(item));
        CFRelease(item);
    }
}

void HIToolbarCustomizeDialog::fillCurrent(int selectedRow)
{
    current->clear();
    // Rows are rebuilt from toolbar->items, so a row index equals the item's index in the toolbar.
    for (HIToolbarItemRef item : toolbar->items)
        current->addItem(rowFor(item));
    // The wanted row is capped to the last row. For example, after removing row 2 of 3 items,
    // min(2, 1) selects the new last row; -1 stays -1 and selects nothing.
    current->setCurrentRow(std::min(selectedRow, current->count() - 1));
    const HIToolbarDisplayMode mode = toolbar->displayMode;
    // Maps the display mode to the popup row in kModes order; any mode other than icon-only or
    // label-only shows as row 0.
    showPopup->setCurrentIndex(mode == kHIToolbarDisplayModeIconOnly ? 1 : mode == kHIToolbarDisplayModeLabelOnly ? 2 : 0);
    smallCheck->setChecked(toolbar->displaySize == kHIToolbarDisplaySizeSmall);
    updateButtons();
}

void HIToolbarCustomizeDialog::updateButtons()
{
    const int row = current->currentRow();
    // onToolbar guards the toolbar->items index used for the remove button below.
    const bool onToolbar = row >= 0 && size_t(row) < toolbar->items.size();
    bool canAdd = false;
    if (QListWidgetItem *chosen = available->currentItem()) {
        const QString identifier = chosen->data(kIdentifierRole).toString();
        canAdd = true;
        // Adding is blocked while an item with the same identifier is already on the toolbar and
        // does not allow duplicates.
        for (HIToolbarItemRef item : toolbar->items)
            if (item->identifier == identifier && !(item->attributes & kHIToolbarItemAllowDuplicates))
                canAdd = false;
    }
    addButton->setEnabled(canAdd);
    removeButton->setEnabled(onToolbar && !(toolbar->items[size_t(row)]->attributes & kHIToolbarItemCantBeRemoved));
    upButton->setEnabled(onToolbar && row > 0);
    downButton->setEnabled(onToolbar && size_t(row) + 1 < toolbar->items.size());
}

void HIToolbarCustomizeDialog::addSelected()
{
    QListWidgetItem *chosen = available->currentItem();
    // The enabled check also gates a double click in the left list, which does not pass through
    // the button.
    if (!chosen || !addButton->isEnabled())
        return;
    // After the selected item, or at the end.
    HIToolbarConfiguration configuration = toolbar->configuration();
    const int row = current->currentRow();
    // Inserts after the selected row or at the end. For example, with row 1 selected the new
    // identifier goes to index 2. The item handler may still refuse the identifier, in which case
    // fillCurrent caps the selection.
    const int at = row >= 0 ? row + 1 : int(configuration.identifiers.size());
    configuration.identifiers.insert(at, chosen->data(kIdentifierRole).toString());
    HIToolboxInternal::ApplyConfiguration(toolbar, configuration);
    fillCurrent(at);
}

void HIToolbarCustomizeDialog::removeSelected()
{
    const int row = current->currentRow();
    if (!removeButton->isEnabled() || row < 0)
        return;
    HIToolbarConfiguration configuration = toolbar->configuration();
    // The configuration's identifiers are built from toolbar->items in order, so the list row is
    // the index to remove.
    configuration.identifiers.removeAt(row);
    HIToolboxInternal::ApplyConfiguration(toolbar, configuration);
    // Selects the row that moved into the removed row's place, or the last row.
    fillCurrent(row);
}

void HIToolbarCustomizeDialog::moveSelected(int step)
{
    const int row = current->currentRow();
    if (row < 0)
        return;
    HIToolboxInternal::MoveItem(toolbar, row, row + step);
    // MoveItem ignores a target outside the list, and the selection is clamped the same way so it
    // stays on the moved item.
    fillCurrent(std::clamp(row + step, 0, int(toolbar->items.size()) - 1));
}

void HIToolbarCustomizeDialog::restoreDefaults()
{
    HIToolbarConfiguration configuration = toolbar->configuration();
    // Only the identifiers are replaced; the display mode and size stay as they are.
    configuration.identifiers = HIToolboxInternal::RequestIdentifiers(toolbar, kEventToolbarGetDefaultIdentifiers);
    HIToolboxInternal::ApplyConfiguration(toolbar, configuration);
    fillCurrent(-1);
}

void HIToolbarCustomizeDialog::showModeChosen()
{
    HIToolbarConfiguration configuration = toolbar->configuration();
    // The popup index is clamped into kModes' three entries.
    configuration.displayMode = kModes[std::clamp(showPopup->currentIndex(), 0, 2)];
    configuration.displaySize = smallCheck->isChecked() ? kHIToolbarDisplaySizeSmall : kHIToolbarDisplaySizeNormal;
    HIToolboxInternal::ApplyConfiguration(toolbar, configuration);
    fillCurrent(current->currentRow());
}

void HIToolbarCustomizeDialog::finish()
{
    // The system writes the user's choice out when the sheet closes.
    ToolbarConfigurationStore::Shared().Synchronize();
    close();
}
