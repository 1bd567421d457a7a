/*
 * Implements the alias calls on a record kept in the alias handle. The record holds the target's
 * absolute path, optionally its path relative to the folder of fromFile, and the file identities
 * of the target and of its folder. newAlias fills a Record from the paths of the FSRefs, and store
 * writes it through encode. FSResolveAlias reads the record back with decode, finds the target
 * with locate and, when a path or an identity has moved, rewrites the handle so that the next
 * resolve starts from the new place.
 */
#include "AliasManager.h"

#include "FileIdentity.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <optional>

namespace {
// decode rejects a handle whose first four bytes differ from this.
constexpr UInt32 kAliasMagic = 0x564d414c;   // 'VMAL'
// Written since the birth times were added; records of version 1 (without them) are still read.
constexpr std::uint16_t kAliasVersion = 2;
// Version 1 records are read with zeroed births, so their identities carry no birth time.
constexpr std::uint16_t kAliasVersionWithoutBirths = 1;

// The record: a fixed header in native byte order, then (from version 2) the birth times of
// the target and its folder, then the two paths in UTF-8.
struct Header
{
    UInt32 magic;
    std::uint16_t version;
    std::uint16_t reserved;
    std::uint64_t targetDevice, targetInode;
    std::uint64_t folderDevice, folderInode;
    UInt32 absoluteLength;
    UInt32 relativeLength;
};
// Header and Births are copied raw with memcpy; these asserts pin their sizes so that written and
// read records agree.
static_assert(sizeof(Header) == 48);

// A birth time; born is 0 where the file system kept none.
struct Birth
{
    std::int64_t seconds;
    std::uint32_t nanoseconds;
    std::uint32_t born;
};
static_assert(sizeof(Birth) == 16);

struct Births
{
    Birth target, folder;
};
static_assert(sizeof(Births) == 32);

struct Record
{
    FileIdentity target, folder;
    QString absolute;
    QString relative;   // empty for a minimal alias
};

Birth birthOf(const FileIdentity &identity)
{
    // born is stored as 1 or 0 in a fixed-width field. The seconds and nanoseconds are written
    // even when it is 0.
    return Birth{identity.birthSeconds, identity.birthNanoseconds, identity.born ? 1u : 0u};
}

FileIdentity identity(std::uint64_t device, std::uint64_t inode, const Birth &birth)
{
    // Without a recorded birth time, the identity keeps only device and inode.
    if (!birth.born)
        return FileIdentity{device, inode};
    return FileIdentity{device, inode, true, birth.seconds, birth.nanoseconds};
}

// Whether the item at path is the file recorded.
bool isRecorded(const QString &path, const FileIdentity &recorded)
{
    const std::optional<FileIdentity> now = FileIdentityOf(path);
    return now && SameFile(*now, recorded);
}

std::optional<QString> pathOf(const FSRefRecord *ref)
{
    std::uint8_t path[4096];
    // A null ref or any error from FSRefMakePath answers nothing. The path must fit the 4096-byte
    // buffer.
    if (!ref || FSRefMakePath(ref, path, sizeof path) != noErr)
        return std::nullopt;
    return QFile::decodeName(reinterpret_cast<const char *>(path));
}

QString folderOf(const QString &path)
{
    return QFileInfo(path).absolutePath();
}

// The folder of a file with links resolved, as relative paths are made from it.
QString canonicalFolderOf(const QString &path)
{
    const QString canonical = QFileInfo(folderOf(path)).canonicalFilePath();
    // When the folder cannot be resolved, for example because it no longer exists, the plain
    // absolute folder is used.
    return canonical.isEmpty() ? folderOf(path) : canonical;
}

// The item's path with links resolved in its folders but not in its own name, so an alias
// of a link stays an alias of the link.
QString realPathOf(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    // A path with no file name, such as one ending in a slash, is resolved as a whole.
    if (name.isEmpty()) {
        const QString canonical = QFileInfo(path).canonicalFilePath();
        return canonical.isEmpty() ? path : canonical;
    }
    return QDir(canonicalFolderOf(path)).filePath(name);
}

QByteArray encode(const Record &record)
{
    const QByteArray absolute = record.absolute.toUtf8(), relative = record.relative.toUtf8();
    const Header header{kAliasMagic,          kAliasVersion,      0,
                        record.target.device, record.target.inode, record.folder.device,
                        record.folder.inode,  UInt32(absolute.size()), UInt32(relative.size())};
    const Births births{birthOf(record.target), birthOf(record.folder)};
    QByteArray bytes(reinterpret_cast<const char *>(&header), sizeof header);
    bytes.append(reinterpret_cast<const char *>(&births), sizeof births);
    // Example: absolute "/a/b" and relative "b" give 48 + 32 + 4 + 1 = 85 bytes.
    return bytes + absolute + relative;
}

// The record in the handle; nothing for a damaged one.
std::optional<Record> decode(AliasHandle alias)
{
    const Size size = GetHandleSize(alias);
    // A handle too short for a header, or one with no data, counts as damaged.
    if (size < Size(sizeof(Header)) || !*alias)
        return std::nullopt;
    Header header;
    std::memcpy(&header, *alias, sizeof header);
    if (header.magic != kAliasMagic ||
        (header.version != kAliasVersion && header.version != kAliasVersionWithoutBirths))
        return std::nullopt;
    Births births{};
    // fixed counts the bytes before the paths: 48 for version 1, and 48 + 32 = 80 for version 2.
    std::uint64_t fixed = sizeof header;
    if (header.version == kAliasVersion) {
        fixed += sizeof births;
        if (std::uint64_t(size) < fixed)
            return std::nullopt;
        std::memcpy(&births, *alias + sizeof header, sizeof births);
    }
    // The two lengths must fill the rest exactly. Adding them in 64 bits keeps two large lengths
    // from wrapping past the check. Example: an 85-byte version 2 handle leaves 5 bytes, so
    // lengths 4 and 1 pass while 4 and 2 fail.
    if (std::uint64_t(header.absoluteLength) + header.relativeLength != std::uint64_t(size) - fixed)
        return std::nullopt;
    const char *paths = *alias + fixed;
    Record record{identity(header.targetDevice, header.targetInode, births.target),
                  identity(header.folderDevice, header.folderInode, births.folder),
                  QString::fromUtf8(paths, header.absoluteLength),
                  QString::fromUtf8(paths + header.absoluteLength, header.relativeLength)};
    // The absolute path must start with a slash and the relative one must not. Neither may hold a
    // NUL, since the path is later encoded into a C string for FSPathMakeRef.
    if (!record.absolute.startsWith(u'/') || record.relative.startsWith(u'/') || record.absolute.contains(QChar(0)) ||
        record.relative.contains(QChar(0)))
        return std::nullopt;
    return record;
}

OSErr store(const Record &record, AliasHandle alias)
{
    const QByteArray bytes = encode(record);
    // When the handle cannot be resized, nothing is copied and paramErr is answered.
    if (!SetHandleSize(alias, bytes.size()))
        return paramErr;
    std::memcpy(*alias, bytes.constData(), bytes.size());
    return noErr;
}

OSErr newAlias(const FSRefRecord *fromFile, const FSRefRecord *target, AliasHandle *inAlias)
{
    if (!inAlias)
        return paramErr;
    *inAlias = nullptr;
    // *inAlias was cleared above, so every failure from here on leaves nullptr for the caller.
    const auto targetPath = pathOf(target);
    if (!targetPath)
        return fnfErr;
    Record record;
    record.absolute = realPathOf(*targetPath);
    // An item whose identity cannot be read is recorded with an empty FileIdentity, which
    // findByIdentity later refuses to search for.
    record.target = FileIdentityOf(record.absolute).value_or(FileIdentity{});
    record.folder = FileIdentityOf(folderOf(record.absolute)).value_or(FileIdentity{});
    if (fromFile) {
        const auto fromPath = pathOf(fromFile);
        if (!fromPath)
            return fnfErr;
        // Made from the resolved folder of fromFile, so locate and FSResolveAlias rebuild it from
        // that same canonical folder.
        record.relative = QDir(canonicalFolderOf(*fromPath)).relativeFilePath(record.absolute);
    }
    // The handle starts empty and store sizes it to the encoded record. On failure the new handle
    // is disposed, so the caller never holds a partial one.
    AliasHandle alias = NewHandle(0);
    if (!alias)
        return paramErr;
    if (OSErr error = store(record, alias)) {
        DisposeHandle(alias);
        return error;
    }
    *inAlias = alias;
    return noErr;
}

// The entry of folder that is the file recorded; nothing when none is.
std::optional<QString> findByIdentity(const QString &folder, const FileIdentity &wanted)
{
    // An empty identity means none was recorded, so no folder is scanned.
    if (wanted == FileIdentity{})
        return std::nullopt;
    // Hidden and system entries are included so that a target with such flags is still found. The
    // scan reads the identity of each entry, so its cost grows with the folder's size.
    const QStringList entries =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        const QString path = QDir(folder).filePath(entry);
        if (isRecorded(path, wanted))
            return path;
    }
    return std::nullopt;
}

// Where the target is now: by the relative path, the absolute path, then by identity.
std::optional<QString> locate(const Record &record, const std::optional<QString> &fromPath)
{
    // The relative path is tried first, so a target that moved together with fromFile is found at
    // its new place.
    if (fromPath && !record.relative.isEmpty()) {
        const QString candidate = QDir::cleanPath(QDir(canonicalFolderOf(*fromPath)).filePath(record.relative));
        // Only existence is checked here, not identity: any item at that path is taken.
        if (FileIdentityOf(candidate))
            return candidate;
    }
    if (FileIdentityOf(record.absolute))
        return record.absolute;
    const QString oldFolder = folderOf(record.absolute);
    // If the old folder is gone or is now a different folder, its parent is searched for the
    // folder by identity. That finds a renamed folder, but not one moved under another parent.
    const QString folder = isRecorded(oldFolder, record.folder)
                               ? oldFolder
                               : findByIdentity(folderOf(oldFolder), record.folder).value_or(QString());
    if (folder.isEmpty())
        return std::nullopt;
    // Within the folder, the old name is tried first, then every entry by identity, which finds a
    // renamed target.
    const QString byName = QDir(folder).filePath(QFileInfo(record.absolute).fileName());
    if (isRecorded(byName, record.target))
        return byName;
    return findByIdentity(folder, record.target);
}
}

OSErr FSNewAlias(const FSRefRecord *fromFile, const FSRefRecord *target, AliasHandle *inAlias)
{
    // This form needs a source file for the relative path; FSNewAliasMinimal is the form without
    // one.
    if (!fromFile)
        return paramErr;
    return newAlias(fromFile, target, inAlias);
}

OSErr FSNewAliasMinimal(const FSRefRecord *target, AliasHandle *inAlias)
{
    return newAlias(nullptr, target, inAlias);
}

OSErr FSResolveAlias(const FSRefRecord *fromFile, AliasHandle alias, FSRefRecord *target, Boolean *wasChanged)
{
    if (!alias || !target || !wasChanged)
        return paramErr;
    std::optional<QString> fromPath;
    if (fromFile) {
        fromPath = pathOf(fromFile);
        if (!fromPath)
            return fnfErr;
    }
    // A damaged record answers paramErr, while a target that cannot be located answers fnfErr.
    const auto record = decode(alias);
    if (!record)
        return paramErr;
    const auto found = locate(*record, fromPath);
    if (!found)
        return fnfErr;
    const QByteArray path = QFile::encodeName(*found);
    if (OSStatus error = FSPathMakeRef(reinterpret_cast<const std::uint8_t *>(path.constData()), target, nullptr))
        return OSErr(error);
    // The record is rebuilt from where the target was found. The relative path is remade only when
    // fromFile is given and the alias already had one; otherwise the old relative path is kept.
    Record now = *record;
    now.absolute = realPathOf(*found);
    now.folder = FileIdentityOf(folderOf(now.absolute)).value_or(FileIdentity{});
    now.target = FileIdentityOf(now.absolute).value_or(FileIdentity{});
    if (fromPath && !record->relative.isEmpty())
        now.relative = QDir(canonicalFolderOf(*fromPath)).relativeFilePath(now.absolute);
    *wasChanged = now.absolute != record->absolute || now.relative != record->relative ||
                  !(now.folder == record->folder) || !(now.target == record->target);
    // wasChanged is always set, but only a changed record is written back, so an unchanged handle
    // keeps its bytes.
    if (*wasChanged)
        return store(now, alias);
    return noErr;
}
