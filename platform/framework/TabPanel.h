#pragma once

#include "PagePanel.h"

#include <QStringList>

#include <functional>

class QTabWidget;

// A page panel with a tab for each page along its top. The user picks a page by its tab;
// code picks one with SetValue. Change is raised whenever the shown page changes.
class TabPanel : public PagePanel
{
public:
    explicit TabPanel(Window &parent);

    // One caption per page, separated by carriage returns (or line feeds); "&&" shows
    // as one ampersand. Sets the page count.
    void SetTabDefinition(const QString &definition);
    QString Caption(int page) const;

    // Where the tabs lie: 0 along the top.
    int Facing() const { return facing; }
    void SetFacing(int value);
    bool SmallTabs() const { return smallTabs; }
    void SetSmallTabs(bool value);

    void SetValue(int page) override;

    virtual void Change();
    std::function<void()> OnChange;

private:
    QTabWidget *tabs() const;
    int facing = 0;
    bool smallTabs = false;
};
