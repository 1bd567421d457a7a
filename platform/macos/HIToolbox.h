#pragma once

#include "CarbonEvents.h"
#include "CoreGraphics.h"
#include "HIWindowCalls.h"

// The HIToolbox toolbar stand-in. Toolbars and toolbar items are reference-counted objects
// of the Core Foundation stand-in (CFRetain, CFRelease, counted live). A toolbar that a
// window shows is drawn as a QToolBar between the window's menu bar and its content.
//
// Ownership: HIToolbarCreate and HIToolbarItemCreate hand their result to the caller.
// SetWindowToolbar, HIToolbarAppendItem and HIToolbarInsertItemAtIndex take counts of their
// own. An item that a create-item handler hands back in "tbit" is adopted: the handler
// gives the toolbar one count. A window gives its toolbar back when it goes.
//
// Saved configurations: a toolbar made with kHIToolbarAutoSavesConfig shares its items,
// display mode and size with every toolbar of the same identifier. When a configuration
// was saved for the identifier (in this run or an earlier one), the toolbar takes it when
// it is attached to a window, making its items through its create-item handler; code
// that appends or inserts items into such a toolbar changes nothing, so the user's choice
// is never added to again. Every later change (by code or in the customisation dialog)
// is saved and shown in the other toolbars of that identifier. CFPreferencesAppSynchronize
// writes the saved configurations to their files (see ToolbarConfigurationStore).

using HIToolbarRef = struct HIToolbarObject *;
using HIToolbarItemRef = struct HIToolbarItemObject *;
using OptionBits = UInt32;
using HIToolbarDisplayMode = UInt32;
using HIToolbarDisplaySize = UInt32;
using IconRef = const void *;
using SInt16 = std::int16_t;

inline constexpr OptionBits kHIToolbarNoAttributes = 0;
inline constexpr OptionBits kHIToolbarAutoSavesConfig = 1;
inline constexpr OptionBits kHIToolbarIsConfigurable = 2;

inline constexpr OptionBits kHIToolbarItemNoAttributes = 0;
inline constexpr OptionBits kHIToolbarItemAllowDuplicates = 1;
inline constexpr OptionBits kHIToolbarItemCantBeRemoved = 2;
inline constexpr OptionBits kHIToolbarItemAnchoredLeft = 4;
inline constexpr OptionBits kHIToolbarItemSelected = 128;

inline constexpr HIToolbarDisplayMode kHIToolbarDisplayModeDefault = 0;
inline constexpr HIToolbarDisplayMode kHIToolbarDisplayModeIconAndLabel = 1;
inline constexpr HIToolbarDisplayMode kHIToolbarDisplayModeIconOnly = 2;
inline constexpr HIToolbarDisplayMode kHIToolbarDisplayModeLabelOnly = 3;
inline constexpr HIToolbarDisplaySize kHIToolbarDisplaySizeDefault = 0;
inline constexpr HIToolbarDisplaySize kHIToolbarDisplaySizeNormal = 1;
inline constexpr HIToolbarDisplaySize kHIToolbarDisplaySizeSmall = 2;

// The toolbar's event class and kinds, and the item's.
inline constexpr UInt32 kEventClassToolbar = 0x74626172;     // 'tbar'
inline constexpr UInt32 kEventClassToolbarItem = 0x74626974; // 'tbit'
inline constexpr UInt32 kEventToolbarGetDefaultIdentifiers = 1;
inline constexpr UInt32 kEventToolbarGetAllowedIdentifiers = 2;
inline constexpr UInt32 kEventToolbarCreateItemWithIdentifier = 3;
inline constexpr UInt32 kEventToolbarItemAdded = 5;
inline constexpr UInt32 kEventToolbarItemRemoved = 6;
inline constexpr UInt32 kEventToolbarDisplayModeChanged = 7;
inline constexpr UInt32 kEventToolbarDisplaySizeChanged = 8;
inline constexpr UInt32 kEventToolbarLayoutChanged = 9;
inline constexpr UInt32 kEventToolbarItemPerformAction = 8;

// The parameters of those events, by name and type: the mutable array of identifiers,
// the identifier asked for, and the item handed back.
inline constexpr EventParamName kEventParamMutableArray = 0x6D617272;  // 'marr'
inline constexpr EventParamType typeCFMutableArrayRef = 0x63666D61;    // 'cfma'
inline constexpr EventParamName kEventParamToolbarItemIdentifier = 0x74626969; // 'tbii'
inline constexpr EventParamType typeCFStringRef = 0x63667374;          // 'cfst'
inline constexpr EventParamName kEventParamToolbarItem = 0x74626974;   // 'tbit'
inline constexpr EventParamType typeHIToolbarItemRef = 0x74626974;     // 'tbit'

// The system's standard items.
inline constexpr const char *kHIToolbarCustomizeIdentifier = "com.apple.hitoolbox.toolbar.customize";
inline constexpr const char *kHIToolbarSeparatorIdentifier = "com.apple.hitoolbox.toolbar.separator";
inline constexpr const char *kHIToolbarSpaceIdentifier = "com.apple.hitoolbox.toolbar.space";
inline constexpr const char *kHIToolbarFlexibleSpaceIdentifier = "com.apple.hitoolbox.toolbar.flexiblespace";

// The command that opens the customisation dialog of the front window's toolbar.
inline constexpr UInt32 kHICommandCustomizeToolbar = 0x74636667; // 'tcfg'

CFTypeID HIToolbarGetTypeID();
CFTypeID HIToolbarItemGetTypeID();

// The event target of a toolbar or an item (also as GetControlEventTarget of a toolbar).
// A reference that is neither gives null.
EventTargetRef HIObjectGetEventTarget(CFTypeRef object);
EventTargetRef GetControlEventTarget(HIToolbarRef toolbar);

OSStatus HIToolbarCreate(CFStringRef identifier, OptionBits attributes, HIToolbarRef *outToolbar);
OSStatus HIToolbarCopyIdentifier(HIToolbarRef toolbar, CFStringRef *outIdentifier);
OSStatus HIToolbarGetAttributes(HIToolbarRef toolbar, OptionBits *outAttributes);
OSStatus HIToolbarChangeAttributes(HIToolbarRef toolbar, OptionBits attributesToSet, OptionBits attributesToClear);
OSStatus HIToolbarGetDisplayMode(HIToolbarRef toolbar, HIToolbarDisplayMode *outMode);
OSStatus HIToolbarSetDisplayMode(HIToolbarRef toolbar, HIToolbarDisplayMode mode);
OSStatus HIToolbarGetDisplaySize(HIToolbarRef toolbar, HIToolbarDisplaySize *outSize);
OSStatus HIToolbarSetDisplaySize(HIToolbarRef toolbar, HIToolbarDisplaySize size);
// A new array (the caller releases it) of the toolbar's items in toolbar order.
OSStatus HIToolbarCopyItems(HIToolbarRef toolbar, CFArrayRef *outItems);
OSStatus HIToolbarAppendItem(HIToolbarRef toolbar, HIToolbarItemRef item);
// index 0 .. item count.
OSStatus HIToolbarInsertItemAtIndex(HIToolbarRef toolbar, HIToolbarItemRef item, CFIndex index);
OSStatus HIToolbarRemoveItemAtIndex(HIToolbarRef toolbar, CFIndex index);

// A new item; the four standard identifiers make the system's own items (the customise
// button, a separator, a space and a flexible space), which may stand more than once.
OSStatus HIToolbarItemCreate(CFStringRef identifier, OptionBits options, HIToolbarItemRef *outItem);
OSStatus HIToolbarItemCopyIdentifier(HIToolbarItemRef item, CFStringRef *outIdentifier);
OSStatus HIToolbarItemSetLabel(HIToolbarItemRef item, CFStringRef label);
OSStatus HIToolbarItemCopyLabel(HIToolbarItemRef item, CFStringRef *outLabel);
// The short tag is the tool tip; the long one (may be null) the status text.
OSStatus HIToolbarItemSetHelpText(HIToolbarItemRef item, CFStringRef shortText, CFStringRef longText);
Boolean HIToolbarItemIsEnabled(HIToolbarItemRef item);
OSStatus HIToolbarItemSetEnabled(HIToolbarItemRef item, Boolean enabled);
OSStatus HIToolbarItemGetAttributes(HIToolbarItemRef item, OptionBits *outAttributes);
OSStatus HIToolbarItemChangeAttributes(HIToolbarItemRef item, OptionBits attributesToSet, OptionBits attributesToClear);
OSStatus HIToolbarItemGetCommandID(HIToolbarItemRef item, UInt32 *outCommandID);
OSStatus HIToolbarItemSetCommandID(HIToolbarItemRef item, UInt32 commandID);
// The toolbar that holds the item; null when it is in none.
HIToolbarRef HIToolbarItemGetToolbar(HIToolbarItemRef item);
// The item keeps its own count on the image.
OSStatus HIToolbarItemSetImage(HIToolbarItemRef item, CGImageRef image);
OSStatus HIToolbarItemSetIconRef(HIToolbarItemRef item, IconRef icon);

// Icon Services: no icons of creator and type exist on Linux (an error status, no icon).
OSStatus GetIconRef(SInt16 vRefNum, OSType creator, OSType iconType, IconRef *outIcon);
OSStatus ReleaseIconRef(IconRef icon);

// The window shows the toolbar (a count of its own; null takes it away).
OSStatus SetWindowToolbar(WindowRef window, HIToolbarRef toolbar);
OSStatus GetWindowToolbar(WindowRef window, HIToolbarRef *outToolbar);
OSStatus ShowHideWindowToolbar(WindowRef window, Boolean show, Boolean animate);
Boolean IsWindowToolbarVisible(WindowRef window);
OSStatus SetAutomaticControlDragTrackingEnabledForWindow(WindowRef window, Boolean enabled);

// Opens the customisation dialog of the toolbar (a sheet of its window that does not
// block); it changes the toolbar as the user works and saves the configuration when done.
OSStatus HIToolbarShowCustomizationDialog(HIToolbarRef toolbar);

// For tests: the next call of the named function (a toolbar call, ChangeWindowAttributes, or
// CGImageCreateWithPNGDataProvider, which then makes no image) fails with status and does
// nothing.
void HIToolboxFailNextCall(const char *function, OSStatus status);
