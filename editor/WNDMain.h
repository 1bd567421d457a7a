#pragma once

#include "Color.h"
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

    // Control events, one handler for each connected event (control_event), in the order
    // the controls are made.
    void LSTStyles_Change();
    void SplitStyles_Open();
    // Typing re-arms the update timer, so a burst of keys makes one update.
    void txtCaption_TextChange();
    bool txtDeltaX_KeyDown(const QString &key);
    bool txtDeltaY_KeyDown(const QString &key);
    void popFont_Open();
    void popFont_UserSelected();
    void sldWidth_UserValueChanged();
    void sldWidth_ValueChanged();
    void sldZoom_UserValueChanged();
    void sldZoom_ValueChanged();
    void popSize_UserSelected();
    void ClrCaption_ColorChanged();
    void ClrMDTextColor_ColorChanged();
    void TMRUpdate_Action();
    bool txtURL_KeyDown(const QString &key);
    // A link pasted by menu or dropped comes without a key press; it must reach the button too.
    void txtURL_TextChange();
    void chkNewWindow_Action();
    void ClrMOTextColor_ColorChanged();
    void PBBold_Action();
    void PBItalic_Action();
    void PBUnderline_Action();
    void PBAlignLeft_Open();
    void PBAlignLeft_Action();
    void PBAlignCenter_Action();
    void PBAlignCenter_Open();
    void PBAlignRight_Action();
    void PBAlignRight_Open();
    void DirectionController1_Down();
    void DirectionController1_Up();
    void DirectionController1_Right();
    void DirectionController1_Left();
    void txtBlur_TextChange();
    void UpDownArrows1_Down();
    void UpDownArrows1_Up();
    void txtOffset_TextChange();
    void UpDownArrows2_Down();
    void UpDownArrows2_Up();
    void txtOpacity_TextChange();
    void UpDownArrows3_Down();
    void UpDownArrows3_Up();
    void AngleWheel1_Changed();
    void txtAngle_TextChange();
    void UpDownArrows4_Down();
    void UpDownArrows4_Up();
    // The two number fields act when they lose the focus, and at once on Return or Enter.
    void txtButtonWidth_LostFocus();
    bool txtButtonWidth_KeyDown(const QString &key);
    void txtButtonZoom_LostFocus();
    bool txtButtonZoom_KeyDown(const QString &key);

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
    // Copies into the button the value of every control that changed since the button was
    // last shown in the controls or taken from them, and shows it; the document is marked
    // modified when a field of the button really changed. A value that a control cannot hold
    // (a size or font that no row of its popup holds, a width beyond the slider) thus stays as
    // the document has it until the user edits that control.
    void UpdateButton();
    // Shows the button's values in the window.
    void SetValues();
    // Takes in what the user typed and the window has not yet applied (the text of a focused
    // width or zoom field, an update that typing armed), so nothing typed is lost to a save,
    // an export or the close check.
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
    // The order of Tab through the controls; set once they are open, when each knows whether
    // it takes the focus.
    void orderTabStops();
    void addMenuHandlers();
    void createToolbar();
    void armUpdate();
    // Adds d to the number in the field (stepping by the direction pad and arrow pairs).
    static void step(EditField &field, double d);

    // The button's edited fields as the controls hold them.
    struct ControlValues
    {
        QString TextFont; // empty while no font row is chosen
        int TextSize = 0;
        int Align = 0;
        QString Caption;
        bool Bold = false;
        int DeltaX = 0, DeltaY = 0;
        bool Italic = false, Underline = false;
        Color TextColor, MDTextColor, MOTextColor;
        int Zoom = 0, ButtonWidth = 0;
        QString MyURL;
        bool OpenInNewWindow = false;
        bool shadowDrawShadow = false;
        int shadowBlur = 0, shadowOffset = 0, shadowAngle = 0, shadowOpacity = 0;
    };
    ControlValues readControls() const;
    // What the controls held when the button was last shown in them or copied from them.
    ControlValues shown;
};
