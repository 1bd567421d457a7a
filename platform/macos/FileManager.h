#pragma once

#include "CFRuntime.h"

#include <cstdint>

// The File Manager stand-in. A file reference record names an item by a catalog node:
// the catalog remembers each node's folder, name and file identity (device, inode and birth
// time, FileIdentity), so a reference follows an item that was renamed in its folder and
// never takes a new file on a deleted one's inode for it. All items lie on one
// volume whose root is "/" and whose reference number is the device of "/".

using OSErr = std::int16_t;
using OSStatus = std::int32_t;
using FSVolumeRefNum = std::int64_t;
using FSCatalogInfoBitmap = UInt32;

enum : OSErr {
    noErr = 0,
    dskFulErr = -34,
    ioErr = -36,
    eofErr = -39,
    wPrErr = -44,     // a volume that is locked (read-only)
    permErr = -54,
    wrPermErr = -61,  // a write to a fork opened for reading
    errFSBadForkName = -1402,
    errFSBadForkRef = -1404,
    errFSForkNotFound = -1409,
    errFSBadPosMode = -1412,
    errFSOperationNotSupported = -1426,
    nsvErr = -35,     // no such volume
    bdNamErr = -37,   // a name that cannot be in a folder
    fnfErr = -43,     // file not found
    paramErr = -50,
    dirNFErr = -120,  // folder not found
};

enum : UInt32 {
    fsRtParID = 1,    // the parent ID of a volume's root folder
    fsRtDirID = 2,    // the ID of a volume's root folder
};

enum : FSCatalogInfoBitmap {
    kFSCatInfoNone = 0,
    kFSCatInfoNodeFlags = 0x2,
    kFSCatInfoVolume = 0x4,
    kFSCatInfoParentDirID = 0x8,
    kFSCatInfoNodeID = 0x10,
    kFSCatInfoPermissions = 0x400,
};

enum : std::uint16_t {
    kFSNodeIsDirectoryMask = 0x10,
};

// The text encoding of UTF-16 names.
inline constexpr UInt32 kTextEncodingUnicodeDefault = 0x100;

// The opaque 80-byte file reference record.
struct FSRefRecord {
    std::uint8_t hidden[80];
};
static_assert(sizeof(FSRefRecord) == 80);

// A name of up to 255 UTF-16 units.
struct HFSUniStr255 {
    std::uint16_t length;
    UniChar unicode[255];
};

// The volume and folder of an item.
struct FSSpec {
    FSVolumeRefNum vRefNum;
    UInt32 parID;
};

// An item's owner, group and mode (from stat), 16 bytes.
struct FSPermissionInfo {
    UInt32 userID;
    UInt32 groupID;
    std::uint8_t reserved1;
    std::uint8_t userAccess;
    std::uint16_t mode;
    UInt32 reserved2;
};
static_assert(sizeof(FSPermissionInfo) == 16);

// The catalog information this stand-in keeps. Node IDs are 64-bit.
struct FSCatalogInfoRecord {
    std::uint16_t nodeFlags;
    FSVolumeRefNum volume;
    UInt32 parentDirID;
    std::uint64_t nodeID;
    FSPermissionInfo permissions;
};

// The parameter block of PBMakeFSRefSync and PBMakeFSRefUnicodeSync.
struct FSRefParam {
    const void *ioNamePtr = nullptr;        // always nullptr: names the folder itself
    FSVolumeRefNum ioVRefNum = 0;
    OSErr ioResult = noErr;
    const FSRefRecord *ref = nullptr;       // the folder a Unicode name is looked up in
    UInt32 nameLength = 0;                  // UTF-16 units
    const UniChar *name = nullptr;
    UInt32 ioDirID = 0;
    FSSpec *fsSpec = nullptr;
    FSRefRecord *newRef = nullptr;          // receives the result
    UInt32 textEncodingHint = 0;
};

// The reference of the folder ioDirID on volume ioVRefNum.
OSErr PBMakeFSRefSync(FSRefParam *block);
// The reference of the item with the given name in the folder block->ref; it must exist.
OSErr PBMakeFSRefUnicodeSync(FSRefParam *block);
// Only the root folder of a volume is answered (rootDirectory); volumeIndex must be 0.
OSErr FSGetVolumeInfo(FSVolumeRefNum volume, int volumeIndex, FSVolumeRefNum *actualVolume,
                      UInt32 whichInfo, void *info, HFSUniStr255 *volumeName, FSRefRecord *rootDirectory);
// Information on the item; every output may be nullptr. parentRef may be the same record as ref.
OSErr FSGetCatalogInfo(const FSRefRecord *ref, FSCatalogInfoBitmap whichInfo, FSCatalogInfoRecord *catalogInfo,
                       HFSUniStr255 *outName, FSSpec *fsSpec, FSRefRecord *parentRef);
// Sets the permissions (kFSCatInfoPermissions: owner, group and mode) of the item; a link is
// never followed. Other information cannot be set: paramErr.
OSErr FSSetCatalogInfo(const FSRefRecord *ref, FSCatalogInfoBitmap whichInfo, const FSCatalogInfoRecord *catalogInfo);
// The reference of the item at an absolute path in UTF-8 (NUL-terminated); it must exist.
OSStatus FSPathMakeRef(const std::uint8_t *path, FSRefRecord *ref, Boolean *isDirectory);
// The absolute path of the item in UTF-8, NUL-terminated, within maxPathSize bytes.
OSStatus FSRefMakePath(const FSRefRecord *ref, std::uint8_t *path, UInt32 maxPathSize);

// The File Manager's code for a failed system call's errno.
OSErr OSErrFromErrno(int error);

// The reference number of the one volume.
FSVolumeRefNum FSRootVolumeRefNum();
