/*
 * Maps opaque FSRef records to a process-wide catalog of nodes on the root's volume. Each record
 * stores a magic value, a node ID and the volume number. For each node the catalog keeps its
 * parent ID, name and file identity, plus an index from (parent, name) to node. Paths are rebuilt
 * by walking up the parents to the root, and an item renamed within its folder is found again by
 * scanning that folder for the same identity. FSPathMakeRef and PBMakeFSRefUnicodeSync add nodes,
 * and the other calls resolve a record to its current path before acting.
 */
#include "FileManager.h"

#include "FileIdentity.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <unordered_map>

namespace {
constexpr UInt32 kRecordMagic = 0x564d4653;   // 'VMFS'
constexpr UInt32 kFirstNodeID = 16;           // IDs below are the volume's own

// The fields inside the opaque record.
struct RecordFields
{
    // Marks records made by writeRecord; readRecord refuses any other with paramErr.
    UInt32 magic;
    UInt32 nodeID;
    FSVolumeRefNum volume;
};

struct Identity
{
    FileIdentity file;
    // Taken from stat, which follows a link, so a link to a folder counts as a directory.
    bool directory = false;
};

bool identify(const QString &path, Identity &identity)
{
    // An item that FileIdentityOf cannot identify counts as missing.
    const std::optional<FileIdentity> file = FileIdentityOf(path);
    if (!file)
        return false;
    identity.file = *file;
    struct stat target;
    identity.directory = ::stat(QFile::encodeName(path).constData(), &target) == 0 && S_ISDIR(target.st_mode);
    return true;
}

QString joined(const QString &folder, const QString &name)
{
    // For example, ("/", "a") gives "/a" and ("/a", "b") gives "/a/b".
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

bool validName(const QString &name)
{
    // Refuses empty names, "." and "..", and names containing a slash or NUL, so a name is always
    // exactly one entry of its folder.
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') && !name.contains(QChar(0));
}

// The catalog: every node the program has made a reference to, by its folder and name.
class Catalog
{
public:
    Catalog()
    {
        Identity root;
        identify(QStringLiteral("/"), root);
        // The volume number is the root's device; every record is compared against it.
        volume = FSVolumeRefNum(root.file.device);
        // The root node's parent is fsRtParID and its name is empty; it is never entered in
        // children.
        nodes[fsRtDirID] = Node{fsRtParID, QString(), root};
    }

    FSVolumeRefNum volume = 0;

    struct Node
    {
        UInt32 parentID;
        QString name;
        Identity identity;
    };

    const Node *node(UInt32 id) const
    {
        auto found = nodes.find(id);
        return found == nodes.end() ? nullptr : &found->second;
    }

    // The item's current path. An item renamed in its folder is found again by its identity.
    OSErr path(UInt32 id, QString &result)
    {
        // The root is answered directly, which ends the recursion over parents.
        if (id == fsRtDirID) {
            result = QStringLiteral("/");
            return noErr;
        }
        auto found = nodes.find(id);
        if (found == nodes.end())
            return fnfErr;
        QString folder;
        // Parents are resolved first, so a renamed ancestor is found again too; for example, /a/b
        // still resolves as /c/b after a was renamed to c.
        if (OSErr error = path(found->second.parentID, folder))
            return error;
        Node &item = found->second;
        Identity now;
        // If the recorded name still holds the same item, no folder scan is needed.
        if (identify(joined(folder, item.name), now) && sameItem(now, item.identity)) {
            item.identity.directory = now.directory;
            result = joined(folder, item.name);
            return noErr;
        }
        // The folder scan follows a rename within the folder; an item moved to another folder is
        // not found and answers fnfErr.
        const QStringList entries =
            QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString &entry : entries) {
            if (identify(joined(folder, entry), now) && sameItem(now, item.identity)) {
                // Re-keys the children index so that later lookups by the new name reach this
                // node.
                children.erase({item.parentID, item.name});
                item.name = entry;
                children[{item.parentID, entry}] = id;
                result = joined(folder, entry);
                return noErr;
            }
        }
        return fnfErr;
    }

    // The node of the existing item name in the folder at folderPath (node folderID); 0 when missing.
    UInt32 child(UInt32 folderID, const QString &folderPath, const QString &name)
    {
        Identity identity;
        if (!validName(name) || !identify(joined(folderPath, name), identity))
            return 0;
        // A known (folder, name) pair reuses its node only while it holds the same item; a
        // different file at that name gets a new ID and takes over the index entry.
        auto known = children.find({folderID, name});
        if (known != children.end() && sameItem(nodes[known->second].identity, identity)) {
            nodes[known->second].identity.directory = identity.directory;
            return known->second;
        }
        // IDs count up from kFirstNodeID and are not reused.
        const UInt32 id = nextID++;
        nodes[id] = Node{folderID, name, identity};
        children[{folderID, name}] = id;
        return id;
    }

    UInt32 nodeForPath(const QString &absolutePath)
    {
        if (!absolutePath.startsWith(u'/'))
            return 0;
        UInt32 id = fsRtDirID;
        QString current = QStringLiteral("/");
        // cleanPath first folds ".", ".." and doubled slashes without looking at the disk, so
        // /a/./b/../c becomes /a/c. Each remaining component then gets a node.
        const QStringList names = QDir::cleanPath(absolutePath).split(u'/', Qt::SkipEmptyParts);
        for (const QString &name : names) {
            id = child(id, current, name);
            if (id == 0)
                return 0;
            current = joined(current, name);
        }
        return id;
    }

private:
    // A new file on the inode of a deleted one is not the item recorded.
    static bool sameItem(const Identity &a, const Identity &b) { return SameFile(a.file, b.file); }

    std::unordered_map<UInt32, Node> nodes;
    std::map<std::pair<UInt32, QString>, UInt32> children;
    UInt32 nextID = kFirstNodeID;
};

Catalog &catalog()
{
    static Catalog instance;
    return instance;
}

void writeRecord(FSRefRecord *record, UInt32 nodeID)
{
    // The record is zeroed first, so bytes beyond the fields are always 0.
    std::memset(record, 0, sizeof(FSRefRecord));
    const RecordFields fields{kRecordMagic, nodeID, catalog().volume};
    std::memcpy(record->hidden, &fields, sizeof fields);
}

// The node a record names: paramErr for a record this stand-in did not write, nsvErr for
// another volume.
OSErr readRecord(const FSRefRecord *record, UInt32 &nodeID)
{
    if (!record)
        return paramErr;
    RecordFields fields;
    // memcpy reads the fields out of the byte array without relying on its alignment.
    std::memcpy(&fields, record->hidden, sizeof fields);
    if (fields.magic != kRecordMagic)
        return paramErr;
    if (fields.volume != catalog().volume)
        return nsvErr;
    nodeID = fields.nodeID;
    return noErr;
}

// The node a record names and the item's current path.
OSErr itemOf(const FSRefRecord *record, UInt32 &nodeID, QString &path)
{
    if (OSErr error = readRecord(record, nodeID))
        return error;
    return catalog().path(nodeID, path);
}

void fillFSSpec(FSSpec *record, UInt32 parentID)
{
    if (record)
        *record = FSSpec{catalog().volume, parentID};
}
}

FSVolumeRefNum FSRootVolumeRefNum()
{
    return catalog().volume;
}

OSErr PBMakeFSRefSync(FSRefParam *block)
{
    if (!block || !block->newRef)
        return paramErr;
    // Only the root's volume is known.
    if (block->ioVRefNum != catalog().volume)
        return block->ioResult = nsvErr;
    QString path;
    const Catalog::Node *node = catalog().node(block->ioDirID);
    // The ID must name a known node that still resolves to a path and was last seen as a
    // directory; anything else is dirNFErr.
    if (!node || catalog().path(block->ioDirID, path) != noErr || !node->identity.directory)
        return block->ioResult = dirNFErr;
    fillFSSpec(block->fsSpec, node->parentID);
    writeRecord(block->newRef, block->ioDirID);
    return block->ioResult = noErr;
}

OSErr PBMakeFSRefUnicodeSync(FSRefParam *block)
{
    if (!block || !block->newRef || (block->nameLength > 0 && !block->name))
        return paramErr;
    UInt32 folderID = 0;
    if (OSErr error = readRecord(block->ref, folderID))
        return block->ioResult = error;
    QString folder;
    if (OSErr error = catalog().path(folderID, folder))
        return block->ioResult = error;
    const QString name(reinterpret_cast<const QChar *>(block->name), block->nameLength);
    // The name is checked here because child() would answer 0 for a bad name, which would turn
    // into fnfErr instead of bdNamErr.
    if (!validName(name))
        return block->ioResult = bdNamErr;
    const UInt32 id = catalog().child(folderID, folder, name);
    if (id == 0)
        return block->ioResult = fnfErr;
    fillFSSpec(block->fsSpec, folderID);
    writeRecord(block->newRef, id);
    return block->ioResult = noErr;
}

OSErr FSGetVolumeInfo(FSVolumeRefNum volume, int volumeIndex, FSVolumeRefNum *actualVolume, UInt32, void *,
                      HFSUniStr255 *volumeName, FSRefRecord *rootDirectory)
{
    // Only index 0 of the root volume is answered, and the volume name comes back empty.
    if (volumeIndex != 0 || volume != catalog().volume)
        return nsvErr;
    if (actualVolume)
        *actualVolume = volume;
    if (volumeName)
        volumeName->length = 0;
    if (rootDirectory)
        writeRecord(rootDirectory, fsRtDirID);
    return noErr;
}

OSErr FSGetCatalogInfo(const FSRefRecord *ref, FSCatalogInfoBitmap whichInfo, FSCatalogInfoRecord *catalogInfo,
                       HFSUniStr255 *outName, FSSpec *fsSpec, FSRefRecord *parentRef)
{
    UInt32 id = 0;
    QString path;
    if (OSErr error = itemOf(ref, id, path))
        return error;
    // The node cannot be missing here, because itemOf only succeeds for the root or a node that
    // path() found; the copy carries any name that path() corrected.
    const Catalog::Node node = *catalog().node(id);
    if (catalogInfo) {
        if (whichInfo & kFSCatInfoNodeFlags)
            catalogInfo->nodeFlags = node.identity.directory ? kFSNodeIsDirectoryMask : 0;
        if (whichInfo & kFSCatInfoVolume)
            catalogInfo->volume = catalog().volume;
        if (whichInfo & kFSCatInfoParentDirID)
            catalogInfo->parentDirID = node.parentID;
        if (whichInfo & kFSCatInfoNodeID)
            catalogInfo->nodeID = id;
        if (whichInfo & kFSCatInfoPermissions) {
            struct stat info;
            // lstat reports the link itself, not the file it points to.
            if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
                return fnfErr;
            // st_mode is stored with its file-type bits, truncated to 16 bits.
            catalogInfo->permissions = FSPermissionInfo{UInt32(info.st_uid), UInt32(info.st_gid), 0, 0,
                                                        std::uint16_t(info.st_mode), 0};
        }
    }
    if (outName) {
        // A name in a folder is at most 255 bytes, so never more than 255 UTF-16 units.
        const auto length = std::min<qsizetype>(node.name.size(), 255);
        outName->length = std::uint16_t(length);
        std::copy_n(reinterpret_cast<const UniChar *>(node.name.utf16()), length, outName->unicode);
    }
    fillFSSpec(fsSpec, node.parentID);
    if (parentRef) {
        // The root has no parent, so it gets a zeroed parentRef instead of a record.
        if (id == fsRtDirID)
            std::memset(parentRef, 0, sizeof(FSRefRecord));
        else
            writeRecord(parentRef, node.parentID);
    }
    return noErr;
}

OSStatus FSPathMakeRef(const std::uint8_t *path, FSRefRecord *ref, Boolean *isDirectory)
{
    if (!path || !ref)
        return paramErr;
    // A relative path gets 0 from nodeForPath and so answers fnfErr.
    const UInt32 id = catalog().nodeForPath(QFile::decodeName(reinterpret_cast<const char *>(path)));
    if (id == 0)
        return fnfErr;
    if (isDirectory)
        *isDirectory = catalog().node(id)->identity.directory;
    writeRecord(ref, id);
    return noErr;
}

OSStatus FSRefMakePath(const FSRefRecord *ref, std::uint8_t *path, UInt32 maxPathSize)
{
    UInt32 id = 0;
    QString text;
    if (OSErr error = itemOf(ref, id, text))
        return error;
    const QByteArray bytes = QFile::encodeName(text);
    // maxPathSize must hold the bytes plus the terminating NUL; for example, "/tmp/a" needs 7.
    if (!path || UInt32(bytes.size()) + 1 > maxPathSize)
        return paramErr;
    std::memcpy(path, bytes.constData(), bytes.size() + 1);
    return noErr;
}

OSErr FSSetCatalogInfo(const FSRefRecord *ref, FSCatalogInfoBitmap whichInfo, const FSCatalogInfoRecord *catalogInfo)
{
    // Only the permissions bit is accepted, and any other bit is paramErr before the record is
    // read.
    if (!catalogInfo || (whichInfo & ~FSCatalogInfoBitmap(kFSCatInfoPermissions)))
        return paramErr;
    UInt32 id = 0;
    QString path;
    if (OSErr error = itemOf(ref, id, path))
        return error;
    if (!(whichInfo & kFSCatInfoPermissions))
        return noErr;
    const QByteArray name = QFile::encodeName(path);
    struct stat info;
    if (::lstat(name.constData(), &info) != 0)
        return fnfErr;
    const FSPermissionInfo &wanted = catalogInfo->permissions;
    // lchown runs only when the owner or the group differs, so leaving them unchanged needs no
    // privilege.
    if ((wanted.userID != info.st_uid || wanted.groupID != info.st_gid) &&
        ::lchown(name.constData(), wanted.userID, wanted.groupID) != 0)
        return OSErrFromErrno(errno);
    // Links have no mode of their own: the call fails rather than change the file linked to.
    if (::fchmodat(AT_FDCWD, name.constData(), wanted.mode & 07777, AT_SYMLINK_NOFOLLOW) != 0)
        return OSErrFromErrno(errno);
    return noErr;
}

OSErr OSErrFromErrno(int error)
{
    // Unlisted errno values become ioErr; E2BIG and ERANGE map to dskFulErr, so an attribute too
    // large to store reports a full disk.
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return fnfErr;
    case EACCES:
    case EPERM:
        return permErr;
    case EROFS:
        return wPrErr;
    case ENOSPC:
    case E2BIG:
    case ERANGE:
    case EDQUOT:
        return dskFulErr;
    case ENODATA:
        return errFSForkNotFound;
    case ENOTSUP:
        return errFSOperationNotSupported;
    default:
        return ioErr;
    }
}
