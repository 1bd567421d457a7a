#include "TabPanel.h"

#include "UnhandledExceptionGuard.h"
#include "Window.h"

#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>

TabPanel::TabPanel(Window &parent) : PagePanel(parent, new QTabWidget(parent.ContentWidget()))
{
    // The pages' controls are widgets of the window that lie above the panel; the tab
    // widget's own pages stay empty and only draw the frame.
    tabs()->setFocusPolicy(Qt::TabFocus);
    // A click on a tab gives the tabs the keys, as Tab does.
    tabs()->tabBar()->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(tabs(), &QTabWidget::currentChanged, tabs(), [this](int index) {
        if (index >= 0 && index != Value())
            RunGuarded([this, index] { SetValue(index); });
    });
}

QTabWidget *TabPanel::tabs() const
{
    return static_cast<QTabWidget *>(Widget());
}

void TabPanel::SetTabDefinition(const QString &definition)
{
    const QStringList captions = definition.split(QRegularExpression("\r\n|\r|\n"));
    QTabWidget *widget = tabs();
    const QSignalBlocker quiet(widget);
    while (widget->count() > 0) {
        QWidget *page = widget->widget(0);
        widget->removeTab(0);
        delete page;
    }
    for (const QString &caption : captions)
        widget->addTab(new QWidget, caption);
    SetPanelCount(int(captions.size()));
    widget->setCurrentIndex(Value());
}

QString TabPanel::Caption(int page) const
{
    return tabs()->tabText(page);
}

void TabPanel::SetFacing(int value)
{
    facing = value;
    tabs()->setTabPosition(value == 0 ? QTabWidget::North : QTabWidget::South);
}

void TabPanel::SetSmallTabs(bool value)
{
    smallTabs = value;
    QFont font = tabs()->font();
    if (value && font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 0.85);
    tabs()->tabBar()->setFont(font);
}

void TabPanel::SetValue(int page)
{
    if (page == Value())
        return;
    PagePanel::SetValue(page);
    {
        const QSignalBlocker quiet(tabs());
        tabs()->setCurrentIndex(page);
    }
    Change();
}

void TabPanel::Change()
{
    if (OnChange)
        OnChange();
}
