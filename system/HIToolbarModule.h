#pragma once

#include "CarbonEvents.h"
#include "HIToolbox.h"

#include <memory>

class HIToolbar;
class MemoryBlock;
class Picture;

// The toolbars' side of the system's callbacks: the list of live toolbars, through which a
// handler finds the toolbar object from the system toolbar it is called for, and the four
// event handlers that turn the system's requests and notifications into the toolbar's
// events. A handler answers noErr when it handled the event and eventNotHandledErr when
// not (a missing parameter, a toolbar that is not live, a refused item); it reports nothing.
// An exception out of the owner's events never goes back into the system: it goes to the
// application's handling of unexpected errors, and the event counts as not handled.
namespace HIToolbarModule {
// Toolbars are the same entry when their system toolbars are.
int IndexOf(const HIToolbar &toolbar);
// Adds the toolbar unless an entry has its system toolbar.
void Append(const std::shared_ptr<HIToolbar> &toolbar);
void Remove(const HIToolbar &toolbar);
// The live toolbar object of a system toolbar; nil when none.
std::shared_ptr<HIToolbar> FindToolbar(HIToolbarRef reference);

// ("tbar", 1): the owner's default identifiers that are registered, in the owner's order.
OSStatus GetDefaultIdentifiers(EventHandlerCallRef callRef, EventRef event, void *userData);
// ("tbar", 2): every registered identifier, in registration order.
OSStatus GetAllowedIdentifiers(EventHandlerCallRef callRef, EventRef event, void *userData);
// ("tbar", 3): a new item for the identifier asked for, when the owner accepts it.
OSStatus CreateToolbarItem(EventHandlerCallRef callRef, EventRef event, void *userData);
// ("tbar", 5 to 9): the toolbar's change events; ("tbit", 8): a click on an item.
OSStatus ToolbarDelegate(EventHandlerCallRef callRef, EventRef event, void *userData);

// The picture's PNG encoding, made in memory; white is transparent in it when the
// picture's Transparent is 1. A nil picture raises NilObjectException.
std::shared_ptr<MemoryBlock> AsMemoryBlock(const std::shared_ptr<Picture> &picture);
}
