/*
 * Shows one page of controls at a time. applyPages walks the parent window's controls, tags each
 * one on the panel with a property holding its Control, installs the shared filter once, and shows
 * a widget only when it is on the current page. The filter then hides any tagged widget that Qt
 * shows while its page is not current. SetValue and Open both reapply the pages; SetPanelCount
 * only stores the count.
 */
#include "PagePanel.h"

#include "Window.h"

#include <QEvent>
#include <QWidget>

// Keeps a control of a hidden page hidden when its own geometry or visibility is applied
// again (the control knows nothing of pages).
class PagePanel::PageFilter : public QObject
{
public:
    explicit PageFilter(PagePanel &panel) : panel(panel) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            auto *widget = static_cast<QWidget *>(watched);
            const QVariant owner = widget->property(kOwnerProperty);
            // The property holds the Control pointer stored by applyPages; widgets that were never
            // tagged are left alone.
            if (owner.isValid() && !panel.ShowsControl(*static_cast<Control *>(owner.value<void *>())))
                widget->hide();
        }
        return false;
    }

    static constexpr const char *kOwnerProperty = "vm_pagePanelControl";

private:
    PagePanel &panel;
};

PagePanel::PagePanel(Window &parent) : PagePanel(parent, new QWidget(parent.ContentWidget()))
{
}

PagePanel::PagePanel(Window &parent, QWidget *widget) : Control(parent, widget), filter(new PageFilter(*this))
{
}

PagePanel::~PagePanel()
{
    // The filter goes first; members that outlive it must not call it.
    if (::Window *holder = ParentWindow())
        for (int i = 0; i < holder->ControlCount(); ++i)
            if (auto *control = dynamic_cast<Control *>(holder->ControlAt(i)); control && control->Widget())
                control->Widget()->removeEventFilter(filter.get());
}

void PagePanel::SetPanelCount(int count)
{
    panelCount = count;
}

void PagePanel::SetValue(int page)
{
    value = page;
    applyPages();
}

bool PagePanel::onPanel(const Control &control) const
{
    // Walks up the Parent chain, so a control inside a container on the panel also counts as on
    // it.
    for (const Control *p = control.Parent(); p; p = p->Parent())
        if (p == this)
            return true;
    return false;
}

bool PagePanel::ShowsControl(const Control &control) const
{
    return onPanel(control) && control.TabPanelIndex == value;
}

void PagePanel::Open()
{
    applyPages();
    Control::Open();
}

void PagePanel::applyPages()
{
    ::Window *holder = ParentWindow();
    if (!holder)
        return;
    for (int i = 0; i < holder->ControlCount(); ++i) {
        auto *control = dynamic_cast<Control *>(holder->ControlAt(i));
        if (!control || !control->Widget() || !onPanel(*control))
            continue;
        QWidget *widget = control->Widget();
        // The property marks a widget that is already hooked, so repeated calls install the filter
        // only once.
        if (!widget->property(PageFilter::kOwnerProperty).isValid()) {
            widget->setProperty(PageFilter::kOwnerProperty, QVariant::fromValue<void *>(control));
            widget->installEventFilter(filter.get());
        }
        // A control that is hidden or sized to zero stays hidden even on the current page.
        const bool shown = control->Visible() && control->Width() > 0 && control->Height() > 0
                           && control->TabPanelIndex == value;
        widget->setVisible(shown);
    }
}
