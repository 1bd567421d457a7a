#include "WindowMenuItem.h"
