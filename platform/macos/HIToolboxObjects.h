#pragma once

#include "CFRuntimeObject.h"
#include "HIToolbox.h"

#include <QImage>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <vector>

class HIToolbarView;

// The inside of the toolbar stand-in, for the stand-in's own files.
namespace HITypeIDs {
inline constexpr CFTypeID Toolbar = 300;
inline constexpr CFTypeID ToolbarItem = 301;
}

// A system object with an event target, which goes (with its handlers) when the object goes.
struct HIObjectBase : CFRuntimeObject
{
    explicit HIObjectBase(CFTypeID type) : CFRuntimeObject(type), target(NewEventTarget()) {}
    ~HIObjectBase() override { DisposeEventTarget(target); }

    EventTargetRef target;
};

struct HIToolbarItemObject : HIObjectBase
{
    enum class Kind { Custom, Customize, Separator, Space, FlexibleSpace };

    HIToolbarItemObject() : HIObjectBase(HITypeIDs::ToolbarItem) {}
    ~HIToolbarItemObject() override;

    QString identifier;
    Kind kind = Kind::Custom;
    QString label;
    QString shortHelp;
    QString longHelp;
    bool enabled = true;
    OptionBits attributes = 0;
    UInt32 commandID = 0;
    CGImageRef image = nullptr;
    // The toolbar that holds the item (which holds a count on it); null when none.
    HIToolbarObject *toolbar = nullptr;
};

// What a toolbar of an identifier saves: its items' identifiers, display mode and size.
struct HIToolbarConfiguration
{
    QStringList identifiers;
    HIToolbarDisplayMode displayMode = kHIToolbarDisplayModeDefault;
    HIToolbarDisplaySize displaySize = kHIToolbarDisplaySizeDefault;
};

struct HIToolbarObject : HIObjectBase
{
    HIToolbarObject();
    ~HIToolbarObject() override;

    QString identifier;
    OptionBits attributes = 0;
    HIToolbarDisplayMode displayMode = kHIToolbarDisplayModeDefault;
    HIToolbarDisplaySize displaySize = kHIToolbarDisplaySizeDefault;
    // The items in toolbar order, each with a count of the toolbar's.
    std::vector<HIToolbarItemRef> items;
    // The view on the window that shows the toolbar.
    QPointer<HIToolbarView> view;
    // True once a saved configuration gave the toolbar its items.
    bool fromSavedConfiguration = false;

    bool autoSaves() const { return attributes & kHIToolbarAutoSavesConfig; }
    HIToolbarConfiguration configuration() const;
};

namespace HIToolboxInternal {
// The live toolbar objects, oldest first.
const std::vector<HIToolbarObject *> &LiveToolbars();
// The identifiers the toolbar's handlers answer for a default- or allowed-identifiers request.
QStringList RequestIdentifiers(HIToolbarRef toolbar, UInt32 kind);
// A new item for the identifier through the toolbar's create-item handler, or the system's
// own for a standard identifier; null when none was made. The caller owns one count.
HIToolbarItemRef RequestItem(HIToolbarRef toolbar, const QString &identifier);
// Gives the toolbar these items (reusing those it has), display mode and size, saves the
// configuration and shows it in the other toolbars of the identifier.
void ApplyConfiguration(HIToolbarRef toolbar, const HIToolbarConfiguration &configuration);
// Moves an item; both indexes inside the toolbar.
void MoveItem(HIToolbarRef toolbar, int from, int to);
// Sends the item's perform-action event (a click).
void PerformAction(HIToolbarItemRef item);
// Opens the customisation dialog of the active window's toolbar (else of the newest shown one).
OSStatus CustomizeFrontWindowToolbar();
// The label of a standard item.
QString StandardLabel(HIToolbarItemObject::Kind kind);
// The status a test asked the named function to fail with, once (HIToolboxFailNextCall);
// noErr otherwise.
OSStatus InjectedFailure(const char *function);
}
