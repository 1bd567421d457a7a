#pragma once

#include "Control.h"

#include <functional>

class Graphics;
class QListWidget;

// A list of rows (one visible column). Setting ListIndex by code raises Change as a
// user's selection does. Before each cell is drawn, CellBackgroundPaint may draw its
// background (answer True) into a graphics of the cell's size, whose ground is the list's
// own (the selection colour for a selected row).
class Listbox : public Control
{
public:
    explicit Listbox(Window &parent);
    ~Listbox() override;

    // Design-time settings. Only one column is shown; the others are kept for the layout.
    int ColumnCount = 1;
    bool HasHeading = false;
    bool RequiresSelection = false;
    bool UseFocusRing = true;
    // 0 single, 1 multiple.
    int SelectionType() const { return selectionType; }
    void SetSelectionType(int value);
    // Pixels; -1 for the font's natural height.
    int DefaultRowHeight() const { return rowHeight; }
    void SetDefaultRowHeight(int value);
    bool ScrollBarVertical() const { return scrollBarVertical; }
    void SetScrollBarVertical(bool value);
    bool ScrollBarHorizontal() const { return scrollBarHorizontal; }
    void SetScrollBarHorizontal(bool value);
    bool AutoHideScrollbars() const { return autoHideScrollbars; }
    void SetAutoHideScrollbars(bool value);

    void AddRow(const QString &text);
    void RemoveRow(int row);
    void DeleteAllRows();
    int ListCount() const;
    // The text of a row (column 0); empty out of range.
    QString List(int row) const;
    QString Cell(int row, int column) const;

    // The selected row, -1 for none.
    int ListIndex() const;
    // Selects the row (-1 clears the selection) and raises Change.
    void SetListIndex(int row);

    // Events.
    virtual void Change();
    virtual bool CellBackgroundPaint(Graphics &g, int row, int column);
    std::function<void()> OnChange;
    std::function<bool(Graphics &, int, int)> OnCellBackgroundPaint;

private:
    QListWidget *list() const;
    void applyScrollBars();

    int selectionType = 0;
    int rowHeight = -1;
    bool scrollBarVertical = true;
    bool scrollBarHorizontal = false;
    bool autoHideScrollbars = true;
    bool settingByCode = false;
};
