/*
 * Tests the editor window's toolbar: its default items with captions and images, each item running
 * its command on the window that owns it, how status codes are shown, what happens when making an
 * item throws or a picture is missing, that closing windows frees every toolbar object, and that a
 * customised layout is shared by all windows and kept on disk. ToolbarApplication overrides the
 * application's New, open-types and unhandled-error hooks so tests can count the windows made and
 * inspect the errors reported. Every test runs with a scripted dialog service installed in SetUp.
 * TearDown clears the modal hook, closes the windows without save questions, and only then removes
 * the service.
 */
#include "EditorFixture.h"

#include "CFRuntime.h"
#include "DocumentItems.h"
#include "FileType.h"
#include "HIToolbar.h"
#include "HIToolbarCustomizeDialog.h"
#include "HIToolbarItem.h"
#include "HIToolbarModule.h"
#include "HIToolboxObjects.h"
#include "RuntimeExceptionPlus.h"
#include "ScriptedDialogService.h"
#include "TestFolders.h"
#include "ToolbarConfigurationStore.h"
#include "WNDMain.h"
#include "WNDSaveButton.h"
#include "cButtonEditor.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Prefix of the window's own item identifiers; the system items keep identifiers of their own,
// such as the flexible space.
const QString kApp = QStringLiteral("com.tolv.vellumark");
const QString kFlexibleSpace = QStringLiteral("com.apple.hitoolbox.toolbar.flexiblespace");

// The order a fresh bar shows: New, Open, Save, a flexible space, then Export.
QStringList defaultSet()
{
    return {kApp + ".mainbar.new", kApp + ".mainbar.open", kApp + ".mainbar.save", kFlexibleSpace,
            kApp + ".mainbar.export"};
}

// The editor's application with the commands the toolbar reaches: a new window for New, the
// document types for Open, and a record of unexpected errors.
class ToolbarApplication : public TestApplication
{
public:
    // Each New keeps its window alive in windows, which newWindow reads back and closeAll empties.
    void NewDocument(bool) override { windows.push_back(NewWindow<WNDMain>()); }
    std::shared_ptr<FileType> GetOpenDocumentTypes() override { return DocumentItems::ButtonFile(); }
    // Keeps a clone of each error so the tests can inspect it after the call has returned.
    bool UnhandledException(const RuntimeException &error) override
    {
        reported.push_back(error.Clone());
        return true;
    }

    std::vector<std::shared_ptr<WNDMain>> windows;
    std::vector<std::shared_ptr<RuntimeException>> reported;
};

class ToolbarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // One template is enough, since these tests only need an editor window that opens.
        EditorFixture::MakeBundle({"Plain"});
        application.LoadTemplates();
        dialogs = ScriptedDialogService::Install();
    }

    void TearDown() override
    {
        // Cleared first so a hook left by a test cannot act on dialogs raised while the windows
        // close.
        Window::SetModalHook(nullptr);
        closeAll();
        SetDialogService(nullptr);
    }

    std::shared_ptr<WNDMain> newWindow()
    {
        application.NewDocument(false);
        return application.windows.back();
    }

    // Modified is cleared so Close asks no question. The posted deferred deletes are then flushed
    // so the widgets are actually destroyed, which the live-object count test relies on.
    void closeAll()
    {
        for (const auto &window : application.windows) {
            window->SetModified(false);
            window->Close();
        }
        application.windows.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The Window menu lets its closed windows go at its next update.
        application.UpdateMenus();
    }

    // The first QToolBar under the window's widget, or null when the window has none.
    static QToolBar *barOf(WNDMain &window) { return window.Widget()->findChild<QToolBar *>(); }

    // Reads each action's identifier from its data, in bar order, spacer items included.
    static QStringList shown(WNDMain &window)
    {
        QStringList identifiers;
        for (QAction *action : barOf(window)->actions())
            identifiers << action->data().toString();
        return identifiers;
    }

    // The item of the window's own identifier ("mainbar.new") or of a system one.
    static QAction *action(WNDMain &window, const QString &shortIdentifier)
    {
        // Matches either the prefixed form of a short identifier or a full identifier passed as it
        // is.
        for (QAction *action : barOf(window)->actions())
            if (action->data().toString() == kApp + "." + shortIdentifier || action->data().toString() == shortIdentifier)
                return action;
        return nullptr;
    }

    // A real click on the item's button.
    static void click(WNDMain &window, const QString &shortIdentifier)
    {
        QAction *item = action(window, shortIdentifier);
        ASSERT_NE(item, nullptr) << shortIdentifier.toStdString();
        // widgetForAction gives the button Qt made for the action; an item with no QToolButton,
        // such as a spacer, fails this assertion.
        auto *button = qobject_cast<QToolButton *>(barOf(window)->widgetForAction(item));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    ToolbarApplication application;
    std::shared_ptr<ScriptedDialogService> dialogs;
};

TEST_F(ToolbarTest, OpeningShowsTheDefaultItemsEachEnabledWithCaptionAndImage)
{
    const auto window = newWindow();
    ASSERT_NE(barOf(*window), nullptr);
    EXPECT_TRUE(barOf(*window)->isVisible());
    EXPECT_EQ(shown(*window), defaultSet());
    const std::pair<const char *, const char *> commands[] = {
        {"mainbar.new", "New"}, {"mainbar.open", "Open"}, {"mainbar.save", "Save"}, {"mainbar.export", "Export To Web Site"}};
    for (const auto &[identifier, caption] : commands) {
        SCOPED_TRACE(identifier);
        QAction *item = action(*window, identifier);
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->isEnabled());
        EXPECT_EQ(item->text(), caption);
        EXPECT_FALSE(item->icon().isNull());
    }
    // The content area keeps its size below the bar.
    EXPECT_EQ(window->Height(), 340);

    // The registry lists every item the customisation sheet can offer, in registration order,
    // which differs from the default order: Export comes before Save.
    const auto &toolbar = *window->HIToolbar1;
    EXPECT_TRUE(window->HIToolbar1->IsCustomizable());
    QStringList registered;
    for (int i = 0; i < toolbar.Count(); ++i)
        registered << toolbar.Item(i);
    EXPECT_EQ(registered, QStringList({"com.apple.hitoolbox.toolbar.customize", "com.apple.hitoolbox.toolbar.separator",
                                       "com.apple.hitoolbox.toolbar.space", kFlexibleSpace, kApp + ".mainbar.new",
                                       kApp + ".mainbar.open", kApp + ".mainbar.export", kApp + ".mainbar.save"}));
    const std::vector<QString> defaults = window->HIToolbar1->GetDefaultItems();
    EXPECT_EQ(QStringList(defaults.begin(), defaults.end()), defaultSet());

    // The system's own items are accepted as they are.
    HIToolbarItem flexible(kFlexibleSpace);
    // Creating the flexible space is accepted, and the item gets its system caption, stays enabled
    // and has no image.
    EXPECT_TRUE(window->HIToolbar1_ItemCreated(flexible));
    EXPECT_EQ(flexible.Caption(), "Flexible Space");
    EXPECT_TRUE(flexible.Enabled());
    EXPECT_EQ(static_cast<HIToolbarItemObject *>(flexible.Handle())->image, nullptr);
}

TEST_F(ToolbarTest, EachItemRunsItsCommandOnItsOwnWindow)
{
    const auto first = newWindow();
    // New on the first window makes a second window, which opens with the default bar too.
    click(*first, "mainbar.new");
    ASSERT_EQ(application.windows.size(), 2u);
    const auto second = application.windows.back();
    EXPECT_EQ(shown(*second), defaultSet());

    click(*second, "mainbar.open");
    // Open goes through the dialog service's file chooser with its prompt.
    ASSERT_EQ(dialogs->CountOf("OpenFile"), 1);
    EXPECT_EQ(dialogs->CallsOf("OpenFile")[0].request.prompt, "Select a file to open");

    click(*first, "mainbar.save");
    ASSERT_EQ(dialogs->CountOf("SaveFile"), 1);
    // Save on an untitled window asks for a file with the request flagged within; after the
    // scripted answer the window still has no file.
    EXPECT_TRUE(dialogs->CallsOf("SaveFile")[0].within);
    EXPECT_EQ(first->File(), nullptr);

    std::shared_ptr<cButton> exported;
    QWidget *over = nullptr;
    // The hook catches the export dialog as it opens, records the button it was given and the
    // widget it is parented to, then closes it so the click returns.
    Window::SetModalHook([&](Window &dialog) {
        if (auto *exporting = dynamic_cast<WNDSaveButton *>(&dialog))
            exported = exporting->MyButton;
        over = dialog.Widget()->parentWidget();
        dialog.Close();
    });
    click(*second, "mainbar.export");
    ASSERT_NE(exported, nullptr);
    EXPECT_EQ(exported, second->ButtonEditor->MyButton);
    EXPECT_NE(exported, first->ButtonEditor->MyButton);
    EXPECT_EQ(over, second->Widget());

    // A system item and an unknown identifier do nothing: no window, no dialog beyond the earlier
    // open and save, and no reported error.
    second->HIToolbar1_ItemClicked("com.apple.hitoolbox.toolbar.space");
    second->HIToolbar1_ItemClicked(kApp + ".mainbar.unknown");
    EXPECT_EQ(application.windows.size(), 2u);
    EXPECT_EQ(dialogs->Calls.size(), 2u);
    EXPECT_TRUE(application.reported.empty());
}

TEST_F(ToolbarTest, ErrorsShowTheSystemsStatusInDigits)
{
    const auto window = newWindow();
    // Each status shows in one message box as its decimal digits, including both ends of the
    // 32-bit range, while 0 shows no box. The lowest value is written as -2147483647 - 1 because
    // the literal 2147483648 does not fit an int.
    const std::pair<int32_t, const char *> cases[] = {
        {-50, "-50"}, {0, nullptr}, {12, "12"}, {-2147483647 - 1, "-2147483648"}, {2147483647, "2147483647"}};
    for (const auto &[code, text] : cases) {
        SCOPED_TRACE(code);
        // Cleared for each case so each check sees only the boxes of that case.
        dialogs->Calls.clear();
        window->HIToolbar1->HandleError(code);
        const auto boxes = dialogs->CallsOf("MsgBox");
        if (!text) {
            EXPECT_TRUE(boxes.empty());
        } else {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, text);
        }
    }
}

// A window whose toolbar items fail to be made.
class FailingWindow : public WNDMain
{
public:
    FailingWindow()
    {
        // Throwing from the item callback makes the window's opening fail at its first item.
        HIToolbar1->OnItemCreated = [](HIToolbarItem &) -> bool { throw OutOfBoundsException("no item"); };
    }
};

TEST_F(ToolbarTest, AnExceptionDuringTheOpeningCarriesTheWindowsNameLast)
{
    const auto window = NewWindow<FailingWindow>();
    // The error reaches the application's handler exactly once, with the window's Open as the last
    // line of its trace; either line ending is accepted.
    ASSERT_EQ(application.reported.size(), 1u);
    const auto &error = *application.reported[0];
    EXPECT_EQ(error.ClassName(), "OutOfBoundsException");
    EXPECT_TRUE(RuntimeExceptionPlus::stackTrace(error).endsWith("\nWNDMain.Open") ||
                RuntimeExceptionPlus::stackTrace(error).endsWith("\rWNDMain.Open"))
        << RuntimeExceptionPlus::stackTrace(error).toStdString();
    // The steps after the failing one did not run.
    EXPECT_TRUE(barOf(*window)->actions().isEmpty());
    window->SetModified(false);
    window->Close();
}

TEST_F(ToolbarTest, AMissingPictureIsAnUnexpectedErrorOfTheOpeningAndStopsTheItemsAfterIt)
{
    // The bundle's resources, without "save.png" and with an "open.png" that is no picture.
    const QString resources = TestFolders::root() + "/bundle/Vellumark.app/Contents/Resources";
    // Removes any plain file at the path before the folder is made, then copies every other
    // resource from the fixture bundle.
    QFile::remove(resources);
    QDir().mkpath(resources);
    for (const QString &name : QDir(TestFolders::bundleDir() + "/Contents/Resources").entryList(QDir::Files))
        if (name != "save.png" && name != "open.png")
            QFile::copy(TestFolders::bundleDir() + "/Contents/Resources/" + name, resources + "/" + name);
    // Writes bytes that are not an image under the name of Open's picture.
    QFile garbage(resources + "/open.png");
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("not a picture");
    garbage.close();

    const auto window = newWindow();
    ASSERT_EQ(application.reported.size(), 1u);
    const auto &error = *application.reported[0];
    // The missing Save picture raises this exception through the opening, and it goes to the
    // application's handler.
    EXPECT_EQ(error.ClassName(), "CFNilObjectException");
    const QString trace = RuntimeExceptionPlus::stackTrace(error);
    EXPECT_TRUE(trace.endsWith("\nWNDMain.Open") || trace.endsWith("\rWNDMain.Open")) << trace.toStdString();
    // New, and Open with the picture its file gave; Save failed, and nothing after it came.
    EXPECT_EQ(shown(*window), QStringList({kApp + ".mainbar.new", kApp + ".mainbar.open"}));
    EXPECT_EQ(action(*window, "mainbar.open")->text(), "Open");
    EXPECT_FALSE(action(*window, "mainbar.new")->icon().isNull());
    // The error is reported to the application, not shown to the user in a message box.
    EXPECT_TRUE(dialogs->CallsOf("MsgBox").empty());
}

TEST_F(ToolbarTest, NothingIsLeftAliveOnceAWindowWithAToolbarHasGone)
{
    // The live-object count rises with two windows and returns exactly to its start once every
    // window is closed; the weak pointer shows the window itself was freed.
    const long before = CFLiveObjectCount();
    newWindow();
    newWindow();
    EXPECT_GT(CFLiveObjectCount(), before);
    const std::weak_ptr<WNDMain> gone = application.windows.back();
    closeAll();
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(CFLiveObjectCount(), before);
}

TEST_F(ToolbarTest, ACustomisedToolbarIsSharedByEveryWindowAndKeptForTheNextStart)
{
    const auto first = newWindow();
    const auto second = newWindow();
    first->Show();
    first->HIToolbar1->ShowCustomizationSheet();
    HIToolbarCustomizeDialog *sheet = HIToolbarCustomizeDialog::Find(first->HIToolbar1->Handle());
    ASSERT_NE(sheet, nullptr);
    // The customisation sheet is parented to the window it was opened from.
    EXPECT_EQ(sheet->parentWidget(), first->Widget());

    QStringList offered;
    // The sheet offers every registered item by caption, in registration order.
    for (int row = 0; row < sheet->AvailableList()->count(); ++row)
        offered << sheet->AvailableList()->item(row)->text();
    EXPECT_EQ(offered, QStringList({"Customize", "Separator", "Space", "Flexible Space", "New", "Open",
                                    "Export To Web Site", "Save"}));
    const auto button = [sheet](const char *name) { return sheet->findChild<QPushButton *>(name); };

    // Take Save away, put the customise item after New and move it to the front.
    sheet->ToolbarList()->setCurrentRow(2);
    QTest::mouseClick(button("removeButton"), Qt::LeftButton);
    sheet->ToolbarList()->setCurrentRow(0);
    sheet->AvailableList()->setCurrentRow(0);
    QTest::mouseClick(button("addButton"), Qt::LeftButton);
    EXPECT_FALSE(button("addButton")->isEnabled()) << "the customise item stands once";
    QTest::mouseClick(button("upButton"), Qt::LeftButton);
    auto *showPopup = sheet->findChild<QComboBox *>("showPopup");
    // Setting the index alone does not emit activated, so the signal is emitted by hand as a user
    // pick would; index 2 gives text-only buttons on every window.
    showPopup->setCurrentIndex(2);
    emit showPopup->activated(2);

    const QStringList customised = {"com.apple.hitoolbox.toolbar.customize", kApp + ".mainbar.new",
                                    kApp + ".mainbar.open", kFlexibleSpace, kApp + ".mainbar.export"};
    EXPECT_EQ(shown(*first), customised);
    EXPECT_EQ(shown(*second), customised);
    EXPECT_EQ(barOf(*second)->toolButtonStyle(), Qt::ToolButtonTextOnly);
    EXPECT_EQ(action(*second, "mainbar.new")->text(), "New");
    QTest::mouseClick(button("doneButton"), Qt::LeftButton);
    // Done closes the sheet, so it is no longer found for the toolbar.
    EXPECT_EQ(HIToolbarCustomizeDialog::Find(first->HIToolbar1->Handle()), nullptr);

    // Kept beside the preferences, never inside them.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // The layout has its own file named after the bar, and the preferences file, if there is one,
    // never mentions it.
    EXPECT_TRUE(QFile::exists(folder + "/" + kApp + ".mainbar.ini"));
    QFile preferences(folder + "/" + kApp + ".xml");
    if (preferences.open(QIODevice::ReadOnly)) {
        EXPECT_FALSE(preferences.readAll().contains("mainbar"));
    }

    // Every window closes, the program starts again: the new window shows the choice,
    // without the default items added to it.
    closeAll();
    // Reloading reads the stored layout from disk, as a new start of the program would.
    ToolbarConfigurationStore::Shared().Reload();
    const auto later = newWindow();
    EXPECT_EQ(shown(*later), customised);
    EXPECT_EQ(barOf(*later)->toolButtonStyle(), Qt::ToolButtonTextOnly);
    EXPECT_EQ(action(*later, "mainbar.export")->text(), "Export To Web Site");

    // The customise item opens the sheet; the default set comes back from it.
    click(*later, "com.apple.hitoolbox.toolbar.customize");
    sheet = HIToolbarCustomizeDialog::Find(later->HIToolbar1->Handle());
    ASSERT_NE(sheet, nullptr);
    // The default button restores the default set on the window the sheet belongs to.
    QTest::mouseClick(sheet->findChild<QPushButton *>("defaultButton"), Qt::LeftButton);
    EXPECT_EQ(shown(*later), defaultSet());
    QTest::mouseClick(sheet->findChild<QPushButton *>("doneButton"), Qt::LeftButton);
}

TEST_F(ToolbarTest, ClosingAWindowWritesTheConfigurationAndCancellingKeepsTheToolbar)
{
    const auto window = newWindow();
    const QString file = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/" + kApp + ".mainbar.ini";
    // Removed first so that the file existing afterwards shows that closing wrote it.
    QFile::remove(file);
    window->HIToolbar1->SetDisplayMode(2);
    window->SetModified(true);
    // The user cancels the save-changes question: the window and its toolbar stay.
    window->Close();
    EXPECT_FALSE(window->Closed());
    // After the cancelled close the toolbar is still registered and nothing has been written; the
    // second close writes the file and unregisters the toolbar.
    EXPECT_NE(HIToolbarModule::FindToolbar(window->HIToolbar1->Handle()), nullptr);
    EXPECT_FALSE(QFile::exists(file));
    window->SetModified(false);
    window->Close();
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(HIToolbarModule::FindToolbar(window->HIToolbar1->Handle()), nullptr);
}

}
