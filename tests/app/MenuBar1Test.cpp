/*
 * Checks the shared MenuBar1: which items Lookup finds by name, with their texts, shortcuts and
 * auto-enable flags, the order of the top-level menus, and which items are enabled when no window
 * is open. SetItemFactory lets a test supply its own class for a named item, provided it is called
 * before the application builds the bar. The accessors such as FileNew() go through the running
 * Application's menu bar, so they throw when there is no application or the application has no
 * bar. The last test sends the close shortcut to a window and checks that the application is left
 * with no windows.
 */
#include "DocumentTestApp.h"

#include "AppleMenuItem.h"
#include "CharacterPaletteMenuItem.h"
#include "MenuAccessors.h"
#include "MenuItem.h"
#include "PrefsMenuItem.h"
#include "QuitMenuItem.h"
#include "RuntimeException.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// A MenuItem subclass passed in through the factory; it enables itself whenever asked and reports
// that it can do so.
class FeedbackItem : public MenuItem
{
public:
    FeedbackItem() { SetText(QStringLiteral("Localised feedback")); }
    void EnableMenu() override { SetEnabled(true); }
    bool HasEnableMenu() const override { return true; }
};
}

TEST(MenuBar1Test, ItemsTextsAndShortcutsAreFoundByName)
{
    // The factory is registered before DocumentTestApp exists, so the bar built for that app
    // creates the feedback item from it.
    MenuBar1::SetItemFactory(QStringLiteral("HelpSubmitFeedback"), [] { return std::make_shared<FeedbackItem>(); });
    DocumentTestApp app;
    auto bar = MenuBar1::Shared();
    // Shared hands out the same bar on every call.
    EXPECT_EQ(bar, MenuBar1::Shared());
    const struct
    {
        const char *name, *text, *shortcut;
        bool autoEnable;
    } rows[] = {
        {"FileNew", "New...", "Cmd+N", true},
        {"FileOpenRecent", "Open Recent", "", true},
        {"OpenRecentClearMenu", "Clear Menu", "", true},
        {"FileSaveAs", "Save As...", "Cmd+Shift+S", true},
        {"FileRevertToSaved", "Revert To Saved", "", false},
        {"FilePageSetup", "Page Setup", "Cmd+Shift+P", true},
        {"EditCut", "Cu&t", "Cmd+X", true},
        {"FindFinAgain", "Find Again", "Cmd+G", true},
        {"SpellingSpelling", "Spelling", "Cmd+:", true},
        {"EditSpecialCharacters", "Special Characters", "Cmd+Option+T", true},
        {"EditPreferences", "Preferences", "Cmd+,", false},
        {"WindowMinimize", "Minimize", "Cmd+M", true},
        {"HelpDocumentation", "TOLV Vellumark Help", "Cmd+?", true},
        {"HelpSubmitFeedback", "Submit Feedback", "", true},
        {"VireMenu", "Help", "", true},
    };
    // The table expects "Submit Feedback" for HelpSubmitFeedback even though FeedbackItem set
    // another text, so the bar's own text replaces the one set by the constructor.
    for (const auto &row : rows) {
        auto item = bar->Lookup(QString::fromLatin1(row.name));
        ASSERT_NE(item, nullptr) << row.name;
        EXPECT_EQ(item->Text(), QString::fromLatin1(row.text)) << row.name;
        EXPECT_EQ(item->KeyboardShortcut(), QString::fromLatin1(row.shortcut)) << row.name;
        EXPECT_EQ(item->AutoEnable(), row.autoEnable) << row.name;
    }
    QStringList menus;
    for (int i = 0; i < bar->Count(); ++i)
        menus << bar->Item(i)->Name();
    // Exactly four top-level menus, in this order.
    EXPECT_EQ(menus, (QStringList{"FileMenu", "EditMenu", "WindowMenu", "VireMenu"}));
    EXPECT_NE(std::dynamic_pointer_cast<FeedbackItem>(bar->Lookup(QStringLiteral("HelpSubmitFeedback"))), nullptr);
    EXPECT_NE(FileQuit(), nullptr);
    EXPECT_NE(EditPreferences(), nullptr);
    EXPECT_NE(HelpAbout(), nullptr);
    // A standalone CharacterPaletteMenuItem has the ellipsis text, unlike the bar's
    // EditSpecialCharacters row above.
    EXPECT_EQ(CharacterPaletteMenuItem().Text(), QStringLiteral("Special Characters..."));

    // A removed item answers nothing; an item of another class cannot be cast.
    auto bringToFront = WindowBringAlltoFront();
    bringToFront->Close();
    EXPECT_EQ(WindowBringAlltoFront(), nullptr);
    // Putting the item back at index 3 keeps the bar complete for later tests, since Shared hands
    // out the same bar each time.
    WindowMenu()->Insert(3, bringToFront);
}

TEST(MenuBar1Test, AccessorsNeedTheApplicationAndItsMenuBar)
{
    // With no Application, the accessor throws; with an Application that has no bar, it still
    // throws.
    EXPECT_THROW(FileNew(), NilObjectException);
    Application app;
    EXPECT_THROW(FileNew(), NilObjectException);
    app.SetMenuBar(MenuBar1::Shared());
    EXPECT_NE(FileNew(), nullptr);
}

TEST(MenuBar1Test, WithNoWindowOnlyTheApplicationsItemsAreAvailable)
{
    DocumentTestApp app;
    // HandleOpen followed by UpdateMenus with no window open leaves only the application-wide
    // items enabled.
    app.HandleOpen();
    app.UpdateMenus();
    auto bar = MenuBar1::Shared();
    const char *enabled[] = {"FileNew", "FileOpen", "OpenRecentClearMenu", "FilePageSetup", "WindowBringAlltoFront",
                             "HelpAbout", "HelpDocumentation", "HelpCheckForUpdate", "EditSpecialCharacters",
                             "FileMenu", "FileOpenRecent", "EditPreferences", "FileQuit"};
    const char *disabled[] = {"FileClose", "FileSave", "FileSaveAs", "FileRevertToSaved", "FileExport", "FilePrint",
                              "WindowMinimize", "WindowZoom", "EditFind", "EditSpelling"};
    for (const char *name : enabled)
        EXPECT_TRUE(bar->Lookup(QString::fromLatin1(name))->Enabled()) << name;
    for (const char *name : disabled)
        EXPECT_FALSE(bar->Lookup(QString::fromLatin1(name))->Enabled()) << name;
    // After the update the text has the ellipsis, unlike the "Preferences" the first test reads.
    EXPECT_EQ(EditPreferences()->Text(), QStringLiteral("Preferences..."));
    EXPECT_EQ(EditPreferences()->KeyboardShortcut(), QStringLiteral("Cmd+,"));
    EXPECT_EQ(FileQuit()->KeyboardShortcut(), QStringLiteral("Cmd+Q"));
}

TEST(MenuBar1Test, TheCloseShortcutClosesTheFrontWindow)
{
    DocumentTestApp app;
    auto window = NewWindow<TestDocument>();
    QApplication::setActiveWindow(window->Widget());
    // Qt's ControlModifier is the Command key on macOS, so this is Cmd+W.
    QTest::keyClick(window->Widget(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(window->Closed());
    // The 10 ms wait lets the events queued by the close run before the window count is read.
    QTest::qWait(10);
    EXPECT_EQ(app.WindowCount(), 0);
}
