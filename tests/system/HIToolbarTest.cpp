/*
 * Exercises HIToolbar, HIToolbarItem and HIToolbarModule against live toolbox objects through a
 * fixture that owns a window and a toolbar, and records the toolbar's error, item-created and
 * item-clicked events in lists. Tests create the system toolbar and use HIToolboxFailNextCall to
 * make single system calls fail. They then check the statuses reported and what stays live or
 * unchanged. The request helpers build toolbar-class events and send them to the toolbar's control
 * event target, so the tests see the same answers the system gets. Item tests look at the
 * HIToolbarItemObject behind an item's handle to check what reached it.
 */
#include "../platform/macos/LiveObjectTest.h"

#include "CFArrayFunctions.h"
#include "CFStringObject.h"
#include "CGDataProvider.h"
#include "CGImage.h"
#include "Color.h"
#include "CoreGraphicsObjects.h"
#include "FolderItem.h"
#include "Graphics.h"
#include "HIToolbar.h"
#include "HIToolbarItem.h"
#include "HIToolbarModule.h"
#include "HIToolboxObjects.h"
#include "MemoryBlock.h"
#include "Picture.h"
#include "RuntimeException.h"
#include "SpecialFolder.h"
#include "TestFolders.h"
#include "Window.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QToolBar>

namespace {

// A toolbar of a window with its owner's events recorded.
class HIToolbarTest : public LiveObjectTest
{
protected:
    // Each test starts with a fresh window and an uncreated toolbar. OnItemCreated records every
    // identifier it is offered and accepts it unless the test has put it in refused, so a test can
    // choose the owner's answer for each identifier.
    void SetUp() override
    {
        LiveObjectTest::SetUp();
        window = NewWindow<Window>();
        toolbar = std::make_shared<HIToolbar>();
        toolbar->OnError = [this](int32_t code) { errors.push_back(code); };
        toolbar->OnItemCreated = [this](HIToolbarItem &item) {
            created << item.Identifier();
            // The returned bool is the owner's acceptance. For example, with "refused" in refused,
            // AppendItem("refused") is still recorded in created but never appears in onToolbar().
            return !refused.contains(item.Identifier());
        };
        toolbar->OnItemClicked = [this](const QString &identifier) { clicked << identifier; };
    }

    void TearDown() override
    {
        // The toolbar is destroyed before the window is released. Tests may already have called
        // Destroy, so a repeated Destroy has to be harmless here.
        toolbar->Destroy();
        toolbar.reset();
        window.reset();
        LiveObjectTest::TearDown();
    }

    // Attaches the system toolbar to the fixture's window with a fixed application identifier and
    // answers whether Create succeeded.
    bool create(const QString &identifier = "com.example.app.mainbar")
    {
        return toolbar->Create(*window, identifier, "com.example.app");
    }

    // Lists the items actually on the toolbar, in order. Count and Item(index) cover the
    // registered identifiers instead, which can differ.
    QStringList onToolbar()
    {
        QStringList result;
        for (const auto &item : toolbar->Items())
            result << item->Identifier();
        return result;
    }

    // Sends a request of the toolbar event class to the toolbar and answers the status;
    // identifiers asked for come back in answer.
    OSStatus request(UInt32 kind, QStringList *answer = nullptr)
    {
        // The handler fills this array. It is created here and released only after the answers are
        // read, so the helper owns it for the whole request.
        CFMutableArrayRef array = CFArrayCreateMutable(nullptr, 0, &kCFTypeArrayCallBacks);
        EventRef event = nullptr;
        CreateEvent(nullptr, kEventClassToolbar, kind, 0, 0, &event);
        // The parameter carries the array reference itself (sizeof array is the size of the
        // reference), so whatever the handler appends lands in this array.
        SetEventParameter(event, kEventParamMutableArray, typeCFMutableArrayRef, sizeof array, &array);
        // Once the toolbar is destroyed, requests sent here are expected to come back as
        // eventNotHandledErr.
        const OSStatus status = SendEventToEventTarget(event, GetControlEventTarget(toolbar->Handle()));
        ReleaseEvent(event);
        // The answers are copied out only when the caller asks for them, and each element is read
        // as a CFString.
        if (answer)
            for (CFIndex i = 0; i < CFArrayGetCount(array); ++i)
                *answer << CFStringText(static_cast<CFStringRef>(CFArrayGetValueAtIndex(array, i)));
        CFRelease(array);
        return status;
    }

    // A create-item request; the item handed back is given to the caller.
    OSStatus requestItem(const QString &identifier, HIToolbarItemRef *item)
    {
        // The identifier is created here and released only after the event has been released.
        CFStringRef name = CFStringCreateWithText(identifier);
        EventRef event = nullptr;
        CreateEvent(nullptr, kEventClassToolbar, kEventToolbarCreateItemWithIdentifier, 0, 0, &event);
        SetEventParameter(event, kEventParamToolbarItemIdentifier, typeCFStringRef, sizeof name, &name);
        *item = nullptr;
        const OSStatus status = SendEventToEventTarget(event, GetControlEventTarget(toolbar->Handle()));
        // Reads back the item the handler stored. The "made" case expects a retain count of 1, so
        // the caller then owns exactly one reference and must release it.
        GetEventParameter(event, kEventParamToolbarItem, typeHIToolbarItemRef, nullptr, sizeof *item, nullptr, item);
        ReleaseEvent(event);
        CFRelease(name);
        return status;
    }

    std::shared_ptr<Window> window;
    std::shared_ptr<HIToolbar> toolbar;
    // Statuses reported through OnError, in the order they were reported.
    std::vector<int32_t> errors;
    // Every identifier offered to OnItemCreated, whether it was accepted or not.
    QStringList created;
    // Identifiers that the recording OnItemCreated answers false for.
    QStringList refused;
    // Identifiers passed to OnItemClicked.
    QStringList clicked;
};

// There is no handle before Create. After Create the toolbar can be found in HIToolbarModule by
// its handle, belongs to the window, is shown, and has added a QToolBar child to the window's
// widget. Destroy takes it out of the module.
TEST_F(HIToolbarTest, CreateAttachesAShownToolbarThatJoinsTheLiveToolbars)
{
    EXPECT_EQ(toolbar->Handle(), nullptr);
    ASSERT_TRUE(create());
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(HIToolbarModule::FindToolbar(toolbar->Handle()), toolbar);
    EXPECT_EQ(toolbar->Parent(), window);
    EXPECT_EQ(toolbar->Identifier(), "com.example.app.mainbar");
    EXPECT_TRUE(toolbar->Visible());
    EXPECT_NE(window->Widget()->findChild<QToolBar *>(), nullptr);
    EXPECT_FALSE(toolbar->IsCustomizable());
    toolbar->SetIsCustomizable(true);
    EXPECT_TRUE(toolbar->IsCustomizable());
    toolbar->SetVisible(false);
    EXPECT_FALSE(toolbar->Visible());

    toolbar->Destroy();
    EXPECT_EQ(HIToolbarModule::FindToolbar(toolbar->Handle()), nullptr);
    // A second Destroy on an already destroyed toolbar must not fail.
    toolbar->Destroy();
    // The toolbar stays on its window.
    EXPECT_NE(window->Widget()->findChild<QToolBar *>(), nullptr);
}

// Each case makes one system call fail with status -25 and expects Create to answer false and
// report that status exactly once. Only the HIToolbarCreate case leaves no live toolbar; the other
// calls fail after the system object already exists.
TEST_F(HIToolbarTest, CreateFailuresAreReportedWithTheSystemsStatus)
{
    struct Case
    {
        // Name of the system call made to fail.
        const char *failing;
        bool answer;
        // Whether HIToolbarModule can still find the toolbar by its handle afterwards.
        bool live;
    };
    for (const Case &c : {Case{"HIToolbarCreate", false, false}, Case{"SetWindowToolbar", false, true},
                          Case{"ShowHideWindowToolbar", false, true}, Case{"ChangeWindowAttributes", false, true},
                          Case{"SetAutomaticControlDragTrackingEnabledForWindow", false, true}}) {
        SCOPED_TRACE(c.failing);
        errors.clear();
        // Destroy runs first so each Create starts with no system toolbar; in the first pass it
        // meets a toolbar that was never created.
        toolbar->Destroy();
        HIToolboxFailNextCall(c.failing, -25);
        EXPECT_EQ(create(), c.answer);
        EXPECT_EQ(errors, std::vector<int32_t>({-25}));
        EXPECT_EQ(HIToolbarModule::FindToolbar(toolbar->Handle()) != nullptr, c.live);
    }
    // Still live after a failed attach: its handlers answer the system.
    HIToolboxFailNextCall("SetWindowToolbar", -25);
    // After the failed attach, the toolbar still takes registrations and answers the
    // allowed-identifiers request with them.
    create();
    toolbar->RegisterToolbarItem("a");
    QStringList allowed;
    EXPECT_EQ(request(kEventToolbarGetAllowedIdentifiers, &allowed), noErr);
    EXPECT_EQ(allowed, QStringList("a"));
}

// The preferences folder is replaced by a plain file, so the toolbar configuration cannot be
// synchronized. Destroy and the second Create still work, exactly one kSynchronizeFailed is
// reported, and the recreated toolbar shows "a".
TEST_F(HIToolbarTest, AFailureToWriteTheConfigurationKeepsTheToolbar)
{
    // A file where the preferences folder should be: nothing can be written there.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // The folder is removed first so that opening a QFile at the same path creates a plain file
    // there.
    QDir(folder).removeRecursively();
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ASSERT_TRUE(create());
    toolbar->AppendItem("a");
    toolbar->Destroy();
    EXPECT_TRUE(create());
    EXPECT_EQ(errors, std::vector<int32_t>({HIToolbar::kSynchronizeFailed}));
    EXPECT_EQ(onToolbar(), QStringList("a"));
}

// Registration spots duplicates regardless of case and keeps the first spelling. From b, A, a, c,
// B it keeps b, A, c, so Count is 3 and IndexOf("a") finds "A" at 1. Item(index) throws
// OutOfBoundsException outside 0 to Count-1.
TEST_F(HIToolbarTest, RegisteredIdentifiersAreKeptOnceInOrder)
{
    ASSERT_TRUE(create());
    for (const char *identifier : {"b", "A", "a", "c", "B"})
        toolbar->RegisterToolbarItem(identifier);
    EXPECT_EQ(toolbar->Count(), 3);
    EXPECT_EQ(toolbar->IndexOf("a"), 1);
    EXPECT_EQ(toolbar->IndexOf("z"), -1);
    const int first = 0;
    EXPECT_EQ(toolbar->Item(first), "b");
    EXPECT_EQ(toolbar->Item(first + 1), "A");
    EXPECT_THROW(toolbar->Item(3), OutOfBoundsException);
    EXPECT_THROW(toolbar->Item(-1), OutOfBoundsException);

    // The registered identifiers are not the items: an item needs no registration.
    toolbar->AppendItem("unregistered");
    EXPECT_EQ(onToolbar(), QStringList("unregistered"));
    EXPECT_EQ(toolbar->Count(), 3);
}

// Items added with AppendItem or InsertItem reach the toolbar only when OnItemCreated answers
// true. A refused item is dropped without any error.
TEST_F(HIToolbarTest, OnlyItemsTheOwnerAcceptsAreAppended)
{
    ASSERT_TRUE(create());
    refused << "refused";
    toolbar->AppendItem("first");
    toolbar->AppendItem("refused");
    // Inserting at 0 puts "zero" ahead of the item already there.
    toolbar->InsertItem(0, "zero");
    EXPECT_EQ(onToolbar(), QStringList({"zero", "first"}));
    EXPECT_EQ(created, QStringList({"first", "refused", "zero"}));

    // With no OnItemCreated handler nothing is accepted, and nothing is recorded because the
    // recording handler is gone.
    toolbar->OnItemCreated = nullptr;
    toolbar->AppendItem("nobody");
    EXPECT_EQ(onToolbar(), QStringList({"zero", "first"}));
    EXPECT_TRUE(errors.empty()) << "a refused item is no failure";

    // An item the system could not make fails as a failed addition does, with the system's
    // status, and is not offered to the owner.
    toolbar->OnItemCreated = [this](HIToolbarItem &item) {
        created << item.Identifier();
        return true;
    };
    // Each injected failure applies to the next call of that name only. A failed item creation
    // stops before the owner is asked, so created stays at 3.
    HIToolboxFailNextCall("HIToolbarItemCreate", -108);
    toolbar->AppendItem("unmade");
    HIToolboxFailNextCall("HIToolbarItemCreate", -109);
    toolbar->InsertItem(0, "unmade too");
    EXPECT_EQ(created.size(), 3);
    HIToolboxFailNextCall("HIToolbarAppendItem", -50);
    toolbar->AppendItem("failing");
    EXPECT_EQ(errors, std::vector<int32_t>({-108, -109, -50}));
    // RemoveItem(0) takes away "zero". RemoveItem(5) is past the last item and is reported as a
    // fourth -50 status rather than thrown.
    toolbar->RemoveItem(0);
    toolbar->RemoveItem(5);
    EXPECT_EQ(onToolbar(), QStringList("first"));
    EXPECT_EQ(errors, std::vector<int32_t>({-108, -109, -50, -50}));
}

// Lookup by identifier ignores case, so "alpha" finds "Alpha". When the items cannot be copied,
// Items() answers empty and reports no error.
TEST_F(HIToolbarTest, ItemsAreFoundByIdentifierAndAnUnlistableToolbarHasNone)
{
    ASSERT_TRUE(create());
    toolbar->AppendItem("Alpha");
    ASSERT_NE(toolbar->Item(QString("alpha")), nullptr);
    EXPECT_EQ(toolbar->Item(QString("beta")), nullptr);
    HIToolboxFailNextCall("HIToolbarCopyItems", -50);
    EXPECT_TRUE(toolbar->Items().empty());
    EXPECT_TRUE(errors.empty());
}

// When a getter's system call fails, the getter answers zero (false for IsCustomizable) even after
// a value was set, and reports the status.
TEST_F(HIToolbarTest, GettersAnswerZeroAfterAFailure)
{
    ASSERT_TRUE(create());
    toolbar->SetDisplayMode(2);
    toolbar->SetDisplaySize(2);
    toolbar->SetIsCustomizable(true);
    EXPECT_EQ(toolbar->DisplayMode(), 2);
    EXPECT_EQ(toolbar->DisplaySize(), 2);
    // One failure is queued per call name, and each is used by the next getter that makes that
    // call.
    for (const char *getter : {"HIToolbarGetDisplayMode", "HIToolbarGetDisplaySize", "HIToolbarGetAttributes"})
        HIToolboxFailNextCall(getter, -50);
    EXPECT_EQ(toolbar->DisplayMode(), 0);
    EXPECT_EQ(toolbar->DisplaySize(), 0);
    EXPECT_FALSE(toolbar->IsCustomizable());
    EXPECT_EQ(errors, std::vector<int32_t>({-50, -50, -50}));
}

// TriggerEvent maps kinds 4 to 8 to added, removed, mode, size and layout in that order; kinds 9
// and 10 raise nothing. This works before Create.
TEST_F(HIToolbarTest, TriggerEventRaisesTheChangeEventOfItsKind)
{
    QStringList raised;
    toolbar->OnItemAdded = [&] { raised << "added"; };
    toolbar->OnItemRemoved = [&] { raised << "removed"; };
    toolbar->OnDisplayModeChanged = [&] { raised << "mode"; };
    toolbar->OnDisplaySizeChanged = [&] { raised << "size"; };
    toolbar->OnLayoutChanged = [&] { raised << "layout"; };
    for (int kind : {4, 5, 6, 7, 8, 9, 10})
        toolbar->TriggerEvent(kind);
    EXPECT_EQ(raised, QStringList({"added", "removed", "mode", "size", "layout"}));

    // The system's notifications reach them through the live toolbar.
    raised.clear();
    // Once the toolbar is live, its own changes raise the same events through the system's
    // notifications.
    ASSERT_TRUE(create());
    toolbar->AppendItem("a");
    toolbar->SetDisplayMode(3);
    EXPECT_EQ(raised, QStringList({"added", "mode"}));
}

// Default identifiers come from OnDefaultItems, kept only if registered, with case ignored. "B" is
// kept as the owner wrote it because "b" is registered, while "never" is dropped. Allowed
// identifiers are the registered ones in registration order.
TEST_F(HIToolbarTest, SystemRequestsAreAnsweredFromTheRegisteredIdentifiers)
{
    ASSERT_TRUE(create());
    QStringList answer;
    // With nothing registered and no OnDefaultItems handler, the default list is empty.
    EXPECT_EQ(request(kEventToolbarGetDefaultIdentifiers, &answer), noErr);
    EXPECT_TRUE(answer.isEmpty());

    for (const char *identifier : {"c", "a", "b"})
        toolbar->RegisterToolbarItem(identifier);
    toolbar->OnDefaultItems = [](std::vector<QString> &items) { items = {"B", "never", "c"}; };
    EXPECT_EQ(request(kEventToolbarGetDefaultIdentifiers, &answer), noErr);
    EXPECT_EQ(answer, QStringList({"B", "c"}));
    answer.clear();
    EXPECT_EQ(request(kEventToolbarGetAllowedIdentifiers, &answer), noErr);
    EXPECT_EQ(answer, QStringList({"c", "a", "b"}));
    // Notifications count as handled when the owner has no event for them.
    EXPECT_EQ(request(kEventToolbarLayoutChanged), noErr);

    HIToolbarItemRef item = nullptr;
    EXPECT_EQ(requestItem("made", &item), noErr);
    ASSERT_NE(item, nullptr);
    // The accepted item comes back with one reference, which the test releases.
    EXPECT_EQ(CFGetRetainCount(item), 1);
    CFRelease(item);
    refused << "refused";
    // A refusal, a missing handler and a failed creation all answer eventNotHandledErr.
    EXPECT_EQ(requestItem("refused", &item), eventNotHandledErr);
    toolbar->OnItemCreated = nullptr;
    EXPECT_EQ(requestItem("nobody", &item), eventNotHandledErr);
    HIToolboxFailNextCall("HIToolbarItemCreate", -108);
    EXPECT_EQ(requestItem("unmade", &item), eventNotHandledErr);

    // After Destroy, every kind of request goes unhandled.
    toolbar->Destroy();
    for (UInt32 kind : {kEventToolbarGetDefaultIdentifiers, kEventToolbarGetAllowedIdentifiers, kEventToolbarLayoutChanged})
        EXPECT_EQ(request(kind), eventNotHandledErr) << kind;
    EXPECT_EQ(requestItem("late", &item), eventNotHandledErr);
}

// An exception thrown by the owner's handler is caught inside the toolbar and becomes
// eventNotHandledErr.
TEST_F(HIToolbarTest, AnExceptionInTheOwnersEventNeverReachesTheSystem)
{
    ASSERT_TRUE(create());
    toolbar->OnItemCreated = [](HIToolbarItem &) -> bool { throw NilObjectException("owner"); };
    HIToolbarItemRef item = nullptr;
    EXPECT_EQ(requestItem("a", &item), eventNotHandledErr);
}

// Appending a toolbar that is already listed leaves it at the same index. Removing a toolbar that
// was never listed changes nothing.
TEST_F(HIToolbarTest, TheListHoldsOneEntryPerSystemToolbar)
{
    ASSERT_TRUE(create());
    HIToolbarModule::Append(toolbar);
    const int index = HIToolbarModule::IndexOf(*toolbar);
    EXPECT_GE(index, 0);
    auto other = std::make_shared<HIToolbar>();
    HIToolbarModule::Remove(*other);
    EXPECT_EQ(HIToolbarModule::IndexOf(*toolbar), index);
    EXPECT_EQ(HIToolbarModule::IndexOf(*other), -1);
}

// An item made for the toolbar points back to it, and performing its action passes the whole
// identifier to OnItemClicked. After Destroy the item no longer has a toolbar and clicks go
// nowhere. A free-standing item has neither a toolbar nor a toolbar handle.
TEST_F(HIToolbarTest, ClickingAnItemRaisesItemClickedWithItsFullIdentifier)
{
    ASSERT_TRUE(create());
    toolbar->AppendItem("com.example.app.mainbar.new");
    auto items = toolbar->Items();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->Toolbar(), toolbar);
    // Each item has its one click handler, from its making; views add none.
    EXPECT_EQ(EventTargetHandlerCount(HIObjectGetEventTarget(items[0]->Handle())), 1);
    HIToolboxInternal::PerformAction(items[0]->Handle());
    EXPECT_EQ(clicked, QStringList("com.example.app.mainbar.new"));

    toolbar->Destroy();
    EXPECT_EQ(items[0]->Toolbar(), nullptr);
    HIToolboxInternal::PerformAction(items[0]->Handle());
    EXPECT_EQ(clicked.size(), 1);
    HIToolbarItem loose("loose");
    EXPECT_EQ(loose.ToolbarHandle(), nullptr);
    EXPECT_EQ(loose.Toolbar(), nullptr);
}

// Item setters write through to the HIToolbarItemObject behind the handle, and the getters read
// the values back.
TEST_F(HIToolbarTest, ItemPropertiesGoToTheSystem)
{
    HIToolbarItem item("com.example.item");
    auto *object = static_cast<HIToolbarItemObject *>(item.Handle());
    EXPECT_EQ(item.Identifier(), "com.example.item");
    item.SetCaption("Label");
    EXPECT_EQ(item.Caption(), "Label");
    item.SetEnabled(false);
    EXPECT_FALSE(item.Enabled());

    // Short and long help texts are stored separately on the object.
    item.SetHelpTag("short");
    EXPECT_EQ(object->shortHelp, "short");
    EXPECT_EQ(object->longHelp, "");
    item.SetHelpTag("");
    item.SetLongHelpTag("long");
    EXPECT_EQ(object->shortHelp, "");
    EXPECT_EQ(object->longHelp, "long");
    // Even when the system refuses the help text, HelpTag answers the value that was set.
    HIToolboxFailNextCall("HIToolbarItemSetHelpText", -50);
    item.SetHelpTag("refused");
    EXPECT_EQ(item.HelpTag(), "refused");

    item.SetAllowDuplicates(true);
    item.SetSelected(true);
    item.SetAnchoredLeft(true);
    EXPECT_TRUE(item.AnchoredLeft());
    item.SetAnchoredLeft(false);
    EXPECT_FALSE(item.AnchoredLeft());
    EXPECT_TRUE(item.AllowDuplicates());
    EXPECT_TRUE(item.Selected());
    EXPECT_FALSE(item.CantBeRemoved());
    // After these calls the attribute bits are 1 and 128, the second being kSelected. The
    // anchored-left bit was set and then cleared, so it leaves nothing behind.
    EXPECT_EQ(object->attributes, OptionBits(1 | 128));
    EXPECT_EQ(HIToolbarItem::kSelected(), 128);

    // Most significant byte first, whatever the processor.
    item.SetCommandID(0x74636667);
    EXPECT_EQ(item.CommandID(), "tcfg");
    // A failed command-ID read answers an empty string.
    HIToolboxFailNextCall("HIToolbarItemGetCommandID", -50);
    EXPECT_EQ(item.CommandID(), "");

    // Setting an image from these icon type strings leaves the object with no image.
    item.SetImageFromIcon("VLMD", "BUTN");
    EXPECT_EQ(object->image, nullptr);
}

// SetImage converts a Picture into an image held in memory and writes no file to the temporary
// folder. The left half is filled red and shows as opaque red; the unfilled white right half shows
// as transparent because Transparent is 1.
TEST_F(HIToolbarTest, PicturesBecomeImagesInMemory)
{
    // A file of the user's under the name the conversion once used stays untouched.
    const QString temporary = TemporaryFolder()->AbsolutePath();
    QFile mine(temporary + "/TempIcon.jpg");
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
    mine.write("mine");
    mine.close();
    // File list taken before the conversion, to check that it adds or removes none.
    const QStringList before = QDir(temporary).entryList(QDir::Files);

    HIToolbarItem item("com.example.item");
    auto picture = Picture::NewPicture(12, 7);
    picture->Graphics()->ForeColor = RGB(255, 0, 0);
    picture->Graphics()->FillRect(0, 0, 6, 7);
    picture->Transparent = 1;
    item.SetImage(picture);
    auto *object = static_cast<HIToolbarItemObject *>(item.Handle());
    ASSERT_NE(object->image, nullptr);
    const CGImageRef shown = object->image;
    const QImage image = CGImagePixels(object->image);
    EXPECT_EQ(image.size(), QSize(12, 7));
    EXPECT_EQ(qAlpha(image.pixel(1, 1)), 255);
    EXPECT_EQ(qRed(image.pixel(1, 1)), 255);
    // White shows as transparent.
    EXPECT_EQ(qAlpha(image.pixel(10, 1)), 0);

    EXPECT_EQ(QDir(temporary).entryList(QDir::Files), before);
    ASSERT_TRUE(mine.open(QIODevice::ReadOnly));
    EXPECT_EQ(mine.readAll(), "mine");
    // A nil picture throws NilObjectException.
    EXPECT_THROW(item.SetImage(nullptr), NilObjectException);
    EXPECT_EQ(object->image, shown) << "a nil picture changes nothing";
}

// If either making the image or the system accepting it fails, the item keeps its previous image.
// Each injected failure is used once, so the third 9x3 picture replaces the image.
TEST_F(HIToolbarTest, APictureThatGivesNoImageLeavesTheOldOne)
{
    HIToolbarItem item("com.example.item");
    auto *object = static_cast<HIToolbarItemObject *>(item.Handle());
    auto red = Picture::NewPicture(6, 6);
    red->Graphics()->ForeColor = RGB(255, 0, 0);
    red->Graphics()->FillRect(0, 0, 6, 6);
    item.SetImage(red);
    const CGImageRef shown = object->image;
    ASSERT_NE(shown, nullptr);

    // Bytes that are no PNG give no image.
    const CGDataProvider garbage(std::make_shared<MemoryBlock>(QByteArray("not a picture")));
    // Shows that non-PNG bytes give no image; the injected failure below makes SetImage take that
    // path.
    EXPECT_EQ(CGImageCreateWithPNGDataProvider(garbage.Handle(), nullptr, false, kCGRenderingIntentDefault), nullptr);
    // A picture whose bytes give no image leaves the item's image as it was.
    HIToolboxFailNextCall("CGImageCreateWithPNGDataProvider", -1);
    item.SetImage(Picture::NewPicture(9, 3));
    EXPECT_EQ(object->image, shown);
    EXPECT_EQ(CGImagePixels(object->image).size(), QSize(6, 6));
    EXPECT_EQ(qRed(CGImagePixels(object->image).pixel(2, 2)), 255);
    // The system's refusal keeps it too.
    HIToolboxFailNextCall("HIToolbarItemSetImage", -50);
    item.SetImage(Picture::NewPicture(9, 3));
    EXPECT_EQ(object->image, shown);
    item.SetImage(Picture::NewPicture(9, 3));
    EXPECT_EQ(CGImagePixels(object->image).size(), QSize(9, 3)) << "and a good picture replaces it";
}

// An image made from a provider stays usable after the CGDataProvider wrapper has gone out of
// scope. A PNG from AsMemoryBlock gives 8 bits per component, rendering intent 0 and no mask.
TEST_F(HIToolbarTest, ImagesKeepTheirProviderAsLongAsTheyLive)
{
    const auto bytes = HIToolbarModule::AsMemoryBlock(Picture::NewPicture(9, 4));
    std::unique_ptr<CGImage> image;
    {
        const CGDataProvider provider(bytes);
        image = std::make_unique<CGImage>(
            CGImageCreateWithPNGDataProvider(provider.Handle(), nullptr, false, kCGRenderingIntentDefault));
    }
    EXPECT_EQ(image->Width(), 9);
    EXPECT_EQ(image->Height(), 4);
    EXPECT_EQ(image->BitsPerComponent(), 8);
    EXPECT_EQ(image->RenderingIntent(), 0);
    EXPECT_FALSE(image->IsMask());
    // Repeated DataProvider() calls each answer a live handle.
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(image->DataProvider()->Handle(), nullptr);
    EXPECT_EQ(image->Width(), 9);
    // The wrappers accept null, and a null CGImage answers a width of 0.
    const CGImage none(nullptr);
    const CGDataProvider nothing(static_cast<CGDataProviderRef>(nullptr));
    EXPECT_EQ(none.Width(), 0);
}

}
