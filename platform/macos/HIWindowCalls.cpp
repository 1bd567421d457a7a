/*
 * Carries out window calls on the Linux Window object: the modified mark, the proxy file path, the
 * minimise box and two HI commands. Calls that return a status give kHIWindowParamErr for a null
 * window, and the query calls give false. ChangeWindowAttributes first asks the toolbar code for a
 * failure a test injected. ProcessHICommand passes the customise-toolbar command to the toolbar
 * code and answers the character-palette command by starting a character-map program.
 */
#include "HIWindowCalls.h"

#include "DialogService.h"
#include "HIToolboxObjects.h"
#include "Window.h"

#include <QStandardPaths>
#include <QWidget>

HIWindowStatus SetWindowModified(WindowRef window, bool modified)
{
    if (!window)
        return kHIWindowParamErr;
    window->SetModifiedMark(modified);
    return kHIWindowNoErr;
}

bool IsWindowModified(WindowRef window)
{
    return window && window->ModifiedMark();
}

HIWindowStatus SetWindowProxyFilePath(WindowRef window, const QString &path)
{
    if (!window)
        return kHIWindowParamErr;
    window->SetFilePath(path);
    return kHIWindowNoErr;
}

HIWindowStatus SetWindowProxyCreatorAndType(WindowRef window, uint32_t, uint32_t, int16_t)
{
    if (!window)
        return kHIWindowParamErr;
    // A file that does not exist yet has no path to show.
    window->SetFilePath(QString());
    return kHIWindowNoErr;
}

bool IsWindowCollapsable(WindowRef window)
{
    // A window whose handle is 0 is never collapsable, even when MinimizeIcon is set.
    return window && window->Handle() != 0 && window->MinimizeIcon;
}

HIWindowStatus CollapseWindow(WindowRef window, bool collapse)
{
    // A handle of 0 fails in both directions; un-collapsing is done by showing the window.
    if (!window || window->Handle() == 0)
        return kHIWindowParamErr;
    if (collapse)
        window->Minimize();
    else
        window->Show();
    return kHIWindowNoErr;
}

HIWindowStatus ChangeWindowAttributes(WindowRef window, uint32_t setAttributes, uint32_t clearAttributes)
{
    // The injected status comes before the null check, so even a null window receives it.
    if (const HIWindowStatus status = HIToolboxInternal::InjectedFailure("ChangeWindowAttributes"))
        return status;
    if (!window)
        return kHIWindowParamErr;
    // When one bit is in both masks, clearing wins because it is checked second.
    if (setAttributes & kWindowCollapseBoxAttribute)
        window->MinimizeIcon = true;
    if (clearAttributes & kWindowCollapseBoxAttribute)
        window->MinimizeIcon = false;
    if (QWidget *widget = window->Widget()) {
        // Changing the flags hides a shown window; show it again.
        const bool shown = widget->isVisible();
        widget->setWindowFlag(Qt::WindowMinimizeButtonHint, window->MinimizeIcon);
        if (shown)
            widget->show();
    }
    return kHIWindowNoErr;
}

QStringList CharacterMapPrograms()
{
    return {QStringLiteral("gnome-characters"), QStringLiteral("gucharmap"), QStringLiteral("kcharselect")};
}

HIWindowStatus ProcessHICommand(const HICommand *command)
{
    if (command && command->commandID == kHICommandCustomizeToolbar)
        return HIToolboxInternal::CustomizeFrontWindowToolbar();
    if (!command || command->commandID != kHICommandShowCharacterPalette)
        return kHIWindowParamErr;
    // Names are tried in list order and the first one found decides the result. For example, with
    // gnome-characters absent and gucharmap present, gucharmap starts, and a failed start does not
    // fall through to kcharselect.
    for (const QString &name : CharacterMapPrograms()) {
        // Only a program found on the PATH is started, directly and without arguments.
        const QString program = QStandardPaths::findExecutable(name);
        if (program.isEmpty())
            continue;
        return Dialogs().StartProgram(program, {}) ? kHIWindowNoErr : kHIWindowParamErr;
    }
    return kHIWindowParamErr;
}
