#pragma once

#include "Listbox.h"

#include <memory>
#include <vector>

class cButton;
class cButtonPreview;
class cButtonTemplate;

// The window's template list: one row per template of the application, each drawn as a
// preview of the template's normal look.
class ButtonStyleList : public Listbox
{
public:
    explicit ButtonStyleList(Window &parent);

    // The application's template list itself, from the moment the list opens.
    std::vector<std::shared_ptr<cButtonPreview>> *MyButtons = nullptr;

    // The template of a row; none out of range (ListIndex -1 included).
    std::shared_ptr<cButtonTemplate> GetButton(int index) const;
    // Selects the row whose template bears the button's template name (letter case ignored).
    void SelectButton(const std::shared_ptr<cButton> &button);

    void Open() override;
    bool CellBackgroundPaint(Graphics &g, int row, int column) override;
};
