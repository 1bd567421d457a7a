#include "CharacterPaletteMenuItem.h"

#include "Dialogs.h"
#include "HIWindowCalls.h"
#include "Localize.h"
#include "Strings.h"

CharacterPaletteMenuItem::CharacterPaletteMenuItem()
{
    SetText(QStringLiteral("Special Characters..."));
}

void CharacterPaletteMenuItem::EnableMenu()
{
    SetEnabled(true);
}

bool CharacterPaletteMenuItem::Action()
{
    HICommand command;
    command.commandID = kHICommandShowCharacterPalette;
    if (ProcessHICommand(&command) == kHIWindowNoErr)
        return true;
    // No character map is installed (or none would start): say what to install, as Help
    // does for the manual, rather than do nothing.
    QStringList programs = CharacterMapPrograms();
    const QString last = programs.takeLast();
    const QString names = programs.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
    MsgBox(kCommonStrings::kCantOpenCharacterMap() + EndOfLine() + EndOfLine()
           + Replace(kCommonStrings::kCantOpenCharacterMapExpl(), QStringLiteral("^0"), names));
    return true;
}
