/*
 * Writes out the toolbar configurations in the shared ToolbarConfigurationStore, and returns false
 * without writing when the application identifier is NULL.
 */
#include "CFPreferencesFunctions.h"

#include "ToolbarConfigurationStore.h"

Boolean CFPreferencesAppSynchronize(CFStringRef applicationID)
{
    if (!applicationID)
        return false;
    return ToolbarConfigurationStore::Shared().Synchronize();
}
