#pragma once

#include <memory>
#include <vector>

class cButtonPreview;

// What the editor needs of the application object beyond the document framework: the
// template list of the whole run. The program's application object implements it; the
// editor finds it through the framework's application object.
class EditorApplication
{
public:
    virtual ~EditorApplication() = default;

    // The one template list, shared by every editor window.
    virtual std::vector<std::shared_ptr<cButtonPreview>> &Templates() = 0;
};

// The running application as an editor application, or nullptr when there is none.
EditorApplication *CurrentEditorApplication();
