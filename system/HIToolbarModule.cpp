/*
 * Keeps a process-wide list of live toolbar objects and implements the handlers the system calls
 * for toolbar requests and notifications. Each handler's work runs inside guarded, so an exception
 * becomes a report and eventNotHandledErr. The handlers get back the toolbar object by giving
 * their user data, a system toolbar reference, to FindToolbar. FindToolbar finds only toolbars
 * added with Append and not yet taken out with Remove. The two identifier handlers share
 * answerIdentifiers, which appends to the array the system passes in; CreateToolbarItem makes an
 * item, lets the toolbar accept it and hands the system a reference with a count of its own.
 */
#include "HIToolbarModule.h"

#include "CFMutableArray.h"
#include "CFString.h"
#include "FourCharCode.h"
#include "HIToolbar.h"
#include "HIToolbarItem.h"
#include "MemoryBlock.h"
#include "Picture.h"
#include "RuntimeException.h"
#include "UnhandledExceptionGuard.h"

#include <QBuffer>
#include <QImageWriter>

#include <functional>
#include <vector>

namespace {
// The list is a function-local static, so it is built on first use whatever order static objects
// start in; its entries share ownership, so a toolbar stays alive while it is listed.
std::vector<std::shared_ptr<HIToolbar>> &pToolbars()
{
    static std::vector<std::shared_ptr<HIToolbar>> toolbars;
    return toolbars;
}

// Turns a four-character literal into the system's code through OSTypeFromText; used here for
// event classes, parameter names and parameter types.
UInt32 code(const char *text)
{
    return OSTypeFromText(QLatin1String(text));
}

// Runs a handler's work: an exception never goes back into the system's call; it goes
// to the application's handling of unexpected errors and the event counts as not handled.
OSStatus guarded(const std::function<OSStatus()> &work)
{
    try {
        return work();
    } catch (...) {
        ReportCurrentException();
        return eventNotHandledErr;
    }
}

// Answers a request for identifiers: the live toolbar of the user data gives them, and
// they are appended to the system's array.
OSStatus answerIdentifiers(EventRef event, void *userData, const std::function<QStringList(HIToolbar &)> &identifiers)
{
    return guarded([&]() -> OSStatus {
        // Only requests of the "tbar" class are answered; any other class is left to other
        // handlers.
        if (GetEventClass(event) != code("tbar"))
            return eventNotHandledErr;
        CFMutableArrayRef array = nullptr;
        // The array is reset to null when the parameter is missing or of another type, so the
        // check below refuses the event.
        if (GetEventParameter(event, code("marr"), code("cfma"), nullptr, sizeof array, nullptr, &array) != noErr)
            array = nullptr;
        if (!userData || !array)
            return eventNotHandledErr;
        const auto toolbar = HIToolbarModule::FindToolbar(static_cast<HIToolbarRef>(userData));
        if (!toolbar)
            return eventNotHandledErr;
        CFMutableArray answer(array, true);
        // Identifiers are appended in the order the callback gives them; an empty list still
        // answers noErr and leaves the system's array as it was.
        for (const QString &identifier : identifiers(*toolbar))
            answer.Append(std::make_shared<CFString>(identifier));
        return noErr;
    });
}
}

int HIToolbarModule::IndexOf(const HIToolbar &toolbar)
{
    // A linear scan that matches by system handle, not by object identity, so two objects over the
    // same system toolbar count as one entry; -1 when none matches.
    const auto &toolbars = pToolbars();
    for (size_t i = 0; i < toolbars.size(); ++i)
        if (toolbars[i]->Handle() == toolbar.Handle())
            return int(i);
    return -1;
}

void HIToolbarModule::Append(const std::shared_ptr<HIToolbar> &toolbar)
{
    // A nil toolbar, or one whose handle is already listed, is ignored, so the list never holds
    // two entries for one system toolbar.
    if (toolbar && IndexOf(*toolbar) < 0)
        pToolbars().push_back(toolbar);
}

void HIToolbarModule::Remove(const HIToolbar &toolbar)
{
    const int index = IndexOf(toolbar);
    if (index < 0)
        return;
    // Taken out before it is let go: the toolbar's destructor may look at the list.
    auto removed = std::move(pToolbars()[size_t(index)]);
    pToolbars().erase(pToolbars().begin() + index);
}

std::shared_ptr<HIToolbar> HIToolbarModule::FindToolbar(HIToolbarRef reference)
{
    // The first entry whose handle equals the reference wins; Append keeps handles unique, so
    // there is at most one.
    for (const auto &toolbar : pToolbars())
        if (toolbar->Handle() == reference)
            return toolbar;
    return nullptr;
}

OSStatus HIToolbarModule::GetDefaultIdentifiers(EventHandlerCallRef, EventRef event, void *userData)
{
    // Defaults that are not registered with the toolbar are dropped: defaults A, B, C with only A
    // and C registered answer A, C.
    return answerIdentifiers(event, userData, [](HIToolbar &toolbar) {
        QStringList registered;
        for (const QString &identifier : toolbar.GetDefaultItems())
            if (toolbar.IndexOf(identifier) >= 0)
                registered << identifier;
        return registered;
    });
}

OSStatus HIToolbarModule::GetAllowedIdentifiers(EventHandlerCallRef, EventRef event, void *userData)
{
    return answerIdentifiers(event, userData, [](HIToolbar &toolbar) {
        QStringList allowed;
        // Item(i) gives the i-th registered identifier, so the answer follows registration order.
        for (int i = 0; i < toolbar.Count(); ++i)
            allowed << toolbar.Item(i);
        return allowed;
    });
}

OSStatus HIToolbarModule::CreateToolbarItem(EventHandlerCallRef, EventRef event, void *userData)
{
    return guarded([&]() -> OSStatus {
        CFStringRef name = nullptr;
        // A missing identifier parameter or a null string refuses the event before any toolbar
        // lookup.
        if (GetEventParameter(event, code("tbii"), code("cfst"), nullptr, sizeof name, nullptr, &name) != noErr || !name)
            return eventNotHandledErr;
        const QString identifier = CFString(name, true).Value();
        const auto toolbar = FindToolbar(static_cast<HIToolbarRef>(userData));
        if (!userData || !toolbar)
            return eventNotHandledErr;
        HIToolbarItem item(identifier);
        // An item the system could not make is refused: nothing usable could be handed back.
        if (!item.Handle() || !toolbar->CreateItem(item))
            return eventNotHandledErr;
        // The system adopts the item handed back; it gets a count of its own, since this
        // object gives its count back when it goes.
        HIToolbarItemRef handed = item.Handle();
        CFRetain(handed);
        // If the reference cannot be set on the event, the system never received it, so the extra
        // count taken just above is given back here.
        if (SetEventParameter(event, code("tbit"), code("tbit"), sizeof handed, &handed) != noErr) {
            CFRelease(handed);
            return eventNotHandledErr;
        }
        return noErr;
    });
}

OSStatus HIToolbarModule::ToolbarDelegate(EventHandlerCallRef, EventRef event, void *userData)
{
    return guarded([&]() -> OSStatus {
        const UInt32 eventClass = GetEventClass(event);
        const UInt32 kind = GetEventKind(event);
        if (eventClass == code("tbar")) {
            // Only kinds 5 to 9 of this class are handled; the kind is passed on unchanged as the
            // toolbar's event number.
            if (kind < 5 || kind > 9)
                return eventNotHandledErr;
            const auto toolbar = FindToolbar(static_cast<HIToolbarRef>(userData));
            if (!toolbar)
                return eventNotHandledErr;
            toolbar->TriggerEvent(int32_t(kind));
            return noErr;
        }
        if (eventClass == code("tbit")) {
            if (kind != 8)
                return eventNotHandledErr;
            // The user data of an item event is the item's system reference; this view owns
            // nothing, so it gives nothing back when it leaves scope.
            HIToolbarItem clicked(static_cast<HIToolbarItemRef>(userData));
            // An item that is in no live toolbar leaves the click unhandled.
            const auto toolbar = clicked.Toolbar();
            if (!toolbar)
                return eventNotHandledErr;
            toolbar->ClickItem(clicked.Identifier());
            return noErr;
        }
        return eventNotHandledErr;
    });
}

std::shared_ptr<MemoryBlock> HIToolbarModule::AsMemoryBlock(const std::shared_ptr<Picture> &picture)
{
    if (!picture)
        throw NilObjectException();
    QImage image = picture->ToImageWithAlpha();
    // With Transparent at 1, every pixel whose red, green and blue bits are all set becomes 0,
    // whatever its alpha: both 0xFFFFFFFF and 0x80FFFFFF turn into fully transparent black.
    if (picture->Transparent == 1) {
        for (int y = 0; y < image.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if ((line[x] & 0xFFFFFFu) == 0xFFFFFFu)
                    line[x] = 0;
        }
    }
    QByteArray bytes;
    // The PNG is written through a QBuffer over the byte array, so the encoding stays in memory,
    // and those bytes become the new MemoryBlock.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.write(image);
    return std::make_shared<MemoryBlock>(bytes);
}
