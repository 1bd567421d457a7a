#pragma once

#include "FileManager.h"
#include "MemoryManager.h"

// The Alias Manager stand-in. An alias record holds the target's canonical absolute path,
// the identity (device, inode and birth time, FileIdentity) of the target and of its folder,
// and, for an alias made relative to another file, the target's path relative to that file's
// folder. Resolving tries the relative path, then the absolute one, then looks for the folder
// by its identity beside where it was (a renamed folder) and for the target by its identity in
// it (a renamed file); a new file on the inode of a deleted one is not taken for it. When the
// item found is not where the record says, the record is updated in its handle and wasChanged
// is set (also when a record written before birth times were kept gains them). A damaged
// record answers paramErr, a target that is not found fnfErr.

using AliasHandle = Handle;

OSErr FSNewAlias(const FSRefRecord *fromFile, const FSRefRecord *target, AliasHandle *inAlias);
OSErr FSNewAliasMinimal(const FSRefRecord *target, AliasHandle *inAlias);
OSErr FSResolveAlias(const FSRefRecord *fromFile, AliasHandle alias, FSRefRecord *target, Boolean *wasChanged);
