#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

class Window;

// Linux forms of the Mac OS X window calls. A window reference is the
// framework's window; statuses follow the system's convention (0 = no error).
using WindowRef = Window *;
using HIWindowStatus = int32_t;

constexpr HIWindowStatus kHIWindowNoErr = 0;
constexpr HIWindowStatus kHIWindowParamErr = -50;

// The modified mark: an asterisk in the title bar.
HIWindowStatus SetWindowModified(WindowRef window, bool modified);
bool IsWindowModified(WindowRef window);
// The proxy icon: the window's file path.
HIWindowStatus SetWindowProxyFilePath(WindowRef window, const QString &path);
// A document without a file: no proxy file.
HIWindowStatus SetWindowProxyCreatorAndType(WindowRef window, uint32_t creator, uint32_t type, int16_t vRefNum);
// Collapsing is minimising.
bool IsWindowCollapsable(WindowRef window);
HIWindowStatus CollapseWindow(WindowRef window, bool collapse);
// Window attributes (the collapse box 0x8 is the minimise button).
constexpr uint32_t kWindowCollapseBoxAttribute = 0x8;
HIWindowStatus ChangeWindowAttributes(WindowRef window, uint32_t setAttributes, uint32_t clearAttributes);

// The command record of ProcessHICommand: 14 bytes, the command identifier in bytes 4 to 7.
struct HICommand
{
    uint32_t attributes = 0;
    uint32_t commandID = 0;
    uint8_t menuRef[6] = {};
};
constexpr uint32_t kHICommandShowCharacterPalette = 0x63687270; // 'chrp'
// "chrp" opens the desktop's character map when one is installed (started
// directly, never through a shell); "tcfg" opens the customisation dialog of the front
// window's toolbar; other commands and no program: an error status.
HIWindowStatus ProcessHICommand(const HICommand *command);
// The character map programs tried, in order.
QStringList CharacterMapPrograms();
