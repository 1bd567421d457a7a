#include "PopupMenu.h"

#include "UnhandledExceptionGuard.h"
#include "Window.h"

#include <QComboBox>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTimer>

namespace {

// The press that opens the menu reaches the control at once; its release is reported once
// the menu has closed and the chosen row has been taken, so a choice made with the mouse
// always lies between MouseDown and MouseUp.
class PopupWidget : public QComboBox
{
public:
    PopupWidget(PopupMenu &owner, QWidget *parent) : QComboBox(parent), owner(owner) {}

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
    PopupMenu &owner;
    bool popupShown = false;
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

void PopupMenu::ShowUnlisted(const QString &text)
{
    settingByCode = true;
    combo()->setCurrentIndex(-1);
    combo()->setPlaceholderText(text);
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
    if (row >= 0 && row < ListCount()) {
        // What Qt's popup does when a row is clicked.
        combo()->setCurrentIndex(row);
        emit combo()->activated(row);
    }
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
