/*
 * The application object: it keeps the open windows in a vector with the front window at index 0,
 * the shared menu bar, and menu handlers keyed by lowercased item name. Menu commands go through
 * UpdateMenus and then ChooseMenuItem, which tries the item's Action, the front window's handler,
 * the application's handler and the standard Edit commands, in that order. Window keeps the order
 * current through WindowOpened, WindowClosed and BringToFront. Closing the last window while the
 * loop runs schedules a deferred check that calls Quit.
 */
#include "Application.h"

#include "EditCommands.h"
#include "MenuBar.h"
#include "RuntimeException.h"
#include "UnhandledExceptionGuard.h"
#include "FolderItem.h"
#include "Window.h"

#include <ProductSettings.h>

#include <QApplication>
#include <QFileInfo>
#include <QObject>
#include <QTimer>

#include <algorithm>

namespace {
// Set by the constructor and cleared by the destructor; a second Application replaces it.
Application *theApplication = nullptr;
}

Application *CurrentApplication()
{
    return theApplication;
}

Application::Application() : context(std::make_unique<QObject>())
{
    theApplication = this;
}

Application::~Application()
{
    // A later application may have taken the pointer, so it is cleared only while it still names
    // this one.
    if (theApplication == this)
        theApplication = nullptr;
}

QString Application::LongVersion() const
{
    return QString::fromUtf8(Product::kLongVersion);
}

int Application::WindowCount() const
{
    return int(windows.size());
}

std::shared_ptr<Window> Application::WindowAt(int index) const
{
    // An index out of range gives nullptr instead of failing.
    if (index < 0 || index >= WindowCount())
        return nullptr;
    return windows[size_t(index)];
}

std::shared_ptr<Window> Application::FrontWindow() const
{
    return windows.empty() ? nullptr : windows.front();
}

void Application::SetMenuBar(std::shared_ptr<::MenuBar> bar)
{
    menuBar = std::move(bar);
}

void Application::AddMenuHandler(const QString &itemName, std::function<bool()> handler)
{
    // Stored lowercased, so "Copy" and "copy" name the same handler; adding a name again replaces
    // the earlier handler.
    handlers[itemName.toLower()] = std::move(handler);
}

bool Application::HasMenuHandler(const QString &itemName) const
{
    return handlers.count(itemName.toLower()) > 0;
}

void Application::UpdateMenus()
{
    if (!menuBar)
        return;
    // Every update starts from disabled items; menus are available by AutoEnable alone.
    menuBar->ForEach([](const std::shared_ptr<MenuItem> &item) {
        // Leaf items always start disabled, and only steps 1 to 3 can turn them on; a menu with
        // items is enabled when its AutoEnable is set.
        item->SetEnabled(item->Count() > 0 && item->AutoEnable());
    });
    // 1. Item classes that enable themselves.
    menuBar->ForEach([](const std::shared_ptr<MenuItem> &item) {
        if (item->HasEnableMenu())
            item->EnableMenu();
    });
    // 2. The front window's and the application's handlers.
    auto front = FrontWindow();
    if (front)
        front->UpdateMenuItems();
    HandleEnableMenuItems();
    // 3. AutoEnable items with a bound handler, and the standard Edit
    // commands that the focused text field can perform.
    menuBar->ForEach([this, &front](const std::shared_ptr<MenuItem> &item) {
        // Menus, and items without AutoEnable, keep whatever steps 1 and 2 gave them.
        if (!item->AutoEnable() || item->Count() > 0)
            return;
        if (HasMenuHandler(item->Name()) || (front && front->HasMenuHandler(item->Name())))
            item->SetEnabled(true);
        else if (EditCommands::IsEditCommand(item->Name()) && EditCommands::Available(item->Name()))
            item->SetEnabled(true);
    });
}

bool Application::ChooseMenuItem(const std::shared_ptr<MenuItem> &item)
{
    bool handled = false;
    RunGuarded([&] {
        if (!item)
            return;
        // The update runs first so Enabled is current: a shortcut for an item that is now disabled
        // does nothing.
        UpdateMenus();
        if (!item->Enabled())
            return;
        // An Action that answers true ends the dispatch, and no window or application handler
        // runs.
        if (item->Action()) {
            handled = true;
            return;
        }
        if (auto front = FrontWindow(); front && front->HasMenuHandler(item->Name())) {
            handled = true;
            front->RunMenuHandler(item->Name());
            return;
        }
        auto found = handlers.find(item->Name().toLower());
        if (found != handlers.end()) {
            handled = true;
            // The handler is copied before it runs, so a handler that replaces its own map entry
            // does not destroy the running callable; its bool result is not used.
            auto handler = found->second;
            handler();
            return;
        }
        // Last resort: a standard Edit command, and handled reports whether it was performed.
        handled = EditCommands::Perform(item->Name());
    });
    return handled;
}

int Application::Run(const std::vector<std::shared_ptr<FolderItem>> &documents)
{
    running = true;
    // Queued on context, so it runs only after exec has started the loop, and never if the
    // application is destroyed first.
    QTimer::singleShot(0, context.get(), [this, documents] {
        RunGuarded([this] { HandleOpen(); });
        for (const auto &file : documents)
            RunGuarded([this, &file] { HandleOpenDocument(file); });
        // Also when no document given could be opened: the program starts with a window.
        if (windows.empty())
            RunGuarded([this] { HandleNewDocument(); });
        // If no window was opened, not even by HandleNewDocument, this check ends the program.
        scheduleQuitCheck();
    });
    const int status = QApplication::exec();
    // Cleared after the loop ends, so later quit checks and Quit no longer call into it.
    running = false;
    return status;
}

void Application::DoNewDocument()
{
    RunGuarded([this] { HandleNewDocument(); });
}

void Application::ReceiveDocuments(const QStringList &paths)
{
    for (const QString &path : paths) {
        const auto file = std::make_shared<FolderItem>(path);
        // Each path runs in its own guard, so an exception for one document does not stop the
        // others.
        RunGuarded([this, &file] { HandleOpenDocument(file); });
    }
    if (!paths.isEmpty())
        return;
    // Iterates over a copy, so changes to the window list during Show cannot invalidate the loop;
    // the first visible window, front to back, is shown.
    for (const auto &window : std::vector<std::shared_ptr<Window>>(windows))
        if (window->Visible()) {
            window->Show();
            return;
        }
    DoNewDocument();
}

bool Application::Quit()
{
    // Re-entry guard: a Quit that starts while windows are closing answers false and starts
    // nothing.
    if (quitting)
        return false;
    quitting = true;
    // Front to back; a window that stays open stops the quit.
    while (!windows.empty()) {
        auto front = windows.front();
        // A window that closes leaves the list through WindowClosed, which lets the loop reach the
        // next window.
        front->closeFromQuit();
        if (!front->Closed()) {
            quitting = false;
            return false;
        }
    }
    RunGuarded([this] { HandleClose(); });
    quitting = false;
    // A Quit before Run still closes the windows and raises Close, but has no loop to end.
    if (running)
        QApplication::exit(0);
    return true;
}

void Application::ReportException(const RuntimeException &error)
{
    bool handled = false;
    // UnhandledException is subclass code; an exception it throws is logged and the error counts
    // as unhandled.
    try {
        handled = UnhandledException(error);
    } catch (const RuntimeException &inner) {
        qWarning("Exception in UnhandledException: %s", inner.what());
    } catch (...) {
        qWarning("Exception in UnhandledException");
    }
    if (!handled) {
        // An exception nobody handled ends the program, as it would without the guard.
        qWarning("Unhandled %s", error.what());
        // Exit status 1, unlike the 0 that Quit gives.
        if (running)
            QApplication::exit(1);
    }
}

void Application::WindowOpened(const std::shared_ptr<Window> &window)
{
    // Removing before inserting keeps each window in the list once, even when it is opened twice;
    // it goes to the front.
    windows.erase(std::remove(windows.begin(), windows.end(), window), windows.end());
    windows.insert(windows.begin(), window);
}

void Application::WindowClosed(Window *window)
{
    windows.erase(std::remove_if(windows.begin(), windows.end(),
                                 [window](const std::shared_ptr<Window> &w) { return w.get() == window; }),
                  windows.end());
    scheduleQuitCheck();
}

void Application::BringToFront(Window *window)
{
    auto found = std::find_if(windows.begin(), windows.end(),
                              [window](const std::shared_ptr<Window> &w) { return w.get() == window; });
    // A window not in the list, or already at the front, is left as it is.
    if (found == windows.end() || found == windows.begin())
        return;
    auto keep = *found;
    windows.erase(found);
    windows.insert(windows.begin(), keep);
}

void Application::scheduleQuitCheck()
{
    // At most one check is pending, and none is scheduled while the loop is not running.
    if (!running || quitCheckPending)
        return;
    quitCheckPending = true;
    // Deferred: Revert To Saved closes a window before it opens the document again.
    QTimer::singleShot(0, context.get(), [this] {
        quitCheckPending = false;
        // The conditions are tested again when the timer fires: a window opened in the meantime,
        // or a Quit already under way, cancels the check.
        if (running && !quitting && windows.empty())
            Quit();
    });
}

std::shared_ptr<FolderItem> Application::ExecutableFile() const
{
    return std::make_shared<FolderItem>(QCoreApplication::applicationFilePath());
}
