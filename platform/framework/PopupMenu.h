#pragma once

#include "Control.h"

#include <QStringList>

class QComboBox;

// A popup menu of text rows, numbered from 0. Setting ListIndex by code raises Change before
// it returns. A choice made with the mouse comes as MouseDown, then Change, then MouseUp.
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

    // The selected row, -1 for none.
    int ListIndex() const;
    // Selects the row (-1 for none) and raises Change.
    void SetListIndex(int row);

    // Chooses a row as the user does with the mouse: MouseDown, the selection (Change),
    // MouseUp.
    void Choose(int row);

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
    bool settingByCode = false;
};
