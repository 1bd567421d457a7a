#include "PopupMenu.h"

#include "UnhandledExceptionGuard.h"
#include "Window.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTimer>
#include <QWheelEvent>

#include <optional>

namespace {

// What Qt's popup does when the user chooses a row.
void chooseAsUser(QComboBox &combo, int row)
{
    combo.setCurrentIndex(row);
    emit combo.activated(row);
}

enum class Step { Neither, Up, Down };

// The way a key moves through the rows, as Qt's popup and its list take the key.
Step stepOf(const QKeyEvent &event)
{
    switch (event.key()) {
    case Qt::Key_Up:
        return event.modifiers() & Qt::ControlModifier ? Step::Neither : Step::Up;
    case Qt::Key_PageUp:
        return Step::Up;
    case Qt::Key_Down:
        // Alt+Down opens and closes the list.
        return event.modifiers() & (Qt::AltModifier | Qt::ControlModifier) ? Step::Neither : Step::Down;
    case Qt::Key_PageDown:
        return Step::Down;
    default:
        return Step::Neither;
    }
}

// The press that opens the menu reaches the control at once; its release is reported once
// the menu has closed and the chosen row has been taken, so a choice made with the mouse
// always lies between MouseDown and MouseUp.
//
// Qt moves from no selected row to the first row whichever way the user goes; from a value
// that no row holds, the keys, the wheel and the open list's keys go to the row next to where
// the value stands instead.
class PopupWidget : public QComboBox
{
public:
    PopupWidget(PopupMenu &owner, QWidget *parent) : QComboBox(parent), owner(owner)
    {
        view()->installEventFilter(this);
    }

    // Shows text on no row, standing just before nextRow (count() when after the last).
    void showUnlisted(const QString &text, int nextRow)
    {
        setCurrentIndex(-1);
        setPlaceholderText(text);
        unlistedNextRow = nextRow;
    }

    void showPopup() override
    {
        popupShown = true;
        QComboBox::showPopup();
    }

    void hidePopup() override
    {
        QComboBox::hidePopup();
        // Qt may hide a menu more than once; its release is reported once.
        if (!popupShown)
            return;
        popupShown = false;
        QPointer<PopupWidget> self(this);
        QTimer::singleShot(0, this, [self] {
            if (self)
                self->owner.WidgetPopupClosed();
        });
    }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton)
            owner.WidgetPressed(event->position().toPoint().x(), event->position().toPoint().y());
        QComboBox::mousePressEvent(event);
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        if (!stepFromUnlisted(stepOf(*event)))
            QComboBox::keyPressEvent(event);
    }

    void wheelEvent(QWheelEvent *event) override
    {
        // Qt's own rule for when the wheel chooses: while the list is closed, where the style
        // allows it.
        QStyleOptionComboBox option;
        initStyleOption(&option);
        const bool chooses = !view()->isVisible()
            && style()->styleHint(QStyle::SH_ComboBox_AllowWheelScrolling, &option, this);
        const int delta = event->angleDelta().y();
        if (!chooses || !stepFromUnlisted(delta > 0 ? Step::Up : delta < 0 ? Step::Down : Step::Neither))
            QComboBox::wheelEvent(event);
    }

    // Until a row is marked in the open list, its keys too go from the value (Qt's list goes
    // from the first row, which it makes current unmarked) to mark the row next to it.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == view() && event->type() == QEvent::KeyPress && !view()->selectionModel()->hasSelection()) {
            if (const std::optional<int> row = rowFromUnlisted(stepOf(*static_cast<QKeyEvent *>(event)))) {
                if (*row >= 0)
                    view()->setCurrentIndex(model()->index(*row, modelColumn(), rootModelIndex()));
                return true;
            }
        }
        return QComboBox::eventFilter(watched, event);
    }

    // The text shown while no row is selected is a value, not a hint: it is drawn as a
    // selected row's text is, where Qt would grey it.
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter painter(this);
        painter.setPen(palette().color(QPalette::Text));
        QStyleOptionComboBox option;
        initStyleOption(&option);
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        if (currentIndex() < 0)
            option.currentText = placeholderText();
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    }

private:
    // The row that a step from a shown value that no row holds reaches: going down the row
    // after where the value stands, going up the one before; -1 when no row lies that way.
    // Nothing for no step, or when a row is selected.
    std::optional<int> rowFromUnlisted(Step step) const
    {
        if (step == Step::Neither || currentIndex() >= 0 || placeholderText().isEmpty())
            return std::nullopt;
        const int row = step == Step::Down ? unlistedNextRow : unlistedNextRow - 1;
        return row >= 0 && row < count() ? row : -1;
    }

    // Chooses, as the user, the row that the step reaches from a value that no row holds;
    // answers whether the step was taken here (it may reach no row and change nothing).
    bool stepFromUnlisted(Step step)
    {
        const std::optional<int> row = rowFromUnlisted(step);
        if (row && *row >= 0)
            chooseAsUser(*this, *row);
        return row.has_value();
    }

    PopupMenu &owner;
    bool popupShown = false;
    int unlistedNextRow = 0;
};

}

PopupMenu::PopupMenu(Window &parent) : Control(parent, new PopupWidget(*this, parent.ContentWidget()))
{
    // Qt sets the index for a user's choice first and then reports the activation; the change
    // is raised at the activation, when it is known to be the user's. A choice of the row
    // already selected changes nothing and raises nothing.
    QObject::connect(combo(), &QComboBox::currentIndexChanged, combo(), [this](int row) {
        // A row, once chosen, replaces an unlisted value for good.
        if (row >= 0)
            combo()->setPlaceholderText(QString());
        if (!settingByCode)
            pendingUserChange = true;
    });
    QObject::connect(combo(), &QComboBox::activated, combo(), [this](int) { userActivated(); });
}

QComboBox *PopupMenu::combo() const
{
    return static_cast<QComboBox *>(Widget());
}

void PopupMenu::AddRow(const QString &text)
{
    // Adding the first row makes Qt select it; a new popup selects nothing until told.
    settingByCode = true;
    const int selected = combo()->currentIndex();
    combo()->addItem(text);
    combo()->setCurrentIndex(selected);
    settingByCode = false;
}

void PopupMenu::AddRows(const QStringList &texts)
{
    for (const QString &text : texts)
        AddRow(text);
}

void PopupMenu::RemoveRow(int row)
{
    if (row < 0 || row >= ListCount())
        return;
    settingByCode = true;
    combo()->removeItem(row);
    settingByCode = false;
}

void PopupMenu::DeleteAllRows()
{
    settingByCode = true;
    combo()->clear();
    settingByCode = false;
}

int PopupMenu::ListCount() const
{
    return combo()->count();
}

QString PopupMenu::List(int row) const
{
    return row >= 0 && row < ListCount() ? combo()->itemText(row) : QString();
}

QString PopupMenu::Text() const
{
    return List(ListIndex());
}

int PopupMenu::ListIndex() const
{
    return combo()->currentIndex();
}

void PopupMenu::SetListIndex(int row)
{
    settingByCode = true;
    combo()->setPlaceholderText(QString());
    combo()->setCurrentIndex(row >= 0 && row < ListCount() ? row : -1);
    settingByCode = false;
    Change();
}

void PopupMenu::ShowUnlisted(const QString &text, const RowOrder &sortsBefore)
{
    int nextRow = 0;
    while (nextRow < ListCount() && !sortsBefore(text, List(nextRow)))
        ++nextRow;
    settingByCode = true;
    static_cast<PopupWidget *>(combo())->showUnlisted(text, nextRow);
    settingByCode = false;
    Change();
}

QVariant PopupMenu::RowTag(int row) const
{
    return row >= 0 && row < ListCount() ? combo()->itemData(row) : QVariant();
}

void PopupMenu::SetRowTag(int row, const QVariant &tag)
{
    if (row >= 0 && row < ListCount())
        combo()->setItemData(row, tag);
}

void PopupMenu::Choose(int row)
{
    MouseDown(1, 1);
    if (row >= 0 && row < ListCount())
        chooseAsUser(*combo(), row);
    MouseUp(1, 1);
}

void PopupMenu::userActivated()
{
    if (!pendingUserChange)
        return;
    pendingUserChange = false;
    userChange = true;
    RunGuarded([this] { Change(); });
    userChange = false;
}

void PopupMenu::WidgetPressed(int x, int y)
{
    RunGuarded([&] { MouseDown(x, y); });
}

void PopupMenu::WidgetPopupClosed()
{
    RunGuarded([this] { MouseUp(1, 1); });
}

void PopupMenu::Change()
{
    if (OnChange)
        OnChange();
}

bool PopupMenu::MouseDown(int x, int y)
{
    return OnMouseDown ? OnMouseDown(x, y) : false;
}

bool PopupMenu::MouseUp(int x, int y)
{
    return OnMouseUp ? OnMouseUp(x, y) : false;
}
