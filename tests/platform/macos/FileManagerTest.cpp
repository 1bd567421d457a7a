/*
 * Checks the File Manager layer against real files under TestFolders::root(). It covers making
 * FSRefs from POSIX paths, walking catalog info up to the root, turning refs back into paths, refs
 * that survive renames, the error codes for bad refs, names, volumes and directory IDs, and file
 * CFURLs converted to and from FSRefs. refOf, walkUp and pathOf wrap the calls with EXPECT checks,
 * so a failing call is reported inside the helper while the test goes on with whatever value the
 * helper returned.
 */
#include "CFStringFunctions.h"
#include "CFURLFunctions.h"
#include "FileManager.h"
#include "FixtureBundle.h"
#include "LiveObjectTest.h"

#include <QDir>
#include <QFile>

#include <cstring>
#include <vector>

namespace {
class FileManager : public LiveObjectTest
{
};

// Encodes the path with QFile's file-system encoding and expects the given status. Callers that
// expect a failure ignore the returned ref.
FSRefRecord refOf(const QString &path, OSStatus expected = noErr)
{
    FSRefRecord ref{};
    const QByteArray bytes = QFile::encodeName(path);
    EXPECT_EQ(FSPathMakeRef(reinterpret_cast<const std::uint8_t *>(bytes.constData()), &ref, nullptr), expected) << path.toStdString();
    return ref;
}

// The names from the item up to (not including) the root, as the catalog reports them.
std::vector<QString> walkUp(const FSRefRecord &start)
{
    // Names are collected leaf first, the reverse of path order.
    std::vector<QString> names;
    FSRefRecord ref = start;
    FSCatalogInfoRecord info{};
    HFSUniStr255 name{};
    for (;;) {
        // The same ref is both input and output: each call reads the parent ID and name of the
        // current item, then replaces ref with that item's parent, moving one level up.
        EXPECT_EQ(FSGetCatalogInfo(&ref, kFSCatInfoParentDirID, &info, &name, nullptr, &ref), noErr);
        // The loop stops when the item's parent is fsRtParID, that is, at the root itself, so the
        // root's own name is never added.
        if (info.parentDirID == fsRtParID)
            return names;
        // name.length counts UTF-16 units, so a non-BMP character in a name arrives as its
        // surrogate pair.
        names.emplace_back(reinterpret_cast<const QChar *>(name.unicode), name.length);
    }
}

QString pathOf(const FSRefRecord &ref)
{
    // FSRefMakePath writes a NUL-terminated byte path into this buffer, and decodeName turns it
    // back into a QString.
    std::uint8_t path[4096];
    EXPECT_EQ(FSRefMakePath(&ref, path, sizeof path), noErr);
    return QFile::decodeName(reinterpret_cast<const char *>(path));
}
}

TEST_F(FileManager, CatalogWalkGivesTheNamesUpToTheRoot)
{
    // The emoji in the file name checks that a non-BMP character survives both the catalog and the
    // path encoding.
    const QString file = TestFolders::root() + QStringLiteral("/outer/inner/f\U0001F600.txt");
    FixtureBundle::writeFile(file, "x");
    // The expected names are every component of the absolute path, including those of
    // TestFolders::root(), because walkUp climbs all the way to the volume root.
    const QStringList expected = QDir::cleanPath(file).split(u'/', Qt::SkipEmptyParts);
    std::vector<QString> names = walkUp(refOf(file));
    ASSERT_EQ(int(names.size()), expected.size());
    // names is leaf first, so it is compared back to front against the path components.
    for (int index = 0; index < expected.size(); ++index)
        EXPECT_EQ(names[names.size() - 1 - index], expected[index]);

    const FSRefRecord root = refOf(QStringLiteral("/"));
    // For the root, the first catalog call already reports fsRtParID as the parent, so no names
    // are collected.
    EXPECT_TRUE(walkUp(root).empty());
    FSSpec fsSpec{};
    FSCatalogInfoRecord info{};
    ASSERT_EQ(FSGetCatalogInfo(&root, kFSCatInfoParentDirID | kFSCatInfoNodeID,
                               &info, nullptr, &fsSpec, nullptr),
              noErr);
    // The root reports fsRtDirID as its node ID, and its FSSpec names the volume that
    // FSRootVolumeRefNum returns.
    EXPECT_EQ(info.nodeID, UInt32(fsRtDirID));
    EXPECT_EQ(fsSpec.vRefNum, FSRootVolumeRefNum());
}

TEST_F(FileManager, AReferenceFollowsARenameInItsFolder)
{
    const QString folder = TestFolders::root() + QStringLiteral("/before");
    FixtureBundle::writeFile(folder + QStringLiteral("/item.txt"), "x");
    // The ref is taken before both renames, so the next check shows that it follows the item
    // rather than the path it was made from.
    const FSRefRecord ref = refOf(folder + QStringLiteral("/item.txt"));
    ASSERT_TRUE(QDir().rename(folder, TestFolders::root() + QStringLiteral("/after")));
    ASSERT_TRUE(QFile::rename(TestFolders::root() + QStringLiteral("/after/item.txt"),
                              TestFolders::root() + QStringLiteral("/after/renamed.txt")));
    EXPECT_EQ(pathOf(ref), QDir::cleanPath(TestFolders::root() + QStringLiteral("/after/renamed.txt")));

    QFile::remove(TestFolders::root() + QStringLiteral("/after/renamed.txt"));
    FSCatalogInfoRecord info{};
    // Once the item is deleted, the same ref resolves to nothing and reports fnfErr.
    EXPECT_EQ(FSGetCatalogInfo(&ref, kFSCatInfoParentDirID, &info, nullptr, nullptr, nullptr), fnfErr);
}

TEST_F(FileManager, BadReferencesAndNamesAreRefused)
{
    refOf(TestFolders::root() + QStringLiteral("/missing"), fnfErr);
    const FSRefRecord zeros{};
    // A ref that no call ever filled is refused with paramErr.
    EXPECT_EQ(FSGetCatalogInfo(&zeros, kFSCatInfoParentDirID, nullptr, nullptr, nullptr, nullptr), paramErr);
    FSRefRecord root{};
    // A volume number one past the root volume's does not exist and gives nsvErr. The root volume
    // itself resolves to "/".
    EXPECT_EQ(FSGetVolumeInfo(FSRootVolumeRefNum() + 1, 0, nullptr, 0, nullptr, nullptr, &root), nsvErr);
    ASSERT_EQ(FSGetVolumeInfo(FSRootVolumeRefNum(), 0, nullptr, 0, nullptr, nullptr, &root), noErr);
    EXPECT_EQ(pathOf(root), QStringLiteral("/"));

    const FSRefRecord folder = refOf(TestFolders::root());
    struct Case
    {
        QString name;
        OSErr expected;
    };
    // "..", a name containing '/', and an empty name are malformed (bdNamErr). A well-formed name
    // that is not in the folder gives fnfErr.
    for (const Case &test : {Case{QStringLiteral(".."), bdNamErr}, Case{QStringLiteral("a/b"), bdNamErr},
                             Case{QString(), bdNamErr}, Case{QStringLiteral("absent"), fnfErr}}) {
        FSRefRecord result{};
        FSRefParam block;
        block.ref = &folder;
        block.name = reinterpret_cast<const UniChar *>(test.name.utf16());
        block.nameLength = UInt32(test.name.size());
        block.newRef = &result;
        EXPECT_EQ(PBMakeFSRefUnicodeSync(&block), test.expected) << test.name.toStdString();
    }

    FSCatalogInfoRecord info{};
    // Reads the folder's node ID so it can be turned back into a ref through PBMakeFSRefSync,
    // using the volume number and directory ID.
    ASSERT_EQ(FSGetCatalogInfo(&folder, kFSCatInfoNodeID, &info, nullptr, nullptr, nullptr), noErr);
    FSRefRecord again{};
    FSRefParam byID;
    byID.ioVRefNum = FSRootVolumeRefNum();
    byID.ioDirID = info.nodeID;
    byID.newRef = &again;
    ASSERT_EQ(PBMakeFSRefSync(&byID), noErr);
    EXPECT_EQ(pathOf(again), QDir::cleanPath(TestFolders::root()));
    // A directory ID that the test expects no folder to have must give dirNFErr.
    byID.ioDirID = 0x7fffffff;
    EXPECT_EQ(PBMakeFSRefSync(&byID), dirNFErr);
}

TEST_F(FileManager, FileURLsOverAbsolutePaths)
{
    const QString folder = TestFolders::root() + QStringLiteral("/a folder");
    QDir().mkpath(folder);
    struct Case
    {
        QString path;
        CFURLPathStyle style;
        bool made;
    };
    // Only an absolute POSIX path makes a URL. A relative path, an empty path and the HFS path
    // style all return null.
    for (const Case &test : {Case{folder, kCFURLPOSIXPathStyle, true}, Case{QStringLiteral("relative/x"), kCFURLPOSIXPathStyle, false},
                             Case{QString(), kCFURLPOSIXPathStyle, false}, Case{folder, kCFURLHFSPathStyle, false}}) {
        CFStringRef path = CFStringCreateWithCharacters(nullptr, reinterpret_cast<const UniChar *>(test.path.utf16()),
                                                        test.path.size());
        CFURLRef url = CFURLCreateWithFileSystemPath(kCFAllocatorDefault, path, test.style, true);
        EXPECT_EQ(url != nullptr, test.made) << test.path.toStdString();
        if (url) {
            CFStringRef text = CFURLGetString(url);
            const QString expected = QStringLiteral("file://") + QString(folder).replace(u' ', QStringLiteral("%20")) + u'/';
            QString actual(CFStringGetLength(text), Qt::Uninitialized);
            CFStringGetCharacters(text, CFRangeMake(0, actual.size()), reinterpret_cast<UniChar *>(actual.data()));
            EXPECT_EQ(actual, expected);
            // A Get call returns a string the URL keeps, which is why text is never released here.
            // Calling it twice must give the same pointer.
            EXPECT_EQ(CFURLGetString(url), text) << "the URL keeps one string";

            FSRefRecord ref{};
            ASSERT_TRUE(CFURLGetFSRef(url, &ref));
            // Converting URL to FSRef and back must give an equal URL.
            CFURLRef back = CFURLCreateFromFSRef(kCFAllocatorDefault, &ref);
            EXPECT_TRUE(CFEqual(url, back));
            CFRelease(back);
            CFRelease(url);
        }
        CFRelease(path);
    }
    CFURLRef missing = CFURLCreateWithPath(folder + QStringLiteral("/none"), false);
    FSRefRecord ref{};
    // CFURLGetFSRef returns false when nothing exists at the URL's path.
    EXPECT_FALSE(CFURLGetFSRef(missing, &ref));
    CFRelease(missing);
}
