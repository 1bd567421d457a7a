/*
 * Wraps a single-column Qt list widget and passes its selection changes and cell painting to
 * OnChange and OnCellBackgroundPaint. A delegate gives every row DefaultRowHeight when that is
 * above 0. It lets OnCellBackgroundPaint draw each cell into an offscreen image; when the handler
 * answers true, that image, the row text and a focus frame replace the style's drawing.
 * Code-driven edits raise settingByCode so Qt's selection signal does not raise Change, and
 * SetListIndex raises Change itself. The scroll bar fields become Qt policies together in
 * applyScrollBars.
 */
#include "Listbox.h"

#include "Graphics.h"
#include "UnhandledExceptionGuard.h"
#include "Window.h"

#include <QApplication>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>

#include <memory>

namespace {

// Lets the control draw each cell's background before the row's text.
class CellDelegate : public QStyledItemDelegate
{
public:
    // Holds the Listbox by reference; its Qt parent, the list widget, frees the delegate with the
    // list.
    CellDelegate(Listbox &owner, QObject *parent) : QStyledItemDelegate(parent), owner(owner) {}

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // A height of 0 or below keeps the style's own row height.
        if (owner.DefaultRowHeight() > 0)
            size.setHeight(owner.DefaultRowHeight());
        return size;
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QRect cell = option.rect;
        // An empty cell skips the custom drawing and falls through to the style.
        if (cell.width() > 0 && cell.height() > 0) {
            const bool selected = option.state & QStyle::State_Selected;
            auto image = std::make_shared<QImage>(cell.size(), QImage::Format_RGB32);
            // The image starts in the base or highlight colour, so a handler that draws only part
            // of it still shows whether the row is selected.
            image->fill(option.palette.color(selected ? QPalette::Highlight : QPalette::Base));
            Graphics g(image);
            bool drawn = false;
            // If the handler throws, drawn stays false and the style paints the cell.
            RunGuarded([&] { drawn = owner.CellBackgroundPaint(g, index.row(), index.column()); });
            if (drawn) {
                painter->drawImage(cell.topLeft(), *image);
                // The row's text goes over the drawn background.
                painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
                // Insets the text 4 pixels on each side, so a 100-pixel-wide cell leaves 92 pixels
                // for text.
                painter->drawText(cell.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft,
                                  index.data().toString());
                // A drawn cell covers the style's focus mark: the current row of a focused
                // list is framed, so the keyboard's place shows.
                if ((option.state & QStyle::State_HasFocus) && option.widget && option.widget->hasFocus()) {
                    // A 2-pixel dotted pen on a rectangle inset by 1 keeps the whole stroke inside
                    // the cell.
                    QPen pen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text), 2, Qt::DotLine);
                    painter->setPen(pen);
                    painter->setBrush(Qt::NoBrush);
                    painter->drawRect(QRectF(cell).adjusted(1, 1, -1, -1));
                }
                // Returning here keeps the style from painting over the custom cell.
                return;
            }
        }
        QStyledItemDelegate::paint(painter, option, index);
    }

private:
    Listbox &owner;
};

}

Listbox::Listbox(Window &parent) : Control(parent, new QListWidget(parent.ContentWidget()))
{
    QListWidget *widget = list();
    widget->setItemDelegate(new CellDelegate(*this, widget));
    // Qt then measures one row for all of them, which matches a single DefaultRowHeight.
    widget->setUniformItemSizes(true);
    widget->setSelectionMode(QAbstractItemView::SingleSelection);
    widget->setAttribute(Qt::WA_MacShowFocusRect, UseFocusRing);
    // The selection, not the current row, is what the user chose: a click moves the current
    // row before it selects, so the row is only readable once the selection has changed.
    QObject::connect(widget, &QListWidget::itemSelectionChanged, widget, [this] {
        // Code-driven edits set settingByCode, so they do not raise Change from here.
        if (!settingByCode)
            RunGuarded([this] { Change(); });
    });
    applyScrollBars();
}

Listbox::~Listbox() = default;

QListWidget *Listbox::list() const
{
    // The cast holds because the constructor created a QListWidget.
    return static_cast<QListWidget *>(Widget());
}

void Listbox::SetSelectionType(int value)
{
    selectionType = value;
    // Only 1 gives extended (multiple) selection; every other value gives single selection.
    list()->setSelectionMode(value == 1 ? QAbstractItemView::ExtendedSelection
                                        : QAbstractItemView::SingleSelection);
}

void Listbox::SetDefaultRowHeight(int value)
{
    rowHeight = value;
    // Items keep their cached size hints until the layout is redone.
    list()->doItemsLayout();
}

void Listbox::SetScrollBarVertical(bool value)
{
    scrollBarVertical = value;
    applyScrollBars();
}

void Listbox::SetScrollBarHorizontal(bool value)
{
    scrollBarHorizontal = value;
    applyScrollBars();
}

void Listbox::SetAutoHideScrollbars(bool value)
{
    autoHideScrollbars = value;
    applyScrollBars();
}

void Listbox::applyScrollBars()
{
    // A hidden bar is always off; a shown one appears as needed only when autoHideScrollbars is
    // set, otherwise always.
    const auto policy = [this](bool shown) {
        if (!shown)
            return Qt::ScrollBarAlwaysOff;
        return autoHideScrollbars ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOn;
    };
    list()->setVerticalScrollBarPolicy(policy(scrollBarVertical));
    list()->setHorizontalScrollBarPolicy(policy(scrollBarHorizontal));
}

void Listbox::AddRow(const QString &text)
{
    list()->addItem(text);
}

void Listbox::RemoveRow(int row)
{
    // Rows outside 0..ListCount()-1 are ignored.
    if (row < 0 || row >= ListCount())
        return;
    // Removing a row may change the selection; the flag keeps that from raising Change.
    settingByCode = true;
    // takeItem hands the item over, so it is deleted here.
    delete list()->takeItem(row);
    settingByCode = false;
}

void Listbox::DeleteAllRows()
{
    settingByCode = true;
    list()->clear();
    settingByCode = false;
}

int Listbox::ListCount() const
{
    return list()->count();
}

QString Listbox::List(int row) const
{
    return Cell(row, 0);
}

QString Listbox::Cell(int row, int column) const
{
    // Only column 0 exists; any other column or an out-of-range row gives an empty string.
    if (column != 0 || row < 0 || row >= ListCount())
        return {};
    return list()->item(row)->text();
}

int Listbox::ListIndex() const
{
    // The first selected row.
    int first = -1;
    // The smallest selected row is searched: rows 5 and 2 selected give 2, and nothing selected
    // leaves -1.
    for (const QModelIndex &index : list()->selectionModel()->selectedIndexes())
        if (first < 0 || index.row() < first)
            first = index.row();
    return first;
}

void Listbox::SetListIndex(int row)
{
    settingByCode = true;
    if (row >= 0 && row < ListCount()) {
        list()->setCurrentRow(row);
    } else {
        // A row outside the range, such as -1, clears both the selection and the current row.
        list()->clearSelection();
        list()->setCurrentRow(-1);
    }
    settingByCode = false;
    // Change is raised once here, whether or not the selection actually changed.
    Change();
}

void Listbox::Change()
{
    if (OnChange)
        OnChange();
}

bool Listbox::CellBackgroundPaint(Graphics &g, int row, int column)
{
    // Without a handler the answer is false, so the style paints the cell.
    return OnCellBackgroundPaint ? OnCellBackgroundPaint(g, row, column) : false;
}
