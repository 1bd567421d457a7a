/*
 * Finds the editor side of the running application by a dynamic cast.
 */
#include "EditorApplication.h"

#include "Application.h"

EditorApplication *CurrentEditorApplication()
{
    return dynamic_cast<EditorApplication *>(CurrentApplication());
}
