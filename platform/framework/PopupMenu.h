#pragma once

#include "Control.h"

#include <QStringList>
#include <QVariant>

class QComboBox;

// A popup menu of text rows, numbered from 0. Setting ListIndex by code raises Change before
// it returns. A choice made with the mouse comes as MouseDown, then Change, then MouseUp; a
// choice of the user's (mouse or keyboard) raises Change with ChangeIsUsers() True.
class PopupMenu : public Control
{
public:
    explicit PopupMenu(Window &parent);

    void AddRow(const QString &text);
    // Several rows at once (a design-time row list).
    void AddRows(const QStringList &texts);
    void RemoveRow(int row);
    void DeleteAllRows();
    int ListCount() const;
    // The text of a row; empty out of range.
    QString List(int row) const;
    // The selected row's text; empty when none is selected.
    QString Text() const;
    // A value kept with a row for the holder; empty out of range or when none was set.
    QVariant RowTag(int row) const;
    void SetRowTag(int row, const QVariant &tag);

    // The selected row, -1 for none.
    int ListIndex() const;
    // Selects the row (-1 for none) and raises Change.
    void SetListIndex(int row);
    // Selects no row and shows text in the closed popup as a row's text is shown: a value
    // that no row holds. Raises Change. Text() stays empty; any row chosen replaces it.
    // The rows are in the order of sortsBefore; the user's Up and Down (keys, wheel, the open
    // list) go from the value to the row before or after the place where it would stand.
    using RowOrder = std::function<bool(const QString &, const QString &)>;
    void ShowUnlisted(const QString &text, const RowOrder &sortsBefore);

    // Chooses a row as the user does with the mouse: MouseDown, the selection (Change, as
    // the user's), MouseUp.
    void Choose(int row);
    // True while Change is raised for a selection that the user made.
    bool ChangeIsUsers() const { return userChange; }

    // Events.
    virtual void Change();
    // Mouse coordinates are the control's own; the answers are the holder's.
    virtual bool MouseDown(int x, int y);
    virtual bool MouseUp(int x, int y);
    std::function<void()> OnChange;
    std::function<bool(int, int)> OnMouseDown;
    std::function<bool(int, int)> OnMouseUp;

    // Called by the Qt widget.
    void WidgetPressed(int x, int y);
    void WidgetPopupClosed();

private:
    QComboBox *combo() const;
    void userActivated();
    bool settingByCode = false;
    // A change that Qt made for the user waits for its activation to be raised as the user's.
    bool pendingUserChange = false;
    bool userChange = false;
};
