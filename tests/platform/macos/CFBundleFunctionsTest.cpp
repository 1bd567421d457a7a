/*
 * Checks bundle lookups on a bundle folder built on disk for each test. The lookups cover
 * resources that must stay inside the Resources folder, folder URLs answered only when the folder
 * exists, and Info.plist values. They also cover localised strings, packed version numbers and the
 * main bundle. SetUp gives each test a fresh bundle, and TearDown releases it. The test releases
 * each Copy call's result, mostly through pathOf.
 */
#include "CFBundleFunctions.h"
#include "CFStringFunctions.h"
#include "CFStringObject.h"
#include "FixtureBundle.h"
#include "LiveObjectTest.h"
#include "MainBundle.h"

#include <QDir>
#include <QFile>

#include <memory>

namespace {
// A string the test owns for the length of one statement block.
struct Text
{
    // A null QString gives a null reference, so a case with no type or subdirectory passes nullptr
    // rather than an empty string.
    explicit Text(const QString &text)
        : ref(text.isNull() ? nullptr
                            : CFStringCreateWithCharacters(nullptr, reinterpret_cast<const UniChar *>(text.utf16()),
                                                           text.size()))
    {
    }
    ~Text()
    {
        // Skips CFRelease for the null reference made from a null QString.
        if (ref)
            CFRelease(ref);
    }
    // Copying is deleted, so each string is released exactly once.
    Text(const Text &) = delete;
    Text &operator=(const Text &) = delete;
    // Converts implicitly, so a Text can be passed wherever a CFStringRef is wanted.
    operator CFStringRef() const { return ref; }
    CFStringRef ref;
};

// Takes over the URL returned by a Copy call and releases it after reading its path; a null URL
// gives the text "(none)", which the cases use for a refused lookup.
QString pathOf(CFURLRef url)
{
    if (!url)
        return QStringLiteral("(none)");
    const QString path = CFURLPath(url);
    CFRelease(url);
    return path;
}

class CFBundleFunctions : public LiveObjectTest
{
protected:
    void SetUp() override
    {
        LiveObjectTest::SetUp();
        folder = FixtureBundle::make(QStringLiteral("Fixture"), true);
        // The URL is released right after CFBundleCreate; the fixture keeps only the bundle.
        CFURLRef url = CFURLCreateWithPath(folder, true);
        bundle = CFBundleCreate(kCFAllocatorDefault, url);
        CFRelease(url);
        ASSERT_NE(bundle, nullptr);
    }
    void TearDown() override
    {
        // The bundle is released before the base fixture's teardown runs.
        CFRelease(bundle);
        LiveObjectTest::TearDown();
    }

    QString folder;
    CFBundleRef bundle = nullptr;
};
}

TEST_F(CFBundleFunctions, ResourceLookUpStaysInsideTheResourcesFolder)
{
    const QString resources = folder + QStringLiteral("/Contents/Resources/");
    FixtureBundle::writeFile(folder + QStringLiteral("/Contents/secret.txt"), "secret");
    FixtureBundle::writeFile(resources + QStringLiteral("sub/deep.txt"), "deep");
    struct Case
    {
        QString name, type, subdirectory, expected;
    };
    const QString none = QStringLiteral("(none)");
    // The first four cases find a file by name and type, by a name already carrying its extension,
    // in the English.lproj folder, and in a named subdirectory. Each later case must give no URL.
    // Either the file is missing, or the name, type or subdirectory would lead out of Resources or
    // into a folder.
    const Case cases[] = {
        {QStringLiteral("note"), QStringLiteral("txt"), QString(), resources + QStringLiteral("note.txt")},
        {QStringLiteral("note.txt"), QString(), QString(), resources + QStringLiteral("note.txt")},
        {QStringLiteral("only"), QStringLiteral("txt"), QString(), resources + QStringLiteral("English.lproj/only.txt")},
        {QStringLiteral("deep"), QStringLiteral("txt"), QStringLiteral("sub"), resources + QStringLiteral("sub/deep.txt")},
        {QStringLiteral("absent"), QStringLiteral("txt"), QString(), none},
        {QStringLiteral("../secret"), QStringLiteral("txt"), QString(), none},
        {QStringLiteral("secret"), QStringLiteral("txt"), QStringLiteral(".."), none},
        {QStringLiteral("secret"), QStringLiteral("txt"), QStringLiteral("/etc"), none},
        {QStringLiteral("sub/deep"), QStringLiteral("txt"), QString(), none},
        {QStringLiteral("note"), QStringLiteral("txt/.."), QString(), none},
    };
    for (const Case &test : cases) {
        Text name(test.name), type(test.type), subdirectory(test.subdirectory);
        EXPECT_EQ(pathOf(CFBundleCopyResourceURL(bundle, name, type, subdirectory)), test.expected)
            << test.name.toStdString() << " / " << test.subdirectory.toStdString();
    }

    // A null subdirectory is passed; the test expects exactly two files, with fake.png before
    // pic.png.
    CFArrayRef pictures = CFBundleCopyResourceURLsOfType(bundle, Text(QStringLiteral("png")), nullptr);
    ASSERT_EQ(CFArrayGetCount(pictures), 2);
    EXPECT_EQ(CFURLPath(static_cast<CFURLRef>(CFArrayGetValueAtIndex(pictures, 0))), resources + QStringLiteral("fake.png"));
    EXPECT_EQ(CFURLPath(static_cast<CFURLRef>(CFArrayGetValueAtIndex(pictures, 1))), resources + QStringLiteral("pic.png"));
    CFRelease(pictures);
}

TEST_F(CFBundleFunctions, FoldersAreAnsweredOnlyWhenThere)
{
    const QString contents = folder + QStringLiteral("/Contents");
    EXPECT_EQ(pathOf(CFBundleCopyBuiltInPlugInsURL(bundle)), contents + QStringLiteral("/PlugIns"));
    EXPECT_EQ(pathOf(CFBundleCopyResourcesDirectoryURL(bundle)), contents + QStringLiteral("/Resources"));
    EXPECT_EQ(pathOf(CFBundleCopyExecutableURL(bundle)), contents + QStringLiteral("/MacOS/tool"));
    EXPECT_EQ(pathOf(CFBundleCopyBundleURL(bundle)), folder);
    EXPECT_EQ(CFBundleCopySharedSupportURL(bundle), nullptr);
    // An auxiliary executable name that climbs out with .. gives no URL.
    EXPECT_EQ(CFBundleCopyAuxiliaryExecutableURL(bundle, Text(QStringLiteral("../Info.plist"))), nullptr);

    // Once the PlugIns folder is deleted, the same call gives null, so the answer follows what is
    // on disk at the time of the call.
    QDir(contents + QStringLiteral("/PlugIns")).removeRecursively();
    EXPECT_EQ(CFBundleCopyBuiltInPlugInsURL(bundle), nullptr);
}

TEST_F(CFBundleFunctions, InfoAndLocalisedStrings)
{
    EXPECT_EQ(CFStringText(CFBundleGetIdentifier(bundle)), QStringLiteral("com.example.fixture"));
    EXPECT_EQ(CFStringText(CFBundleGetDevelopmentRegion(bundle)), QStringLiteral("English"));
    UInt32 type = 0, creator = 0;
    CFBundleGetPackageInfo(bundle, &type, &creator);
    EXPECT_EQ(type, 0x4150504cu);      // APPL
    EXPECT_EQ(creator, 0x54455354u);   // TEST
    // The packing is the same as in VersionNumbersArePacked: 1.0.0 gives 0x01008000.
    EXPECT_EQ(CFBundleGetVersionNumber(bundle), 0x01008000u);
    EXPECT_EQ(CFBundleGetDataPointerForName(bundle, Text(QStringLiteral("anything"))), nullptr);

    CFStringRef found = CFBundleCopyLocalizedString(bundle, Text(QStringLiteral("Hello")), nullptr, nullptr);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(CFStringText(found), QStringLiteral("Hallo"));
    CFRelease(found);
    // A missing key with no fallback gives null; with a fallback, the fallback text comes back.
    EXPECT_EQ(CFBundleCopyLocalizedString(bundle, Text(QStringLiteral("Absent")), nullptr, nullptr), nullptr);
    CFStringRef fallback = CFBundleCopyLocalizedString(bundle, Text(QStringLiteral("Absent")),
                                                       Text(QStringLiteral("Default")), nullptr);
    EXPECT_EQ(CFStringText(fallback), QStringLiteral("Default"));
    CFRelease(fallback);

    // Lookup by identifier finds the bundle made in SetUp and returns that same reference.
    EXPECT_EQ(CFBundleGetBundleWithIdentifier(Text(QStringLiteral("com.example.fixture"))), bundle);
    EXPECT_EQ(CFBundleGetBundleWithIdentifier(Text(QStringLiteral("com.example.none"))), nullptr);
}

TEST_F(CFBundleFunctions, VersionNumbersArePacked)
{
    struct Case
    {
        QString version;
        UInt32 packed;
    };
    // Packing read from the cases: the major number's digits fill the top byte as written (12
    // gives 0x12), and the minor and bug digits fill the next two nibbles. Next comes a stage
    // byte, 0x80 for a release, 0x60 for b and 0x20 for d, with the build number last. So 2.1b3
    // gives 0x02106003, and text that is not a version gives 0.
    const Case cases[] = {{QStringLiteral("1.0.0"), 0x01008000}, {QStringLiteral("12.3.4"), 0x12348000},
                          {QStringLiteral("2.1b3"), 0x02106003}, {QStringLiteral("1d7"), 0x01002007},
                          {QStringLiteral("7"), 0x07008000},     {QStringLiteral("one"), 0}};
    for (const Case &test : cases) {
        // Info.plist is rewritten each round and a fresh bundle is created from it, so each case
        // reads its own version.
        FixtureBundle::writeFile(folder + QStringLiteral("/Contents/Info.plist"),
                                 FixtureBundle::infoPlist(QStringLiteral("v"), test.version));
        CFURLRef url = CFURLCreateWithPath(folder, true);
        CFBundleRef versioned = CFBundleCreate(kCFAllocatorDefault, url);
        EXPECT_EQ(CFBundleGetVersionNumber(versioned), test.packed) << test.version.toStdString();
        CFRelease(versioned);
        CFRelease(url);
    }
}

TEST_F(CFBundleFunctions, TheMainBundleFollowsTheApplicationFolderAndIsKeptBySystem)
{
    SetMainBundlePath(folder);
    // The live count is taken before the main bundle is first asked for, so any bundle counted as
    // live would show up in the comparison below.
    const long live = CFLiveObjectCount();
    CFBundleRef main = CFBundleGetMainBundle();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(CFBundleGetMainBundle(), main);
    // Asked for twice, the main bundle is the same reference and holds a single retain, which the
    // caller does not own.
    EXPECT_EQ(CFGetRetainCount(main), 1);
    EXPECT_EQ(CFLiveObjectCount(), live) << "the system's bundle is not counted";

    // Pointing the main bundle path elsewhere gives a different bundle, also found by its own
    // identifier, still without adding a live object.
    SetMainBundlePath(FixtureBundle::make(QStringLiteral("Other"), false, QStringLiteral("com.example.other")));
    CFBundleRef other = CFBundleGetMainBundle();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(CFStringText(CFBundleGetIdentifier(other)), QStringLiteral("com.example.other"));
    EXPECT_EQ(CFBundleGetBundleWithIdentifier(Text(QStringLiteral("com.example.other"))), other);
    EXPECT_EQ(CFLiveObjectCount(), live);

    // A path with no folder behind it gives no main bundle, and CFBundleCreate on that path gives
    // null as well.
    SetMainBundlePath(TestFolders::root() + QStringLiteral("/nowhere"));
    EXPECT_EQ(CFBundleGetMainBundle(), nullptr);
    CFURLRef nowhere = CFURLCreateWithPath(TestFolders::root() + QStringLiteral("/nowhere"), true);
    EXPECT_EQ(CFBundleCreate(kCFAllocatorDefault, nowhere), nullptr);
    CFRelease(nowhere);
}
