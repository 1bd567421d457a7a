#include "RecentMenuItem.h"
