#include "Window.h"

#include "Application.h"
#include "Control.h"
#include "MenuBar.h"
#include "MenuBarView.h"
#include "Graphics.h"
#include "Picture.h"
#include "RuntimeException.h"
#include "UnhandledExceptionGuard.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

// The Qt side of a window: forwards close, resize and activation to the Window.
class WindowWidget : public QWidget
{
public:
    explicit WindowWidget(Window *window) : owner(window), content(new QWidget(this))
    {
        setAttribute(Qt::WA_DeleteOnClose, false);
    }

    Window *owner;
    QWidget *content;
    QMenuBar *menuBar = nullptr;
    QPointer<QWidget> toolbar;
    // The height the toolbar takes, fixed when the window was last laid out for it.
    int toolbarSpace = 0;
    QEventLoop *modalLoop = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        if (!owner || owner->closed) {
            event->accept();
            return;
        }
        auto self = owner->weak_from_this().lock();
        if (owner->closeRequested(false)) {
            event->accept();
            owner->finishClose();
        } else {
            event->ignore();
        }
    }

    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        const int bar = menuBar ? menuBar->sizeHint().height() : 0;
        if (menuBar)
            menuBar->setGeometry(0, 0, width(), bar);
        const int tools = toolbarHeight();
        if (tools > 0)
            toolbar->setGeometry(0, bar, width(), tools);
        content->setGeometry(0, bar + tools, width(), std::max(0, height() - bar - tools));
        if (owner)
            owner->contentResized();
    }

public:
    int toolbarHeight() const { return toolbar && !toolbar->isHidden() ? toolbarSpace : 0; }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QWidget::paintEvent(event);
        if (!owner || owner->closed || !content->width() || !content->height())
            return;
        // The window paints into a picture of its content area, as controls do.
        auto picture = Picture::NewPicture(content->width(), content->height());
        if (!picture)
            return;
        picture->Image().fill(palette().color(QPalette::Window));
        Window *window = owner;
        auto graphics = picture->Graphics();
        RunGuarded([window, &graphics] { window->Paint(*graphics); });
        QPainter painter(this);
        painter.drawImage(content->pos(), picture->Image());
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        bool handled = false;
        if (Window *window = owner; window && !window->closed && !event->text().isEmpty()) {
            auto self = window->weak_from_this().lock();
            RunGuarded([window, event, &handled] { handled = window->KeyDown(event->text()); });
        }
        if (!handled)
            QWidget::keyPressEvent(event);
    }

    void hideEvent(QHideEvent *event) override
    {
        QWidget::hideEvent(event);
        if (modalLoop)
            modalLoop->quit();
    }

    void changeEvent(QEvent *event) override
    {
        QWidget::changeEvent(event);
        if (event->type() != QEvent::ActivationChange || !owner || owner->closed)
            return;
        Window *window = owner;
        if (isActiveWindow()) {
            if (auto *app = CurrentApplication())
                app->BringToFront(window);
            RunGuarded([window] { window->Activate(); });
        } else {
            RunGuarded([window] { window->Deactivate(); });
        }
    }
};

namespace {
std::function<void(Window &)> &modalHook()
{
    static std::function<void(Window &)> hook;
    return hook;
}

// The window the next staggered window is placed from.
std::weak_ptr<Window> &lastStaggered()
{
    static std::weak_ptr<Window> window;
    return window;
}

QMargins shownFrameMargins(const QWidget *window)
{
    return window->isVisible() && window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
}

// The title bar and borders the window manager puts around a window: its own once it is on
// screen, else those of another window on screen, else a generous guess, so that a frame
// placed with them is never larger than the real one.
QMargins frameMargins(const QWidget *window)
{
    if (const QMargins own = shownFrameMargins(window); !own.isNull())
        return own;
    for (QWidget *other : QApplication::topLevelWidgets())
        if (const QMargins margins = shownFrameMargins(other); !margins.isNull())
            return margins;
    return QMargins(8, 40, 8, 8);
}
}

Window::Window() : widget(std::make_unique<WindowWidget>(this))
{
    widget->resize(300, 300);
    deliverSize();
}

Window::~Window()
{
    for (WindowControl *control : controls)
        control->windowGone();
    menuView.reset();
    detachChildWindows();
    if (widget) {
        widget->owner = nullptr;
        widget->hide();
    }
}

void Window::SetTitle(const QString &text)
{
    title = text;
    if (!widget)
        return;
    // "[*]" is where Qt draws the modified mark; a literal "[*]" is doubled.
    QString shown = text;
    shown.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    widget->setWindowTitle(shown + QLatin1String("[*]"));
}

void Window::SetModifiedMark(bool value)
{
    modifiedMark = value;
    if (widget)
        widget->setWindowModified(value);
}

void Window::SetFilePath(const QString &path)
{
    filePath = path;
    if (widget)
        widget->setWindowFilePath(path);
}

int Window::menuBarHeight() const
{
    if (!widget)
        return 0;
    return (widget->menuBar ? widget->menuBar->sizeHint().height() : 0) + widget->toolbarHeight();
}

int Window::Left() const
{
    return widget ? widget->geometry().x() : 0;
}

int Window::Top() const
{
    return widget ? widget->geometry().y() : 0;
}

int Window::Width() const
{
    return widget ? widget->width() : 0;
}

int Window::Height() const
{
    return widget ? widget->height() - menuBarHeight() : 0;
}

void Window::SetLeft(int value)
{
    placed = true;
    if (widget)
        widget->setGeometry(value, Top(), widget->width(), widget->height());
}

void Window::SetTop(int value)
{
    placed = true;
    if (widget)
        widget->setGeometry(Left(), value, widget->width(), widget->height());
}

QRect Window::frameRect() const
{
    return widget ? widget->geometry().marginsAdded(frameMargins(widget.get())) : QRect();
}

void Window::placeOnScreen(const Window *parent)
{
    placed = true;
    auto kind = WindowPlacement::Kind(Placement);
    QRect anchor;
    std::vector<QRect> taken;
    if (parent) {
        kind = WindowPlacement::kParentWindow;
        anchor = parent->frameRect();
    } else if (kind == WindowPlacement::kStagger) {
        if (const auto previous = lastStaggered().lock(); previous && previous.get() != this && previous->Visible())
            anchor = previous->frameRect();
        lastStaggered() = weak_from_this();
        // Every staggered window on screen keeps its place, not only the one placed last.
        if (auto *app = CurrentApplication())
            for (int i = 0; i < app->WindowCount(); ++i)
                if (const auto other = app->WindowAt(i);
                    other && other.get() != this && other->Visible() && other->Placement == WindowPlacement::kStagger)
                    taken.push_back(other->frameRect());
    } else if (kind == WindowPlacement::kParentWindow || kind == WindowPlacement::kParentWindowScreen) {
        // The parent of a window shown on its own is the front window.
        if (auto *app = CurrentApplication())
            for (int i = 0; i < app->WindowCount() && anchor.isEmpty(); ++i)
                if (const auto other = app->WindowAt(i); other && other.get() != this && other->Visible())
                    anchor = other->frameRect();
    }
    const QMargins margins = frameMargins(widget.get());
    QRect content = WindowPlacement::Place(kind, widget->size().grownBy(margins), anchor, taken).marginsRemoved(margins);
    // Only a window the user may resize is made smaller to fit, and never below its limits.
    const QSize smallest = Resizeable ? QSize(MinWidth, MinHeight + menuBarHeight()) : widget->size();
    content.setSize(content.size().expandedTo(smallest));
    widget->setGeometry(content);
}

void Window::SetWidth(int value)
{
    if (widget)
        setOuterSize(std::clamp(value, 1, 32000), widget->height());
}

void Window::SetHeight(int value)
{
    if (widget)
        setOuterSize(widget->width(), std::clamp(value, 1, 32000) + menuBarHeight());
}

void Window::setOuterSize(int width, int height)
{
    // A window the user cannot resize keeps the size code gives it.
    if (!Resizeable && widget->isVisible())
        widget->setFixedSize(width, height);
    widget->setGeometry(Left(), Top(), width, height);
    // Qt keeps the resize of a hidden window until it is shown; deliver it now, so
    // locked controls placed before the first show keep their margins.
    if (!widget->isVisible())
        deliverSize();
}

void Window::deliverSize()
{
    QResizeEvent event(widget->size(), widget->size());
    QCoreApplication::sendEvent(widget.get(), &event);
}

bool Window::Visible() const
{
    return widget && widget->isVisible();
}

void Window::Show()
{
    if (!widget || closed)
        return;
    // The size limits count the content area; the menu bar comes on top.
    const int bar = menuBarHeight();
    if (Resizeable) {
        widget->setMinimumSize(std::max(0, MinWidth), std::max(0, MinHeight) + bar);
        widget->setMaximumSize(std::max(MinWidth, MaxWidth), std::max(MinHeight, MaxHeight) + bar);
    } else {
        widget->setFixedSize(widget->size());
    }
    // Showing a minimised window brings it back from the dock.
    if (widget->isMinimized())
        widget->setWindowState(widget->windowState() & ~Qt::WindowMinimized);
    showTitleBarButtons();
    if (!placed)
        placeOnScreen(nullptr);
    widget->show();
    // The headless platform cannot raise windows; the list order is ours anyway.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        widget->raise();
    widget->activateWindow();
    if (auto *app = CurrentApplication())
        app->BringToFront(this);
}

void Window::showTitleBarButtons()
{
    // The title bar offers only the buttons the window asks for; the window manager reads
    // them when the window is mapped, so they are set before it is shown.
    Qt::WindowFlags flags = widget->windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    flags.setFlag(Qt::WindowMinimizeButtonHint, MinimizeIcon);
    flags.setFlag(Qt::WindowMaximizeButtonHint, ZoomIcon);
    flags.setFlag(Qt::WindowCloseButtonHint, CloseButton);
    if (flags != widget->windowFlags() && !widget->isVisible())
        widget->setWindowFlags(flags);
}

void Window::Hide()
{
    if (widget)
        widget->hide();
}

void Window::Close()
{
    if (closed)
        return;
    auto self = weak_from_this().lock();
    if (closeRequested(false))
        finishClose();
}

void Window::closeFromQuit()
{
    if (closed)
        return;
    auto self = weak_from_this().lock();
    if (closeRequested(true))
        finishClose();
}

bool Window::closeRequested(bool appQuitting)
{
    bool keepOpen = true;
    // An exception (a save that failed with an error) keeps the window open.
    RunGuarded([&] { keepOpen = HandleCancelClose(appQuitting); });
    return !keepOpen;
}

void Window::finishClose()
{
    if (closed)
        return;
    auto self = weak_from_this().lock();
    closed = true;
    RunGuarded([this] { CloseEvent(); });
    for (WindowControl *control : std::vector<WindowControl *>(controls))
        RunGuarded([control] { control->Close(); });
    // Out of the list before Close returns: Revert To Saved looks for open windows next.
    if (auto *app = CurrentApplication())
        app->WindowClosed(this);
    // Later: the close may come from one of this bar's own menus or shortcuts.
    if (menuView)
        menuView.release()->deleteLater();
    detachChildWindows();
    if (widget) {
        if (widget->modalLoop)
            widget->modalLoop->quit();
        widget->owner = nullptr;
        widget->hide();
        widget.release()->deleteLater();
    }
}

quintptr Window::Handle() const
{
    return closed || !widget ? 0 : quintptr(widget.get());
}

bool Window::Minimized() const
{
    return widget && widget->isMinimized();
}

void Window::Minimize()
{
    if (widget && !closed)
        widget->showMinimized();
}

void Window::SetModalHook(std::function<void(Window &)> hook)
{
    modalHook() = std::move(hook);
}

void Window::ShowModal()
{
    if (!widget || closed)
        return;
    // Qt takes a new modality only when a window is shown: one already on screen is hidden
    // first, or it would stay modeless and leave every other window open to the user.
    if (widget->isVisible() && widget->windowModality() != Qt::ApplicationModal)
        widget->hide();
    widget->setWindowModality(Qt::ApplicationModal);
    runModal();
}

void Window::ShowModalWithin(Window &parent)
{
    if (!widget || closed)
        return;
    // A sheet: a child window of the parent that blocks only the parent.
    if (parent.widget && &parent != this) {
        widget->setParent(parent.widget.get(), widget->windowFlags() | Qt::Window);
        widget->setWindowModality(Qt::WindowModal);
    } else {
        widget->setWindowModality(Qt::ApplicationModal);
    }
    if (!placed && &parent != this)
        placeOnScreen(&parent);
    runModal();
    detachFromParent();
}

void Window::detachFromParent()
{
    // The Window owns its widget: it must never be deleted along with another window's.
    if (widget && widget->parentWidget())
        widget->setParent(nullptr, widget->windowFlags() | Qt::Window);
}

void Window::detachChildWindows()
{
    if (!widget)
        return;
    for (QObject *child : widget->children())
        if (auto *childWindow = dynamic_cast<WindowWidget *>(child); childWindow && childWindow->owner)
            childWindow->owner->detachFromParent();
}

void Window::runModal()
{
    auto self = weak_from_this().lock();
    Show();
    if (modalHook())
        RunGuarded([this] { modalHook()(*this); });
    if (closed || !Visible())
        return;
    QEventLoop loop;
    widget->modalLoop = &loop;
    inModal = true;
    loop.exec();
    inModal = false;
    if (widget) {
        widget->modalLoop = nullptr;
        widget->setWindowModality(Qt::NonModal);
    }
}

void Window::SetMenuBar(std::shared_ptr<::MenuBar> bar)
{
    menuBar = std::move(bar);
    menuView.reset();
    if (!widget)
        return;
    const int height = Height();
    if (widget->menuBar) {
        delete widget->menuBar;
        widget->menuBar = nullptr;
    }
    if (menuBar) {
        menuView = std::make_unique<MenuBarView>(menuBar, widget.get());
        widget->menuBar = menuView->Bar();
        widget->menuBar->show();
    }
    // The content keeps its height; the window grows by the bar.
    widget->resize(widget->width(), height + menuBarHeight());
    deliverSize();
}

void Window::SetMenuKeys(std::shared_ptr<::MenuBar> bar)
{
    if (menuBar)
        SetMenuBar(nullptr);
    menuView.reset();
    if (widget && bar)
        menuView = std::make_unique<MenuBarView>(std::move(bar), widget.get(), false);
}

void Window::SetToolbarView(QWidget *view)
{
    if (!widget || widget->toolbar == view)
        return;
    const int height = Height();
    if (widget->toolbar)
        widget->toolbar->hide();
    widget->toolbar = view;
    if (view) {
        view->setParent(widget.get());
        view->hide();
    }
    keepContentHeight(height);
}

void Window::SetToolbarViewVisible(bool visible)
{
    if (!widget || !widget->toolbar)
        return;
    const int height = Height();
    widget->toolbar->setVisible(visible);
    keepContentHeight(height);
}

bool Window::ToolbarViewVisible() const
{
    return widget && widget->toolbar && !widget->toolbar->isHidden();
}

void Window::ToolbarViewChanged()
{
    if (widget && widget->toolbar)
        keepContentHeight(Height());
}

void Window::keepContentHeight(int height)
{
    // Bars come on top of the content, which keeps its size; the limits follow.
    widget->toolbarSpace = widget->toolbar ? widget->toolbar->sizeHint().height() : 0;
    const int bar = menuBarHeight();
    if (widget->isVisible()) {
        if (Resizeable) {
            widget->setMinimumSize(std::max(0, MinWidth), std::max(0, MinHeight) + bar);
            widget->setMaximumSize(std::max(MinWidth, MaxWidth), std::max(MinHeight, MaxHeight) + bar);
        } else {
            widget->setFixedSize(widget->width(), height + bar);
        }
    }
    widget->resize(widget->width(), height + bar);
    deliverSize();
}

void Window::AddMenuHandler(const QString &itemName, std::function<bool()> handler)
{
    handlers[itemName.toLower()] = std::move(handler);
}

bool Window::HasMenuHandler(const QString &itemName) const
{
    return handlers.count(itemName.toLower()) > 0;
}

bool Window::RunMenuHandler(const QString &itemName)
{
    auto found = handlers.find(itemName.toLower());
    if (found == handlers.end())
        return false;
    auto handler = found->second;
    handler();
    return true;
}

WindowControl *Window::ControlAt(int index) const
{
    if (index < 0 || index >= ControlCount())
        throw OutOfBoundsException(QStringLiteral("Control index %1 out of range").arg(index));
    return controls[size_t(index)];
}

WindowControl *Window::ControlNamed(const QString &name) const
{
    for (WindowControl *control : controls)
        if (control->Name.compare(name, Qt::CaseInsensitive) == 0)
            return control;
    return nullptr;
}

void Window::Refresh()
{
    if (widget)
        widget->update();
}

QWidget *Window::Widget() const
{
    return widget.get();
}

QWidget *Window::ContentWidget() const
{
    return widget ? widget->content : nullptr;
}

void Window::OpenWindow()
{
    if (opened)
        return;
    opened = true;
    if (widget)
        showTitleBarButtons();
    if (auto *app = CurrentApplication())
        app->WindowOpened(shared_from_this());
    for (WindowControl *control : std::vector<WindowControl *>(controls))
        RunGuarded([control] { control->Open(); });
    RunGuarded([this] { HandleOpen(); });
    if (VisibleAtOpen && !closed)
        Show();
}

void Window::SetTabOrder(const std::vector<Control *> &order)
{
    for (size_t i = 1; i < order.size(); ++i)
        if (order[i - 1]->Widget() && order[i]->Widget())
            QWidget::setTabOrder(order[i - 1]->Widget(), order[i]->Widget());
}

void Window::AddControl(WindowControl *control)
{
    controls.push_back(control);
}

void Window::RemoveControl(WindowControl *control)
{
    controls.erase(std::remove(controls.begin(), controls.end(), control), controls.end());
}

void Window::contentResized()
{
    const int newWidth = Width();
    const int newHeight = Height();
    if (newWidth == lastWidth && newHeight == lastHeight)
        return;
    // The locks first, so the window's own events see the controls in their new places.
    for (WindowControl *item : controls)
        if (auto *control = dynamic_cast<Control *>(item))
            control->WindowResized(lastWidth, lastHeight, newWidth, newHeight);
    lastWidth = newWidth;
    lastHeight = newHeight;
    if (!opened || closed)
        return;
    RunGuarded([this] { Resizing(); });
    RunGuarded([this] { Resized(); });
}
