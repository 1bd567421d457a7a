/*
 * Wraps one system toolbar. Each setter or getter forwards to the matching HIToolbar call and
 * sends a nonzero status to HandleError, and the getters then answer a neutral value. Create must
 * run first, since pHandle is null until it does; it holds the window weakly, installs the event
 * handlers and joins HIToolbarModule's list of live toolbars. The request methods
 * (GetDefaultItems, CreateItem, ClickItem, TriggerEvent) only raise the owner's events. Registered
 * identifiers live only in pIdentifiers, while Items and Item(identifier) ask the system for what
 * the toolbar shows.
 */
#include "HIToolbar.h"

#include "CFArray.h"
#include "CFPreferencesFunctions.h"
#include "CFString.h"
#include "FourCharCode.h"
#include "HIToolbarItem.h"
#include "HIToolbarModule.h"
#include "RuntimeException.h"
#include "Window.h"

#include <utility>

namespace {
// The window's toolbar button in its title bar.
constexpr uint32_t kWindowToolbarButtonAttribute = 64;
}

HIToolbar::~HIToolbar()
{
    // Destroy takes the object off the live list before its system reference is released.
    Destroy();
    if (pHandle)
        CFRelease(pHandle);
}

WindowRef HIToolbar::window() const
{
    // Null once the window has gone; the system calls that take it then get null.
    return pWindow.lock().get();
}

QString HIToolbar::Identifier()
{
    CFStringRef identifier = nullptr;
    if (const OSStatus status = HIToolbarCopyIdentifier(pHandle, &identifier)) {
        HandleError(status);
        return {};
    }
    return CFString(identifier, false).Value();
}

void HIToolbar::SetDisplayMode(int32_t mode)
{
    if (const OSStatus status = HIToolbarSetDisplayMode(pHandle, HIToolbarDisplayMode(mode)))
        HandleError(status);
}

int32_t HIToolbar::DisplayMode()
{
    HIToolbarDisplayMode mode = 0;
    if (const OSStatus status = HIToolbarGetDisplayMode(pHandle, &mode)) {
        HandleError(status);
        return 0;
    }
    return int32_t(mode);
}

void HIToolbar::SetDisplaySize(int32_t size)
{
    if (const OSStatus status = HIToolbarSetDisplaySize(pHandle, HIToolbarDisplaySize(size)))
        HandleError(status);
}

int32_t HIToolbar::DisplaySize()
{
    HIToolbarDisplaySize size = 0;
    if (const OSStatus status = HIToolbarGetDisplaySize(pHandle, &size)) {
        HandleError(status);
        return 0;
    }
    return int32_t(size);
}

void HIToolbar::HandleError(int32_t code)
{
    if (OnError)
        OnError(code);
}

void HIToolbar::SetIsCustomizable(bool value)
{
    // Turning the flag on puts it in the set mask; turning it off puts it in the clear mask.
    const OSStatus status = value ? HIToolbarChangeAttributes(pHandle, kHIToolbarIsConfigurable, 0)
                                  : HIToolbarChangeAttributes(pHandle, 0, kHIToolbarIsConfigurable);
    if (status)
        HandleError(status);
}

bool HIToolbar::IsCustomizable()
{
    OptionBits attributes = 0;
    if (const OSStatus status = HIToolbarGetAttributes(pHandle, &attributes)) {
        HandleError(status);
        return false;
    }
    return (attributes & kHIToolbarIsConfigurable) == kHIToolbarIsConfigurable;
}

bool HIToolbar::Create(Window &window, const QString &identifier, const QString &applicationIdentifier)
{
    // Held weakly, so the toolbar does not keep its window alive.
    pWindow = window.weak_from_this();
    pApplicationIdentifier = applicationIdentifier;
    if (pHandle) {
        // Made again: the earlier system toolbar is given back.
        HIToolbarModule::Remove(*this);
        CFRelease(std::exchange(pHandle, nullptr));
    }
    {
        // The name is held in its own block, so its string goes once the toolbar is made.
        CFString name(identifier);
        if (const OSStatus status = HIToolbarCreate(static_cast<CFStringRef>(name.Handle()), kHIToolbarAutoSavesConfig, &pHandle)) {
            HandleError(status);
            return false;
        }
    }
    // A failure here leaves the toolbar made but not listed or attached.
    if (!InstallCarbonEventsHandler())
        return false;
    HIToolbarModule::Append(shared_from_this());
    if (const OSStatus status = SetWindowToolbar(&window, pHandle)) {
        HandleError(status);
        return false;
    }
    // Shown, with its button in the title bar, and drags tracked: each step only when the
    // one before it succeeded.
    OSStatus status = ShowHideWindowToolbar(&window, true, false);
    if (!status)
        status = ChangeWindowAttributes(&window, kWindowToolbarButtonAttribute, 0);
    if (!status)
        status = SetAutomaticControlDragTrackingEnabledForWindow(&window, true);
    if (status) {
        HandleError(status);
        return false;
    }
    // The toolbar works without its saved configuration being written out now: the
    // owner hears of it, and the toolbar is kept.
    if (!SynchronizePreferences())
        HandleError(kSynchronizeFailed);
    return true;
}

bool HIToolbar::InstallCarbonEventsHandler()
{
    // The toolbar event class. Kinds 1 to 3 go to their own handlers, while 5 to 9, the kinds
    // TriggerEvent maps to events, all go to ToolbarDelegate.
    const UInt32 toolbarClass = OSTypeFromText(QStringLiteral("tbar"));
    const struct
    {
        EventHandlerProcPtr routine;
        std::vector<EventTypeSpec> types;
    } handlers[] = {
        {HIToolbarModule::GetDefaultIdentifiers, {{toolbarClass, 1}}},
        {HIToolbarModule::GetAllowedIdentifiers, {{toolbarClass, 2}}},
        {HIToolbarModule::CreateToolbarItem, {{toolbarClass, 3}}},
        {HIToolbarModule::ToolbarDelegate,
         {{toolbarClass, 7}, {toolbarClass, 8}, {toolbarClass, 5}, {toolbarClass, 6}, {toolbarClass, 9}}},
    };
    // Every handler is installed on the toolbar's control target with pHandle as its user data.
    const EventTargetRef target = GetControlEventTarget(pHandle);
    for (const auto &handler : handlers) {
        const EventHandlerUPP routine = NewEventHandlerUPP(handler.routine);
        // A failure partway through the loop leaves the handlers already installed in place.
        if (!routine)
            return false;
        // The handlers go with the system toolbar; no reference to them is kept.
        const OSStatus status = InstallEventHandler(target, routine, ItemCount(handler.types.size()),
                                                    handler.types.data(), pHandle, nullptr);
        if (status) {
            HandleError(status);
            return false;
        }
    }
    return true;
}

bool HIToolbar::SynchronizePreferences()
{
    CFString domain(pApplicationIdentifier);
    return CFPreferencesAppSynchronize(static_cast<CFStringRef>(domain.Handle()));
}

void HIToolbar::RegisterToolbarItem(const QString &identifier)
{
    // Case-insensitive: after "Save" is registered, "SAVE" adds nothing and IndexOf("save")
    // answers 0.
    if (IndexOf(identifier) < 0)
        pIdentifiers.push_back(identifier);
}

int HIToolbar::IndexOf(const QString &identifier) const
{
    for (size_t i = 0; i < pIdentifiers.size(); ++i)
        if (pIdentifiers[i].compare(identifier, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

void HIToolbar::Destroy()
{
    (void)SynchronizePreferences();
    HIToolbarModule::Remove(*this);
}

std::vector<QString> HIToolbar::GetDefaultItems()
{
    std::vector<QString> items;
    if (OnDefaultItems)
        OnDefaultItems(items);
    return items;
}

bool HIToolbar::CreateItem(HIToolbarItem &item)
{
    // Short-circuits, so an unset OnItemCreated refuses the item without a call.
    return OnItemCreated && OnItemCreated(item);
}

QString HIToolbar::Item(int index) const
{
    // With three registered identifiers, indexes 0 to 2 are answered, while 3 or -1 raise.
    if (index < 0 || index >= Count())
        throw OutOfBoundsException(QStringLiteral("Toolbar identifier index %1 out of range").arg(index));
    return pIdentifiers[size_t(index)];
}

void HIToolbar::SetVisible(bool visible)
{
    // The final argument asks the system to animate the change, unlike the unanimated show in
    // Create.
    if (const OSStatus status = ShowHideWindowToolbar(window(), visible, true))
        HandleError(status);
}

bool HIToolbar::Visible() const
{
    return IsWindowToolbarVisible(window());
}

void HIToolbar::ClickItem(const QString &identifier)
{
    if (OnItemClicked)
        OnItemClicked(identifier);
}

std::vector<std::shared_ptr<HIToolbarItem>> HIToolbar::Items()
{
    std::vector<std::shared_ptr<HIToolbarItem>> result;
    CFArrayRef copied = nullptr;
    // A failed or null copy yields an empty list without reaching OnError.
    if (HIToolbarCopyItems(pHandle, &copied) != noErr || !copied)
        return result;
    const CFArray items(copied, false);
    for (int i = 0; i < items.Count(); ++i)
        result.push_back(std::make_shared<HIToolbarItem>(
            static_cast<HIToolbarItemRef>(const_cast<void *>(items.RawValue(i)))));
    return result;
}

std::shared_ptr<HIToolbarItem> HIToolbar::Item(const QString &identifier)
{
    // Walks the system's items, not the registered identifiers, and compares them ignoring letter
    // case.
    for (const auto &item : Items())
        if (item->Identifier().compare(identifier, Qt::CaseInsensitive) == 0)
            return item;
    return nullptr;
}

void HIToolbar::ShowCustomizationSheet()
{
    HICommand command;
    command.commandID = OSTypeFromText(QStringLiteral("tcfg"));
    if (const OSStatus status = ProcessHICommand(&command))
        HandleError(status);
}

void HIToolbar::TriggerEvent(int32_t kind)
{
    // Points at the chosen event, so one null check and one call serve every kind.
    const std::function<void()> *event = nullptr;
    switch (kind) {
    case 5:
        event = &OnItemAdded;
        break;
    case 6:
        event = &OnItemRemoved;
        break;
    case 7:
        event = &OnDisplayModeChanged;
        break;
    case 8:
        event = &OnDisplaySizeChanged;
        break;
    case 9:
        event = &OnLayoutChanged;
        break;
    default:
        return;
    }
    // An unset event is skipped.
    if (*event)
        (*event)();
}

void HIToolbar::addItem(const QString &identifier, const std::function<OSStatus(HIToolbarItemRef)> &add)
{
    // The item is local, so its reference is given back when addItem returns, whatever the
    // outcome.
    HIToolbarItem item(identifier);
    // An item the system could not make is a failed addition: there is nothing to offer
    // the owner, and the system's status says why.
    if (!item.Handle()) {
        HandleError(item.CreationStatus());
        return;
    }
    // A refusing or unset OnItemCreated stops here silently.
    if (!CreateItem(item))
        return;
    if (const OSStatus status = add(item.Handle()))
        HandleError(status);
}

void HIToolbar::AppendItem(const QString &identifier)
{
    // The lambda supplies only the adding call; making and offering the item are shared in
    // addItem.
    addItem(identifier, [this](HIToolbarItemRef item) { return HIToolbarAppendItem(pHandle, item); });
}

void HIToolbar::InsertItem(int index, const QString &identifier)
{
    // The index goes straight to the system without a range check.
    addItem(identifier, [this, index](HIToolbarItemRef item) { return HIToolbarInsertItemAtIndex(pHandle, item, index); });
}

void HIToolbar::RemoveItem(int index)
{
    // Removal needs no consent from the owner; a bad index shows up only as a system status.
    if (const OSStatus status = HIToolbarRemoveItemAtIndex(pHandle, index))
        HandleError(status);
}
