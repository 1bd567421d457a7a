/*
 * Checks RecentFilesManager through the File > Open Recent menu: newest entries first, a cap taken
 * from the MaxRecentFiles preference, how that preference's bad values are read, and a round trip
 * through the preferences. Add puts a file in the list. Store and Restore move the list to and
 * from the "RecentItems" preference, and Clear empties both the list and the menu. Each test gets
 * a fresh DocumentTestApp from the fixture.
 */
#include "DocumentTestApp.h"

#include "MenuAccessors.h"
#include "MenuItem.h"
#include "RecentFilesManager.h"
#include "RecentMenuItem.h"
#include "TransportableArray.h"
#include "TransportableFolderItem.h"
#include "FolderItem.h"

#include <QDir>
#include <QFile>

#include <limits>

#include <gtest/gtest.h>

namespace {
struct RecentFilesTest : ::testing::Test
{
    DocumentTestApp app;

    // The last two items of the menu are the "-" separator and Clear Menu, so Count() - 2 leaves
    // only the file entries.
    QStringList entries()
    {
        QStringList names;
        auto menu = FileOpenRecent();
        for (int i = 0; i < menu->Count() - 2; ++i)
            names << menu->Item(i)->Text();
        return names;
    }

    std::shared_ptr<FolderItem> file(int n)
    {
        // Zero-pads to two digits, so 5 gives "f05.vmark", which keeps the names in the same order
        // as the numbers.
        return DocumentTestApp::File(QStringLiteral("f%1.vmark").arg(n, 2, 10, QLatin1Char('0')), "x");
    }
};
}

TEST_F(RecentFilesTest, NewestFirstCappedAtTheMaximumAndAKnownFileKeepsItsPlace)
{
    // Eleven files against a cap of ten: f01, the oldest, is the one dropped.
    for (int n = 1; n <= 11; ++n)
        RecentFilesManager::Add(file(n));
    const QStringList expected = {"f11.vmark", "f10.vmark", "f09.vmark", "f08.vmark", "f07.vmark",
                                  "f06.vmark", "f05.vmark", "f04.vmark", "f03.vmark", "f02.vmark"};
    EXPECT_EQ(entries(), expected);
    // file(5) builds a new FolderItem for the same path, and the entry keeps its place instead of
    // moving to the front.
    RecentFilesManager::Add(file(5));
    EXPECT_EQ(entries(), expected) << "a listed file (a new reference to it too) changes nothing";
    // A file that does not exist is not added.
    RecentFilesManager::Add(DocumentTestApp::File(QStringLiteral("absent.vmark")));
    EXPECT_EQ(entries(), expected);
    EXPECT_EQ(FileOpenRecent()->Item(10)->Text(), QStringLiteral("-"));
    EXPECT_EQ(FileOpenRecent()->Item(11)->Name(), QStringLiteral("OpenRecentClearMenu"));
}

TEST_F(RecentFilesTest, MaximumBelowOneIsReadAsTen)
{
    // Each pair is the stored value and the value read: 0 and -5 both give 10, and values of one
    // or more are kept.
    const std::pair<int, int> cases[] = {{0, 10}, {-5, 10}, {3, 3}, {1, 1}};
    for (const auto &[stored, read] : cases) {
        Preferences::SetIntegerValue(QStringLiteral("MaxRecentFiles"), stored);
        EXPECT_EQ(RecentFilesManager::MaximumRecentFiles(), read) << stored;
        // Reading the maximum also writes the corrected value back to the preference.
        EXPECT_EQ(Preferences::IntegerValue(QStringLiteral("MaxRecentFiles"), 0), read) << stored;
    }
    Preferences::SetIntegerValue(QStringLiteral("MaxRecentFiles"), -1);
    for (int n = 1; n <= 3; ++n)
        RecentFilesManager::Add(file(n));
    EXPECT_EQ(entries().size(), 3);
}

TEST_F(RecentFilesTest, ALargeMaximumReadsAs1000AndALongListIsCutToTheMaximum)
{
    // The largest integer once overflowed the check after every open, which then failed.
    Preferences::SetIntegerValue(QStringLiteral("MaxRecentFiles"), std::numeric_limits<int>::max());
    // INT_MAX is read as 1000.
    EXPECT_EQ(RecentFilesManager::MaximumRecentFiles(), 1000);
    for (int n = 1; n <= 3; ++n)
        RecentFilesManager::Add(file(n));
    EXPECT_EQ(entries(), (QStringList{"f03.vmark", "f02.vmark", "f01.vmark"}));
    RecentFilesManager::Clear();

    // 20,000 stored entries made as many menu items; the first entries are the newest.
    const QString folder = TestFolders::root() + QStringLiteral("/many");
    QDir().mkpath(folder);
    auto list = std::make_shared<TransportableArray>();
    for (int n = 0; n < 20000; ++n) {
        const QString path = folder + QStringLiteral("/f%1.vmark").arg(n);
        QFile(path).open(QIODevice::WriteOnly);
        list->Append(std::make_shared<TransportableFolderItem>(std::make_shared<FolderItem>(path)));
    }
    Preferences::SetObjectValue(QStringLiteral("RecentItems"), list);
    // With 20,000 stored entries, 0 gives 10, 1500 is capped at 1000, and 3 gives 3. The first
    // entries are kept, so the menu runs from f0 to f(count-1).
    for (const auto &[maximum, count] : {std::pair{0, 10}, std::pair{1500, 1000}, std::pair{3, 3}}) {
        SCOPED_TRACE(maximum);
        Preferences::SetIntegerValue(QStringLiteral("MaxRecentFiles"), maximum);
        RecentFilesManager::Restore();
        const QStringList names = entries();
        ASSERT_EQ(names.size(), count);
        EXPECT_EQ(names.first(), "f0.vmark");
        EXPECT_EQ(names.last(), QStringLiteral("f%1.vmark").arg(count - 1));
        RecentFilesManager::Clear();
    }
}

TEST_F(RecentFilesTest, TheListGoesThroughThePreferencesAndClearEmptiesIt)
{
    for (int n = 1; n <= 3; ++n)
        RecentFilesManager::Add(file(n));
    // Store writes the list to the preferences and Save writes them to disk; Load and Restore then
    // rebuild the menu from there.
    RecentFilesManager::Store();
    ASSERT_TRUE(Preferences::Save());
    RecentFilesManager::Clear();
    EXPECT_TRUE(entries().isEmpty());

    Preferences::Load();
    RecentFilesManager::Restore();
    EXPECT_EQ(entries(), (QStringList{"f03.vmark", "f02.vmark", "f01.vmark"}));

    // Choosing an entry opens its file; the list keeps its order.
    app.UpdateMenus();
    // Item(2) is f01.vmark. Choosing it opens one document and does not move the entry to the
    // front.
    EXPECT_FALSE(app.ChooseMenuItem(FileOpenRecent()->Item(2)));
    ASSERT_EQ(app.created.size(), 1u);
    EXPECT_EQ(entries(), (QStringList{"f03.vmark", "f02.vmark", "f01.vmark"}));

    app.ChooseMenuItem(MenuBar1::Shared()->Lookup(QStringLiteral("OpenRecentClearMenu")));
    EXPECT_TRUE(entries().isEmpty());
    RecentFilesManager::Store();
    // After Clear, Store writes an empty array and not nothing at all.
    auto stored = std::dynamic_pointer_cast<TransportableArray>(Preferences::ObjectValue(QStringLiteral("RecentItems")));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->Count(), 0);
}

TEST_F(RecentFilesTest, AFileThatVanishedDropsOutAtTheNextUpdate)
{
    auto gone = file(1);
    RecentFilesManager::Add(gone);
    RecentFilesManager::Add(file(2));
    gone->Delete();
    // The menu still shows the deleted file until the menus are updated.
    EXPECT_EQ(entries().size(), 2);
    app.UpdateMenus();
    EXPECT_EQ(entries(), QStringList{"f02.vmark"});
    EXPECT_TRUE(FileOpenRecent()->Item(0)->Enabled());
}
