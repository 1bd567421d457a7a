#pragma once

#include <QString>

#include <memory>

class Color;
class FolderItem;
class PrinterSetup;
class Window;

// The framework's simple dialogs and desktop services, all through the
// DialogService seam.
void MsgBox(const QString &text);
// False when the desktop could not open the address.
bool ShowURL(const QString &url);
void Beep();
// Opens a file with its default application; False when the desktop could not.
bool Launch(const std::shared_ptr<FolderItem> &file, bool activate = true);
// The system's answer to a four-character selector; False when it has none.
bool Gestalt(const QString &selector, int &response);
// The system's version as the system writes it ("12.11"); empty when unknown.
QString SystemVersion();
// The processor's name as the system gives it ("Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz",
// or its architecture, "x86_64", where the system names no model); empty when unknown.
QString ProcessorName();
// The colour picker; False when cancelled (the colour is then unchanged).
bool SelectColor(Color &color, const QString &prompt);
// The page set-up dialog, not attached to a window; False when cancelled.
bool ShowPageSetupDialog(PrinterSetup &setup);
// The print dialog; True when the user confirmed printing.
bool OpenPrinterDialog(PrinterSetup &setup, Window *within = nullptr);
