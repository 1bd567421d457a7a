#pragma once

#include "HIToolbox.h"

#include <QString>

#include <memory>

class HIToolbar;
class Picture;

// One toolbar item of the system: either made for an identifier (the object then owns the
// item's reference and gives it back when it goes; the toolbar that takes the item keeps
// its own) or a view of an item that the system holds (nothing is owned). Every property
// but the help tags is read from and written to the system on each access; a failed call
// goes to HandleError, which does nothing, and the read answers "", 0 or False.
class HIToolbarItem
{
public:
    // Makes the system item and installs its click handler; when the system cannot make
    // it, the object has no item (Handle() is null) and every later call fails.
    explicit HIToolbarItem(const QString &identifier);
    // A view of an item the system holds.
    explicit HIToolbarItem(HIToolbarItemRef handle);
    virtual ~HIToolbarItem();
    HIToolbarItem(const HIToolbarItem &) = delete;
    HIToolbarItem &operator=(const HIToolbarItem &) = delete;

    // Exactly as given when the item was made.
    QString Identifier();
    HIToolbarItemRef Handle() const { return pHandle; }
    // The system's status when it could not make the item; noErr otherwise.
    OSStatus CreationStatus() const { return pCreationStatus; }

    // The short tag (tool tip) and the long one (status text), kept here as assigned even
    // when the system refused them.
    void SetHelpTag(const QString &text);
    QString HelpTag() const { return pShortHelpTag; }
    void SetLongHelpTag(const QString &text);
    QString LongHelpTag() const { return pLongHelpTag; }
    void SetCaption(const QString &text);
    QString Caption();
    bool Enabled();
    void SetEnabled(bool value);

    static int kAllowDuplicates() { return kHIToolbarItemAllowDuplicates; }
    static int kCantBeRemoved() { return kHIToolbarItemCantBeRemoved; }
    static int kAnchoredLeft() { return kHIToolbarItemAnchoredLeft; }
    static int kSelected() { return kHIToolbarItemSelected; }
    bool CantBeRemoved() { return hasAttribute(kCantBeRemoved()); }
    void SetCantBeRemoved(bool value) { setAttribute(kCantBeRemoved(), value); }
    bool AllowDuplicates() { return hasAttribute(kAllowDuplicates()); }
    void SetAllowDuplicates(bool value) { setAttribute(kAllowDuplicates(), value); }
    bool AnchoredLeft() { return hasAttribute(kAnchoredLeft()); }
    void SetAnchoredLeft(bool value) { setAttribute(kAnchoredLeft(), value); }
    bool Selected() { return hasAttribute(kSelected()); }
    void SetSelected(bool value) { setAttribute(kSelected(), value); }

    // The live toolbar object that holds the item; nil when it is in none or that toolbar
    // has left the live toolbars.
    std::shared_ptr<HIToolbar> Toolbar();
    // The command's four characters, most significant byte first ("" after an error).
    QString CommandID();
    void SetCommandID(uint32_t command);
    // The system toolbar that holds the item; null when none.
    HIToolbarRef ToolbarHandle();

    // The system's icon of that creator and type; when there is none the image stays as
    // it was and nothing is reported.
    void SetImageFromIcon(const QString &creator, const QString &type);
    // The picture (white shown transparent when its Transparent is 1) as the item's image,
    // converted in memory. A nil picture raises NilObjectException; a picture that gives no
    // image leaves the image as it was.
    void SetImage(const std::shared_ptr<Picture> &image);
    // Receives every failed status; does nothing.
    virtual void HandleError(int32_t code);

private:
    void SetHelpTags();
    int GetAttributes();
    void ChangeAttributes(int set, int clear);
    bool hasAttribute(int bit) { return (GetAttributes() & bit) == bit; }
    void setAttribute(int bit, bool value) { value ? ChangeAttributes(bit, 0) : ChangeAttributes(0, bit); }
    bool InstallCarbonEventsHandler();

    QString pShortHelpTag;
    QString pLongHelpTag;
    HIToolbarItemRef pHandle = nullptr;
    bool pOwned = false;
    OSStatus pCreationStatus = noErr;
};
