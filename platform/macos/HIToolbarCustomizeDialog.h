#pragma once

#include "HIToolboxObjects.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;

// The toolbar's customisation sheet: the items the toolbar allows on the left, the items
// on the toolbar on the right. The user adds, removes and reorders items, restores the
// default set, and chooses icon and text, icon only or text only, and the small size.
// Every change shows on the toolbar at once (and, for an autosaving toolbar, in the other
// windows); Done closes the sheet and writes the configuration out. The sheet is modal to
// its window only and does not block the caller.
class HIToolbarCustomizeDialog : public QDialog
{
public:
    // Opens the sheet over the toolbar's window, or brings forward the one already open.
    static void Show(HIToolbarObject *toolbar);
    // The open sheet of the toolbar, or null.
    static HIToolbarCustomizeDialog *Find(HIToolbarRef toolbar);

    ~HIToolbarCustomizeDialog() override;

    QListWidget *AvailableList() const { return available; }
    QListWidget *ToolbarList() const { return current; }

private:
    HIToolbarCustomizeDialog(HIToolbarObject *toolbar, QWidget *parent);
    void fillAvailable();
    void fillCurrent(int selectedRow);
    void updateButtons();
    void addSelected();
    void removeSelected();
    void moveSelected(int step);
    void restoreDefaults();
    void showModeChosen();
    void finish();

    HIToolbarObject *toolbar;
    QListWidget *available;
    QListWidget *current;
    QPushButton *addButton;
    QPushButton *removeButton;
    QPushButton *upButton;
    QPushButton *downButton;
    QComboBox *showPopup;
    QCheckBox *smallCheck;
};
