/*
 * Implements Carbon event dispatch in memory. A target owns its installed handler records, and
 * each record keeps the routine, a copied list of event types and the user data. An event holds
 * its class, its kind and its parameters as bytes tagged with a type. SendEventToEventTarget calls
 * the matching handlers, newest first, until one returns something other than eventNotHandledErr.
 * An EventHandlerRef is the address of a record, so it stays valid only until RemoveEventHandler
 * or DisposeEventTarget.
 */
#include "CarbonEvents.h"

#include <QByteArray>

#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

// Keeps its target so that RemoveEventHandler can find the vector to erase it from.
struct CarbonInstalledHandler
{
    CarbonEventTarget *target;
    EventHandlerUPP routine;
    std::vector<EventTypeSpec> types;
    void *userData;
};

struct CarbonEventTarget
{
    std::vector<std::unique_ptr<CarbonInstalledHandler>> handlers;
};

// Keyed by parameter name, so each name holds one value; a later set replaces an earlier one.
struct CarbonEvent
{
    UInt32 eventClass;
    UInt32 kind;
    std::map<EventParamName, std::pair<EventParamType, QByteArray>> parameters;
};

EventHandlerUPP NewEventHandlerUPP(EventHandlerProcPtr routine)
{
    // A UPP is the routine pointer itself, which is why disposing of one does nothing.
    return routine;
}

void DisposeEventHandlerUPP(EventHandlerUPP)
{
}

OSStatus InstallEventHandler(EventTargetRef target, EventHandlerUPP handler, ItemCount numTypes,
                             const EventTypeSpec *list, void *userData, EventHandlerRef *outRef)
{
    if (!target || !handler || (numTypes > 0 && !list))
        return paramErr;
    // The type list is copied, so the caller's array need not outlive the call.
    auto installed = std::make_unique<CarbonInstalledHandler>(
        CarbonInstalledHandler{target, handler, std::vector<EventTypeSpec>(list, list + numTypes), userData});
    if (outRef)
        *outRef = installed.get();
    target->handlers.push_back(std::move(installed));
    return noErr;
}

OSStatus RemoveEventHandler(EventHandlerRef handler)
{
    if (!handler)
        return paramErr;
    // Finds the owning vector through the record's target pointer, so the target must still exist.
    auto &handlers = handler->target->handlers;
    const auto found = std::find_if(handlers.begin(), handlers.end(), [handler](const auto &h) { return h.get() == handler; });
    if (found == handlers.end())
        return paramErr;
    handlers.erase(found);
    return noErr;
}

OSStatus CreateEvent(CFAllocatorRef, UInt32 eventClass, UInt32 kind, double, UInt32, EventRef *outEvent)
{
    if (!outEvent)
        return paramErr;
    *outEvent = new CarbonEvent{eventClass, kind, {}};
    return noErr;
}

void ReleaseEvent(EventRef event)
{
    delete event;
}

UInt32 GetEventClass(EventRef event)
{
    return event ? event->eventClass : 0;
}

UInt32 GetEventKind(EventRef event)
{
    return event ? event->kind : 0;
}

OSStatus GetEventParameter(EventRef event, EventParamName name, EventParamType desiredType,
                           EventParamType *actualType, ByteCount bufferSize, ByteCount *actualSize, void *data)
{
    if (!event)
        return paramErr;
    const auto found = event->parameters.find(name);
    // The stored type must equal desiredType exactly; no conversion is attempted.
    if (found == event->parameters.end() || found->second.first != desiredType)
        return eventParameterNotFoundErr;
    const QByteArray &bytes = found->second.second;
    if (actualType)
        *actualType = found->second.first;
    if (actualSize)
        *actualSize = ByteCount(bytes.size());
    if (data)
        std::copy_n(bytes.constData(), std::min<ByteCount>(bufferSize, ByteCount(bytes.size())), static_cast<char *>(data));
    return noErr;
}

OSStatus SetEventParameter(EventRef event, EventParamName name, EventParamType type, ByteCount size, const void *data)
{
    if (!event || (size > 0 && !data))
        return paramErr;
    event->parameters[name] = {type, QByteArray(static_cast<const char *>(data), qsizetype(size))};
    return noErr;
}

OSStatus SendEventToEventTarget(EventRef event, EventTargetRef target)
{
    if (!event || !target)
        return paramErr;
    // Newest first. A copy of the routines, because a handler may install or remove others.
    std::vector<CarbonInstalledHandler> handlers;
    for (const auto &installed : target->handlers)
        handlers.push_back(*installed);
    // Walks the copies from the back, so the handler installed last is tried first.
    for (auto h = handlers.rbegin(); h != handlers.rend(); ++h) {
        const bool wanted = std::any_of(h->types.begin(), h->types.end(), [event](const EventTypeSpec &type) {
            return type.eventClass == event->eventClass && type.eventKind == event->kind;
        });
        if (!wanted)
            continue;
        const OSStatus status = h->routine(nullptr, event, h->userData);
        // Any status other than eventNotHandledErr, noErr included, ends the dispatch and is
        // returned.
        if (status != eventNotHandledErr)
            return status;
    }
    return eventNotHandledErr;
}

EventTargetRef NewEventTarget()
{
    return new CarbonEventTarget;
}

void DisposeEventTarget(EventTargetRef target)
{
    // Deleting the target frees its handler records, so every EventHandlerRef taken from it
    // becomes invalid.
    delete target;
}

int EventTargetHandlerCount(EventTargetRef target)
{
    // A NULL target counts as having no handlers.
    return target ? int(target->handlers.size()) : 0;
}
