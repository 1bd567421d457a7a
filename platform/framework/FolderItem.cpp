/*
 * Represents one path and performs file operations on it through POSIX calls and Qt file classes,
 * recording each outcome in lastError as a framework error code. The constructor makes the path
 * absolute and resolves "." and ".." as the system would. followLinks decides whether queries see
 * a link or what it leads to: Child and Item follow links, while TrueChild and TrueItem do not.
 * Files created for writing go through QSaveFile, and each opened device is handed to the stream
 * that is returned.
 */
#include "FolderItem.h"

#include "BinaryStream.h"
#include "FileIdentity.h"
#include "MainBundle.h"
#include "TextInputStream.h"
#include "TextOutputStream.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {
// The Mac type and creator codes are kept in user extended attributes under these names.
const char *const kTypeAttribute = "user.mac.type";
const char *const kCreatorAttribute = "user.mac.creator";

QString readAttribute(const QString &path, const char *name)
{
    const QByteArray file = QFile::encodeName(path);
    // Values are read into a 64-byte buffer; a missing attribute, or one longer than the buffer,
    // makes getxattr fail and yields empty text.
    char value[64];
    const ssize_t length = ::getxattr(file.constData(), name, value, sizeof value);
    if (length <= 0)
        return QString();
    return QString::fromLatin1(value, int(length));
}

// Where the file system keeps no extended attributes the codes are skipped silently.
void writeAttribute(const QString &path, const char *name, const QString &value)
{
    const QByteArray file = QFile::encodeName(path);
    // An empty code removes the attribute instead of storing an empty value.
    if (value.isEmpty()) {
        ::removexattr(file.constData(), name);
        return;
    }
    const QByteArray bytes = value.toLatin1();
    ::setxattr(file.constData(), name, bytes.constData(), size_t(bytes.size()), 0);
}

bool validComponent(const QString &name)
{
    // Only single names are accepted: a slash, a NUL, "." or ".." would let SetName or child leave
    // the folder.
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0))
        && name != QLatin1String(".") && name != QLatin1String("..");
}

int errorOfFileDevice(const QFileDevice &device)
{
    switch (device.error()) {
    case QFileDevice::NoError:
        return FolderItem::NoError;
    case QFileDevice::PermissionsError:
        return FolderItem::AccessDenied;
    case QFileDevice::ResourceError:
        return FolderItem::NotEnoughMemory;
    default:
        // For any other Qt error, the errno left by the failed call is mapped, and AccessDenied is
        // used when there is none; callers clear errno before opening for this reason.
        return errno ? FolderItem::ErrorCodeFromErrno(errno) : FolderItem::AccessDenied;
    }
}

bool lstatOf(const QString &path, struct stat &info)
{
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

bool statOf(const QString &path, struct stat &info)
{
    return ::stat(QFile::encodeName(path).constData(), &info) == 0;
}

// The folder above the one a path leads to ("" for the root), as the system goes up: from
// where the links in the path lead. Where it leads to no folder, its last name goes as text.
QString folderAbove(const QString &path)
{
    const QFileInfo info(path);
    // canonicalFilePath resolves links, so ".." goes up from a link's target: "/home/u/link"
    // leading to "/srv/far/docs" gives "/srv/far".
    const QString canonical = !path.isEmpty() && info.isDir() ? info.canonicalFilePath() : QString();
    QString above = canonical.isEmpty() ? path : canonical;
    // For "/x" the last slash is at index 0, giving "", which stands for the root.
    above.truncate(std::max<qsizetype>(0, above.lastIndexOf(QLatin1Char('/'))));
    return above;
}

// The absolute path as the system reads it. "." and repeated "/" go as text; ".." goes up
// from where the names before it lead, so "near/link/../docs" after a link to "far/docs" is
// "far/docs". A link is resolved only before a "..", so the item at the end stays itself.
QString systemCleanPath(const QString &absolutePath)
{
    QString clean;
    for (const QString &name : absolutePath.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (name == QLatin1String(".."))
            clean = folderAbove(clean);
        else if (name != QLatin1String("."))
            clean += QLatin1Char('/') + name;
    }
    // A path that resolves to nothing is the root.
    return clean.isEmpty() ? QStringLiteral("/") : clean;
}
}

// Relative paths are taken from the current working directory.
FolderItem::FolderItem(const QString &path)
    : path(systemCleanPath(QDir::isAbsolutePath(path) ? path : QDir::currentPath() + QLatin1Char('/') + path))
{
}

int FolderItem::ErrorCodeFromErrno(int error)
{
    switch (error) {
    case 0:
        return NoError;
    case ENOENT:
        return FileNotFound;
    case ENOTDIR:
        return DestDoesNotExist;
    case EACCES:
    case EPERM:
    case EROFS:
        return AccessDenied;
    case ENOMEM:
        return NotEnoughMemory;
    case EBUSY:
    case ETXTBSY:
        return FileInUse;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
        return InvalidName;
    default:
        // errno values with no mapping of their own become 1000 plus the errno, so the system
        // error can still be recovered.
        return 1000 + error;
    }
}

void FolderItem::SetLastErrorCode(int code)
{
    lastError = code;
}

int FolderItem::LastErrorCode() const
{
    return lastError;
}

QString FolderItem::AbsolutePath() const
{
    return path;
}

QString FolderItem::Name() const
{
    // The root's name is "/"; any other path's name is the text after its last slash.
    if (path == QLatin1String("/"))
        return path;
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString FolderItem::DisplayName() const
{
    return Name();
}

void FolderItem::SetName(const QString &name)
{
    if (!validComponent(name)) {
        lastError = InvalidName;
        return;
    }
    // The new name stays in the same folder.
    const QString parentPath = QFileInfo(path).path();
    const QString target = parentPath + QLatin1Char('/') + name;
    if (target == path) {
        lastError = NoError;
        return;
    }
    const QByteArray from = QFile::encodeName(path);
    const QByteArray to = QFile::encodeName(target);
    // A plain link() + unlink() would not work for folders; renameat2 with RENAME_NOREPLACE
    // refuses atomically to replace another item.
    int result = ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE);
    // EINVAL or ENOSYS means the file system does not support the flag, so the fallback below is
    // used.
    if (result != 0 && (errno == EINVAL || errno == ENOSYS)) {
        // A file system without that flag: a hard link also refuses to replace; a folder
        // is checked first.
        if (Directory()) {
            struct stat info;
            // For a folder, an existing target fails with EEXIST; otherwise a plain rename is
            // made.
            result = lstatOf(target, info) ? (errno = EEXIST, -1) : ::rename(from.constData(), to.constData());
        } else if ((result = ::link(from.constData(), to.constData())) == 0) {
            ::unlink(from.constData());
        }
    }
    if (result != 0) {
        // An existing target is reported as InvalidName.
        lastError = errno == EEXIST ? InvalidName : ErrorCodeFromErrno(errno);
        return;
    }
    // The path changes only after a successful rename.
    path = target;
    lastError = NoError;
}

bool FolderItem::Exists() const
{
    struct stat info;
    // stat or lstat according to followLinks, so a broken link exists only when links are not
    // followed.
    return followLinks ? statOf(path, info) : lstatOf(path, info);
}

bool FolderItem::Directory() const
{
    struct stat info;
    const bool found = followLinks ? statOf(path, info) : lstatOf(path, info);
    return found && S_ISDIR(info.st_mode);
}

bool FolderItem::IsAlias() const
{
    struct stat info;
    // Always lstat, whatever followLinks says, so a link is seen as a link.
    return lstatOf(path, info) && S_ISLNK(info.st_mode);
}

bool FolderItem::IsRegularFile() const
{
    struct stat info;
    const bool found = followLinks ? statOf(path, info) : lstatOf(path, info);
    return found && S_ISREG(info.st_mode);
}

bool FolderItem::IsReadable() const
{
    return ::access(QFile::encodeName(path).constData(), R_OK) == 0;
}

bool FolderItem::IsWriteable() const
{
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}

qint64 FolderItem::Length() const
{
    struct stat info;
    // Always follows links; folders and missing items report 0.
    return statOf(path, info) && !S_ISDIR(info.st_mode) ? qint64(info.st_size) : 0;
}

QDateTime FolderItem::ModificationDate() const
{
    return QFileInfo(path).lastModified();
}

QDateTime FolderItem::CreationDate() const
{
    const QFileInfo info(path);
    const QDateTime birth = info.birthTime();
    // Where the file system records no birth time, the time of the last metadata change is used.
    return birth.isValid() ? birth : info.metadataChangeTime();
}

std::shared_ptr<FolderItem> FolderItem::Parent() const
{
    if (path == QLatin1String("/"))
        return nullptr;
    // The parent of "/a" is "/".
    return std::make_shared<FolderItem>(QFileInfo(path).path());
}

std::shared_ptr<FolderItem> FolderItem::child(const QString &name, bool follow)
{
    if (!validComponent(name)) {
        lastError = InvalidName;
        return nullptr;
    }
    if (!Directory()) {
        lastError = DestDoesNotExist;
        return nullptr;
    }
    lastError = NoError;
    // Under the root the name is appended directly to avoid "//name".
    auto item = std::make_shared<FolderItem>(path == QLatin1String("/") ? path + name : path + QLatin1Char('/') + name);
    item->followLinks = follow;
    return item;
}

std::shared_ptr<FolderItem> FolderItem::Child(const QString &name)
{
    return child(name, true);
}

std::shared_ptr<FolderItem> FolderItem::TrueChild(const QString &name)
{
    return child(name, false);
}

namespace {
QStringList entriesOf(const QString &path)
{
    // Hidden and system entries are included and sorted by name. The list is read again on each
    // call, so counts and indices reflect the folder as it is now.
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                QDir::Name);
}
}

int FolderItem::Count() const
{
    if (!Directory())
        return 0;
    return int(entriesOf(path).size());
}

std::shared_ptr<FolderItem> FolderItem::Item(int index) const
{
    if (!Directory())
        return nullptr;
    const QStringList names = entriesOf(path);
    // Indices run from 1 to Count.
    if (index < 1 || index > names.size())
        return nullptr;
    // Under the root this gives "//name", which the constructor's cleaning collapses.
    return std::make_shared<FolderItem>(path + QLatin1Char('/') + names.at(index - 1));
}

std::shared_ptr<FolderItem> FolderItem::TrueItem(int index) const
{
    auto item = Item(index);
    if (item)
        item->followLinks = false;
    return item;
}

void FolderItem::Delete()
{
    const QByteArray file = QFile::encodeName(path);
    // Links and non-folders are unlinked, so deleting a link to a folder removes only the link;
    // folders go through rmdir, which needs them to be empty.
    const int result = (IsAlias() || !Directory()) ? ::unlink(file.constData()) : ::rmdir(file.constData());
    lastError = result == 0 ? NoError : ErrorCodeFromErrno(errno);
}

void FolderItem::CreateAsFolder()
{
    if (::mkdir(QFile::encodeName(path).constData(), 0777) == 0) {
        lastError = NoError;
        return;
    }
    // An existing folder counts as success; an existing file of the same name does not.
    if (errno == EEXIST && Directory()) {
        lastError = NoError;
        return;
    }
    // A missing parent folder is reported as DestDoesNotExist.
    lastError = errno == ENOENT ? DestDoesNotExist : ErrorCodeFromErrno(errno);
}

QString FolderItem::MacType() const
{
    return readAttribute(path, kTypeAttribute);
}

void FolderItem::SetMacType(const QString &code)
{
    writeAttribute(path, kTypeAttribute, code);
}

QString FolderItem::MacCreator() const
{
    return readAttribute(path, kCreatorAttribute);
}

void FolderItem::SetMacCreator(const QString &code)
{
    writeAttribute(path, kCreatorAttribute, code);
}

qint64 FolderItem::MacVRefNum() const
{
    struct stat info;
    // The device number of the item itself, without following a link.
    return lstatOf(path, info) ? qint64(info.st_dev) : 0;
}

qint64 FolderItem::MacDirID() const
{
    struct stat info;
    // The inode of the folder that holds the item, following links.
    return statOf(QFileInfo(path).path(), info) ? qint64(info.st_ino) : 0;
}

std::optional<bool> FolderItem::SameFileAs(const FolderItem &other) const
{
    // As the system tells files apart, so a file is one file through a bind mount or by a
    // name in another case where the file system ignores case.
    const std::optional<FileIdentity> one = FileIdentityOf(path, LastLink::Followed);
    const std::optional<FileIdentity> another = FileIdentityOf(other.path, LastLink::Followed);
    struct stat info;
    // The answer is unknown (nullopt) when either item cannot be identified.
    if (!one || !another || !statOf(path, info))
        return std::nullopt;
    if (!SameFile(*one, *another))
        return false;
    // Hard links are names of their own: a save through one replaces only that name. Their
    // resolved paths tell them apart. A folder's link count counts its subfolders, not names.
    if (S_ISDIR(info.st_mode) || info.st_nlink <= 1)
        return true;
    // Two hard links share an identity but have different resolved paths: "/a/x" and "/b/y" naming
    // one file give false.
    const QString oneName = QFileInfo(path).canonicalFilePath();
    const QString anotherName = QFileInfo(other.path).canonicalFilePath();
    if (oneName.isEmpty() || anotherName.isEmpty())
        return std::nullopt;
    return oneName == anotherName;
}

std::unique_ptr<QSaveFile> FolderItem::openReplacing()
{
    // QSaveFile writes to the end of a chain of links; an item that does not follow them refuses.
    if (Directory() || (!followLinks && IsAlias())) {
        lastError = AccessDenied;
        return nullptr;
    }
    auto file = std::make_unique<QSaveFile>(path);
    errno = 0;
    if (!file->open(QIODevice::WriteOnly)) {
        // A missing parent folder is reported as DestDoesNotExist; otherwise the device's error is
        // reported.
        lastError = QFileInfo(QFileInfo(path).path()).isDir() ? errorOfFileDevice(*file) : DestDoesNotExist;
        return nullptr;
    }
    lastError = NoError;
    return file;
}

std::shared_ptr<TextOutputStream> FolderItem::CreateTextFile()
{
    auto file = openReplacing();
    return file ? std::make_shared<TextOutputStream>(std::move(file), true) : nullptr;
}

std::shared_ptr<TextOutputStream> FolderItem::AppendToTextFile()
{
    // Appending uses a plain QFile opened in place, so the bytes go into the existing file, which
    // the open creates if it is missing.
    auto file = std::make_unique<QFile>(path);
    errno = 0;
    if (!file->open(QIODevice::WriteOnly | QIODevice::Append)) {
        lastError = errorOfFileDevice(*file);
        return nullptr;
    }
    lastError = NoError;
    return std::make_shared<TextOutputStream>(std::move(file), false);
}

std::shared_ptr<TextInputStream> FolderItem::OpenAsTextFile()
{
    if (Directory()) {
        lastError = AccessDenied;
        return nullptr;
    }
    auto file = std::make_unique<QFile>(path);
    errno = 0;
    if (!file->open(QIODevice::ReadOnly)) {
        // A missing file is reported as FileNotFound rather than as the device's error.
        lastError = Exists() ? errorOfFileDevice(*file) : FileNotFound;
        return nullptr;
    }
    lastError = NoError;
    return std::make_shared<TextInputStream>(std::move(file));
}

std::shared_ptr<BinaryStream> FolderItem::CreateBinaryFile()
{
    auto file = openReplacing();
    return file ? std::make_shared<BinaryStream>(std::move(file), true) : nullptr;
}

std::shared_ptr<BinaryStream> FolderItem::OpenAsBinaryFile(bool readWrite)
{
    if (Directory()) {
        lastError = AccessDenied;
        return nullptr;
    }
    auto file = std::make_unique<QFile>(path);
    errno = 0;
    // Exists is checked first because opening a missing file ReadWrite would create it.
    if (!Exists() || !file->open(readWrite ? QIODevice::ReadWrite : QIODevice::ReadOnly)) {
        lastError = Exists() ? errorOfFileDevice(*file) : FileNotFound;
        return nullptr;
    }
    lastError = NoError;
    return std::make_shared<BinaryStream>(std::move(file), false);
}

QByteArray FolderItem::ReadAll()
{
    auto stream = OpenAsBinaryFile(false);
    if (!stream)
        return QByteArray();
    // Reads the whole file in one call, up to the largest int.
    QByteArray bytes = stream->Read(int(std::min<qint64>(stream->Length(), std::numeric_limits<int>::max())));
    // The error is taken from the stream before it closes.
    lastError = stream->LastErrorCode();
    stream->Close();
    return bytes;
}

bool FolderItem::WriteAll(const QByteArray &bytes)
{
    auto stream = CreateBinaryFile();
    if (!stream)
        return false;
    stream->Write(bytes);
    // The result is what Close reports, and lastError is read afterwards, so it includes any
    // failure in closing.
    const bool written = stream->Close();
    lastError = stream->LastErrorCode();
    return written;
}

QByteArray FolderItem::GetSaveInfo() const
{
    // The save info is the UTF-8 path, which GetFolderItem(QByteArray) turns back into an item.
    return path.toUtf8();
}

std::shared_ptr<FolderItem> GetFolderItem(const QString &path)
{
    if (QDir::isAbsolutePath(path))
        return std::make_shared<FolderItem>(path);
    // Relative paths start at the folder that holds the application.
    const QString base = QFileInfo(MainBundlePath()).path();
    return std::make_shared<FolderItem>(path.isEmpty() ? base : base + QLatin1Char('/') + path);
}

std::shared_ptr<FolderItem> GetFolderItem(const QByteArray &saveInfo)
{
    const QString path = QString::fromUtf8(saveInfo);
    // Save info holding a relative path gives nullptr.
    if (!QDir::isAbsolutePath(path))
        return nullptr;
    return std::make_shared<FolderItem>(path);
}
