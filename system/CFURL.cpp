/*
 * Wraps a Core Foundation URL and converts it to and from file-system paths, file references
 * (FSRef) and framework folder items. Building from an FSRef reads the reference's record bytes;
 * going back fills a new record block and resolves it to a FolderItem. Every constructor that
 * makes a URL adopts the Create result, so a null result raises CFNilObjectException.
 */
#include "CFURL.h"

#include "CFException.h"
#include "CFString.h"
#include "CFURLFunctions.h"
#include "Dialogs.h"
#include "FSRef.h"
#include "FolderItem.h"
#include "MemoryBlock.h"

namespace {
const QString kClass = QStringLiteral("CFURL");
}

CFURL::CFURL(CFTypeRef ref, bool retain) : CFObject(OfType(ref, CFURLGetTypeID(), "CFURL"), retain)
{
}

CFURL::CFURL(const std::shared_ptr<CFString> &path, int pathStyle, bool isDirectory)
    : CFObject(CFURLCreateWithFileSystemPath(kCFAllocatorDefault,
                                             CFString::ReferenceOf(path, QStringLiteral("Constructor"), kClass),
                                             CFURLPathStyle(pathStyle), isDirectory),
               Created{"CFURL"})
{
}

CFURL::CFURL(const QString &path, int pathStyle, bool isDirectory)
    : CFURL(std::make_shared<CFString>(path), pathStyle, isDirectory)
{
}

CFURLRef CFURL::createFromFSRef(const std::shared_ptr<FSRef> &ref)
{
    // A nil reference raises at once; a missing or too short record block gives a null URL, which
    // the adopting constructor then refuses.
    if (!ref)
        throw CFNilObjectException(QStringLiteral("Constructor"), kClass);
    const std::shared_ptr<MemoryBlock> block = ref->GetFSRefStruct();
    if (!block || block->Size() < int(sizeof(FSRefRecord)))
        return nullptr;
    return CFURLCreateFromFSRef(kCFAllocatorDefault, reinterpret_cast<const FSRefRecord *>(block->Data()));
}

CFURL::CFURL(const std::shared_ptr<FSRef> &ref) : CFObject(createFromFSRef(ref), Created{"CFURL"})
{
}

std::shared_ptr<FSRef> CFURL::GetFSRef() const
{
    AssertValidObject(QStringLiteral("GetFSRef"), kClass);
    auto block = MemoryBlock::New(int(sizeof(FSRefRecord)));
    if (!block)
        return nullptr;
    // CFURLGetFSRef fills the block and answers false when the URL names nothing that exists,
    // which gives nil.
    if (!CFURLGetFSRef(static_cast<CFURLRef>(pCFObjectRef), reinterpret_cast<FSRefRecord *>(block->Data())))
        return nullptr;
    return std::make_shared<FSRef>(block);
}

std::shared_ptr<CFString> CFURL::GetString() const
{
    AssertValidObject(QStringLiteral("GetString"), kClass);
    CFStringRef text = CFURLGetString(static_cast<CFURLRef>(pCFObjectRef));
    if (!text)
        return nullptr;
    // The URL keeps its string: the wrapper takes a count of its own.
    return std::make_shared<CFString>(text, true);
}

std::shared_ptr<FolderItem> CFURL::GetFolderItem() const
{
    const std::shared_ptr<FSRef> ref = GetFSRef();
    if (!ref) {
        Beep();
        return nullptr;
    }
    return ref->GetFolderItem();
}

std::shared_ptr<FolderItem> CFURL::Operator_Convert() const
{
    return GetFolderItem();
}

void CFURL::Operator_Convert(const std::shared_ptr<FolderItem> &item)
{
    // Released first, so the later ReplaceReference has nothing left to release; if building the
    // FSRef throws, the wrapper stays empty.
    Destructor();
    const auto ref = std::make_shared<FSRef>(item);
    ReplaceReference(createFromFSRef(ref));
    // Raises when the URL made from the new reference is null.
    AssertValidObject(QStringLiteral("Constructor"), kClass);
}
