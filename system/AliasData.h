#pragma once

#include "AliasManager.h"

#include <QByteArray>

#include <memory>

class FSRef;

// An alias record in a Memory Manager handle, which the object owns and disposes of once;
// it cannot be copied into a second owner. It is made from file references, resolved back
// into one (finding the item after it has been moved or renamed) and flattened into bytes.
// Codes in LastError: 2 no target, handle or relative-to reference; 3 no block for the
// result; otherwise the Alias Manager's.
class AliasData
{
public:
    // Takes ownership of the handle (0: no record).
    explicit AliasData(AliasHandle handle);
    // A full alias relative to relativeTo, or a minimal one when it is nil. A nil target,
    // or an alias the Alias Manager does not make, raises NilObjectException.
    AliasData(const std::shared_ptr<FSRef> &target, const std::shared_ptr<FSRef> &relativeTo);
    AliasData(const FSRef *target, const FSRef *relativeTo);
    // The record from bytes GetData gave (no handle when none can be had).
    explicit AliasData(const QByteArray &bytes);
    ~AliasData();
    AliasData(const AliasData &) = delete;
    AliasData &operator=(const AliasData &) = delete;

    AliasHandle Handle() const;
    int LastError() const;
    // The item the alias names now, or nil with the reason in LastError; changed becomes
    // true when the record was updated while resolving (and is left alone on failure).
    std::shared_ptr<FSRef> Resolve(bool &changed);
    std::shared_ptr<FSRef> Resolve(const std::shared_ptr<FSRef> &relativeTo, bool &changed);
    // The record's bytes: as many as the handle holds.
    QByteArray GetData() const;

private:
    std::shared_ptr<FSRef> resolve(const FSRefRecord *fromFile, bool &changed);
    static void DisposeHandle(AliasHandle handle);

    AliasHandle pAliasHandle = nullptr;
    int pLastError = 0;
};
