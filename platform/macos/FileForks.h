#pragma once

#include "FileManager.h"

// Named forks. A fork other than the data fork is the extended attribute "user.mac.fork."
// followed by the fork's name (UTF-8) of the item itself (a link is never followed); a
// fork that has no attribute yet is empty. Where the file system refuses extended
// attributes the calls answer its code, and the file's contents are never touched. The
// data fork (the empty name) is not offered: errFSBadForkName.

using FSIORefNum = std::int32_t;
using ByteCount = std::uint64_t;

enum : std::int8_t {
    fsRdPerm = 1,
    fsWrPerm = 2,
};

enum : std::uint16_t {
    fsAtMark = 0,
    fsFromStart = 1,
};

// The parameter block of the fork calls.
struct FSForkIOParam {
    OSErr ioResult = noErr;
    FSIORefNum forkRefNum = 0;              // the open fork; written by PBOpenForkSync
    std::int8_t permissions = 0;            // fsRdPerm or fsWrPerm
    const FSRefRecord *ref = nullptr;       // the item (opening, deleting)
    void *buffer = nullptr;                 // reading and writing
    ByteCount requestCount = 0;
    ByteCount actualCount = 0;              // bytes moved
    std::uint16_t positionMode = fsAtMark;  // reading and writing
    std::int64_t positionOffset = 0;        // from the start; the size from PBGetForkSizeSync
    UInt32 forkNameLength = 0;              // UTF-16 units
    const UniChar *forkName = nullptr;
};

// The name of the resource fork.
OSErr FSGetResourceForkName(HFSUniStr255 *forkName);
// Opens the named fork of ref; the fork's mark starts at 0.
OSErr PBOpenForkSync(FSForkIOParam *block);
OSErr FSCloseFork(FSIORefNum forkRefNum);
OSErr PBGetForkSizeSync(FSForkIOParam *block);
// Reads requestCount bytes from the position; fewer at the end (actualCount), eofErr at or past it.
OSErr PBReadForkSync(FSForkIOParam *block);
// Writes requestCount bytes at the position and moves the mark behind them.
OSErr PBWriteForkSync(FSForkIOParam *block);
// Removes the named fork of ref.
OSErr PBDeleteForkSync(FSForkIOParam *block);

// The number of forks open now; tests compare it before and after.
long OpenForkCount();
