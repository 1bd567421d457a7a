#include "CharacterPaletteMenuItem.h"

#include "HIWindowCalls.h"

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
    // The status is not looked at: without a character map nothing happens.
    (void)ProcessHICommand(&command);
    return true;
}
