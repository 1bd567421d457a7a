#pragma once

#include "WindowMenuWindow.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class ButtonStyleList;
class HIToolbar;
class HIToolbarItem;
class cButtonEditor;
class cButtonTemplate;

// The editor window of one button document: the template list at the left and the live
// editing surface beside it. The edited button is ButtonEditor->MyButton.
class WNDMain : public WindowMenuWindow
{
public:
    WNDMain();
    ~WNDMain() override;

    // The controls, by their names.
    std::unique_ptr<cButtonEditor> ButtonEditor;
    std::unique_ptr<ButtonStyleList> LSTStyles;
    // The window toolbar: New, Open, Save, a flexible space and Export To Web Site by
    // default; the user may customise it, and every window shares the choice.
    std::shared_ptr<HIToolbar> HIToolbar1;

    // Control events.
    void LSTStyles_Change();

    // Toolbar events.
    void HIToolbar1_Error(int32_t code);
    void HIToolbar1_ItemClicked(const QString &identifier);
    void HIToolbar1_DefaultItems(std::vector<QString> &items);
    bool HIToolbar1_ItemCreated(HIToolbarItem &item);

    // Document events.
    bool SaveFile(const std::shared_ptr<FolderItem> &file) override;
    bool RestoreFile(const std::shared_ptr<FolderItem> &file, QString &errorText) override;
    void SetupSaveDialog(SaveAsDialog &dialog) override;
    QString DocumentTypeString() override;

    // File > Export: the export dialog on this window's button.
    bool FileExport_Action();

    // A new document's button with the first template.
    void CreateNewButton();
    // Loads the template of that name into the button; none does nothing.
    void ApplyTemplate(const std::shared_ptr<cButtonTemplate> &t);
    // Shows the button's values in the window.
    void SetValues();

protected:
    void Open() override;
    void CloseEvent() override;

private:
    void addMenuHandlers();
    void createToolbar();
};
