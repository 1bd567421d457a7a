#pragma once

#include "CFObject.h"

class CFString;
class FSRef;
class FolderItem;

// A Core Foundation URL: the bridge from a file URL to a framework FolderItem through
// a file reference.
class CFURL : public CFObject
{
public:
    CFURL(CFTypeRef ref, bool retain);
    // A URL of a file-system path; the path style goes to Core Foundation unchanged
    // (0 POSIX). A nil path raises NilObjectException, a refused one CFNilObjectException.
    CFURL(const std::shared_ptr<CFString> &path, int pathStyle, bool isDirectory);
    CFURL(const QString &path, int pathStyle, bool isDirectory);
    // A nil reference raises CFNilObjectException ("Constructor", "CFURL").
    explicit CFURL(const std::shared_ptr<FSRef> &ref);

    // A new file reference on every call; nil when the URL names nothing that exists.
    std::shared_ptr<FSRef> GetFSRef() const;
    // The URL's text as a new wrapper, or nil.
    std::shared_ptr<CFString> GetString() const;
    // The folder item; when the URL names nothing, one beep and nil.
    std::shared_ptr<FolderItem> GetFolderItem() const;

    std::shared_ptr<FolderItem> Operator_Convert() const;
    // Releases the held URL and takes the URL of item (FSRefException for a nil or missing
    // item, after which the wrapper holds none).
    void Operator_Convert(const std::shared_ptr<FolderItem> &item);

private:
    static CFURLRef createFromFSRef(const std::shared_ptr<FSRef> &ref);
};
