/*
 * Tests how the Application dispatches events, keeps its window list and shows modal windows, all
 * through Qt's event loop. RecordingApp stores every RuntimeException that reaches
 * UnhandledException. With it, tests check that menu handlers, button actions, timer actions and
 * RunGuarded calls all send failures there while the loop keeps running. Other tests open windows
 * with NewWindow and check front-to-back order, quitting when the last window closes, and a
 * refusal to close stopping Quit. Modal windows are run either through a hook set with
 * Window::SetModalHook or through a real nested loop.
 */
#include "Application.h"
#include "MenuBar.h"
#include "MenuItem.h"
#include "PushButton.h"
#include "RuntimeException.h"
#include "Timer.h"
#include "UnhandledExceptionGuard.h"
#include "Window.h"

#include <QApplication>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <new>

namespace {
class RecordingApp : public Application
{
public:
    // Appends the message, class name and stack of each error in the order they arrive, and
    // returns true for every one.
    bool UnhandledException(const RuntimeException &error) override
    {
        caught << error.Message;
        kinds << error.ClassName();
        stacks << error.Stack;
        return true;
    }
    QStringList caught;
    QStringList kinds;
    // One list of frame names per caught error, at the same index as its entries in caught and
    // kinds.
    QList<QStringList> stacks;
};

class PlainWindow : public Window
{
};

// Runs the event loop until done() holds or a second has passed.
bool runUntil(const std::function<bool()> &done)
{
    // A nested loop lets timers and posted events run. The 5 ms poll quits as soon as done holds,
    // and the one-second single shot caps the wait. done is checked again after exec, so a timeout
    // returns false.
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    poll.start(5);
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}
}

// The three errors take three paths. ChooseMenuItem calls the handler registered under the item's
// name, Push raises the button's OnAction, and the single-shot timer fires after 1 ms inside
// runUntil's loop.
TEST(ApplicationTest, ExceptionsAtEveryDispatchPointReachUnhandledExceptionAndTheLoopGoesOn)
{
    RecordingApp app;
    auto bar = std::make_shared<MenuBar>();
    auto menu = std::make_shared<MenuItem>(QStringLiteral("File"));
    auto item = std::make_shared<MenuItem>(QStringLiteral("Boom"));
    item->SetName(QStringLiteral("FileBoom"));
    menu->Append(item);
    bar->Append(menu);
    app.SetMenuBar(bar);
    // Declared to return bool, but it throws before any return.
    app.AddMenuHandler(QStringLiteral("FileBoom"), []() -> bool { throw NilObjectException(QStringLiteral("menu")); });

    auto window = NewWindow<PlainWindow>();
    PushButton button(*window);
    button.OnAction = [] { throw OutOfBoundsException(QStringLiteral("control")); };

    Timer timer;
    timer.SetPeriod(1);
    timer.OnAction = [] { throw KeyNotFoundException(QStringLiteral("timer")); };
    timer.SetMode(Timer::ModeSingle);

    // ChooseMenuItem still reports true when the handler it ran threw.
    EXPECT_TRUE(app.ChooseMenuItem(item));
    button.Push();
    bool later = false;
    // The loop must run at least 20 ms before the check passes. A timer that fired more than once
    // in single mode would leave four entries by then, and the size check would fail.
    QTimer::singleShot(20, [&] { later = true; });
    ASSERT_TRUE(runUntil([&] { return later && app.caught.size() == 3; }));
    // Menu and button dispatch run synchronously before the loop starts, so their errors come
    // before the timer's.
    EXPECT_EQ(app.caught, (QStringList{"menu", "control", "timer"}));
    window->Close();
}

TEST(ApplicationTest, WindowListIsFrontToBackAndCloseRemovesBeforeReturning)
{
    RecordingApp app;
    auto first = NewWindow<PlainWindow>();
    auto second = NewWindow<PlainWindow>();
    ASSERT_EQ(app.WindowCount(), 2);
    // The newest window is at index 0, and Show on the older window brings it back to index 0.
    EXPECT_EQ(app.WindowAt(0), second);
    first->Show();
    EXPECT_EQ(app.WindowAt(0), first);
    // Close takes the window out of the list before it returns, and its Handle reads 0 afterwards.
    second->Close();
    EXPECT_EQ(app.WindowCount(), 1);
    EXPECT_TRUE(second->Closed());
    EXPECT_EQ(second->Handle(), 0u);
    first->Close();
}

TEST(ApplicationTest, QuitsWhenTheLastWindowClosesButNotWhileOneReopensInTheSameTurn)
{
    RecordingApp app;
    std::shared_ptr<PlainWindow> reopened;
    bool stillRunningAfterReopen = false;
    // The zero-delay single shot runs only once Run has started the loop, so the windows are
    // opened from inside it.
    QTimer::singleShot(0, [&] {
        auto window = NewWindow<PlainWindow>();
        // As Revert To Saved does: close, then open again before the loop turns.
        QTimer::singleShot(10, [&, window] {
            window->Close();
            reopened = NewWindow<PlainWindow>();
            QTimer::singleShot(30, [&] {
                // Checked 30 ms after the close-and-reopen. Closing the only window and opening
                // another in the same callback must not count as the last window closing.
                stillRunningAfterReopen = app.IsRunning();
                reopened->Close();
            });
        });
    });
    // Backstop: if closing the last window never quits, Run returns 7 after two seconds and the
    // check below fails.
    QTimer::singleShot(2000, [] { QApplication::exit(7); });
    // Run raises the open events; NewDocument would open nothing here.
    EXPECT_EQ(app.Run(), 0);
    EXPECT_TRUE(stillRunningAfterReopen);
    EXPECT_EQ(app.WindowCount(), 0);
}

TEST(ApplicationTest, QuitStopsWhenAWindowRefusesToClose)
{
    class Stubborn : public Window
    {
    public:
        // Records the appQuitting flag it was asked with, and refuses for as long as refuse is
        // true.
        bool CancelClose(bool appQuitting) override
        {
            sawQuitting = appQuitting;
            return refuse;
        }
        bool refuse = true;
        bool sawQuitting = false;
    };
    RecordingApp app;
    auto easy = NewWindow<PlainWindow>();
    auto stubborn = NewWindow<Stubborn>();
    // A single refusal makes Quit return false and leaves both windows open, including the one
    // that would have agreed.
    EXPECT_FALSE(app.Quit());
    EXPECT_TRUE(stubborn->sawQuitting);
    EXPECT_EQ(app.WindowCount(), 2);
    EXPECT_FALSE(easy->Closed());
    EXPECT_FALSE(stubborn->Closed());
    stubborn->refuse = false;
    EXPECT_TRUE(app.Quit());
    EXPECT_EQ(app.WindowCount(), 0);
}

// Outside the anonymous namespace, so that the stack can name it.
[[gnu::noinline]] void RaiseFromDeepInside()
{
    // gnu::noinline keeps this function in its own frame, so its signature is the first entry of
    // the stack.
    throw OutOfBoundsException(QStringLiteral("deep"));
}

TEST(ApplicationTest, AnExceptionCarriesTheFramesWhereItWasRaised)
{
    RecordingApp app;
    // RunGuarded runs the callable and hands what it throws to the application's
    // UnhandledException. A std::bad_alloc arrives there as OutOfMemoryException, with a stack of
    // its own.
    RunGuarded([] { RaiseFromDeepInside(); });
    // Memory that ran out reaches the application as its own kind.
    RunGuarded([] { throw std::bad_alloc(); });
    ASSERT_EQ(app.kinds, (QStringList{"OutOfBoundsException", "OutOfMemoryException"}));
    const QStringList &stack = app.stacks[0];
    ASSERT_FALSE(stack.isEmpty());
    // Frames are demangled signatures. That is why the expected text includes the parentheses and
    // the full parameter type.
    EXPECT_EQ(stack.first(), "RaiseFromDeepInside()") << stack.join('\n').toStdString();
    EXPECT_TRUE(stack.join('\n').contains("RunGuarded(std::function<void ()> const&)")) << stack.join('\n').toStdString();
    EXPECT_FALSE(app.stacks[1].isEmpty());

    // A kept copy keeps the frames.
    try {
        RaiseFromDeepInside();
    } catch (const RuntimeException &error) {
        // Clone copies the stack along with the error.
        EXPECT_EQ(error.Clone()->Stack, error.Stack);
        EXPECT_EQ(error.Stack.first(), "RaiseFromDeepInside()");
    }
}

TEST(ApplicationTest, ModalWindowsReturnWhenHiddenAndTheHookAnswersWithoutALoop)
{
    RecordingApp app;
    auto dialog = NewWindow<PlainWindow>();
    dialog->Hide();
    int hooked = 0;
    // The hook takes the place of the nested loop. ShowModal calls it once, and here the hook
    // hides the window so ShowModal finds it done.
    Window::SetModalHook([&](Window &window) {
        ++hooked;
        window.Hide();
    });
    dialog->ShowModal();
    EXPECT_EQ(hooked, 1);
    EXPECT_FALSE(dialog->Visible());

    // Without a hook the modal loop runs until the window is hidden or closed.
    Window::SetModalHook(nullptr);
    // With no hook, ShowModal runs a loop of its own. This 10 ms timer closes the dialog from
    // inside that loop, which ends it.
    QTimer::singleShot(10, [&] { dialog->Close(); });
    dialog->ShowModal();
    EXPECT_TRUE(dialog->Closed());
    EXPECT_EQ(app.WindowCount(), 0);
}

TEST(ApplicationTest, AWindowAlreadyShownBecomesModalAndBlocksEveryOtherWindow)
{
    RecordingApp app;
    auto other = NewWindow<PlainWindow>();
    PushButton button(*other);
    button.SetBounds(10, 10, 80, 20);
    int pushed = 0;
    button.OnAction = [&] { ++pushed; };
    auto report = NewWindow<PlainWindow>();
    other->Show();
    report->Show();
    ASSERT_TRUE(report->Visible());
    QWidget *const reportWidget = report->Widget();

    // A click as the window system delivers it, to the other window where the button is.
    const auto click = [&] {
        QWidget *top = button.Widget()->window();
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, button.Widget()->mapTo(top, QPoint(40, 10)));
    };
    // The user tries to reach the other window while the report is up.
    int pushedDuring = -1;
    QWidget *modal = nullptr;
    // Runs 50 ms into the report's modal loop. It reads Qt's active modal widget, tries the click,
    // records the count, then closes the report to end the loop.
    QTimer::singleShot(50, [&] {
        modal = QApplication::activeModalWidget();
        click();
        pushedDuring = pushed;
        report->Close();
    });
    report->ShowModal();
    EXPECT_EQ(modal, reportWidget);
    EXPECT_EQ(pushedDuring, 0);

    // Afterwards the same click reaches it.
    click();
    EXPECT_EQ(pushed, 1);
    other->Close();
}

TEST(ApplicationTest, ModalWithinAParentIsASheetOfThatWindowAndOutlivesIt)
{
    RecordingApp app;
    auto parent = NewWindow<PlainWindow>();
    auto sheet = NewWindow<PlainWindow>();
    QWidget *attachedTo = nullptr;
    Qt::WindowModality modality = Qt::NonModal;
    bool ownWindow = false;
    // Reads the sheet's state while it is shown: the widget it is attached to, its modality, and
    // whether it is a visible window of its own.
    Window::SetModalHook([&](Window &window) {
        attachedTo = window.Widget()->parentWidget();
        modality = window.Widget()->windowModality();
        ownWindow = window.Widget()->isWindow() && window.Visible();
        window.Hide();
    });
    sheet->ShowModalWithin(*parent);
    EXPECT_EQ(attachedTo, parent->Widget());
    EXPECT_EQ(modality, Qt::WindowModal);
    EXPECT_TRUE(ownWindow);
    // Once ShowModalWithin returns, the sheet's widget has no parent again.
    EXPECT_EQ(sheet->Widget()->parentWidget(), nullptr) << "let go once the sheet is done";

    // The parent closing ends the sheet, which stays a window of its own.
    Window::SetModalHook([&](Window &) { parent->Close(); });
    sheet->ShowModalWithin(*parent);
    Window::SetModalHook(nullptr);
    parent.reset();
    // Dropping the last reference and flushing deferred deletes makes sure the parent's widget is
    // really gone before the sheet is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(sheet->Closed());
    EXPECT_NE(sheet->Handle(), 0u);
    sheet->Show();
    EXPECT_TRUE(sheet->Visible());
    sheet->Close();
    EXPECT_EQ(app.WindowCount(), 0);
}
