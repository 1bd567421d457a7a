#pragma once

#include "WindowMenuWindow.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class AdvancedSlider;
class AngleWheel;
class AppleMenuItem;
class BetaMenu;
class CharacterPaletteMenuItem;
class MenuItem;
class PrefsMenuItem;
class QuitMenuItem;
class WindowMenuItem;
class ButtonStyleList;
class HIToolbar;
class HIToolbarItem;
class CheckBox;
class Control;
class DirectionController;
class EditField;
class EnhancedPopup;
class GroupBox;
class PlasticButtonClass;
class RuzovAvoduzod;
class SelectColorBevel;
class StaticText;
class TabPanel;
class Timer;
class UpDownArrows;
class cButtonEditor;
class cButtonTemplate;

// The editor window of one button document: the template list at the left, the live
// editing surface beside it, and the settings on the right. The edited button is
// ButtonEditor->MyButton; the controls are editors of its fields.
class WNDMain : public WindowMenuWindow
{
public:
    WNDMain();
    ~WNDMain() override;

    // The controls, by their names, in creation order.
    std::unique_ptr<cButtonEditor> ButtonEditor;
    std::unique_ptr<ButtonStyleList> LSTStyles;
    // The window toolbar: New, Open, Save, a flexible space and Export To Web Site by
    // default; the user may customise it, and every window shares the choice.
    std::shared_ptr<HIToolbar> HIToolbar1;
    std::unique_ptr<TabPanel> TabPanel1;
    std::unique_ptr<RuzovAvoduzod> SplitStyles;
    std::unique_ptr<GroupBox> GroupStyle, GroupBox3, GroupBox2;
    std::unique_ptr<EditField> txtCaption, txtDeltaX;
    std::unique_ptr<GroupBox> GroupBox1;
    std::unique_ptr<StaticText> StaticText1;
    std::unique_ptr<EditField> txtDeltaY;
    std::unique_ptr<EnhancedPopup> popFont;
    std::unique_ptr<StaticText> StaticText7, StaticText10;
    std::unique_ptr<AdvancedSlider> sldWidth;
    std::unique_ptr<StaticText> StaticText3, StaticText4;
    std::unique_ptr<AdvancedSlider> sldZoom;
    std::unique_ptr<EnhancedPopup> popSize;
    std::unique_ptr<StaticText> StaticText2;
    std::unique_ptr<SelectColorBevel> ClrCaption;
    std::unique_ptr<StaticText> StaticText5;
    std::unique_ptr<SelectColorBevel> ClrMDTextColor;
    std::unique_ptr<StaticText> StaticText8, StaticText6, poSize1;
    std::unique_ptr<Timer> TMRUpdate;
    std::unique_ptr<StaticText> StaticText9;
    std::unique_ptr<EditField> txtURL;
    std::unique_ptr<StaticText> StaticText11;
    std::unique_ptr<CheckBox> chkNewWindow;
    std::unique_ptr<SelectColorBevel> ClrMOTextColor;
    std::unique_ptr<PlasticButtonClass> PBBold, PBItalic, PBUnderline;
    std::unique_ptr<PlasticButtonClass> PBAlignLeft, PBAlignCenter, PBAlignRight;
    std::unique_ptr<DirectionController> DirectionController1;
    std::unique_ptr<StaticText> StaticText12;
    std::unique_ptr<GroupBox> GroupBox4;
    std::unique_ptr<EditField> txtBlur;
    std::unique_ptr<UpDownArrows> UpDownArrows1;
    std::unique_ptr<EditField> txtOffset;
    std::unique_ptr<UpDownArrows> UpDownArrows2;
    std::unique_ptr<EditField> txtOpacity;
    std::unique_ptr<UpDownArrows> UpDownArrows3;
    std::unique_ptr<AngleWheel> AngleWheel1;
    std::unique_ptr<EditField> txtAngle;
    std::unique_ptr<UpDownArrows> UpDownArrows4;
    std::unique_ptr<StaticText> StaticText13;
    std::unique_ptr<CheckBox> chkUseShadow;
    std::unique_ptr<StaticText> StaticText14, StaticText15, StaticText16, StaticText17;
    std::unique_ptr<EditField> txtButtonWidth, txtButtonZoom;

    // Control events.
    void LSTStyles_Change();
    void SplitStyles_Open();
    // Typing re-arms the update timer, so a burst of keys makes one update.
    void txtCaption_TextChange();
    bool txtDeltaX_KeyDown(const QString &key);
    bool txtDeltaY_KeyDown(const QString &key);
    bool txtURL_KeyDown(const QString &key);
    void TMRUpdate_Action();
    void popFont_Open();
    void sldWidth_ValueChanged();
    void sldZoom_ValueChanged();
    void txtButtonWidth_LostFocus();
    void txtButtonZoom_LostFocus();
    void PBAlignLeft_Open();
    void PBAlignCenter_Open();
    void PBAlignRight_Open();
    void PBAlignLeft_Action();
    void PBAlignCenter_Action();
    void PBAlignRight_Action();
    void DirectionController1_Up();
    void DirectionController1_Down();
    void DirectionController1_Left();
    void DirectionController1_Right();
    void AngleWheel1_Changed();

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
    // Copies every control's value into the button and shows it; the document is marked
    // modified when a field of the button really changed.
    void UpdateButton();
    // Shows the button's values in the window.
    void SetValues();
    // Runs the update that typing has armed and not yet run, so nothing typed is lost to a
    // save, an export or the close check.
    void FlushPendingUpdate();

    bool Save() override;
    bool AskSaveAs() override;

    // The items of the window's menu bar, by their names, each as its class; looked up anew
    // on every call. A name that several items share (the separators' "UntitledItem") answers
    // the first in the bar, and an item of another class raises IllegalCastException.
    std::shared_ptr<MenuItem> VireMenu() const;
    std::shared_ptr<AppleMenuItem> UntitledSeparator() const;
    std::shared_ptr<AppleMenuItem> HelpCheckForUpdate() const;
    std::shared_ptr<BetaMenu> HelpSubmitFeedback() const;
    std::shared_ptr<AppleMenuItem> HelpAbout() const;
    std::shared_ptr<MenuItem> HelpDocumentation() const;
    std::shared_ptr<MenuItem> WindowMenu() const;
    std::shared_ptr<MenuItem> Window() const;
    std::shared_ptr<MenuItem> WindowBringAlltoFront() const;
    std::shared_ptr<WindowMenuItem> UntitledItem() const;
    std::shared_ptr<MenuItem> WindowZoom() const;
    std::shared_ptr<MenuItem> WindowMinimize() const;
    std::shared_ptr<MenuItem> EditMenu() const;
    std::shared_ptr<PrefsMenuItem> EditPreferences() const;
    std::shared_ptr<CharacterPaletteMenuItem> EditSpecialCharacters() const;
    std::shared_ptr<MenuItem> EditSpelling() const;
    std::shared_ptr<MenuItem> SpellingCheckSpellingAsYouType() const;
    std::shared_ptr<MenuItem> SpellingCheckSpelling() const;
    std::shared_ptr<MenuItem> SpellingSpelling() const;
    std::shared_ptr<MenuItem> EditFind() const;
    std::shared_ptr<MenuItem> FindFindPrevious() const;
    std::shared_ptr<MenuItem> FindFinAgain() const;
    std::shared_ptr<MenuItem> FindFind() const;
    std::shared_ptr<MenuItem> UntitledMenu0() const;
    std::shared_ptr<MenuItem> EditClear() const;
    std::shared_ptr<MenuItem> EditSelectAll() const;
    std::shared_ptr<MenuItem> EditPaste() const;
    std::shared_ptr<MenuItem> EditCopy() const;
    std::shared_ptr<MenuItem> EditCut() const;
    std::shared_ptr<MenuItem> UntitledMenu1() const;
    std::shared_ptr<MenuItem> EditRedo() const;
    std::shared_ptr<MenuItem> EditUndo() const;
    std::shared_ptr<MenuItem> FileMenu() const;
    std::shared_ptr<QuitMenuItem> FileQuit() const;
    std::shared_ptr<MenuItem> FilePrint() const;
    std::shared_ptr<MenuItem> FilePageSetup() const;
    std::shared_ptr<MenuItem> FileExport() const;
    std::shared_ptr<MenuItem> FileRevertToSaved() const;
    std::shared_ptr<MenuItem> FileSaveAs() const;
    std::shared_ptr<MenuItem> FileSave() const;
    std::shared_ptr<MenuItem> FileClose() const;
    std::shared_ptr<MenuItem> FileOpenRecent() const;
    std::shared_ptr<MenuItem> OpenRecentClearMenu() const;
    std::shared_ptr<MenuItem> FileOpen() const;
    std::shared_ptr<MenuItem> FileNew() const;

protected:
    void Open() override;
    void CloseEvent() override;
    bool HandleCancelClose(bool appQuitting) override;
    void Resizing() override;
    void Resized() override;

private:
    template <typename T>
    std::shared_ptr<T> menuItem(const char *name) const;
    void createControls();
    void connectControls();
    void addMenuHandlers();
    void createToolbar();
    void armUpdate();
    // Adds d to the number in the field (stepping by the direction pad and arrow pairs).
    static void step(EditField &field, double d);
    // Presses one alignment button and releases the other two.
    void pressAlignment(PlasticButtonClass &pressed);
};
