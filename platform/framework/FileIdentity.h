#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// What tells one file from another, as the system tells them apart: its device and inode,
// and its birth time where the file system keeps one. A file system gives the inode of a
// deleted file to a new one; the birth time tells that stranger from the file recorded.
struct FileIdentity
{
    std::uint64_t device = 0, inode = 0;
    // Whether the file system gave a birth time; the time is 0 when it did not.
    bool born = false;
    std::int64_t birthSeconds = 0;
    std::uint32_t birthNanoseconds = 0;

    // The same record, field by field.
    bool operator==(const FileIdentity &) const = default;
};

// Whether a link at the end of a path is the item itself or leads to it.
enum class LastLink { Kept, Followed };

// The identity of the item at path (by default the link itself, not what it leads to); nothing
// when there is none.
std::optional<FileIdentity> FileIdentityOf(const QString &path, LastLink last = LastLink::Kept);

// Whether two identities are of one file: the same device and inode, and the same birth time
// when both have one.
bool SameFile(const FileIdentity &a, const FileIdentity &b);
