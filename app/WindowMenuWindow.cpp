#include "WindowMenuWindow.h"
