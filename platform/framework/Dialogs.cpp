/*
 * Free functions that pass each request to whatever service Dialogs() holds at the moment of the
 * call, so a service installed later applies to later calls.
 */
#include "Dialogs.h"

#include "Color.h"
#include "DialogService.h"

void MsgBox(const QString &text)
{
    Dialogs().MsgBox(text);
}

bool ShowURL(const QString &url)
{
    return Dialogs().ShowURL(url);
}

void Beep()
{
    Dialogs().Beep();
}

bool Launch(const std::shared_ptr<FolderItem> &file, bool activate)
{
    return Dialogs().Launch(file, activate);
}

QString SystemVersion()
{
    return Dialogs().SystemVersion();
}

QString ProcessorName()
{
    return Dialogs().ProcessorName();
}

bool Gestalt(const QString &selector, int &response)
{
    return Dialogs().Gestalt(selector, response);
}

bool SelectColor(Color &color, const QString &prompt)
{
    // The top byte is masked off because Color keeps it as stored while the service deals in
    // 24-bit RGB: 0x01FF8000 goes out as 0xFF8000.
    int rgb = color.ToInteger() & 0xFFFFFF;
    if (!Dialogs().SelectColor(rgb, prompt))
        return false;
    color = Color(rgb);
    return true;
}

bool ShowPageSetupDialog(PrinterSetup &setup)
{
    return Dialogs().PageSetup(setup);
}

bool OpenPrinterDialog(PrinterSetup &setup, Window *within)
{
    return Dialogs().Print(setup, within);
}
