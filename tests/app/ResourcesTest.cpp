/*
 * Checks Resources against a fixture app bundle made by FixtureBundle and set as the main bundle
 * before each test. GetFile and GetPNGPicture look up names in Contents/Resources, and
 * GetPluginsFolder looks for Contents/PlugIns. A name that matches no file throws
 * CFNilObjectException. The last test checks that repeated lookups, including failed ones, leave
 * the main bundle's retain count where it was.
 */
#include "../platform/macos/FixtureBundle.h"
#include "../platform/macos/LiveObjectTest.h"

#include "CFBundleFunctions.h"
#include "CFException.h"
#include "FolderItem.h"
#include "MainBundle.h"
#include "Picture.h"
#include "RGBSurface.h"
#include "Resources.h"

namespace {
class BundleResources : public LiveObjectTest
{
protected:
    void SetUp() override
    {
        LiveObjectTest::SetUp();
        // cleanPath removes ".." and doubled slashes so paths compare equal, as strings, to
        // AbsolutePath().
        bundle = QDir::cleanPath(FixtureBundle::make(QStringLiteral("App"), true));
        SetMainBundlePath(bundle);
    }

    QString resources() const { return bundle + QStringLiteral("/Contents/Resources/"); }

    QString bundle;
};
}

// The name is split at its first two full stops and anything after the second is ignored:
// "a.b.png" finds file "a.b", "note.txt.old" finds "note.txt", and "noext" is found with no
// extension.
TEST_F(BundleResources, NamesAreSplitAtTheFirstTwoFullStops)
{
    FixtureBundle::writeFile(resources() + QStringLiteral("a.b"), "x");
    FixtureBundle::writeFile(resources() + QStringLiteral("noext"), "x");
    struct Case
    {
        QString name, file;
    };
    const Case cases[] = {{QStringLiteral("note.txt"), QStringLiteral("note.txt")},
                          {QStringLiteral("a.b.png"), QStringLiteral("a.b")},
                          {QStringLiteral("note.txt.old"), QStringLiteral("note.txt")},
                          {QStringLiteral("noext"), QStringLiteral("noext")}};
    for (const Case &test : cases)
        EXPECT_EQ(Resources::GetFile(test.name)->AbsolutePath(), resources() + test.file) << test.name.toStdString();
}

TEST_F(BundleResources, AMissingResourceRaisesTheNilReferenceException)
{
    // A missing name, a path that climbs out of Resources, and an empty name all fail the same
    // way.
    for (const QString &name : {QStringLiteral("absent.png"), QStringLiteral("../Info.plist"), QString()}) {
        try {
            Resources::GetFile(name);
            ADD_FAILURE() << name.toStdString();
        } catch (const CFNilObjectException &error) {
            EXPECT_EQ(error.MethodName, QStringLiteral("Constructor"));
            EXPECT_EQ(error.CFClassName, QStringLiteral("CFObject"));
        }
    }
    EXPECT_THROW(Resources::GetPNGPicture(QStringLiteral("absent.png")), CFNilObjectException);
}

TEST_F(BundleResources, PicturesComeWithTheirMaskOrBlank)
{
    const std::shared_ptr<Picture> picture = Resources::GetPNGPicture(QStringLiteral("pic.png"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), 12);
    EXPECT_EQ(picture->Height(), 7);
    ASSERT_TRUE(picture->HasMask());
    // The mask pixel at (3, 3) must have a red value of 255 - 128, that is 127.
    EXPECT_EQ(picture->Mask()->RGBSurface()->Pixel(3, 3).Red(), 255 - 128);

    // fake.png does not throw: it comes back as a blank 10 by 10, 32-bit picture.
    const std::shared_ptr<Picture> blank = Resources::GetPNGPicture(QStringLiteral("fake.png"));
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->Width(), 10);
    EXPECT_EQ(blank->Height(), 10);
    EXPECT_EQ(blank->Depth(), 32);
}

TEST_F(BundleResources, ThePlugInsFolderOrNil)
{
    EXPECT_EQ(Resources::GetPluginsFolder()->AbsolutePath(), bundle + QStringLiteral("/Contents/PlugIns"));
    // The Bare bundle, made with false, has no PlugIns folder, so GetPluginsFolder returns nil
    // rather than throwing.
    SetMainBundlePath(FixtureBundle::make(QStringLiteral("Bare"), false));
    EXPECT_EQ(Resources::GetPluginsFolder(), nullptr);
    SetMainBundlePath(TestFolders::bundleDir());
    ASSERT_NE(Resources::GetPluginsFolder(), nullptr);
    EXPECT_TRUE(Resources::GetPluginsFolder()->Directory());
}

TEST_F(BundleResources, ManyCallsLeaveTheMainBundlesCountAsItWas)
{
    // Retain count of the main bundle before the loop; each call below, including the ones that
    // throw, must end up leaving it unchanged.
    const CFIndex before = CFGetRetainCount(CFBundleGetMainBundle());
    for (int round = 0; round < 100; ++round) {
        Resources::GetFile(QStringLiteral("note.txt"));
        Resources::GetPNGPicture(QStringLiteral("fake.png"));
        Resources::GetPluginsFolder();
        EXPECT_THROW(Resources::GetFile(QStringLiteral("absent.txt")), CFNilObjectException);
    }
    EXPECT_EQ(CFGetRetainCount(CFBundleGetMainBundle()), before);
}
