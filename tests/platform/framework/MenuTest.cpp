/*
 * Exercises the menu model: trees of MenuItem held by a MenuBar, menu handlers bound by item name
 * on the Application and on a Window, and the Qt menu bars and shortcuts that mirror the model in
 * a window. UpdateMenus lets each item enable itself, then runs the window's EnableMenuItems, then
 * the application's, and last enables auto-enabled items that have a bound handler. ChooseMenuItem
 * offers a choice to the item's Action first and then to the handlers. Each test builds a shared
 * MenuBar and gives it to the Application with SetMenuBar; where keys or Qt widgets are checked,
 * it also gives it to a window. In these tests names match without regard to case.
 */
#include "Application.h"
#include "MenuBar.h"
#include "MenuItem.h"
#include "EditField.h"
#include "RuntimeException.h"
#include "Window.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Enables itself in EnableMenu and writes "item" into a shared log, so the update order can be
// read off; log must be set before an update, because EnableMenu writes through it.
class SelfEnabling : public MenuItem
{
public:
    void EnableMenu() override
    {
        SetEnabled(true);
        log->push_back(QStringLiteral("item"));
    }
    bool HasEnableMenu() const override { return true; }
    // When ownAction is true, the item takes the choice and no handler runs.
    bool Action() override { return ownAction; }
    std::vector<QString> *log = nullptr;
    bool ownAction = false;
};

class LoggingApp : public Application
{
public:
    // Writes "app" when the application's own enable step runs.
    void EnableMenuItems() override { log.push_back(QStringLiteral("app")); }
    std::vector<QString> log;
};

class LoggingWindow : public Window
{
public:
    void EnableMenuItems() override
    {
        log->push_back(QStringLiteral("window"));
        // Disabled here, enabled again by the bound-handler rule that follows.
        target->SetEnabled(false);
    }
    // Both pointers must be set before UpdateMenus runs, since EnableMenuItems writes through log
    // and calls through target.
    std::vector<QString> *log = nullptr;
    std::shared_ptr<MenuItem> target;
};

// The same text serves as the constructor argument and as the name used for lookup and handler
// binding; autoEnable decides whether a bound handler may enable the item during UpdateMenus.
std::shared_ptr<MenuItem> item(const QString &name, bool autoEnable = true)
{
    auto result = std::make_shared<MenuItem>(name);
    result->SetName(name);
    result->SetAutoEnable(autoEnable);
    return result;
}
}

TEST(MenuTest, ShortcutsMapCmdToCtrl)
{
    // Cmd becomes Ctrl and Option becomes Alt; a bare key gains Ctrl, and an empty shortcut stays
    // empty.
    const std::pair<const char *, const char *> cases[] = {
        {"Cmd+N", "Ctrl+N"},           {"Cmd+Shift+S", "Ctrl+Shift+S"}, {"Cmd+Option+T", "Ctrl+Alt+T"},
        {"Cmd+?", "Ctrl+?"},           {"Cmd+,", "Ctrl+,"},             {"Q", "Ctrl+Q"},
        {"", ""},
    };
    for (const auto &[mac, qt] : cases)
        EXPECT_EQ(ShortcutToQt(QString::fromLatin1(mac)), QString::fromLatin1(qt)) << mac;
}

TEST(MenuTest, ItemsAreFoundByNameAtAnyDepthWithoutRegardToCase)
{
    MenuBar bar;
    auto file = item(QStringLiteral("FileMenu"));
    auto recent = item(QStringLiteral("FileOpenRecent"));
    auto clear = item(QStringLiteral("OpenRecentClearMenu"));
    bar.Append(file);
    file->Append(recent);
    recent->Append(clear);
    // Lookup searches the whole tree, three levels deep here, while Child looks only at direct
    // children, so it misses FileOpenRecent under FileMenu.
    EXPECT_EQ(bar.Lookup(QStringLiteral("openrecentclearmenu")), clear);
    EXPECT_EQ(bar.Child(QStringLiteral("FILEMENU")), file);
    EXPECT_EQ(bar.Child(QStringLiteral("FileOpenRecent")), nullptr);
    EXPECT_EQ(bar.Lookup(QStringLiteral("Nothing")), nullptr);
    // recent holds one child, so index 5 lies past its end and throws.
    EXPECT_THROW(recent->Insert(5, item(QStringLiteral("x"))), OutOfBoundsException);
    // Closing an item removes it from its parent, so lookups from the bar no longer find it.
    clear->Close();
    EXPECT_EQ(recent->Count(), 0);
    EXPECT_EQ(bar.Lookup(QStringLiteral("OpenRecentClearMenu")), nullptr);
}

TEST(MenuTest, UpdateRunsItemsThenWindowThenApplicationThenBoundHandlers)
{
    LoggingApp app;
    auto bar = std::make_shared<MenuBar>();
    auto menu = item(QStringLiteral("Menu"));
    auto own = std::make_shared<SelfEnabling>();
    own->SetName(QStringLiteral("Own"));
    own->log = &app.log;
    auto bound = item(QStringLiteral("Bound"));
    auto unbound = item(QStringLiteral("Unbound"));
    auto manual = item(QStringLiteral("Manual"), false);
    auto holder = item(QStringLiteral("Holder"), false);
    holder->Append(item(QStringLiteral("Inner")));
    // static_pointer_cast gives the initializer list the single element type MenuItem.
    for (const auto &i : {std::static_pointer_cast<MenuItem>(own), bound, unbound, manual, holder})
        menu->Append(i);
    bar->Append(menu);
    app.SetMenuBar(bar);
    app.AddMenuHandler(QStringLiteral("MANUAL"), [] { return false; });
    // A name that no item bears binds nothing and raises nothing.
    app.AddMenuHandler(QStringLiteral("NoSuchItem"), []() -> bool { throw NilObjectException(); });

    auto window = NewWindow<LoggingWindow>();
    window->log = &app.log;
    window->target = bound;
    window->AddMenuHandler(QStringLiteral("bound"), [] { return false; });

    app.UpdateMenus();
    // The log reads: the item's EnableMenu, then the window's EnableMenuItems, then the
    // application's; the bound-handler step writes nothing.
    EXPECT_EQ(app.log, (std::vector<QString>{"item", "window", "app"}));
    EXPECT_TRUE(menu->Enabled());
    EXPECT_TRUE(own->Enabled());
    // The window disabled bound, and its handler, registered as "bound", enabled it again in the
    // step that runs afterwards.
    EXPECT_TRUE(bound->Enabled());
    // unbound has no handler under its name in the window or the application, so it stays
    // disabled.
    EXPECT_FALSE(unbound->Enabled());
    EXPECT_FALSE(manual->Enabled()) << "AutoEnable False: a bound handler alone does not enable it";
    // holder has AutoEnable false and no handler; having a child does not enable it.
    EXPECT_FALSE(holder->Enabled());
    window->Close();
}

TEST(MenuTest, ChoosingRunsTheItemsActionThenTheWindowsHandlerThenTheApplications)
{
    Application app;
    auto bar = std::make_shared<MenuBar>();
    auto menu = item(QStringLiteral("Menu"));
    auto own = std::make_shared<SelfEnabling>();
    std::vector<QString> unused;
    own->log = &unused;
    own->SetName(QStringLiteral("Shared"));
    auto appOnly = item(QStringLiteral("AppOnly"));
    menu->Append(own);
    menu->Append(appOnly);
    bar->Append(menu);
    app.SetMenuBar(bar);
    QStringList calls;
    app.AddMenuHandler(QStringLiteral("Shared"), [&] { calls << "app Shared"; return false; });
    app.AddMenuHandler(QStringLiteral("AppOnly"), [&] { calls << "app AppOnly"; return false; });
    auto window = NewWindow<Window>();
    window->AddMenuHandler(QStringLiteral("shared"), [&] { calls << "window Shared"; return false; });

    // own's Action returns false, so the window's handler, registered as "shared", runs. The
    // expected list shows that the application's Shared handler is not reached, even though the
    // window's handler returned false.
    EXPECT_TRUE(app.ChooseMenuItem(own));
    // AppOnly has no window handler, so the application's handler runs.
    EXPECT_TRUE(app.ChooseMenuItem(appOnly));
    own->ownAction = true;
    // With ownAction true, the item's Action takes the choice and no handler runs; ChooseMenuItem
    // returns true in all three choices.
    EXPECT_TRUE(app.ChooseMenuItem(own));
    EXPECT_EQ(calls, (QStringList{"window Shared", "app AppOnly"}));

    // A disabled item does nothing, also through its shortcut.
    auto dead = item(QStringLiteral("Dead"), false);
    menu->Append(dead);
    app.AddMenuHandler(QStringLiteral("Dead"), [&] { calls << "dead"; return false; });
    // dead was made with AutoEnable false and no UpdateMenus has run, so it stays disabled and the
    // choice returns false.
    EXPECT_FALSE(app.ChooseMenuItem(dead));
    EXPECT_FALSE(calls.contains("dead"));
    window->Close();
}

TEST(MenuTest, EachWindowShowsTheModelAndItsShortcutsDispatchAfterAMenuUpdate)
{
    LoggingApp app;
    auto bar = std::make_shared<MenuBar>();
    auto menu = item(QStringLiteral("&File"));
    auto save = item(QStringLiteral("FileSave"));
    save->SetKeyboardShortcut(QStringLiteral("Cmd+S"));
    menu->Append(save);
    bar->Append(menu);
    app.SetMenuBar(bar);
    int saves = 0;
    app.AddMenuHandler(QStringLiteral("FileSave"), [&] { ++saves; return false; });

    auto window = NewWindow<Window>();
    window->SetMenuBar(bar);
    // The window builds a QMenuBar from the model; its one top-level action keeps the item's text
    // with the & intact.
    auto *qtBar = window->Widget()->findChild<QMenuBar *>();
    ASSERT_NE(qtBar, nullptr);
    ASSERT_EQ(qtBar->actions().size(), 1);
    EXPECT_EQ(qtBar->actions()[0]->text(), QStringLiteral("&File"));

    // The window must be active for Qt to deliver the key to its shortcuts.
    QApplication::setActiveWindow(window->Widget());
    app.log.clear();
    // Cmd+S became Ctrl+S, so this key reaches FileSave's handler once, and the cleared log
    // filling up again shows that UpdateMenus ran first.
    QTest::keyClick(window->Widget(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(app.log.empty()) << "the menu update runs before the shortcut's command";

    // A change of the model reaches the window's bar on the event loop.
    auto edit = item(QStringLiteral("&Edit"));
    bar->Append(edit);
    // qWait runs the event loop for 10 ms, so the queued rebuild of the Qt bar takes place.
    QTest::qWait(10);
    EXPECT_EQ(qtBar->actions().size(), 2);
    window->Close();
}

TEST(MenuTest, StandardEditCommandsWorkOnTheFocusedTextField)
{
    Application app;
    auto bar = std::make_shared<MenuBar>();
    auto menu = item(QStringLiteral("Edit"));
    for (const char *name : {"EditCut", "EditCopy", "EditPaste", "EditSelectAll", "EditUndo"})
        menu->Append(item(QString::fromLatin1(name)));
    bar->Append(menu);
    app.SetMenuBar(bar);
    auto window = NewWindow<Window>();
    EditField field(*window);
    field.SetBounds(0, 0, 100, 20);
    field.SetText(QStringLiteral("hello"));
    QApplication::setActiveWindow(window->Widget());
    field.SetFocus();
    ASSERT_TRUE(field.HasFocus());

    // No handlers are bound for the Edit items; their enabled state comes from the focused field.
    app.UpdateMenus();
    EXPECT_FALSE(bar->Lookup(QStringLiteral("EditCut"))->Enabled()) << "nothing selected";
    EXPECT_TRUE(bar->Lookup(QStringLiteral("EditSelectAll"))->Enabled());
    // Start 0 and length 2 select "he", so EditCut turns "hello" into "llo" and puts "he" on the
    // clipboard.
    field.SetSelStart(0);
    field.SetSelLength(2);
    EXPECT_TRUE(app.ChooseMenuItem(bar->Lookup(QStringLiteral("EditCut"))));
    EXPECT_EQ(field.Text(), QStringLiteral("llo"));
    // With the caret at 3, the end of "llo", pasting the cut text gives "llohe".
    field.SetSelStart(3);
    EXPECT_TRUE(app.ChooseMenuItem(bar->Lookup(QStringLiteral("EditPaste"))));
    EXPECT_EQ(field.Text(), QStringLiteral("llohe"));
    window->Close();
}

// A text field that binds every key with Ctrl to an editing command of its own, as the
// desktop's key scheme does for some (Ctrl+E: end of line).
class BindingField : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;

protected:
    // Accepting ShortcutOverride for any Ctrl key claims that key for the widget, which in Qt
    // normally keeps window shortcuts from firing for it.
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent *>(e)->modifiers() & Qt::ControlModifier) {
            e->accept();
            return true;
        }
        return QLineEdit::event(e);
    }
    // Keys without Ctrl edit as usual; Ctrl keys below Qt::Key_Escape, the printable ones, are
    // recorded instead, and Ctrl with special keys such as arrows is dropped.
    void keyPressEvent(QKeyEvent *e) override
    {
        if (!(e->modifiers() & Qt::ControlModifier))
            QLineEdit::keyPressEvent(e);
        else if (e->key() < Qt::Key_Escape)
            bound << QKeySequence(e->keyCombination()).toString();
    }

public:
    QStringList bound;
};

TEST(MenuTest, AKeyAMenuItemOwnsReachesItFromATextFieldThatBindsItToo)
{
    Application app;
    auto bar = std::make_shared<MenuBar>();
    auto menu = item(QStringLiteral("File"));
    QStringList ran;
    // Each handler records its entry's name, captured by value, and returns true; ran is captured
    // by reference and outlives the loop.
    for (const auto &[name, keys] : {std::pair{"FileExport", "Cmd+E"}, {"FileSaveAs", "Cmd+Shift+S"}, {"FileNew", "Cmd+N"}}) {
        auto entry = item(QString::fromLatin1(name));
        entry->SetKeyboardShortcut(QString::fromLatin1(keys));
        menu->Append(entry);
        app.AddMenuHandler(QString::fromLatin1(name), [&ran, name = QString::fromLatin1(name)] {
            ran << name;
            return true;
        });
    }
    bar->Append(menu);
    app.SetMenuBar(bar);
    auto window = NewWindow<Window>();
    window->SetMenuBar(bar);
    // The window's content widget becomes the field's Qt parent and deletes it along with itself.
    auto *field = new BindingField(window->ContentWidget());
    field->show();
    QApplication::setActiveWindow(window->Widget());
    field->setFocus();
    ASSERT_TRUE(field->hasFocus());

    // Although the field claims every Ctrl key in ShortcutOverride, the three keys owned by menu
    // items reach their handlers, in the order they were pressed.
    QTest::keyClick(field, Qt::Key_E, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(field, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(ran, QStringList({"FileExport", "FileSaveAs", "FileNew"}));
    // Keys no menu item owns stay the field's, and typing too.
    QTest::keyClick(field, Qt::Key_K, Qt::ControlModifier);
    QTest::keyClicks(field, QStringLiteral("ok"));
    // Ctrl+K belongs to no item, so it reaches the field's keyPressEvent and is recorded; plain
    // typing still edits the text.
    EXPECT_EQ(field->bound, QStringList{"Ctrl+K"});
    EXPECT_EQ(field->text(), QStringLiteral("ok"));
    window->Close();
}
