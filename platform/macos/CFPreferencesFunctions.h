#pragma once

#include "CFRuntime.h"

// Core Foundation preferences. On Linux the system keeps no preferences of the program's
// own (those are the program's XML file); what it keeps are the configurations of the
// autosaving toolbars (ToolbarConfigurationStore), which belong to the application.
// Synchronising writes every changed one out; False when one could not be written or the
// application identifier is missing.
Boolean CFPreferencesAppSynchronize(CFStringRef applicationID);
