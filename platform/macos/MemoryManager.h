#pragma once

#include <cstdint>

// The Memory Manager stand-in: relocatable blocks known by handles. A handle that is
// disposed of twice, or was never made, stops the program.

using Ptr = char *;
using Handle = Ptr *;
using Size = long;

// A zero-filled block of byteCount bytes; NULL when it cannot be had.
Handle NewHandle(Size byteCount);
// NULL is ignored.
void DisposeHandle(Handle handle);
Size GetHandleSize(Handle handle);
// Changes the size, keeping the bytes that fit; false when the block cannot grow.
bool SetHandleSize(Handle handle, Size newSize);
void HLock(Handle handle);
void HUnlock(Handle handle);

// The number of handles alive now; tests compare it before and after.
long LiveHandleCount();
