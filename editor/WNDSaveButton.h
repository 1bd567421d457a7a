#pragma once

#include "Window.h"

#include <memory>

class Canvas;
class CheckBox;
class FolderItem;
class GroupBox;
class PagePanel;
class PopupMenu;
class PushButton;
class StaticText;
class cButton;

// The export dialog of one editor window: the kind of web button, the image format and the
// destination folder; Save writes the files. Each export gets a dialog of its own, shown
// modally on the window whose button it exports.
class WNDSaveButton : public Window
{
public:
    WNDSaveButton();
    ~WNDSaveButton() override;

    // Opens a new dialog on the button, modal within parent; returns once it has closed.
    static void Export(const std::shared_ptr<cButton> &button, Window &parent);

    static QString kSelectFolderPrompt();

    // The chosen folder (nil until one is chosen); the export goes into its "TOLV Button".
    std::shared_ptr<FolderItem> pSaveFolder;
    // The button to export.
    std::shared_ptr<cButton> MyButton;

    std::unique_ptr<StaticText> StaticText1;
    std::unique_ptr<PushButton> PBSelectFolder;
    std::unique_ptr<StaticText> txtFolderPath;
    std::unique_ptr<GroupBox> GroupBox1;
    std::unique_ptr<StaticText> StaticText4;
    std::unique_ptr<PopupMenu> popSaveType;
    std::unique_ptr<PagePanel> PagePanel1;
    std::unique_ptr<CheckBox> chkJustBackGround;
    std::unique_ptr<StaticText> StaticText5;
    std::unique_ptr<PushButton> PBSave;
    std::unique_ptr<PushButton> PushButton3;
    std::unique_ptr<StaticText> StaticText6;
    std::unique_ptr<Canvas> Canvas1;
    std::unique_ptr<StaticText> StaticText7;
    std::unique_ptr<PopupMenu> popImageType;
    std::unique_ptr<Canvas> Canvas2;

    void PBSelectFolder_Action();
    void popSaveType_Change();
    // Writes the files; the dialog closes only after a complete export.
    void PBSave_Action();
    void PushButton3_Action();
    void Canvas1_Paint(Graphics &g);
    void Canvas2_Paint(Graphics &g);

    // Sets MyButton and shows the dialog modally within parent.
    void ShowMe(const std::shared_ptr<cButton> &button, Window &parent);

protected:
    void Open() override;

private:
    void createControls();
};
