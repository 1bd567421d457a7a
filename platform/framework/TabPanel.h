#pragma once

#include "PagePanel.h"

// A page panel whose pages the user picks by tabs. It is a PagePanel, and controls
// that ask whether they stand on a tab panel tell it apart from other page panels.
class TabPanel : public PagePanel
{
public:
    using PagePanel::PagePanel;
};
