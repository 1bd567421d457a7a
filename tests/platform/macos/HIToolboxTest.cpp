/*
 * Checks the HIToolbox toolbar layer that runs on Qt widgets. It covers how toolbars and items
 * hold counts on each other, how a shown toolbar becomes a QToolBar above a Window's content, how
 * events reach handlers, how autosaving toolbars share configurations and write them through
 * ToolbarConfigurationStore, injected call failures, CGImages decoded from PNG data, and the
 * customize command. Free helpers create items and toolbars and read back identifiers, with EXPECT
 * checks on every status. The HIToolboxTest fixture keeps each window it opens in windows, so
 * toolbars that only a window holds stay alive until TearDown clears that list.
 */
#include "LiveObjectTest.h"

#include "CFArrayFunctions.h"
#include "CFPreferencesFunctions.h"
#include "CFStringObject.h"
#include "CoreGraphicsObjects.h"
#include "HIToolbarCustomizeDialog.h"
#include "HIToolboxObjects.h"
#include "TestFolders.h"
#include "ToolbarConfigurationStore.h"
#include "Window.h"

#include <QAction>
#include <QBuffer>
#include <QCoreApplication>
#include <QEvent>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QStandardPaths>
#include <QToolBar>
#include <QToolButton>

#include <memory>

namespace {

// A string of the stand-in that goes at the end of the scope.
struct Text
{
    // The string starts with one count, which this object owns.
    explicit Text(const QString &value) : ref(CFStringCreateWithText(value)) {}
    // A temporary Text lives only until the end of the full expression, so a callee that keeps the
    // string must take its own count.
    ~Text() { CFRelease(ref); }
    operator CFStringRef() const { return ref; }
    CFStringRef ref;
};

QByteArray pngOf(int width, int height, QColor color = Qt::red)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    // QBuffer lets QImage::save encode into memory instead of a file.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// An image decoded from a PNG of that size; the caller releases it.
CGImageRef imageOf(int width, int height)
{
    // The bytes are on the heap and owned by the provider. The release callback deletes them when
    // the provider no longer needs its data, and the image keeps the provider alive in the
    // meantime.
    auto *bytes = new QByteArray(pngOf(width, height));
    CGDataProviderRef provider = CGDataProviderCreateWithData(
        bytes, bytes->constData(), size_t(bytes->size()), [](void *info, const void *, size_t) { delete static_cast<QByteArray *>(info); });
    CGImageRef image = CGImageCreateWithPNGDataProvider(provider, nullptr, false, kCGRenderingIntentDefault);
    CGDataProviderRelease(provider);
    return image;
}

// The caller owns the returned item, which starts with one count. A label is set only when one is
// given.
HIToolbarItemRef newItem(const QString &identifier, const QString &label = {})
{
    HIToolbarItemRef item = nullptr;
    EXPECT_EQ(HIToolbarItemCreate(Text(identifier), 0, &item), noErr);
    if (!label.isEmpty())
        HIToolbarItemSetLabel(item, Text(label));
    return item;
}

HIToolbarRef newToolbar(const QString &identifier, OptionBits attributes)
{
    HIToolbarRef toolbar = nullptr;
    EXPECT_EQ(HIToolbarCreate(Text(identifier), attributes, &toolbar), noErr);
    return toolbar;
}

void append(HIToolbarRef toolbar, const QString &identifier, const QString &label = {})
{
    HIToolbarItemRef item = newItem(identifier, label);
    EXPECT_EQ(HIToolbarAppendItem(toolbar, item), noErr);
    // The toolbar took its own count on append, so the local count can be released right away.
    CFRelease(item);
}

QStringList identifiersOn(HIToolbarRef toolbar)
{
    QStringList result;
    CFArrayRef items = nullptr;
    // A Copy call hands the array to the caller, so it is released at the end, as is each
    // identifier copied inside the loop.
    EXPECT_EQ(HIToolbarCopyItems(toolbar, &items), noErr);
    for (CFIndex i = 0; i < CFArrayGetCount(items); ++i) {
        CFStringRef identifier = nullptr;
        HIToolbarItemCopyIdentifier(static_cast<HIToolbarItemRef>(const_cast<void *>(CFArrayGetValueAtIndex(items, i))), &identifier);
        result << CFStringText(identifier);
        CFRelease(identifier);
    }
    CFRelease(items);
    return result;
}

// The Qt toolbar stores each item's identifier in its QAction's data, which is what the tests
// compare.
QStringList actionIdentifiers(QToolBar *bar)
{
    QStringList result;
    for (QAction *action : bar->actions())
        result << action->data().toString();
    return result;
}

// The create-item handler of a toolbar owner that makes every item it is asked for and
// counts the requests (user data: an int counter).
OSStatus makeEveryItem(EventHandlerCallRef, EventRef event, void *userData)
{
    CFStringRef name = nullptr;
    // If the identifier parameter is missing or has another type, the handler declines, so the
    // event goes on to any other handler.
    if (GetEventParameter(event, kEventParamToolbarItemIdentifier, typeCFStringRef, nullptr, sizeof name, nullptr, &name))
        return eventNotHandledErr;
    ++*static_cast<int *>(userData);
    // The label is the identifier in upper case, so a test can tell an item this handler made.
    HIToolbarItemRef item = newItem(CFStringText(name), CFStringText(name).toUpper());
    // The new item is returned to the toolbar through the event's kEventParamToolbarItem
    // parameter.
    SetEventParameter(event, kEventParamToolbarItem, typeHIToolbarItemRef, sizeof item, &item);
    return noErr;
}

void installMaker(HIToolbarRef toolbar, int *requests)
{
    const EventTypeSpec type{kEventClassToolbar, kEventToolbarCreateItemWithIdentifier};
    // Installed on the toolbar's own event target, so only create-item requests from that toolbar
    // increase this counter.
    ASSERT_EQ(InstallEventHandler(GetControlEventTarget(toolbar), makeEveryItem, 1, &type, requests, nullptr), noErr);
}

class HIToolboxTest : public LiveObjectTest
{
protected:
    void TearDown() override
    {
        // Windows are destroyed before the base fixture's TearDown, so the toolbars they alone
        // hold are released first.
        windows.clear();
        LiveObjectTest::TearDown();
    }

    std::shared_ptr<Window> newWindow()
    {
        auto window = NewWindow<Window>();
        // 200 is the content height. The tests check that it stays 200 while the outer widget
        // grows around a toolbar.
        window->SetHeight(200);
        windows.push_back(window);
        return window;
    }

    // A toolbar shown on a new window; the window holds the only count.
    HIToolbarRef shownToolbar(const QString &identifier, OptionBits attributes, int *requests = nullptr)
    {
        HIToolbarRef toolbar = newToolbar(identifier, attributes);
        // The maker is installed before the toolbar is attached to a window, so it can answer any
        // item requests made from then on.
        if (requests)
            installMaker(toolbar, requests);
        auto window = newWindow();
        EXPECT_EQ(SetWindowToolbar(window.get(), toolbar), noErr);
        EXPECT_EQ(ShowHideWindowToolbar(window.get(), true, false), noErr);
        // This release must come after SetWindowToolbar, or the toolbar would be freed here. The
        // returned pointer stays valid while its window is in windows.
        CFRelease(toolbar);
        return toolbar;
    }

    // The Qt toolbar is found as the first QToolBar child of the window's widget.
    static QToolBar *barOf(Window &window) { return window.Widget()->findChild<QToolBar *>(); }

    std::vector<std::shared_ptr<Window>> windows;
};

TEST_F(HIToolboxTest, ToolbarsHoldTheirItemsAndGiveThemBack)
{
    HIToolbarRef toolbar = newToolbar("t", 0);
    HIToolbarItemRef item = newItem("one");
    // An item that has not been added to a toolbar reports no toolbar.
    EXPECT_EQ(HIToolbarItemGetToolbar(item), nullptr);
    ASSERT_EQ(HIToolbarAppendItem(toolbar, item), noErr);
    // The count of 2 is the test's own plus the toolbar's.
    EXPECT_EQ(CFGetRetainCount(item), 2);
    EXPECT_EQ(HIToolbarItemGetToolbar(item), toolbar);
    // An item stands on one toolbar at a time.
    EXPECT_EQ(HIToolbarAppendItem(toolbar, item), paramErr);
    CFRelease(item);

    append(toolbar, "two");
    HIToolbarItemRef first = newItem("zero");
    EXPECT_EQ(HIToolbarInsertItemAtIndex(toolbar, first, 0), noErr);
    CFRelease(first);
    EXPECT_EQ(identifiersOn(toolbar), QStringList({"zero", "one", "two"}));
    EXPECT_EQ(HIToolbarRemoveItemAtIndex(toolbar, 1), noErr);
    // After the removal only two items remain, so index 2 is out of range.
    EXPECT_EQ(HIToolbarRemoveItemAtIndex(toolbar, 2), paramErr);
    EXPECT_EQ(identifiersOn(toolbar), QStringList({"zero", "two"}));
    CFRelease(toolbar);
}

TEST_F(HIToolboxTest, WindowShowsTheToolbarAboveItsContent)
{
    auto window = newWindow();
    // Measured before any toolbar is attached, as the baseline for the growth and shrink checks.
    const int outerHeight = window->Widget()->height();
    HIToolbarRef toolbar = newToolbar("t", 0);
    HIToolbarItemRef item = newItem("com.example.go", "Go");
    CGImageRef image = imageOf(32, 32);
    // The item holds the image, so the local reference can be released on the next line.
    HIToolbarItemSetImage(item, image);
    CGImageRelease(image);
    HIToolbarItemSetHelpText(item, Text("Goes"), Text("Goes somewhere"));
    HIToolbarItemSetEnabled(item, false);
    HIToolbarAppendItem(toolbar, item);
    CFRelease(item);
    // Each standard identifier has its own Qt form: a separator action, a space, an expanding
    // spacer widget for the flexible space, and an action labelled "Customize".
    for (const char *standard : {kHIToolbarSeparatorIdentifier, kHIToolbarSpaceIdentifier,
                                 kHIToolbarFlexibleSpaceIdentifier, kHIToolbarCustomizeIdentifier})
        append(toolbar, standard);

    ASSERT_EQ(SetWindowToolbar(window.get(), toolbar), noErr);
    // Attaching gives the window a count, but the toolbar is not shown until ShowHideWindowToolbar
    // is called.
    EXPECT_EQ(CFGetRetainCount(toolbar), 2);
    EXPECT_FALSE(IsWindowToolbarVisible(window.get()));
    ASSERT_EQ(ShowHideWindowToolbar(window.get(), true, false), noErr);
    EXPECT_TRUE(IsWindowToolbarVisible(window.get()));
    QToolBar *bar = barOf(*window);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    // The content keeps its height; the window grows by the bar.
    EXPECT_EQ(window->Height(), 200);
    EXPECT_EQ(window->Widget()->height(), outerHeight + bar->sizeHint().height());
    // The content starts on the first pixel row below the bar.
    EXPECT_EQ(window->ContentWidget()->y(), bar->geometry().bottom() + 1);

    EXPECT_EQ(actionIdentifiers(bar), QStringList({"com.example.go", kHIToolbarSeparatorIdentifier, kHIToolbarSpaceIdentifier,
                                                   kHIToolbarFlexibleSpaceIdentifier, kHIToolbarCustomizeIdentifier}));
    QAction *go = bar->actions().at(0);
    EXPECT_EQ(go->text(), "Go");
    EXPECT_FALSE(go->isEnabled());
    EXPECT_EQ(go->toolTip(), "Goes");
    EXPECT_EQ(go->statusTip(), "Goes somewhere");
    EXPECT_FALSE(go->icon().isNull());
    EXPECT_TRUE(bar->actions().at(1)->isSeparator());
    QWidget *flexible = bar->widgetForAction(bar->actions().at(3));
    ASSERT_NE(flexible, nullptr);
    EXPECT_EQ(flexible->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    EXPECT_EQ(bar->actions().at(4)->text(), "Customize");

    struct Case
    {
        HIToolbarDisplayMode mode;
        HIToolbarDisplaySize size;
        Qt::ToolButtonStyle style;
        int icon;
    };
    // Small size gives 24-pixel icons, while normal and default sizes give 32. The default display
    // mode behaves like icon-and-label, which shows the label under the icon.
    for (const Case &c : {Case{kHIToolbarDisplayModeIconOnly, kHIToolbarDisplaySizeSmall, Qt::ToolButtonIconOnly, 24},
                          Case{kHIToolbarDisplayModeLabelOnly, kHIToolbarDisplaySizeNormal, Qt::ToolButtonTextOnly, 32},
                          Case{kHIToolbarDisplayModeIconAndLabel, kHIToolbarDisplaySizeDefault, Qt::ToolButtonTextUnderIcon, 32},
                          Case{kHIToolbarDisplayModeDefault, kHIToolbarDisplaySizeDefault, Qt::ToolButtonTextUnderIcon, 32}}) {
        // Combines mode and size into one number, so a failure message tells which case failed.
        SCOPED_TRACE(c.mode * 10 + c.size);
        ASSERT_EQ(HIToolbarSetDisplayMode(toolbar, c.mode), noErr);
        ASSERT_EQ(HIToolbarSetDisplaySize(toolbar, c.size), noErr);
        EXPECT_EQ(bar->toolButtonStyle(), c.style);
        EXPECT_EQ(bar->iconSize(), QSize(c.icon, c.icon));
        // Changing how the items are displayed must not change the content height.
        EXPECT_EQ(window->Height(), 200);
    }
    // A display mode value outside the accepted set is refused with paramErr.
    EXPECT_EQ(HIToolbarSetDisplayMode(toolbar, 4), paramErr);

    ASSERT_EQ(ShowHideWindowToolbar(window.get(), false, false), noErr);
    // Hiding the toolbar gives its height back to the window.
    EXPECT_EQ(window->Widget()->height(), outerHeight);
    // The window gives its count back when it goes.
    CFRelease(toolbar);
}

TEST_F(HIToolboxTest, ClickingAnItemSendsItsPerformActionEvent)
{
    HIToolbarRef toolbar = shownToolbar("t", 0);
    HIToolbarItemRef item = newItem("go", "Go");
    struct Seen
    {
        int clicks = 0;
        void *userData = nullptr;
    } seen;
    const EventTypeSpec type{kEventClassToolbarItem, kEventToolbarItemPerformAction};
    const auto handler = [](EventHandlerCallRef, EventRef event, void *userData) -> OSStatus {
        EXPECT_EQ(GetEventClass(event), kEventClassToolbarItem);
        ++static_cast<Seen *>(userData)->clicks;
        return noErr;
    };
    // The handler goes on the item's own event target and is installed before the item joins the
    // toolbar.
    ASSERT_EQ(InstallEventHandler(HIObjectGetEventTarget(item), handler, 1, &type, &seen, nullptr), noErr);
    HIToolbarAppendItem(toolbar, item);
    CFRelease(item);
    // windows.back() is the window that shownToolbar opened for this toolbar.
    QToolBar *bar = barOf(*windows.back());
    auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(bar->actions().at(0)));
    ASSERT_NE(button, nullptr);
    // A click on the QToolButton must produce exactly one perform-action event.
    button->click();
    EXPECT_EQ(seen.clicks, 1);
}

TEST_F(HIToolboxTest, HandlersRunNewestFirstUntilOneHandlesTheEvent)
{
    EventTargetRef target = NewEventTarget();
    std::vector<int> order;
    const EventTypeSpec type{kEventClassToolbar, kEventToolbarLayoutChanged};
    const auto passes = [](EventHandlerCallRef, EventRef, void *order) -> OSStatus {
        static_cast<std::vector<int> *>(order)->push_back(1);
        return eventNotHandledErr;
    };
    const auto handles = [](EventHandlerCallRef, EventRef, void *order) -> OSStatus {
        static_cast<std::vector<int> *>(order)->push_back(2);
        return noErr;
    };
    EventHandlerRef first = nullptr;
    // handles is installed first and passes second. Newer handlers run first, so passes records 1,
    // declines, and dispatch continues to handles, which records 2: {1, 2}.
    InstallEventHandler(target, handles, 1, &type, &order, &first);
    InstallEventHandler(target, passes, 1, &type, &order, nullptr);
    EventRef event = nullptr;
    CreateEvent(nullptr, kEventClassToolbar, kEventToolbarLayoutChanged, 0, 0, &event);
    EXPECT_EQ(SendEventToEventTarget(event, target), noErr);
    EXPECT_EQ(order, std::vector<int>({1, 2}));
    RemoveEventHandler(first);
    // With handles removed, only passes remains, and it declines, so the send as a whole reports
    // eventNotHandledErr.
    EXPECT_EQ(SendEventToEventTarget(event, target), eventNotHandledErr);
    EXPECT_EQ(EventTargetHandlerCount(target), 1);

    // A parameter is found only under the type it was set with.
    const UInt32 value = 7;
    // The value is stored under typeHIToolbarItemRef. Asking for the same parameter under
    // typeCFStringRef finds nothing.
    SetEventParameter(event, kEventParamToolbarItem, typeHIToolbarItemRef, sizeof value, &value);
    UInt32 read = 0;
    EXPECT_EQ(GetEventParameter(event, kEventParamToolbarItem, typeCFStringRef, nullptr, sizeof read, nullptr, &read),
              eventParameterNotFoundErr);
    EXPECT_EQ(GetEventParameter(event, kEventParamToolbarItem, typeHIToolbarItemRef, nullptr, sizeof read, nullptr, &read), noErr);
    EXPECT_EQ(read, 7u);
    ReleaseEvent(event);
    DisposeEventTarget(target);
}

TEST_F(HIToolboxTest, AutosavingToolbarsOfAnIdentifierShareTheirConfiguration)
{
    int firstRequests = 0, secondRequests = 0, otherRequests = 0;
    // Only this first toolbar gets its items appended directly, and that defines the saved
    // configuration.
    HIToolbarRef first = shownToolbar("com.example.bar", kHIToolbarAutoSavesConfig, &firstRequests);
    append(first, "a", "A");
    append(first, kHIToolbarFlexibleSpaceIdentifier);
    append(first, "b", "B");
    // Opened before second with the same identifier but without autosave, so the last checks can
    // show that it stays separate.
    HIToolbarRef unsaved = shownToolbar("com.example.bar", 0, &otherRequests);

    // The second toolbar takes the saved configuration, made by its own owner; code that
    // then appends the same items adds nothing.
    HIToolbarRef second = shownToolbar("com.example.bar", kHIToolbarAutoSavesConfig, &secondRequests);
    EXPECT_EQ(identifiersOn(second), QStringList({"a", kHIToolbarFlexibleSpaceIdentifier, "b"}));
    // The owner is asked once for each saved item, including the standard flexible space, giving 3
    // requests.
    EXPECT_EQ(secondRequests, 3);
    append(second, "a", "A");
    EXPECT_EQ(identifiersOn(second), QStringList({"a", kHIToolbarFlexibleSpaceIdentifier, "b"}));
    EXPECT_EQ(actionIdentifiers(barOf(*windows.back())), identifiersOn(second));

    // A change in either shows in the other, reusing the items it has.
    EXPECT_EQ(HIToolbarRemoveItemAtIndex(second, 0), noErr);
    EXPECT_EQ(identifiersOn(first), QStringList({kHIToolbarFlexibleSpaceIdentifier, "b"}));
    EXPECT_EQ(HIToolbarSetDisplayMode(first, kHIToolbarDisplayModeLabelOnly), noErr);
    HIToolbarDisplayMode mode = 0;
    HIToolbarGetDisplayMode(second, &mode);
    EXPECT_EQ(mode, kHIToolbarDisplayModeLabelOnly);
    // The first toolbar already had all its items, so following second's change asked its owner
    // for nothing.
    EXPECT_EQ(firstRequests, 0);
    // A toolbar that does not save its configuration keeps its own.
    EXPECT_TRUE(identifiersOn(unsaved).isEmpty());
    EXPECT_EQ(otherRequests, 0);
}

TEST_F(HIToolboxTest, SynchronizingWritesEachConfigurationToAFileOfItsOwn)
{
    // Configuration files are written in Qt's generic configuration folder.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    HIToolbarRef toolbar = shownToolbar("com.example.bar", kHIToolbarAutoSavesConfig);
    append(toolbar, "a");
    append(toolbar, kHIToolbarSpaceIdentifier);
    append(toolbar, kHIToolbarSpaceIdentifier);
    HIToolbarSetDisplaySize(toolbar, kHIToolbarDisplaySizeSmall);
    // Takes a snapshot of the folder, so only the file added by the synchronize is compared.
    const QStringList before = QDir(folder).entryList(QDir::Files);
    ASSERT_TRUE(CFPreferencesAppSynchronize(Text("com.example")));
    // The file name is the toolbar identifier followed by ".ini", for example com.example.bar.ini.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), before + QStringList("com.example.bar.ini"));
    EXPECT_EQ(ToolbarConfigurationStore::FilePath("com.example.bar"), folder + "/com.example.bar.ini");

    // A new start reads what was written.
    ToolbarConfigurationStore::Shared().Reload();
    const auto saved = ToolbarConfigurationStore::Shared().Saved("com.example.bar");
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->identifiers, QStringList({"a", kHIToolbarSpaceIdentifier, kHIToolbarSpaceIdentifier}));
    EXPECT_EQ(saved->displaySize, kHIToolbarDisplaySizeSmall);
    // With a null application identifier, synchronize returns false.
    EXPECT_FALSE(CFPreferencesAppSynchronize(nullptr));
}

TEST_F(HIToolboxTest, ConfigurationsAreNeverWrittenThroughALinkOrOutsideTheFolder)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QDir().mkpath(folder);
    const QString target = TestFolders::root() + "/elsewhere.txt";
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("mine");
    file.close();
    // A symbolic link with a configuration file's name points outside the folder at a file that
    // holds "mine".
    ASSERT_TRUE(QFile::link(target, folder + "/com.example.linked.ini"));

    // The identifiers are the linked name, a parent-folder step, a slash, a leading dot and an
    // empty name. Each one is saved and must make Synchronize return false.
    for (const char *identifier : {"com.example.linked", "../com.example.up", "a/b", ".hidden", ""}) {
        SCOPED_TRACE(identifier);
        HIToolbarConfiguration configuration;
        configuration.identifiers = {"a"};
        ToolbarConfigurationStore::Shared().Save(identifier, configuration);
        EXPECT_FALSE(ToolbarConfigurationStore::Shared().Synchronize());
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The link target still holds its own bytes, and nothing has been written in the folder above.
    EXPECT_EQ(file.readAll(), "mine");
    EXPECT_FALSE(QFile::exists(TestFolders::root() + "/com.example.up.ini"));
}

TEST_F(HIToolboxTest, ASavedFileIsReadWithinBounds)
{
    const QString path = ToolbarConfigurationStore::FilePath("com.example.big");
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QByteArray items;
    for (int i = 0; i < 500; ++i)
        items += (i ? ", " : "") + QByteArray::number(i);
    // Writes 500 item identifiers, plus a display mode and a display size outside their accepted
    // ranges.
    file.write("[HIToolbar]\nItems=" + items + "\nDisplayMode=9\nDisplaySize=-1\n");
    file.close();
    const auto saved = ToolbarConfigurationStore::Shared().Saved("com.example.big");
    ASSERT_TRUE(saved.has_value());
    // Reading stops at kMaxItems identifiers, whatever the file holds.
    EXPECT_EQ(saved->identifiers.size(), ToolbarConfigurationStore::kMaxItems);
    EXPECT_EQ(saved->displayMode, kHIToolbarDisplayModeDefault);
    // Out-of-range mode and size values fall back to the defaults.
    EXPECT_EQ(saved->displaySize, kHIToolbarDisplaySizeDefault);
}

TEST_F(HIToolboxTest, AnInjectedFailureFailsOneCallAndChangesNothing)
{
    HIToolbarRef toolbar = newToolbar("t", 0);
    // Only the next call of the named function fails, and it returns the given status unchanged.
    HIToolboxFailNextCall("HIToolbarAppendItem", -108);
    HIToolbarItemRef item = newItem("a");
    EXPECT_EQ(HIToolbarAppendItem(toolbar, item), -108);
    EXPECT_TRUE(identifiersOn(toolbar).isEmpty());
    // The failed call left the toolbar empty and the item free, so the same append now succeeds.
    EXPECT_EQ(HIToolbarAppendItem(toolbar, item), noErr);
    CFRelease(item);
    CFRelease(toolbar);
}

TEST_F(HIToolboxTest, ImagesComeFromPNGDataAndHoldTheirProvider)
{
    // Static, so the captureless lambda below can reach it; only a captureless lambda converts to
    // the provider's plain function pointer.
    static int released = 0;
    auto *bytes = new QByteArray(pngOf(7, 5));
    CGDataProviderRef provider = CGDataProviderCreateWithData(bytes, bytes->constData(), size_t(bytes->size()),
                                                              [](void *info, const void *, size_t) {
                                                                  ++released;
                                                                  delete static_cast<QByteArray *>(info);
                                                              });
    CGImageRef image = CGImageCreateWithPNGDataProvider(provider, nullptr, false, kCGRenderingIntentPerceptual);
    ASSERT_NE(image, nullptr);
    CGDataProviderRelease(provider);
    // The image holds the provider, so releasing the test's reference does not release the bytes.
    EXPECT_EQ(released, 0);
    EXPECT_EQ(CGImageGetWidth(image), 7u);
    EXPECT_EQ(CGImageGetHeight(image), 5u);
    EXPECT_EQ(CGImageGetBitsPerPixel(image), 32u);
    // 28 bytes per row is 7 pixels times 4 bytes, matching the 32 bits per pixel above.
    EXPECT_EQ(CGImageGetBytesPerRow(image), 28u);
    EXPECT_EQ(CGImageGetRenderingIntent(image), kCGRenderingIntentPerceptual);
    EXPECT_EQ(CGImageGetDataProvider(image), provider);
    CGImageRelease(image);
    // Releasing the image drops the last count on the provider, and the release callback runs
    // exactly once.
    EXPECT_EQ(released, 1);

    static const char notPNG[] = "GIF89a";
    CGDataProviderRef other = CGDataProviderCreateWithData(nullptr, notPNG, sizeof notPNG, nullptr);
    // Bytes that are not PNG data give a null image.
    EXPECT_EQ(CGImageCreateWithPNGDataProvider(other, nullptr, false, kCGRenderingIntentDefault), nullptr);
    CGDataProviderRelease(other);
    // Release calls accept null, and the width of a null image reads as 0.
    CGImageRelease(nullptr);
    CGDataProviderRelease(nullptr);
    EXPECT_EQ(CGImageGetWidth(nullptr), 0u);
}

TEST_F(HIToolboxTest, CustomizeCommandOpensTheSheetOfTheFrontWindowsToolbar)
{
    HIToolbarRef back = shownToolbar("back", 0);
    HIToolbarRef front = shownToolbar("front", 0);
    // The front toolbar's window is activated, so the customize command targets it and not the
    // back window.
    windows.back()->Widget()->activateWindow();
    HICommand command;
    command.commandID = kHICommandCustomizeToolbar;
    // Processing the command opens a customize sheet for the active window's toolbar only.
    ASSERT_EQ(ProcessHICommand(&command), noErr);
    HIToolbarCustomizeDialog *sheet = HIToolbarCustomizeDialog::Find(front);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(HIToolbarCustomizeDialog::Find(back), nullptr);
    EXPECT_EQ(sheet->parentWidget(), windows.back()->Widget());
    // The sheet is parented to the window's widget and is window-modal, so it blocks only that
    // window.
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    sheet->close();
    // Delivers pending deferred deletions, so the closed sheet is dealt with before TearDown
    // destroys the windows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}
