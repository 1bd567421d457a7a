/*
 * Wraps one system toolbar item. It is made either fresh from an identifier, in which case the
 * object owns and later releases the reference, or around an existing reference. Each accessor
 * forwards to the matching HIToolbarItem call. Failed statuses go to HandleError, which here does
 * nothing, and getters then answer a neutral value. Help tags are kept in fields, so either one
 * can be sent again together with the other.
 */
#include "HIToolbarItem.h"

#include "CFString.h"
#include "CGDataProvider.h"
#include "CGImage.h"
#include "FourCharCode.h"
#include "HIToolbarModule.h"
#include "MemoryBlock.h"
#include "Picture.h"
#include "RuntimeException.h"

#include <functional>

namespace {
// The text of a string that a Copy call hands over; "" after a failure, which goes to the item.
QString copiedText(HIToolbarItem &item, const std::function<OSStatus(CFStringRef *)> &copy)
{
    CFStringRef text = nullptr;
    if (const OSStatus status = copy(&text)) {
        item.HandleError(status);
        return {};
    }
    return CFString(text, false).Value();
}

CFStringRef referenceOf(const CFString &text)
{
    // Casts the wrapper's handle for the system calls.
    return static_cast<CFStringRef>(text.Handle());
}
}

HIToolbarItem::HIToolbarItem(const QString &identifier)
{
    const CFString name(identifier);
    HIToolbarItemRef made = nullptr;
    if (const OSStatus status = HIToolbarItemCreate(referenceOf(name), kHIToolbarItemNoAttributes, &made)) {
        // Kept for CreationStatus, which HIToolbar::addItem reports when Handle() is null.
        pCreationStatus = status;
        HandleError(status);
        return;
    }
    // Only a made item is owned and gets the click handler; a failed install goes unreported.
    pHandle = made;
    pOwned = true;
    (void)InstallCarbonEventsHandler();
}

// Wraps a reference the system already holds and installs no handler.
HIToolbarItem::HIToolbarItem(HIToolbarItemRef handle) : pHandle(handle)
{
}

HIToolbarItem::~HIToolbarItem()
{
    // Only a reference this object made is released.
    if (pOwned && pHandle)
        CFRelease(pHandle);
}

QString HIToolbarItem::Identifier()
{
    return copiedText(*this, [this](CFStringRef *text) { return HIToolbarItemCopyIdentifier(pHandle, text); });
}

void HIToolbarItem::SetCaption(const QString &text)
{
    const CFString label(text);
    if (const OSStatus status = HIToolbarItemSetLabel(pHandle, referenceOf(label)))
        HandleError(status);
}

QString HIToolbarItem::Caption()
{
    return copiedText(*this, [this](CFStringRef *text) { return HIToolbarItemCopyLabel(pHandle, text); });
}

bool HIToolbarItem::Enabled()
{
    return HIToolbarItemIsEnabled(pHandle);
}

void HIToolbarItem::SetEnabled(bool value)
{
    if (const OSStatus status = HIToolbarItemSetEnabled(pHandle, value))
        HandleError(status);
}

void HIToolbarItem::SetHelpTag(const QString &text)
{
    pShortHelpTag = text;
    SetHelpTags();
}

void HIToolbarItem::SetLongHelpTag(const QString &text)
{
    pLongHelpTag = text;
    SetHelpTags();
}

void HIToolbarItem::SetHelpTags()
{
    // Both tags are sent on every change, so setting one keeps the other.
    const CFString shortTag(pShortHelpTag);
    OSStatus status = noErr;
    // An empty long tag is passed as null rather than as an empty string.
    if (pLongHelpTag.isEmpty()) {
        status = HIToolbarItemSetHelpText(pHandle, referenceOf(shortTag), nullptr);
    } else {
        const CFString longTag(pLongHelpTag);
        status = HIToolbarItemSetHelpText(pHandle, referenceOf(shortTag), referenceOf(longTag));
    }
    if (status)
        HandleError(status);
}

int HIToolbarItem::GetAttributes()
{
    OptionBits attributes = 0;
    if (const OSStatus status = HIToolbarItemGetAttributes(pHandle, &attributes)) {
        HandleError(status);
        return 0;
    }
    return int(attributes);
}

void HIToolbarItem::ChangeAttributes(int set, int clear)
{
    if (const OSStatus status = HIToolbarItemChangeAttributes(pHandle, OptionBits(set), OptionBits(clear)))
        HandleError(status);
}

std::shared_ptr<HIToolbar> HIToolbarItem::Toolbar()
{
    HIToolbarRef toolbar = ToolbarHandle();
    // An item that is on no toolbar answers nil without a lookup.
    return toolbar ? HIToolbarModule::FindToolbar(toolbar) : nullptr;
}

QString HIToolbarItem::CommandID()
{
    UInt32 command = 0;
    if (const OSStatus status = HIToolbarItemGetCommandID(pHandle, &command)) {
        HandleError(status);
        return {};
    }
    // The command ID comes back as its four-character text.
    return OSTypeToText(command);
}

void HIToolbarItem::SetCommandID(uint32_t command)
{
    if (const OSStatus status = HIToolbarItemSetCommandID(pHandle, command))
        HandleError(status);
}

HIToolbarRef HIToolbarItem::ToolbarHandle()
{
    return HIToolbarItemGetToolbar(pHandle);
}

void HIToolbarItem::SetImageFromIcon(const QString &creator, const QString &type)
{
    // The system disk.
    constexpr SInt16 kOnSystemDisk = -32767;
    IconRef icon = nullptr;
    // A missing icon is ignored without reaching HandleError, and so is a failed set below.
    if (GetIconRef(kOnSystemDisk, OSTypeFromText(creator), OSTypeFromText(type), &icon) != noErr)
        return;
    (void)HIToolbarItemSetIconRef(pHandle, icon);
    // The reference obtained above is released after the set call, whatever its result.
    ReleaseIconRef(icon);
}

void HIToolbarItem::SetImage(const std::shared_ptr<Picture> &image)
{
    if (!image)
        throw NilObjectException();
    // The picture is converted to a memory block that the data provider reads.
    const auto provider = std::make_shared<CGDataProvider>(HIToolbarModule::AsMemoryBlock(image));
    CGImageRef made = CGImageCreateWithPNGDataProvider(provider->Handle(), nullptr, false, kCGRenderingIntentDefault);
    // Data that does not decode as PNG leaves the image unchanged, without an error.
    if (!made)
        return;
    const CGImage picture(made);
    if (const OSStatus status = HIToolbarItemSetImage(pHandle, picture.Handle()))
        HandleError(status);
}

// Ignores every code.
void HIToolbarItem::HandleError(int32_t)
{
}

bool HIToolbarItem::InstallCarbonEventsHandler()
{
    const EventHandlerUPP routine = NewEventHandlerUPP(HIToolbarModule::ToolbarDelegate);
    if (!routine)
        return false;
    // Kind 8 of the item event class goes to the same ToolbarDelegate as the toolbar's
    // notifications, with the item as user data.
    const EventTypeSpec click{OSTypeFromText(QStringLiteral("tbit")), 8};
    // The handler goes with the item; no reference to it is kept.
    return InstallEventHandler(HIObjectGetEventTarget(pHandle), routine, 1, &click, pHandle, nullptr) == noErr;
}
