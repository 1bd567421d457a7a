#pragma once

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class Control;
class Graphics;
class MenuBar;
class MenuBarView;
class QRect;
class QWidget;
class WindowControl;
class WindowWidget;

// A top-level window. Created with NewWindow<T>(...), which opens it: the
// framework keeps an open window alive (in the application's window list)
// until it is closed. Geometry is logical: Left/Top is the window's top-left
// on the screen, Width/Height the size of the content area where controls
// live; the menu bar that Linux shows inside the window does not count.
class Window : public std::enable_shared_from_this<Window>
{
public:
    Window();
    virtual ~Window();
    Window(const Window &) = delete;
    Window &operator=(const Window &) = delete;

    // Events for subclasses.
    virtual void Open() {}
    // Raised when the window closes (the method Close closes it).
    virtual void CloseEvent() {}
    // True keeps the window open. appQuitting is True while the application quits.
    virtual bool CancelClose(bool /*appQuitting*/) { return false; }
    virtual void EnableMenuItems() {}
    virtual void Paint(Graphics &) {}
    virtual void Resizing() {}
    virtual void Resized() {}
    virtual void Activate() {}
    virtual void Deactivate() {}
    // A key that no control of the window took (its text: Chr(27) for Escape); True when handled.
    virtual bool KeyDown(const QString & /*key*/) { return false; }

    // The title without the modified mark.
    QString Title() const { return title; }
    void SetTitle(const QString &text);
    // The title bar's modified mark (an asterisk on Linux).
    bool ModifiedMark() const { return modifiedMark; }
    void SetModifiedMark(bool value);
    // The file the window stands for (the proxy icon); empty for none.
    QString FilePath() const { return filePath; }
    void SetFilePath(const QString &path);

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int value);
    void SetTop(int value);
    void SetWidth(int value);
    void SetHeight(int value);
    int MinWidth = 64, MinHeight = 64, MaxWidth = 32000, MaxHeight = 32000;
    bool Resizeable = true;
    bool ZoomIcon = false;
    bool MinimizeIcon = true;
    bool CloseButton = true;
    // The frame type by number: 0 document window, 9 metal (textured) window.
    int Frame = 0;
    // Shown when the window opens (the default) or only when Show is called.
    bool VisibleAtOpen = true;
    // Where the window goes when it is first shown (WindowPlacement::Kind), unless code has
    // placed it. A window shown modally within a parent is centred on the parent.
    int Placement = 0;

    bool Visible() const;
    void Show();
    void Hide();
    // Closes the window: CancelClose may keep it open; otherwise Close is
    // raised and the window leaves the application's list before this returns.
    void Close();
    // True from the moment the window has been closed.
    bool Closed() const { return closed; }
    // Nonzero while the window has a system window (0 once closed).
    quintptr Handle() const;
    // Minimised (collapsed) state.
    bool Minimized() const;
    void Minimize();

    // Shows the window modally and returns when it is hidden or closed.
    void ShowModal();
    // The same, modal to parent only.
    void ShowModalWithin(Window &parent);

    std::shared_ptr<::MenuBar> GetMenuBar() const { return menuBar; }
    void SetMenuBar(std::shared_ptr<::MenuBar> bar);
    // The keyboard shortcuts of a menu bar's items, dispatched as the shown bar's are, for a
    // window that shows no bar (GetMenuBar stays nullptr).
    void SetMenuKeys(std::shared_ptr<::MenuBar> bar);

    // The window's toolbar: a bar between the menu bar and the content, which keeps its
    // height when the bar comes or goes (the window grows or shrinks by it). The view
    // becomes a child of the window's widget (so it goes with the window at the latest),
    // hidden until asked. nullptr takes the bar away.
    void SetToolbarView(QWidget *view);
    void SetToolbarViewVisible(bool visible);
    bool ToolbarViewVisible() const;
    // Lays the window out again after the view's size hint changed.
    void ToolbarViewChanged();

    // Window-level menu handlers, keyed by item name without regard to case.
    void AddMenuHandler(const QString &itemName, std::function<bool()> handler);
    bool HasMenuHandler(const QString &itemName) const;
    // Runs the handler bound under itemName; False when none is bound.
    bool RunMenuHandler(const QString &itemName);
    // The window's part of the menu update (raises EnableMenuItems).
    void UpdateMenuItems() { HandleEnableMenuItems(); }

    // Tab moves from each of these controls to the next, passing over those not shown; the
    // controls left out keep their places among themselves. A control that takes no focus
    // when this is called gets no place.
    void SetTabOrder(const std::vector<Control *> &order);

    // Every control of the window, non-visual ones (timers) included, in creation order.
    int ControlCount() const { return int(controls.size()); }
    WindowControl *ControlAt(int index) const;
    WindowControl *ControlNamed(const QString &name) const;

    // Repaints the window (and its controls).
    void Refresh();

    // The Qt widgets: the top-level window and the area controls live in.
    QWidget *Widget() const;
    QWidget *ContentWidget() const;

    // Called by NewWindow: registers the window, raises the controls' and the
    // window's Open events, and shows it when VisibleAtOpen.
    void OpenWindow();

    // A test hook: called when a modal loop starts; when the window is no
    // longer visible afterwards, the loop is not entered.
    static void SetModalHook(std::function<void(Window &)> hook);

    // Called by WindowControl.
    void AddControl(WindowControl *control);
    void RemoveControl(WindowControl *control);

protected:
    // The framework's side of each event; a base class such as the document
    // window overrides these and raises events of its own for its subclass.
    virtual void HandleOpen() { Open(); }
    virtual bool HandleCancelClose(bool appQuitting) { return CancelClose(appQuitting); }
    virtual void HandleEnableMenuItems() { EnableMenuItems(); }

private:
    friend class Application;
    friend class WindowWidget;
    bool closeRequested(bool appQuitting);
    void closeFromQuit();
    void finishClose();
    void runModal();
    // The height of the menu bar and the shown toolbar above the content.
    int menuBarHeight() const;
    void keepContentHeight(int height);
    void showTitleBarButtons();
    void placeOnScreen(const Window *parent);
    QRect frameRect() const;
    void contentResized();
    void setOuterSize(int width, int height);
    void deliverSize();
    void detachFromParent();
    void detachChildWindows();

    std::unique_ptr<WindowWidget> widget;
    std::unique_ptr<MenuBarView> menuView;
    std::shared_ptr<::MenuBar> menuBar;
    std::map<QString, std::function<bool()>> handlers;
    std::vector<WindowControl *> controls;
    QString title;
    QString filePath;
    bool modifiedMark = false;
    bool closed = false;
    bool opened = false;
    bool inModal = false;
    bool placed = false;
    int lastWidth = 0;
    int lastHeight = 0;
};

// Creates a window of class T and opens it.
template <typename T, typename... Args>
std::shared_ptr<T> NewWindow(Args &&...args)
{
    auto window = std::make_shared<T>(std::forward<Args>(args)...);
    window->OpenWindow();
    return window;
}
