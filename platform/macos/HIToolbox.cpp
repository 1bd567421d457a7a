/*
 * Implements the toolbar and toolbar-item calls on reference-counted objects, plus the internal
 * helpers the view and the customisation sheet use. A toolbar owns one count on each item in
 * toolbar->items, and an item's toolbar field points back to at most one toolbar. Every change
 * updates the object, rebuilds its view, and sends the matching toolbar event to its target. For
 * an autosaving toolbar, configurationChanged then stores the configuration and shows it in every
 * other live toolbar with the same identifier. A test can make the next call of a named function
 * fail once through HIToolboxFailNextCall, and each public call checks for that before checking
 * its parameters.
 */
#include "HIToolboxObjects.h"

#include "CFArrayFunctions.h"
#include "CFStringFunctions.h"
#include "CFStringObject.h"
#include "CoreGraphicsObjects.h"
#include "HIToolbarCustomizeDialog.h"
#include "HIToolbarView.h"
#include "ToolbarConfigurationStore.h"
#include "Application.h"
#include "Window.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <map>
#include <string>

namespace {
std::vector<HIToolbarObject *> &liveToolbars()
{
    // Each constructed toolbar adds itself here and its destructor removes it, so the order is
    // creation order.
    static std::vector<HIToolbarObject *> toolbars;
    return toolbars;
}

std::map<std::string, OSStatus> &injectedFailures()
{
    static std::map<std::string, OSStatus> failures;
    return failures;
}

// The status the test asked this function to fail with, once; noErr otherwise.
OSStatus injected(const char *function)
{
    // A pending status is used once and then erased, so only the next call fails.
    auto &failures = injectedFailures();
    const auto found = failures.find(function);
    if (found == failures.end())
        return noErr;
    const OSStatus status = found->second;
    failures.erase(found);
    return status;
}

HIToolbarObject *toolbarOf(HIToolbarRef toolbar, const char *function)
{
    return CFObjectOfType<HIToolbarObject>(toolbar, HITypeIDs::Toolbar, function);
}

HIToolbarItemObject *itemOf(HIToolbarItemRef item, const char *function)
{
    return CFObjectOfType<HIToolbarItemObject>(item, HITypeIDs::ToolbarItem, function);
}

HIToolbarItemObject::Kind standardKind(const QString &identifier)
{
    using Kind = HIToolbarItemObject::Kind;
    static const std::pair<const char *, Kind> standard[] = {
        {kHIToolbarCustomizeIdentifier, Kind::Customize},
        {kHIToolbarSeparatorIdentifier, Kind::Separator},
        {kHIToolbarSpaceIdentifier, Kind::Space},
        {kHIToolbarFlexibleSpaceIdentifier, Kind::FlexibleSpace},
    };
    for (const auto &[name, kind] : standard)
        if (identifier == QLatin1String(name))
            return kind;
    return Kind::Custom;
}

// Sends a parameterless toolbar event of the given kind to the toolbar's target.
void sendToolbarEvent(HIToolbarObject *toolbar, UInt32 kind)
{
    EventRef event = nullptr;
    CreateEvent(kCFAllocatorDefault, kEventClassToolbar, kind, 0, 0, &event);
    SendEventToEventTarget(event, toolbar->target);
    ReleaseEvent(event);
}

void refreshView(HIToolbarObject *toolbar)
{
    if (toolbar && toolbar->view)
        toolbar->view->Rebuild();
}

bool isLive(HIToolbarObject *toolbar)
{
    const auto &toolbars = liveToolbars();
    return std::find(toolbars.begin(), toolbars.end(), toolbar) != toolbars.end();
}

// Gives the toolbar the configuration's items, reusing those it has; items made anew come
// from the create-item handler. An item that may not stand twice is left out the second time.
void setItems(HIToolbarObject *toolbar, const HIToolbarConfiguration &configuration)
{
    // Example: old [A, sep, B] with configuration [B, A, A, sep, sep] reuses B, A and sep. The
    // second A is dropped unless A allows duplicates, and the second sep is requested anew,
    // because standard items are made with duplicates allowed. The result is [B, A, sep, sep2].
    std::vector<HIToolbarItemRef> old = toolbar->items;
    std::vector<bool> reused(old.size(), false);
    std::vector<HIToolbarItemRef> fresh;
    const auto standsAlready = [&fresh](const QString &identifier) {
        return std::any_of(fresh.begin(), fresh.end(), [&identifier](HIToolbarItemRef item) {
            return item->identifier == identifier && !(item->attributes & kHIToolbarItemAllowDuplicates);
        });
    };
    // Only the first kMaxItems identifiers are considered.
    for (const QString &identifier : configuration.identifiers.mid(0, ToolbarConfigurationStore::kMaxItems)) {
        if (standsAlready(identifier))
            continue;
        HIToolbarItemRef item = nullptr;
        // Each old item can be reused at most once; its count passes to the new list without a
        // retain.
        for (size_t i = 0; i < old.size() && !item; ++i) {
            if (!reused[i] && old[i]->identifier == identifier) {
                reused[i] = true;
                item = old[i];
            }
        }
        if (!item) {
            item = HIToolboxInternal::RequestItem(toolbar, identifier);
            if (!item)
                continue;
            // A new item already on some toolbar, or one whose actual identifier is already
            // standing without duplicates allowed, is released and skipped.
            if (item->toolbar || standsAlready(item->identifier)) {
                CFRelease(item);
                continue;
            }
        }
        item->toolbar = toolbar;
        fresh.push_back(item);
    }
    toolbar->items = fresh;
    // Old items left unused lose their back pointer and the toolbar's count.
    for (size_t i = 0; i < old.size(); ++i) {
        if (!reused[i]) {
            old[i]->toolbar = nullptr;
            CFRelease(old[i]);
        }
    }
}

// Shows the configuration in a toolbar, with the change events a user's change raises.
void showConfiguration(HIToolbarObject *toolbar, const HIToolbarConfiguration &configuration)
{
    // Changes are measured before anything is assigned, so the mode and size events fire only for
    // real changes; the layout event always fires.
    const bool modeChanged = toolbar->displayMode != configuration.displayMode;
    const bool sizeChanged = toolbar->displaySize != configuration.displaySize;
    // The retain keeps the toolbar alive while event handlers run.
    CFRetain(toolbar);
    setItems(toolbar, configuration);
    toolbar->displayMode = configuration.displayMode;
    toolbar->displaySize = configuration.displaySize;
    refreshView(toolbar);
    sendToolbarEvent(toolbar, kEventToolbarLayoutChanged);
    if (modeChanged)
        sendToolbarEvent(toolbar, kEventToolbarDisplayModeChanged);
    if (sizeChanged)
        sendToolbarEvent(toolbar, kEventToolbarDisplaySizeChanged);
    CFRelease(toolbar);
}

// An autosaving toolbar changed: its configuration is kept and shown in its siblings.
void configurationChanged(HIToolbarObject *toolbar)
{
    if (!toolbar->autoSaves())
        return;
    const HIToolbarConfiguration configuration = toolbar->configuration();
    ToolbarConfigurationStore::Shared().Save(toolbar->identifier, configuration);
    // The list is copied, and each sibling is checked again with isLive, because the handlers run
    // by showConfiguration may create or destroy toolbars.
    for (HIToolbarObject *sibling : std::vector<HIToolbarObject *>(liveToolbars())) {
        if (sibling != toolbar && isLive(sibling) && sibling->autoSaves() && sibling->identifier == toolbar->identifier)
            showConfiguration(sibling, configuration);
    }
}

HIToolbarView *viewOf(WindowRef window)
{
    QWidget *widget = window ? window->Widget() : nullptr;
    // Only a toolbar view that is a direct child of the window's widget counts.
    return widget ? widget->findChild<HIToolbarView *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}
}

HIToolbarItemObject::~HIToolbarItemObject()
{
    CGImageRelease(image);
}

HIToolbarObject::HIToolbarObject() : HIObjectBase(HITypeIDs::Toolbar)
{
    liveToolbars().push_back(this);
}

HIToolbarObject::~HIToolbarObject()
{
    auto &toolbars = liveToolbars();
    // Every item left on the toolbar loses its back pointer and the toolbar's count.
    toolbars.erase(std::remove(toolbars.begin(), toolbars.end(), this), toolbars.end());
    for (HIToolbarItemRef item : items) {
        item->toolbar = nullptr;
        CFRelease(item);
    }
    delete view.data();
}

HIToolbarConfiguration HIToolbarObject::configuration() const
{
    HIToolbarConfiguration result;
    for (HIToolbarItemRef item : items)
        result.identifiers.append(item->identifier);
    result.displayMode = displayMode;
    result.displaySize = displaySize;
    return result;
}

const std::vector<HIToolbarObject *> &HIToolboxInternal::LiveToolbars()
{
    return liveToolbars();
}

QStringList HIToolboxInternal::RequestIdentifiers(HIToolbarRef toolbar, UInt32 kind)
{
    HIToolbarObject *object = toolbarOf(toolbar, "RequestIdentifiers");
    // The handler for the given event kind fills this array; entries that are not strings are
    // skipped.
    CFMutableArrayRef array = CFArrayCreateMutable(kCFAllocatorDefault, 0, &kCFTypeArrayCallBacks);
    EventRef event = nullptr;
    CreateEvent(kCFAllocatorDefault, kEventClassToolbar, kind, 0, 0, &event);
    SetEventParameter(event, kEventParamMutableArray, typeCFMutableArrayRef, sizeof array, &array);
    SendEventToEventTarget(event, object->target);
    ReleaseEvent(event);
    QStringList identifiers;
    for (CFIndex i = 0; i < CFArrayGetCount(array); ++i) {
        const void *value = CFArrayGetValueAtIndex(array, i);
        if (CFGetTypeID(value) == CFStringGetTypeID())
            identifiers.append(CFStringText(static_cast<CFStringRef>(value)));
    }
    CFRelease(array);
    return identifiers;
}

HIToolbarItemRef HIToolboxInternal::RequestItem(HIToolbarRef toolbar, const QString &identifier)
{
    HIToolbarObject *object = toolbarOf(toolbar, "RequestItem");
    CFStringRef name = CFStringCreateWithText(identifier);
    EventRef event = nullptr;
    CreateEvent(kCFAllocatorDefault, kEventClassToolbar, kEventToolbarCreateItemWithIdentifier, 0, 0, &event);
    SetEventParameter(event, kEventParamToolbarItemIdentifier, typeCFStringRef, sizeof name, &name);
    HIToolbarItemRef item = nullptr;
    // The item is read only when the handler reports noErr, and it carries a count the caller must
    // release.
    if (SendEventToEventTarget(event, object->target) == noErr)
        GetEventParameter(event, kEventParamToolbarItem, typeHIToolbarItemRef, nullptr, sizeof item, nullptr, &item);
    ReleaseEvent(event);
    CFRelease(name);
    // The returned object goes through itemOf, the same type lookup the other entry points use.
    if (item)
        itemOf(item, "RequestItem");
    // Nobody made it: the system makes its own items itself.
    if (!item && standardKind(identifier) != HIToolbarItemObject::Kind::Custom) {
        CFStringRef standard = CFStringCreateWithText(identifier);
        HIToolbarItemCreate(standard, kHIToolbarItemNoAttributes, &item);
        CFRelease(standard);
    }
    return item;
}

void HIToolboxInternal::ApplyConfiguration(HIToolbarRef toolbar, const HIToolbarConfiguration &configuration)
{
    HIToolbarObject *object = toolbarOf(toolbar, "ApplyConfiguration");
    // The count keeps the toolbar alive through both the event handlers and the sibling updates.
    CFRetain(object);
    showConfiguration(object, configuration);
    configurationChanged(object);
    CFRelease(object);
}

void HIToolboxInternal::MoveItem(HIToolbarRef toolbar, int from, int to)
{
    HIToolbarObject *object = toolbarOf(toolbar, "MoveItem");
    auto &items = object->items;
    // Out-of-range indices or equal ones change nothing. For example, [A, B, C] with from 0 and to
    // 2 becomes [B, C] after the erase, then [B, C, A].
    if (from < 0 || to < 0 || size_t(from) >= items.size() || size_t(to) >= items.size() || from == to)
        return;
    HIToolbarItemRef item = items[size_t(from)];
    items.erase(items.begin() + from);
    items.insert(items.begin() + to, item);
    refreshView(object);
    sendToolbarEvent(object, kEventToolbarLayoutChanged);
    configurationChanged(object);
}

void HIToolboxInternal::PerformAction(HIToolbarItemRef item)
{
    HIToolbarItemObject *object = itemOf(item, "PerformAction");
    // The count keeps the item alive while its perform-action handler runs.
    CFRetain(object);
    EventRef event = nullptr;
    CreateEvent(kCFAllocatorDefault, kEventClassToolbarItem, kEventToolbarItemPerformAction, 0, 0, &event);
    SendEventToEventTarget(event, object->target);
    ReleaseEvent(event);
    CFRelease(object);
}

QString HIToolboxInternal::StandardLabel(HIToolbarItemObject::Kind kind)
{
    using Kind = HIToolbarItemObject::Kind;
    switch (kind) {
    case Kind::Customize:
        return QStringLiteral("Customize");
    case Kind::Separator:
        return QStringLiteral("Separator");
    case Kind::Space:
        return QStringLiteral("Space");
    case Kind::FlexibleSpace:
        return QStringLiteral("Flexible Space");
    case Kind::Custom:
        break;
    }
    return {};
}

CFTypeID HIToolbarGetTypeID()
{
    return HITypeIDs::Toolbar;
}

CFTypeID HIToolbarItemGetTypeID()
{
    return HITypeIDs::ToolbarItem;
}

EventTargetRef HIObjectGetEventTarget(CFTypeRef object)
{
    if (!object)
        return nullptr;
    // An object that is not an HIObjectBase has no target and gets nullptr.
    auto *base = dynamic_cast<HIObjectBase *>(CFLiveObject(object, "HIObjectGetEventTarget"));
    return base ? base->target : nullptr;
}

EventTargetRef GetControlEventTarget(HIToolbarRef toolbar)
{
    return HIObjectGetEventTarget(toolbar);
}

OSStatus HIToolbarCreate(CFStringRef identifier, OptionBits attributes, HIToolbarRef *outToolbar)
{
    if (const OSStatus status = injected("HIToolbarCreate"))
        return status;
    if (!identifier || !outToolbar)
        return paramErr;
    auto toolbar = std::make_unique<HIToolbarObject>();
    toolbar->identifier = CFStringText(identifier);
    toolbar->attributes = attributes;
    *outToolbar = static_cast<HIToolbarRef>(CFRegisterObject(std::move(toolbar)));
    return noErr;
}

OSStatus HIToolbarCopyIdentifier(HIToolbarRef toolbar, CFStringRef *outIdentifier)
{
    if (const OSStatus status = injected("HIToolbarCopyIdentifier"))
        return status;
    if (!toolbar || !outIdentifier)
        return paramErr;
    *outIdentifier = CFStringCreateWithText(toolbarOf(toolbar, "HIToolbarCopyIdentifier")->identifier);
    return noErr;
}

OSStatus HIToolbarGetAttributes(HIToolbarRef toolbar, OptionBits *outAttributes)
{
    if (const OSStatus status = injected("HIToolbarGetAttributes"))
        return status;
    if (!toolbar || !outAttributes)
        return paramErr;
    *outAttributes = toolbarOf(toolbar, "HIToolbarGetAttributes")->attributes;
    return noErr;
}

OSStatus HIToolbarChangeAttributes(HIToolbarRef toolbar, OptionBits attributesToSet, OptionBits attributesToClear)
{
    if (const OSStatus status = injected("HIToolbarChangeAttributes"))
        return status;
    if (!toolbar)
        return paramErr;
    HIToolbarObject *object = toolbarOf(toolbar, "HIToolbarChangeAttributes");
    // Bits are set first and then cleared, so a bit in both masks ends up cleared. For example,
    // 0x1 set with 0x6 and cleared with 0x2 gives 0x5.
    object->attributes = (object->attributes | attributesToSet) & ~attributesToClear;
    refreshView(object);
    return noErr;
}

OSStatus HIToolbarGetDisplayMode(HIToolbarRef toolbar, HIToolbarDisplayMode *outMode)
{
    if (const OSStatus status = injected("HIToolbarGetDisplayMode"))
        return status;
    if (!toolbar || !outMode)
        return paramErr;
    *outMode = toolbarOf(toolbar, "HIToolbarGetDisplayMode")->displayMode;
    return noErr;
}

OSStatus HIToolbarGetDisplaySize(HIToolbarRef toolbar, HIToolbarDisplaySize *outSize)
{
    if (const OSStatus status = injected("HIToolbarGetDisplaySize"))
        return status;
    if (!toolbar || !outSize)
        return paramErr;
    *outSize = toolbarOf(toolbar, "HIToolbarGetDisplaySize")->displaySize;
    return noErr;
}

OSStatus HIToolbarSetDisplayMode(HIToolbarRef toolbar, HIToolbarDisplayMode mode)
{
    if (const OSStatus status = injected("HIToolbarSetDisplayMode"))
        return status;
    // Modes past label-only are rejected; setting the current mode returns at once with no events.
    if (!toolbar || mode > kHIToolbarDisplayModeLabelOnly)
        return paramErr;
    HIToolbarObject *object = toolbarOf(toolbar, "HIToolbarSetDisplayMode");
    if (object->displayMode == mode)
        return noErr;
    object->displayMode = mode;
    refreshView(object);
    sendToolbarEvent(object, kEventToolbarDisplayModeChanged);
    configurationChanged(object);
    return noErr;
}

OSStatus HIToolbarSetDisplaySize(HIToolbarRef toolbar, HIToolbarDisplaySize size)
{
    if (const OSStatus status = injected("HIToolbarSetDisplaySize"))
        return status;
    // Sizes past small are rejected; setting the current size returns at once with no events.
    if (!toolbar || size > kHIToolbarDisplaySizeSmall)
        return paramErr;
    HIToolbarObject *object = toolbarOf(toolbar, "HIToolbarSetDisplaySize");
    if (object->displaySize == size)
        return noErr;
    object->displaySize = size;
    refreshView(object);
    sendToolbarEvent(object, kEventToolbarDisplaySizeChanged);
    configurationChanged(object);
    return noErr;
}

OSStatus HIToolbarCopyItems(HIToolbarRef toolbar, CFArrayRef *outItems)
{
    if (const OSStatus status = injected("HIToolbarCopyItems"))
        return status;
    if (!toolbar || !outItems)
        return paramErr;
    HIToolbarObject *object = toolbarOf(toolbar, "HIToolbarCopyItems");
    std::vector<const void *> values(object->items.begin(), object->items.end());
    *outItems = CFArrayCreate(kCFAllocatorDefault, values.data(), CFIndex(values.size()), &kCFTypeArrayCallBacks);
    return noErr;
}

OSStatus HIToolbarInsertItemAtIndex(HIToolbarRef toolbar, HIToolbarItemRef item, CFIndex index)
{
    if (const OSStatus status = injected("HIToolbarInsertItemAtIndex"))
        return status;
    if (!toolbar || !item)
        return paramErr;
    HIToolbarObject *object = toolbarOf(toolbar, "HIToolbarInsertItemAtIndex");
    HIToolbarItemObject *added = itemOf(item, "HIToolbarInsertItemAtIndex");
    // An item may stand on only one toolbar at a time; index may equal the count, which appends.
    if (added->toolbar || index < 0 || size_t(index) > object->items.size())
        return paramErr;
    // The user's saved configuration stands; code does not add to it.
    if (object->fromSavedConfiguration)
        return noErr;
    // The toolbar's own count on the item; HIToolbarRemoveItemAtIndex and setItems give it back.
    CFRetain(added);
    added->toolbar = object;
    object->items.insert(object->items.begin() + index, added);
    refreshView(object);
    sendToolbarEvent(object, kEventToolbarItemAdded);
    configurationChanged(object);
    return noErr;
}

OSStatus HIToolbarAppendItem(HIToolbarRef toolbar, HIToolbarItemRef item)
{
    if (const OSStatus status = injected("HIToolbarAppendItem"))
        return status;
    if (!toolbar)
        return paramErr;
    // Appending is inserting at the current count, so it also goes through InsertItemAtIndex's own
    // checks and its injected failure.
    return HIToolbarInsertItemAtIndex(toolbar, item, CFIndex(toolbarOf(toolbar, "HIToolbarAppendItem")->items.size()));
}

OSStatus HIToolbarRemoveItemAtIndex(HIToolbarRef toolbar, CFIndex index)
{
    if (const OSStatus status = injected("HIToolbarRemoveItemAtIndex"))
        return status;
    if (!toolbar)
        return paramErr;
    HIToolbarObject *object = toolbarOf(toolbar, "HIToolbarRemoveItemAtIndex");
    if (index < 0 || size_t(index) >= object->items.size())
        return paramErr;
    HIToolbarItemRef removed = object->items[size_t(index)];
    object->items.erase(object->items.begin() + index);
    removed->toolbar = nullptr;
    CFRelease(removed);
    refreshView(object);
    sendToolbarEvent(object, kEventToolbarItemRemoved);
    configurationChanged(object);
    return noErr;
}

OSStatus HIToolbarItemCreate(CFStringRef identifier, OptionBits options, HIToolbarItemRef *outItem)
{
    if (const OSStatus status = injected("HIToolbarItemCreate"))
        return status;
    if (!identifier || !outItem)
        return paramErr;
    auto item = std::make_unique<HIToolbarItemObject>();
    item->identifier = CFStringText(identifier);
    item->kind = standardKind(item->identifier);
    item->attributes = options;
    // Standard identifiers get their fixed label, and all except Customize may appear more than
    // once.
    if (item->kind != HIToolbarItemObject::Kind::Custom) {
        item->label = HIToolboxInternal::StandardLabel(item->kind);
        if (item->kind != HIToolbarItemObject::Kind::Customize)
            item->attributes |= kHIToolbarItemAllowDuplicates;
    }
    *outItem = static_cast<HIToolbarItemRef>(CFRegisterObject(std::move(item)));
    return noErr;
}

OSStatus HIToolbarItemCopyIdentifier(HIToolbarItemRef item, CFStringRef *outIdentifier)
{
    if (const OSStatus status = injected("HIToolbarItemCopyIdentifier"))
        return status;
    if (!item || !outIdentifier)
        return paramErr;
    *outIdentifier = CFStringCreateWithText(itemOf(item, "HIToolbarItemCopyIdentifier")->identifier);
    return noErr;
}

OSStatus HIToolbarItemSetLabel(HIToolbarItemRef item, CFStringRef label)
{
    if (const OSStatus status = injected("HIToolbarItemSetLabel"))
        return status;
    if (!item || !label)
        return paramErr;
    HIToolbarItemObject *object = itemOf(item, "HIToolbarItemSetLabel");
    object->label = CFStringText(label);
    refreshView(object->toolbar);
    return noErr;
}

OSStatus HIToolbarItemCopyLabel(HIToolbarItemRef item, CFStringRef *outLabel)
{
    if (const OSStatus status = injected("HIToolbarItemCopyLabel"))
        return status;
    if (!item || !outLabel)
        return paramErr;
    *outLabel = CFStringCreateWithText(itemOf(item, "HIToolbarItemCopyLabel")->label);
    return noErr;
}

OSStatus HIToolbarItemSetHelpText(HIToolbarItemRef item, CFStringRef shortText, CFStringRef longText)
{
    if (const OSStatus status = injected("HIToolbarItemSetHelpText"))
        return status;
    if (!item || !shortText)
        return paramErr;
    HIToolbarItemObject *object = itemOf(item, "HIToolbarItemSetHelpText");
    object->shortHelp = CFStringText(shortText);
    object->longHelp = longText ? CFStringText(longText) : QString();
    refreshView(object->toolbar);
    return noErr;
}

Boolean HIToolbarItemIsEnabled(HIToolbarItemRef item)
{
    return item && itemOf(item, "HIToolbarItemIsEnabled")->enabled;
}

OSStatus HIToolbarItemSetEnabled(HIToolbarItemRef item, Boolean enabled)
{
    if (const OSStatus status = injected("HIToolbarItemSetEnabled"))
        return status;
    if (!item)
        return paramErr;
    HIToolbarItemObject *object = itemOf(item, "HIToolbarItemSetEnabled");
    object->enabled = enabled;
    refreshView(object->toolbar);
    return noErr;
}

OSStatus HIToolbarItemGetAttributes(HIToolbarItemRef item, OptionBits *outAttributes)
{
    if (const OSStatus status = injected("HIToolbarItemGetAttributes"))
        return status;
    if (!item || !outAttributes)
        return paramErr;
    *outAttributes = itemOf(item, "HIToolbarItemGetAttributes")->attributes;
    return noErr;
}

OSStatus HIToolbarItemChangeAttributes(HIToolbarItemRef item, OptionBits attributesToSet, OptionBits attributesToClear)
{
    if (const OSStatus status = injected("HIToolbarItemChangeAttributes"))
        return status;
    if (!item)
        return paramErr;
    HIToolbarItemObject *object = itemOf(item, "HIToolbarItemChangeAttributes");
    object->attributes = (object->attributes | attributesToSet) & ~attributesToClear;
    refreshView(object->toolbar);
    return noErr;
}

OSStatus HIToolbarItemGetCommandID(HIToolbarItemRef item, UInt32 *outCommandID)
{
    if (const OSStatus status = injected("HIToolbarItemGetCommandID"))
        return status;
    if (!item || !outCommandID)
        return paramErr;
    *outCommandID = itemOf(item, "HIToolbarItemGetCommandID")->commandID;
    return noErr;
}

OSStatus HIToolbarItemSetCommandID(HIToolbarItemRef item, UInt32 commandID)
{
    if (const OSStatus status = injected("HIToolbarItemSetCommandID"))
        return status;
    if (!item)
        return paramErr;
    itemOf(item, "HIToolbarItemSetCommandID")->commandID = commandID;
    return noErr;
}

HIToolbarRef HIToolbarItemGetToolbar(HIToolbarItemRef item)
{
    return item ? itemOf(item, "HIToolbarItemGetToolbar")->toolbar : nullptr;
}

OSStatus HIToolbarItemSetImage(HIToolbarItemRef item, CGImageRef image)
{
    if (const OSStatus status = injected("HIToolbarItemSetImage"))
        return status;
    if (!item)
        return paramErr;
    HIToolbarItemObject *object = itemOf(item, "HIToolbarItemSetImage");
    // The new image is retained before the old one is released, so setting the same image again
    // does not free it.
    CGImageRetain(image);
    CGImageRelease(object->image);
    object->image = image;
    refreshView(object->toolbar);
    return noErr;
}

OSStatus HIToolbarItemSetIconRef(HIToolbarItemRef item, IconRef icon)
{
    return item && icon ? noErr : paramErr;
}

OSStatus GetIconRef(SInt16, OSType, OSType, IconRef *outIcon)
{
    if (outIcon)
        *outIcon = nullptr;
    // noSuchIconErr: Linux keeps no icons by creator and type.
    return -2582;
}

OSStatus ReleaseIconRef(IconRef icon)
{
    return icon ? noErr : paramErr;
}

OSStatus SetWindowToolbar(WindowRef window, HIToolbarRef toolbar)
{
    if (const OSStatus status = injected("SetWindowToolbar"))
        return status;
    if (!window || !window->Widget())
        return paramErr;
    HIToolbarView *current = viewOf(window);
    // Showing the same toolbar again does nothing, and a toolbar already shown in another window
    // is refused.
    if (current && current->Toolbar() == toolbar)
        return noErr;
    HIToolbarObject *object = toolbar ? toolbarOf(toolbar, "SetWindowToolbar") : nullptr;
    if (object && object->view)
        return paramErr;
    if (current) {
        // The old view is detached from the window before it is deleted; its destructor gives back
        // its count on the toolbar.
        window->SetToolbarView(nullptr);
        delete current;
    }
    if (!object)
        return noErr;
    auto *view = new HIToolbarView(object, *window);
    window->SetToolbarView(view);
    // A stored configuration replaces the toolbar's items. After that, fromSavedConfiguration
    // makes later inserts return noErr without adding anything, so the user's choice stands.
    if (object->autoSaves()) {
        if (auto saved = ToolbarConfigurationStore::Shared().Saved(object->identifier)) {
            showConfiguration(object, *saved);
            object->fromSavedConfiguration = true;
        }
    }
    view->Rebuild();
    return noErr;
}

OSStatus GetWindowToolbar(WindowRef window, HIToolbarRef *outToolbar)
{
    if (!window || !outToolbar)
        return paramErr;
    HIToolbarView *view = viewOf(window);
    *outToolbar = view ? view->Toolbar() : nullptr;
    return noErr;
}

OSStatus ShowHideWindowToolbar(WindowRef window, Boolean show, Boolean)
{
    if (const OSStatus status = injected("ShowHideWindowToolbar"))
        return status;
    if (!window || !viewOf(window))
        return paramErr;
    window->SetToolbarViewVisible(show);
    return noErr;
}

Boolean IsWindowToolbarVisible(WindowRef window)
{
    return window && viewOf(window) && window->ToolbarViewVisible();
}

OSStatus SetAutomaticControlDragTrackingEnabledForWindow(WindowRef window, Boolean)
{
    if (const OSStatus status = injected("SetAutomaticControlDragTrackingEnabledForWindow"))
        return status;
    // Qt tracks drags by itself.
    return window ? noErr : paramErr;
}

OSStatus HIToolbarShowCustomizationDialog(HIToolbarRef toolbar)
{
    if (!toolbar)
        return paramErr;
    HIToolbarObject *object = toolbarOf(toolbar, "HIToolbarShowCustomizationDialog");
    if (!object->view)
        return paramErr;
    HIToolbarCustomizeDialog::Show(object);
    return noErr;
}

OSStatus HIToolboxInternal::CustomizeFrontWindowToolbar()
{
    // The front window's toolbar, else the active one's, else the newest one a window shows.
    if (auto *application = CurrentApplication()) {
        // The front window's toolbar is tried first, then the active Qt window's toolbar, and last
        // the newest live toolbar whose view is visible.
        if (HIToolbarView *view = viewOf(application->FrontWindow().get()))
            return HIToolbarShowCustomizationDialog(view->Toolbar());
    }
    if (QWidget *active = QApplication::activeWindow()) {
        if (auto *view = active->findChild<HIToolbarView *>(QString(), Qt::FindDirectChildrenOnly))
            return HIToolbarShowCustomizationDialog(view->Toolbar());
    }
    const auto &toolbars = liveToolbars();
    for (auto t = toolbars.rbegin(); t != toolbars.rend(); ++t)
        if ((*t)->view && (*t)->view->isVisible())
            return HIToolbarShowCustomizationDialog(*t);
    return paramErr;
}

void HIToolboxFailNextCall(const char *function, OSStatus status)
{
    // A second request for the same function replaces the pending status rather than queuing it.
    injectedFailures()[function] = status;
}

OSStatus HIToolboxInternal::InjectedFailure(const char *function)
{
    return injected(function);
}
