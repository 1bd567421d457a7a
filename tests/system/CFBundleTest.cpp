/*
 * Exercises the CFBundle wrapper against a bundle that FixtureBundle builds on disk for each test.
 * It covers resource look-ups by name, type and subfolder, and checks that look-ups and listings
 * stay inside the Resources folder. It also covers plug-in lists, Info.plist fields and localized
 * strings, constructors that fail, and the retain counts of wrappers around bundles the system
 * already holds. The Bundles fixture makes the bundle in SetUp and keeps its cleaned path and one
 * wrapper for the tests to share. Failures are checked through nilException, whose result is
 * compared with a pair of names: the method and the class expected to raise.
 */
#include "../platform/macos/FixtureBundle.h"
#include "../platform/macos/LiveObjectTest.h"
#include "NilException.h"

#include "CFArray.h"
#include "CFBundle.h"
#include "CFBundleFunctions.h"
#include "CFException.h"
#include "CFString.h"
#include "CFURL.h"
#include "CoreFoundation.h"
#include "FSRefException.h"
#include "FolderItem.h"
#include "MainBundle.h"
#include "ProductSettings.h"

#include <QProcess>

#include <functional>

namespace {
class Bundles : public LiveObjectTest
{
protected:
    // Runs the base SetUp before building anything. The path is cleaned so that expectations built
    // by appending to folder compare equal to the AbsolutePath values the wrapper returns.
    void SetUp() override
    {
        LiveObjectTest::SetUp();
        folder = QDir::cleanPath(FixtureBundle::make(QStringLiteral("Fixture"), true));
        bundle = std::make_shared<CFBundle>(std::make_shared<CFURL>(folder, 0, true));
    }
    void TearDown() override
    {
        // The shared wrapper is dropped before the base TearDown runs, so the bundle is released
        // before whatever the base class does on the way out.
        bundle.reset();
        LiveObjectTest::TearDown();
    }

    // Keeps a trailing slash so callers can append a file name directly; the Resources folder's
    // own path is this value with the last character chopped.
    QString resources() const { return folder + QStringLiteral("/Contents/Resources/"); }

    QString folder;
    std::shared_ptr<CFBundle> bundle;
};

// Keeps the order of the items, so tests that compare against a list also check the order the
// wrapper answered in.
QStringList namesOf(const std::vector<std::shared_ptr<FolderItem>> &items)
{
    QStringList names;
    for (const auto &item : items)
        names << item->Name();
    return names;
}

// Builds the CFString through Latin-1, which is enough for the ASCII names used here.
std::shared_ptr<CFString> text(const char *value)
{
    return std::make_shared<CFString>(QString::fromLatin1(value));
}
}

TEST_F(Bundles, NamedResourcesAreFoundOrRaise)
{
    // The first look-up finds note.txt at the top of Resources.
    EXPECT_EQ(bundle->GetNamedResource(QStringLiteral("note"), QStringLiteral("txt"))->AbsolutePath(),
              resources() + QStringLiteral("note.txt"));
    // only.txt lives only in English.lproj, so the look-up is expected to fall back to the
    // development region's folder.
    EXPECT_EQ(bundle->GetNamedResource(QStringLiteral("only"), QStringLiteral("txt"))->AbsolutePath(),
              resources() + QStringLiteral("English.lproj/only.txt"));
    FixtureBundle::writeFile(resources() + QStringLiteral("sub/deep.txt"), "x");
    EXPECT_EQ(bundle->GetNamedResourceInDirectory(QStringLiteral("deep"), QStringLiteral("txt"), QStringLiteral("sub"))
                  ->AbsolutePath(),
              resources() + QStringLiteral("sub/deep.txt"));

    // Missing, and names that would leave the resources folder, are all missing resources.
    const Names missing{QStringLiteral("Constructor"), QStringLiteral("CFObject")};
    // The four cases are: a file that does not exist, a name climbing to Info.plist, a bare "..",
    // and a name that reaches into English.lproj through a slash. The last one is refused even
    // though the file exists.
    for (const auto &[name, type] : {std::pair{"absent", "txt"}, std::pair{"../Info", "plist"},
                                     std::pair{"..", ""}, std::pair{"English.lproj/only", "txt"}})
        EXPECT_EQ(nilException([&] { bundle->GetNamedResource(QString::fromLatin1(name), QString::fromLatin1(type)); }),
                  missing)
            << name;
    // The third argument is the subfolder, so ".." as a folder is refused just as ".." in a name
    // is.
    EXPECT_EQ(nilException([&] { bundle->GetNamedResource(QStringLiteral("Info"), QStringLiteral("plist"), QStringLiteral("..")); }),
              missing);

    // Nil CFString arguments are expected to be reported under GetNamedResourceInDirectory, the
    // method the CFString overload is expected to pass through.
    const Names nilArgument{QStringLiteral("GetNamedResourceInDirectory"), QStringLiteral("CFBundle")};
    EXPECT_EQ(nilException([&] { bundle->GetNamedResource(nullptr, text("txt")); }), nilArgument);
    EXPECT_EQ(nilException([&] { bundle->GetNamedResource(text("note"), nullptr); }), nilArgument);
    // The CFString overload answers with something comparable by Equals to a CFURL of the same
    // file path.
    EXPECT_TRUE(bundle->GetNamedResource(text("note"), text("txt"))->Equals(
        std::make_shared<CFURL>(resources() + QStringLiteral("note.txt"), 0, false)));
}

// Folders are never answered as resources: "." with no type names Resources itself, and
// English.lproj is a real folder.
TEST_F(Bundles, OnlyFilesInsideTheResourcesAreAnswered)
{
    const Names missing{QStringLiteral("Constructor"), QStringLiteral("CFObject")};

    // No folder, not even the resources folder itself.
    for (const auto &[name, type] : {std::pair{".", ""}, std::pair{"English", "lproj"}})
        EXPECT_EQ(nilException([&] { bundle->GetNamedResource(QString::fromLatin1(name), QString::fromLatin1(type)); }),
                  missing)
            << name;

    // A development region that climbs out of the bundle is no folder to search.
    const QString outside = TestFolders::root() + QStringLiteral("/outside.lproj");
    // A file and a strings table are placed outside any bundle, where a region that climbs out of
    // the bundle could reach them.
    FixtureBundle::writeFile(outside + QStringLiteral("/secret.txt"), "secret");
    FixtureBundle::writeFile(outside + QStringLiteral("/Localizable.strings"),
                             "<plist version=\"1.0\"><dict><key>Hello</key><string>Leaked</string></dict></plist>");
    // The Climbing bundle's Info.plist is rewritten so that its development region is a relative
    // path climbing three levels up.
    const QString climbing = FixtureBundle::make(QStringLiteral("Climbing"), false, QStringLiteral("com.example.climbing"));
    FixtureBundle::writeFile(climbing + QStringLiteral("/Contents/Info.plist"),
                             FixtureBundle::infoPlist(QStringLiteral("com.example.climbing"), QStringLiteral("1.0"))
                                 .replace("<string>English</string>", "<string>../../../outside</string>"));
    CFBundle climber(std::make_shared<CFURL>(climbing, 0, true));
    // The region is reported exactly as written, but the next two checks expect it not to be used
    // as a folder to search.
    EXPECT_EQ(climber.GetDevelopmentRegion(), QStringLiteral("../../../outside"));
    EXPECT_EQ(nilException([&] { climber.GetNamedResource(QStringLiteral("secret"), QStringLiteral("txt")); }), missing);
    // The leaked strings table must not answer, so the look-up is expected to return nullptr
    // rather than "Leaked".
    EXPECT_EQ(climber.GetLocalizedString(text("Hello"), text("Localizable")), nullptr);
    // Ordinary resources of the same bundle are still found, so refusing the region does not
    // disable look-ups.
    EXPECT_EQ(climber.GetNamedResource(QStringLiteral("note"), QStringLiteral("txt"))->AbsolutePath(),
              QDir::cleanPath(climbing) + QStringLiteral("/Contents/Resources/note.txt"));
}

TEST_F(Bundles, NamesConfineTheLookUpAndTheListAlike)
{
    // A shared copy outside the bundle that links in the resources lead to, names that merely
    // hold two dots, and a folder whose name ends as a resource's would.
    const QString shared = QDir::cleanPath(TestFolders::root()) + QStringLiteral("/shared");
    FixtureBundle::writeFile(shared + QStringLiteral("/common.txt"), "common");
    // QFile::link makes a symbolic link here: a file link inside Resources that points at the
    // shared copy outside.
    ASSERT_TRUE(QFile::link(shared + QStringLiteral("/common.txt"), resources() + QStringLiteral("linked.txt")));
    // A folder link inside Resources that leads to the shared folder outside the bundle.
    ASSERT_TRUE(QFile::link(shared, resources() + QStringLiteral("linked")));
    FixtureBundle::writeFile(resources() + QStringLiteral("..hidden.txt"), "x");
    FixtureBundle::writeFile(resources() + QStringLiteral("two..dots.txt"), "x");
    // A folder named like a .txt resource, to check that the type match does not accept folders.
    ASSERT_TRUE(QDir().mkpath(resources() + QStringLiteral("folder.txt")));

    const QString none = QStringLiteral("(none)");
    // Folds both a nullptr answer and a raised CFNilObjectException into "(none)", so each case in
    // the table reduces to one string.
    const auto named = [&](const QString &name, const QString &folder) {
        try {
            const auto item = bundle->GetNamedResourceInDirectory(name, QStringLiteral("txt"), folder);
            return item ? item->AbsolutePath() : none;
        } catch (const CFNilObjectException &) {
            return none;
        }
    };
    // Joins the listed names with spaces; an empty list joins to an empty QString, which is what
    // the refused folders expect.
    const auto listed = [&](const QString &folder) {
        return namesOf(bundle->GetResourcesOfTypeInDirectory(QStringLiteral("txt"), folder)).join(u' ');
    };
    // Every named and listed call runs while the array is built, before any expectation is
    // checked.
    const struct
    {
        const char *what;
        QString answer, expected;
    } cases[] = {
        {"a linked file", named(QStringLiteral("linked"), QString()), resources() + QStringLiteral("linked.txt")},
        {"a name beginning with two dots", named(QStringLiteral("..hidden"), QString()),
         resources() + QStringLiteral("..hidden.txt")},
        {"a name holding two dots", named(QStringLiteral("two..dots"), QString()),
         resources() + QStringLiteral("two..dots.txt")},
        {"a file in a linked folder", named(QStringLiteral("common"), QStringLiteral("linked")),
         resources() + QStringLiteral("linked/common.txt")},
        {"a folder", named(QStringLiteral("folder"), QString()), none},
        {"an absolute folder", named(QStringLiteral("common"), shared), none},
        {"a folder with a way up", named(QStringLiteral("common"), QStringLiteral("linked/../linked")), none},
        {"the list", listed(QString()), QStringLiteral("linked.txt note.txt two..dots.txt")},
        {"the list of a linked folder", listed(QStringLiteral("linked")), QStringLiteral("common.txt")},
        {"the list of an absolute folder", listed(shared), QString()},
        {"the list of a folder with a way up", listed(QStringLiteral("linked/../linked")), QString()},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.what);
        // Compares std::string copies so that gtest can print both values on failure.
        EXPECT_EQ(test.answer.toStdString(), test.expected.toStdString());
    }
}

TEST_F(Bundles, ResourcesOfATypeInNameOrder)
{
    // Only the png resources come back, sorted by name.
    EXPECT_EQ(namesOf(bundle->GetResourcesOfType(QStringLiteral("png"))), QStringList({"fake.png", "pic.png"}));
    EXPECT_TRUE(bundle->GetResourcesOfType(QStringLiteral("gif")).empty());
    // The CFString overload returns a wrapper with a Count instead of a vector.
    EXPECT_EQ(bundle->GetResourcesOfType(text("png"))->Count(), 2);
    EXPECT_EQ(nilException([&] { bundle->GetResourcesOfType(std::shared_ptr<CFString>()); }),
              Names("GetResourcesOfType", "CFBundle"));
}

// Plug-in filters match the extension without regard to case, so x.PNG and y.png both pass the png
// filter. With no type, every item in PlugIns comes back in name order.
TEST_F(Bundles, PlugInsAreListedWithoutInvisibleItems)
{
    EXPECT_EQ(bundle->GetBuiltInPlugIns()->AbsolutePath(), folder + QStringLiteral("/Contents/PlugIns"));
    EXPECT_EQ(namesOf(bundle->GetPlugins(QStringLiteral("png"))), QStringList({"x.PNG", "y.png"}));
    EXPECT_EQ(namesOf(bundle->GetPlugins()), QStringList({"Blue", "Red", "x.PNG", "y.png", "z.txt"}));

    // The Bare bundle is built from a FolderItem rather than a CFURL and has no PlugIns folder. It
    // is expected to give nullptr for the folder and an empty list, not an error.
    const auto bare = std::make_shared<CFBundle>(
        std::make_shared<FolderItem>(FixtureBundle::make(QStringLiteral("Bare"), false, QStringLiteral("com.example.bare"))));
    EXPECT_EQ(bare->GetBuiltInPlugIns(), nullptr);
    EXPECT_TRUE(bare->GetPlugins().empty());
}

TEST_F(Bundles, FoldersInfoAndStrings)
{
    EXPECT_EQ(bundle->GetLocation()->AbsolutePath(), folder);
    EXPECT_EQ(bundle->GetResourceFolder()->AbsolutePath(), resources().chopped(1));
    EXPECT_EQ(bundle->GetExecutable()->Name(), QStringLiteral("tool"));
    // The auxiliary executable is looked up by name. A nil name yields nullptr instead of raising.
    EXPECT_EQ(bundle->GetAuxiliaryExecutable(text("tool"))->Name(), QStringLiteral("tool"));
    EXPECT_EQ(bundle->GetAuxiliaryExecutable(nullptr), nullptr);
    EXPECT_EQ(bundle->GetSharedSupportFolder(), nullptr);
    EXPECT_EQ(bundle->GetPrivateFrameworksFolder(), nullptr);

    EXPECT_EQ(bundle->GetIdentifier(), QStringLiteral("com.example.fixture"));
    EXPECT_EQ(bundle->GetDevelopmentRegion(), QStringLiteral("English"));
    QString type, creator;
    bundle->GetPackageInfo(type, creator);
    EXPECT_EQ(type, QStringLiteral("APPL"));
    EXPECT_EQ(creator, QStringLiteral("TEST"));
    EXPECT_EQ(bundle->GetVersionNumber(), 0x01008000);
    // A symbol the bundle does not export reads as 0.
    EXPECT_EQ(bundle->GetDataPointerForNameAsInteger(text("kSymbol")), 0);

    EXPECT_EQ(bundle->GetLocalizedString(text("Hello"), text("Localizable"))->Value(), QStringLiteral("Hallo"));
    // A nil table name gives nullptr rather than falling back to another table.
    EXPECT_EQ(bundle->GetLocalizedString(text("Hello"), nullptr), nullptr);
    EXPECT_EQ(bundle->GetLocalizedString(text("Absent"), text("Localizable")), nullptr);
    // With a default value, a missing key answers with that default instead of nullptr.
    EXPECT_EQ(bundle->GetLocalizedString(text("Absent"), text("Default"), text("Localizable"))->Value(),
              QStringLiteral("Default"));
}

TEST_F(Bundles, BundlesThatCannotBeMadeRaise)
{
    const Names notMade{QStringLiteral("Constructor"), QStringLiteral("CFBundle")};
    // A folder that does not exist, an identifier no loaded bundle has, and a nil identifier are
    // all expected to be reported as Constructor in CFBundle.
    EXPECT_EQ(nilException([] { CFBundle(std::make_shared<CFURL>(TestFolders::root() + QStringLiteral("/none"), 0, true)); }),
              notMade);
    EXPECT_EQ(nilException([] { CFBundle(text("com.example.unknown")); }), notMade);
    EXPECT_EQ(nilException([] { CFBundle(std::shared_ptr<CFString>()); }), notMade);
    // A nil CFURL and a FolderItem for a missing path are expected to raise other exception types
    // instead of the named nil error.
    EXPECT_THROW(CFBundle(std::shared_ptr<CFURL>()), NilObjectException);
    EXPECT_THROW(CFBundle(std::make_shared<FolderItem>(TestFolders::root() + QStringLiteral("/none"))), FSRefException);

}

TEST_F(Bundles, WrappersOfTheSystemsBundlesOwnACountOfTheirOwn)
{
    // Points the main bundle at the fixture, so a default-constructed CFBundle wraps the same
    // bundle as the shared wrapper.
    SetMainBundlePath(folder);
    CFBundleRef main = CFBundleGetMainBundle();
    const CFIndex mainBefore = CFGetRetainCount(main);
    const CFIndex loadedBefore = CFGetRetainCount(bundle->Handle());
    // Three rounds show that each wrapper's count is given back when it is destroyed. If a count
    // were left behind, round two would see the before value plus two.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        CFBundle mainWrapper;
        CFBundle byIdentifier(text("com.example.fixture"));
        // Looking up the fixture by identifier yields the very handle the shared wrapper holds,
        // not a second bundle.
        EXPECT_EQ(byIdentifier.Handle(), bundle->Handle());
        EXPECT_EQ(mainWrapper.GetRetainCount(), mainBefore + 1);
        EXPECT_EQ(byIdentifier.GetRetainCount(), loadedBefore + 1);
    }
    // Freeing the wrappers gave back only their own counts: the system's bundle is the same
    // object, still answering as itself.
    EXPECT_EQ(CFBundleGetMainBundle(), main);
    EXPECT_EQ(CFGetRetainCount(main), mainBefore);
    EXPECT_EQ(CFGetRetainCount(bundle->Handle()), loadedBefore);
    // A fresh default wrapper still reads the fixture's Info.plist, so the main bundle survived
    // the wrappers.
    EXPECT_EQ(CFBundle().GetIdentifier(), QStringLiteral("com.example.fixture"));

    // Not even releases that nobody owed free it.
    for (int round = 0; round < 3; ++round)
        CFObject(main, false).Destructor();
    EXPECT_EQ(CFBundleGetMainBundle(), main);
    EXPECT_EQ(CFBundle().GetIdentifier(), QStringLiteral("com.example.fixture"));
}

TEST_F(Bundles, TheApplicationBundleDescribesTheProduct)
{
    // Switches the main bundle to the application bundle made by the build, so the checks run
    // against the product's own Info.plist.
    SetMainBundlePath(TestFolders::bundleDir());
    CFBundle main;
    EXPECT_EQ(main.GetIdentifier(), QString::fromUtf8(Product::kAppIdentifier));
    QString type, creator;
    main.GetPackageInfo(type, creator);
    EXPECT_EQ(type, QStringLiteral("APPL"));
    // readInfo parses the plist directly, so these checks do not depend on CFBundle.
    const QVariantMap info = FixtureBundle::readInfo(TestFolders::bundleDir());
    EXPECT_EQ(info.value("CFBundleVersion").toString(), QString::fromUtf8(Product::kLongVersion));
    EXPECT_EQ(info.value("CFBundleShortVersionString").toString(), QString::fromUtf8(Product::kLongVersion));
    EXPECT_EQ(info.value("CFBundleName").toString(), QString::fromUtf8(Product::kAppName));
    EXPECT_EQ(info.value("CFBundleExecutable").toString(), QStringLiteral("vellumark"));
    EXPECT_NE(main.GetBuiltInPlugIns(), nullptr);

    // An independent reader agrees.
    QProcess python;
    // Runs python3 with its standard plistlib as a second reader. It prints identifier, version
    // and package type separated by spaces.
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import plistlib,sys; d=plistlib.load(open(sys.argv[1],'rb')); "
                                 "print(d['CFBundleIdentifier'], d['CFBundleVersion'], d['CFBundlePackageType'])"),
                  TestFolders::bundleDir() + QStringLiteral("/Contents/Info.plist")});
    // Fails here if python3 does not finish within the QProcess default wait, instead of comparing
    // partial output.
    ASSERT_TRUE(python.waitForFinished());
    EXPECT_EQ(QString::fromUtf8(python.readAllStandardOutput()).trimmed(),
              QStringLiteral("%1 %2 APPL").arg(QString::fromUtf8(Product::kAppIdentifier), QString::fromUtf8(Product::kLongVersion)));
}
