#pragma once

#include "CFRuntime.h"

#include <cstddef>

// The Carbon Event Manager stand-in: event targets with installed handlers, and events
// that carry typed parameters. Handlers of a target run newest first until one answers
// anything but eventNotHandledErr. All of it runs on the main thread.

using OSStatus = std::int32_t;
using ItemCount = unsigned long;
using ByteCount = unsigned long;
using EventParamName = OSType;
using EventParamType = OSType;

inline constexpr OSStatus noErr = 0;
inline constexpr OSStatus paramErr = -50;
inline constexpr OSStatus eventParameterNotFoundErr = -9870;
inline constexpr OSStatus eventNotHandledErr = -9874;

using EventRef = struct CarbonEvent *;
using EventTargetRef = struct CarbonEventTarget *;
using EventHandlerCallRef = struct CarbonEventHandlerCall *;
using EventHandlerRef = struct CarbonInstalledHandler *;
using EventHandlerProcPtr = OSStatus (*)(EventHandlerCallRef callRef, EventRef event, void *userData);
using EventHandlerUPP = EventHandlerProcPtr;

struct EventTypeSpec {
    UInt32 eventClass;
    UInt32 eventKind;
};

// The routine descriptor of a handler; null for a null routine.
EventHandlerUPP NewEventHandlerUPP(EventHandlerProcPtr routine);
void DisposeEventHandlerUPP(EventHandlerUPP routine);

// Installs a handler for the listed event types; outRef may be null. The handler stays
// until RemoveEventHandler or until its target goes.
OSStatus InstallEventHandler(EventTargetRef target, EventHandlerUPP handler, ItemCount numTypes,
                             const EventTypeSpec *list, void *userData, EventHandlerRef *outRef);
OSStatus RemoveEventHandler(EventHandlerRef handler);

// Events are made by the caller and released by it (ReleaseEvent).
OSStatus CreateEvent(CFAllocatorRef allocator, UInt32 eventClass, UInt32 kind, double when, UInt32 flags,
                     EventRef *outEvent);
void ReleaseEvent(EventRef event);
UInt32 GetEventClass(EventRef event);
UInt32 GetEventKind(EventRef event);

// A parameter of the asked type: its bytes are copied into data (at most bufferSize).
// eventParameterNotFoundErr for a parameter the event lacks or holds under another type.
OSStatus GetEventParameter(EventRef event, EventParamName name, EventParamType desiredType,
                           EventParamType *actualType, ByteCount bufferSize, ByteCount *actualSize, void *data);
OSStatus SetEventParameter(EventRef event, EventParamName name, EventParamType type, ByteCount size,
                           const void *data);

// Runs the target's handlers for the event; eventNotHandledErr when none handled it.
OSStatus SendEventToEventTarget(EventRef event, EventTargetRef target);

// The stand-in's side: a target for an object of the system (toolbars and their items own one).
EventTargetRef NewEventTarget();
// Removes the target's handlers and frees it.
void DisposeEventTarget(EventTargetRef target);
// The number of handlers installed on a target (for tests).
int EventTargetHandlerCount(EventTargetRef target);
