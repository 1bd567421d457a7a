/*
 * Reads a path's identity with statx, asking for the inode and the birth time, and compares two
 * identities so that a reused inode with a different birth time counts as a different file.
 */
#include "FileIdentity.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

std::optional<FileIdentity> FileIdentityOf(const QString &path, LastLink last)
{
    struct statx info;
    // Kept passes AT_SYMLINK_NOFOLLOW, so a link reports its own identity rather than its
    // target's.
    const int flags = last == LastLink::Kept ? AT_SYMLINK_NOFOLLOW : 0;
    if (::statx(AT_FDCWD, QFile::encodeName(path).constData(), flags, STATX_INO | STATX_BTIME, &info) != 0)
        return std::nullopt;
    FileIdentity identity;
    // The device number as stat gives it, so identities recorded from stat still compare.
    identity.device = std::uint64_t(makedev(info.stx_dev_major, info.stx_dev_minor));
    identity.inode = info.stx_ino;
    // stx_mask tells whether the file system supplied a birth time; without one, born stays false
    // and SameFile goes by device and inode alone.
    if (info.stx_mask & STATX_BTIME) {
        identity.born = true;
        identity.birthSeconds = info.stx_btime.tv_sec;
        identity.birthNanoseconds = info.stx_btime.tv_nsec;
    }
    return identity;
}

bool SameFile(const FileIdentity &a, const FileIdentity &b)
{
    if (a.device != b.device || a.inode != b.inode)
        return false;
    return !a.born || !b.born || (a.birthSeconds == b.birthSeconds && a.birthNanoseconds == b.birthNanoseconds);
}
