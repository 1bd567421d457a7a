#include "WindowMenuManager.h"
