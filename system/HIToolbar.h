#pragma once

#include "HIToolbox.h"
#include "WindowControl.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class HIToolbarItem;
class Window;

// One window toolbar of the system. Create makes the system toolbar under an identifier
// (the system saves the user's configuration of it under that identifier and shares it
// between the toolbars of that identifier), attaches it to a window and shows it. The
// registered identifiers are the items the toolbar allows, in registration order; the
// items on the toolbar are the system's (Items). The system's requests and notifications
// reach the owner as the events below, raised synchronously on the main thread; an event
// the owner leaves unset is skipped (OnItemCreated then refuses every item).
//
// Hold it as a shared_ptr: from Create to Destroy the list of live toolbars holds it too.
// Every failed system call reaches the owner through OnError with the system's status.
// The object gives its system toolbar back when it goes (the window holds its own count).
// Made for a window, it is one of the window's (non-visual) controls, found by its Name.
class HIToolbar : public WindowControl, public std::enable_shared_from_this<HIToolbar>
{
public:
    explicit HIToolbar(Window *owner = nullptr) : WindowControl(owner) {}
    ~HIToolbar() override;
    HIToolbar(const HIToolbar &) = delete;
    HIToolbar &operator=(const HIToolbar &) = delete;

    // Events for the owner.
    std::function<void(std::vector<QString> &items)> OnDefaultItems;
    std::function<bool(HIToolbarItem &item)> OnItemCreated;
    std::function<void(int32_t code)> OnError;
    std::function<void(const QString &identifier)> OnItemClicked;
    std::function<void()> OnDisplayModeChanged;
    std::function<void()> OnDisplaySizeChanged;
    std::function<void()> OnLayoutChanged;
    std::function<void()> OnItemAdded;
    std::function<void()> OnItemRemoved;

    // The system toolbar; null until Create has made it.
    HIToolbarRef Handle() const { return pHandle; }
    // "" after an Error when the system cannot say.
    QString Identifier();
    std::shared_ptr<Window> Parent() const { return pWindow.lock(); }
    // The system's codes: mode 0 default, 1 icon and label, 2 icon only, 3 label only;
    // size 0 default, 1 normal, 2 small. The getters answer 0 after an Error.
    void SetDisplayMode(int32_t mode);
    int32_t DisplayMode();
    void SetDisplaySize(int32_t size);
    int32_t DisplaySize();
    // Raises OnError; the one place that does.
    virtual void HandleError(int32_t code);
    // Whether the user may configure the toolbar; the getter answers False after an Error.
    void SetIsCustomizable(bool value);
    bool IsCustomizable();
    static int32_t kIsConfigurable() { return kHIToolbarIsConfigurable; }
    static int32_t kAutoSavesConfig() { return kHIToolbarAutoSavesConfig; }

    // Makes the system toolbar with automatic saving of its configuration, installs its
    // handlers, joins the live toolbars, attaches it to the window and shows it, adds the
    // window's toolbar button and turns on drag tracking. The first failed step raises
    // Error and answers False; what was done before it stays. Only a failure to write the
    // saved configurations out is reported (Error kSynchronizeFailed) with the answer True.
    bool Create(Window &window, const QString &identifier, const QString &applicationIdentifier);
    // Adds the identifier to the allowed ones unless an equal one (any letter case) is there.
    void RegisterToolbarItem(const QString &identifier);
    // The position of the first registered identifier equal to it; -1 when none.
    int IndexOf(const QString &identifier) const;
    // Writes the saved configurations out and leaves the live toolbars; the system toolbar
    // stays on its window (which gives it back when it goes).
    void Destroy();
    // The number of registered identifiers.
    int Count() const { return int(pIdentifiers.size()); }
    // Raises OnDefaultItems with an empty list and answers it.
    std::vector<QString> GetDefaultItems();
    // Raises OnItemCreated; False when it is unset.
    bool CreateItem(HIToolbarItem &item);
    // The registered identifier at index; OutOfBoundsException outside 0 .. Count() - 1.
    QString Item(int index) const;
    void SetVisible(bool visible);
    bool Visible() const;
    // Raises OnItemClicked.
    void ClickItem(const QString &identifier);
    // The items on the toolbar, in toolbar order (views of the system's items); empty
    // when the system cannot list them.
    std::vector<std::shared_ptr<HIToolbarItem>> Items();
    // The first item on the toolbar of that identifier (any letter case); nil when none.
    std::shared_ptr<HIToolbarItem> Item(const QString &identifier);
    // Opens the system's customisation dialog of the front window's toolbar.
    void ShowCustomizationSheet();
    // Raises the change event of a system notification kind: 5 ItemAdded, 6 ItemRemoved,
    // 7 DisplayModeChanged, 8 DisplaySizeChanged, 9 LayoutChanged; others nothing.
    void TriggerEvent(int32_t kind);
    // Makes an item for the identifier and raises OnItemCreated; only an accepted item is
    // added. An item the system could not make raises Error with the system's status and
    // is not offered to the owner. The item's reference is given back either way.
    void AppendItem(const QString &identifier);
    void InsertItem(int index, const QString &identifier);
    void RemoveItem(int index);

    // The status Error reports when the saved configurations could not be written.
    static constexpr int32_t kSynchronizeFailed = -36;

private:
    bool InstallCarbonEventsHandler();
    bool SynchronizePreferences();
    void addItem(const QString &identifier, const std::function<OSStatus(HIToolbarItemRef)> &add);
    WindowRef window() const;

    HIToolbarRef pHandle = nullptr;
    std::weak_ptr<Window> pWindow;
    std::vector<QString> pIdentifiers;
    QString pApplicationIdentifier;
};
