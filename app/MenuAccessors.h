#pragma once

#include <memory>

class AppleMenuItem;
class MenuItem;
class PrefsMenuItem;
class QuitMenuItem;

// Items of the application's menu bar found by name, looked up anew on every
// call. No application object or menu bar raises NilObjectException; an item
// that is gone answers nullptr; an item of another class raises
// IllegalCastException.
std::shared_ptr<MenuItem> FileNew();
std::shared_ptr<MenuItem> FileOpen();
std::shared_ptr<MenuItem> FileOpenRecent();
std::shared_ptr<MenuItem> FileClose();
std::shared_ptr<MenuItem> FileSave();
std::shared_ptr<MenuItem> FileSaveAs();
std::shared_ptr<MenuItem> FileRevertToSaved();
std::shared_ptr<MenuItem> FileExport();
std::shared_ptr<MenuItem> FilePageSetup();
std::shared_ptr<MenuItem> FilePrint();
std::shared_ptr<QuitMenuItem> FileQuit();
std::shared_ptr<PrefsMenuItem> EditPreferences();
std::shared_ptr<MenuItem> WindowMenu();
std::shared_ptr<MenuItem> WindowMinimize();
std::shared_ptr<MenuItem> WindowZoom();
std::shared_ptr<MenuItem> WindowBringAlltoFront();
std::shared_ptr<AppleMenuItem> HelpAbout();
