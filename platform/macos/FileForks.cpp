/*
 * Implements named forks as extended attributes on the item. Each open fork holds a descriptor,
 * shared through OpenFile, and an attribute name, and every size query, read or write re-reads the
 * whole attribute through that descriptor. Open forks live in a process-wide map keyed by
 * reference numbers counting up from 1, and closing erases the entry. Reads and writes share
 * transferStart to check the reference, position mode and buffer, and both move the fork's mark
 * past the bytes transferred. A write rebuilds the whole fork in memory and stores it back with
 * one fsetxattr.
 */
#include "FileForks.h"

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <memory>

namespace {
// Its characters are ASCII, so FSGetResourceForkName turns each byte into one UniChar.
const char kResourceForkName[] = "RESOURCE_FORK";

// An open file, closed with the last fork that holds it.
struct OpenFile
{
    explicit OpenFile(int descriptor) : fd(descriptor) {}
    // The descriptor closes only when the last shared_ptr to this object goes, so copies of an
    // OpenFork share one open file.
    ~OpenFile() { ::close(fd); }
    // Copying is deleted so that no second destructor closes the same descriptor.
    OpenFile(const OpenFile &) = delete;
    OpenFile &operator=(const OpenFile &) = delete;
    const int fd;
};

// A fork holds its file open from the opening on, so it stays with that file when the
// file is moved, and never reaches another file that takes its place at the path.
struct OpenFork
{
    std::shared_ptr<OpenFile> file;
    QByteArray path;
    QByteArray attribute;
    std::int8_t permissions = fsRdPerm;
    // The byte offset where the next fsAtMark read or write starts; it starts at 0.
    std::int64_t mark = 0;
};

struct Forks
{
    std::map<FSIORefNum, OpenFork> open;
    // Reference numbers are handed out in increasing order and not reused, so a closed number
    // answers errFSBadForkRef afterwards.
    FSIORefNum next = 1;
};

Forks &forks()
{
    static Forks instance;
    return instance;
}

// The item's path and the attribute of the named fork.
OSErr locate(const FSForkIOParam *block, QByteArray &path, QByteArray &attribute)
{
    // A positive name length with no name pointer is refused; a zero length passes here and then
    // fails as an empty name.
    if (!block->ref || (block->forkNameLength > 0 && !block->forkName))
        return paramErr;
    const QString name(reinterpret_cast<const QChar *>(block->forkName), qsizetype(block->forkNameLength));
    // The empty name, which is the data fork, is refused, and so is an embedded NUL, which would
    // cut the attribute name short.
    if (name.isEmpty() || name.contains(QChar(0)))
        return errFSBadForkName;
    // A path longer than this buffer makes FSRefMakePath fail, and that error is passed on as an
    // OSErr.
    std::uint8_t buffer[4096];
    if (OSStatus error = FSRefMakePath(block->ref, buffer, sizeof buffer))
        return OSErr(error);
    path = QByteArray(reinterpret_cast<const char *>(buffer));
    // For example, the resource fork's name gives the attribute user.mac.fork.RESOURCE_FORK.
    attribute = "user.mac.fork." + name.toUtf8();
    return noErr;
}

// The fork's bytes; an attribute that is not there yet is an empty fork.
OSErr readFork(const OpenFork &fork, QByteArray &bytes)
{
    for (;;) {
        // A null buffer only asks for the attribute's current size.
        const ssize_t size = ::fgetxattr(fork.file->fd, fork.attribute.constData(), nullptr, 0);
        if (size < 0) {
            bytes.clear();
            // ENODATA means the attribute does not exist yet, which counts as an empty fork rather
            // than an error.
            return errno == ENODATA ? OSErr(noErr) : OSErrFromErrno(errno);
        }
        bytes.resize(size);
        const ssize_t read = ::fgetxattr(fork.file->fd, fork.attribute.constData(), bytes.data(), bytes.size());
        if (read >= 0) {
            bytes.resize(read);
            return noErr;
        }
        if (errno != ERANGE)   // ERANGE: the attribute grew meanwhile
            return OSErrFromErrno(errno);
    }
}

OpenFork *openFork(FSIORefNum refNum)
{
    auto found = forks().open.find(refNum);
    return found == forks().open.end() ? nullptr : &found->second;
}

// The open fork of a read or write and where it starts.
OSErr transferStart(FSForkIOParam *block, OpenFork *&fork, std::int64_t &start)
{
    block->actualCount = 0;
    fork = openFork(block->forkRefNum);
    if (!fork)
        return errFSBadForkRef;
    if (block->positionMode != fsAtMark && block->positionMode != fsFromStart)
        return errFSBadPosMode;
    start = block->positionMode == fsFromStart ? block->positionOffset : fork->mark;
    // For example, fsAtMark after a 10-byte read starts at 10. A negative fsFromStart offset, or a
    // non-empty request with no buffer, is paramErr.
    return start < 0 || (block->requestCount > 0 && !block->buffer) ? paramErr : noErr;
}
}

OSErr FSGetResourceForkName(HFSUniStr255 *forkName)
{
    if (!forkName)
        return paramErr;
    forkName->length = std::uint16_t(std::strlen(kResourceForkName));
    for (std::uint16_t i = 0; i < forkName->length; ++i)
        forkName->unicode[i] = UniChar(kResourceForkName[i]);
    return noErr;
}

OSErr PBOpenForkSync(FSForkIOParam *block)
{
    if (!block)
        return paramErr;
    // Only fsRdPerm and fsWrPerm are accepted; for a null block no ioResult can be set.
    if (block->permissions != fsRdPerm && block->permissions != fsWrPerm)
        return block->ioResult = paramErr;
    OpenFork fork;
    if (OSErr error = locate(block, fork.path, fork.attribute))
        return block->ioResult = error;
    fork.permissions = block->permissions;
    // Not through a link (Linux keeps no user attributes on one); without blocking on a pipe.
    const int fd = ::open(fork.path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return block->ioResult = OSErrFromErrno(errno);
    // From here the shared OpenFile owns the descriptor, so each early return below closes it.
    fork.file = std::make_shared<OpenFile>(fd);
    // A file system without extended attributes answers here already.
    QByteArray bytes;
    if (OSErr error = readFork(fork, bytes))
        return block->ioResult = error;
    const FSIORefNum refNum = forks().next++;
    // The map keeps a copy that shares the same OpenFile; the local fork's reference is dropped on
    // return.
    forks().open.emplace(refNum, fork);
    block->forkRefNum = refNum;
    return block->ioResult = noErr;
}

OSErr FSCloseFork(FSIORefNum forkRefNum)
{
    // Erasing drops this fork's reference to its OpenFile, which closes the descriptor when it is
    // the last one.
    return forks().open.erase(forkRefNum) ? noErr : errFSBadForkRef;
}

OSErr PBGetForkSizeSync(FSForkIOParam *block)
{
    if (!block)
        return paramErr;
    const OpenFork *fork = openFork(block->forkRefNum);
    if (!fork)
        return block->ioResult = errFSBadForkRef;
    QByteArray bytes;
    if (OSErr error = readFork(*fork, bytes))
        return block->ioResult = error;
    // The size is read fresh from the attribute and returned in positionOffset.
    block->positionOffset = bytes.size();
    return block->ioResult = noErr;
}

OSErr PBReadForkSync(FSForkIOParam *block)
{
    if (!block)
        return paramErr;
    OpenFork *fork = nullptr;
    std::int64_t start = 0;
    if (OSErr error = transferStart(block, fork, start))
        return block->ioResult = error;
    QByteArray bytes;
    if (OSErr error = readFork(*fork, bytes))
        return block->ioResult = error;
    // A start at or past the end moves no bytes and leaves the mark where it was.
    if (start >= bytes.size())
        return block->ioResult = eofErr;
    // For example, with a 100-byte fork, start 90 and a request of 20, 10 bytes are copied, the
    // mark moves to 100 and the call answers eofErr.
    const auto count = std::min<ByteCount>(block->requestCount, ByteCount(bytes.size() - start));
    std::memcpy(block->buffer, bytes.constData() + start, count);
    block->actualCount = count;
    fork->mark = start + std::int64_t(count);
    return block->ioResult = count < block->requestCount ? eofErr : noErr;
}

OSErr PBWriteForkSync(FSForkIOParam *block)
{
    if (!block)
        return paramErr;
    OpenFork *fork = nullptr;
    std::int64_t start = 0;
    if (OSErr error = transferStart(block, fork, start))
        return block->ioResult = error;
    // A fork opened with fsRdPerm refuses writes, even though it shares the same descriptor type.
    if (fork->permissions != fsWrPerm)
        return block->ioResult = wrPermErr;
    // Attributes hold far less than this; larger writes are refused before anything is copied.
    constexpr std::int64_t kLimit = 1 << 26;
    // kLimit is 64 MiB, which keeps start plus count well inside qsizetype.
    if (start > kLimit || block->requestCount > ByteCount(kLimit))
        return block->ioResult = paramErr;
    QByteArray bytes;
    if (OSErr error = readFork(*fork, bytes))
        return block->ioResult = error;
    // A write past the end fills the gap with zero bytes; for example, writing at 10 into a 4-byte
    // fork first appends 6 zeros.
    if (bytes.size() < start)
        bytes.append(QByteArray(start - bytes.size(), '\0'));
    const auto count = qsizetype(block->requestCount);
    // This overwrites up to count existing bytes and appends the rest. For example, start 2 and
    // count 5 on a 4-byte fork replace 2 bytes and grow the fork to 7.
    bytes.replace(start, std::min<qsizetype>(count, bytes.size() - start),
                  QByteArray(static_cast<const char *>(block->buffer), count));
    // The whole fork is stored through the open descriptor, so it reaches the file that was opened
    // even if that file has since moved.
    if (::fsetxattr(fork->file->fd, fork->attribute.constData(), bytes.constData(), bytes.size(), 0) != 0)
        return block->ioResult = OSErrFromErrno(errno);
    block->actualCount = ByteCount(count);
    fork->mark = start + count;
    return block->ioResult = noErr;
}

OSErr PBDeleteForkSync(FSForkIOParam *block)
{
    if (!block)
        return paramErr;
    QByteArray path, attribute;
    if (OSErr error = locate(block, path, attribute))
        return block->ioResult = error;
    // Deletion goes by path, and lremovexattr acts on a link itself. A fork that was never written
    // answers ENODATA, which maps to errFSForkNotFound.
    if (::lremovexattr(path.constData(), attribute.constData()) != 0)
        return block->ioResult = OSErrFromErrno(errno);
    return block->ioResult = noErr;
}

long OpenForkCount()
{
    return long(forks().open.size());
}
