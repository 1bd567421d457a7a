#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class FolderItem;
class QObject;
class MenuBar;
class MenuItem;
class RuntimeException;
class Window;

// The one application object. It keeps the list of open windows in
// front-to-back order, the menu bar that every window shows, and the
// application-level menu handlers; it runs the menu update and dispatches
// menu commands. Subclasses implement the events.
class Application
{
public:
    Application();
    virtual ~Application();
    Application(const Application &) = delete;
    Application &operator=(const Application &) = delete;

    // Events for the subclass.
    virtual void Open() {}
    virtual void Close() {}
    virtual void EnableMenuItems() {}
    // True: the exception is handled and the program goes on.
    virtual bool UnhandledException(const RuntimeException &) { return false; }

    // The application's long version text ("1.0.0").
    virtual QString LongVersion() const;
    // The running executable.
    std::shared_ptr<FolderItem> ExecutableFile() const;

    // Open windows, index 0 is the front window.
    int WindowCount() const;
    std::shared_ptr<Window> WindowAt(int index) const;
    std::shared_ptr<Window> FrontWindow() const;

    std::shared_ptr<::MenuBar> GetMenuBar() const { return menuBar; }
    void SetMenuBar(std::shared_ptr<::MenuBar> bar);

    // Menu handlers of the application, keyed by item name without regard to case.
    void AddMenuHandler(const QString &itemName, std::function<bool()> handler);
    bool HasMenuHandler(const QString &itemName) const;

    // Brings the menus up to date: EnableMenu of every item, then the front
    // window's and the application's EnableMenuItems, then AutoEnable items
    // that have a bound handler. Run before a menu opens and before a
    // shortcut's command is dispatched.
    void UpdateMenus();
    // What choosing an item does: the item's own Action, then the front
    // window's handler, then the application's. Runs the menu update first
    // and does nothing for a disabled item. Answers whether anything handled it.
    bool ChooseMenuItem(const std::shared_ptr<MenuItem> &item);

    // Starts the event loop. From the loop: Open, then the documents given
    // (each through HandleOpenDocument) or, with none and no window open,
    // HandleNewDocument. Returns the exit status.
    int Run(const std::vector<std::shared_ptr<FolderItem>> &documents = {});
    // What the framework does for a new-document request (a toolbar's New).
    void DoNewDocument();
    // Documents handed over by a later start of the program (InstanceChannel): each is
    // opened as the documents given at start are; with none, the front window comes forward.
    void ReceiveDocuments(const QStringList &paths);
    // The framework's quit command: closes every window front to back (a
    // window may cancel), then raises Close and ends the event loop.
    // Answers False when a window refused to close.
    bool Quit();
    bool IsRunning() const { return running; }

    // Hands an exception to UnhandledException; used by every dispatch point.
    void ReportException(const RuntimeException &error);

    // Called by Window.
    void WindowOpened(const std::shared_ptr<Window> &window);
    void WindowClosed(Window *window);
    void BringToFront(Window *window);

protected:
    // The framework's side of each event; a base class such as the
    // multiple-document application overrides these and raises events of its own.
    virtual void HandleOpen() { Open(); }
    virtual void HandleClose() { Close(); }
    virtual void HandleNewDocument() {}
    virtual void HandleOpenDocument(const std::shared_ptr<FolderItem> &) {}
    virtual void HandleEnableMenuItems() { EnableMenuItems(); }

private:
    void scheduleQuitCheck();

    // Owns the deferred calls, so none runs after the application is gone.
    std::unique_ptr<QObject> context;
    std::vector<std::shared_ptr<Window>> windows;
    std::shared_ptr<::MenuBar> menuBar;
    std::map<QString, std::function<bool()>> handlers;
    bool running = false;
    bool quitting = false;
    bool quitCheckPending = false;
};

// The application object, or nullptr before one exists.
Application *CurrentApplication();
