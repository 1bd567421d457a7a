#pragma once

#include "Control.h"

#include <QObject>

#include <memory>

// A stack of pages, of which one is shown. The controls on it name the panel (or a control
// on it) as their Parent and their page in TabPanelIndex, counted from 0; a control shows
// while its page is the panel's Value.
class PagePanel : public Control
{
public:
    explicit PagePanel(Window &parent);
    ~PagePanel() override;

    int PanelCount() const { return panelCount; }
    void SetPanelCount(int count);
    // The page shown, from 0.
    int Value() const { return value; }
    virtual void SetValue(int page);

    // Whether the control lies on the panel and its page is shown.
    bool ShowsControl(const Control &control) const;

    void Open() override;

protected:
    // For panels that draw more than a plain ground (tabs).
    PagePanel(Window &parent, QWidget *widget);

private:
    class PageFilter;
    bool onPanel(const Control &control) const;
    void applyPages();

    std::unique_ptr<PageFilter> filter;
    int panelCount = 1;
    int value = 0;
};
