#include "RecentFilesManager.h"
