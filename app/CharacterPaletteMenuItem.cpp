#include "CharacterPaletteMenuItem.h"
