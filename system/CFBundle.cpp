/*
 * Wraps a Core Foundation bundle reference for the rest of the program: the constructors obtain it
 * from the main bundle, a URL, an identifier or a folder. Each public method first checks that the
 * wrapper is still valid, then calls the matching CFBundle function on bundle(). String arguments
 * pass through checkedString, which turns nil into a null reference and reports failures under the
 * calling method's name and kClass. Results from Copy functions go to new wrappers without an
 * extra retain, while results from Get functions are retained, so each wrapper holds a count of
 * its own. File and folder results become FolderItems by way of CFURL and FSRef.
 */
#include "CFBundle.h"

#include "CFArray.h"
#include "CFBundleFunctions.h"
#include "CFException.h"
#include "CFString.h"
#include "CFURL.h"
#include "CoreFoundation.h"
#include "FSRef.h"
#include "FolderItem.h"
#include "Strings.h"

namespace {
// The class name that goes with each method name to validity checks and exceptions, so an error
// says which wrapper raised it.
const QString kClass = QStringLiteral("CFBundle");

// Method names here are ASCII literals, so a Latin-1 conversion keeps them exact.
QString methodName(const char *method)
{
    return QString::fromLatin1(method);
}

// The reference of a CFString argument after its checks; null for a nil argument.
CFStringRef checkedString(const std::shared_ptr<CFString> &string, const char *method)
{
    return string ? CFString::ReferenceOf(string, methodName(method), kClass) : nullptr;
}

// Turns a four-byte code into four characters, high byte first, each byte becoming the character
// of that value: 0x41424344 gives "ABCD". A zero code gives four NUL characters, not an empty
// string.
QString codeText(UInt32 code)
{
    QString text;
    for (int shift = 24; shift >= 0; shift -= 8)
        text += QChar(char16_t((code >> shift) & 0xff));
    return text;
}
}

// Wraps an existing reference once OfType confirms it is a bundle; retain says whether the wrapper
// adds a count or takes over the caller's.
CFBundle::CFBundle(CFTypeRef ref, bool retain) : CFObject(OfType(ref, CFBundleGetTypeID(), "CFBundle"), retain)
{
}

// Both Get results are owned by the system: the wrapper takes a count of its own.
CFBundle::CFBundle() : CFObject(CFBundleGetMainBundle(), Created{"CFBundle"})
{
    CoreFoundation::Retain(pCFObjectRef);
}

// Checked rejects a nil URL and AssertValidObject a released one, both under "Constructor", before
// CFBundleCreate makes a bundle whose count the new wrapper takes over.
CFBundleRef CFBundle::createFromURL(const std::shared_ptr<CFURL> &url)
{
    CFURL &location = Checked(url);
    location.AssertValidObject(QStringLiteral("Constructor"), kClass);
    return CFBundleCreate(kCFAllocatorDefault, static_cast<CFURLRef>(location.GetReference()));
}

// The CFBundleCreate result is passed as created and owned, so no retain follows here, unlike the
// two constructors that use Get functions.
CFBundle::CFBundle(const std::shared_ptr<CFURL> &url) : CFObject(createFromURL(url), Created{"CFBundle"})
{
}

// Without this test checkedString would pass a null identifier on to the lookup; here a nil
// identifier raises instead.
CFBundleRef CFBundle::bundleWithIdentifier(const std::shared_ptr<CFString> &identifier)
{
    if (!identifier)
        throw CFNilObjectException(QStringLiteral("Constructor"), kClass);
    return CFBundleGetBundleWithIdentifier(checkedString(identifier, "Constructor"));
}

CFBundle::CFBundle(const std::shared_ptr<CFString> &identifier)
    : CFObject(bundleWithIdentifier(identifier), Created{"CFBundle"})
{
    // The body runs only after the base constructor has accepted the looked-up reference, so this
    // retain never meets a failed lookup.
    CoreFoundation::Retain(pCFObjectRef);
}

// The folder becomes an FSRef, then a URL, and the URL constructor does the rest, so its checks
// and exceptions apply unchanged.
CFBundle::CFBundle(const std::shared_ptr<FolderItem> &folder)
    : CFBundle(std::make_shared<CFURL>(std::make_shared<FSRef>(folder)))
{
}

// Every public method calls this first, so a released bundle is reported under the name of the
// method the caller used.
void CFBundle::check(const char *method) const
{
    AssertValidObject(methodName(method), kClass);
}

// Every overload that looks up one resource ends here: name and type are required and raise under
// "GetNamedResourceInDirectory", while directory may be nil. The Copy result is handed over with
// retain false.
std::shared_ptr<CFURL> CFBundle::GetNamedResource(const std::shared_ptr<CFString> &name,
                                                  const std::shared_ptr<CFString> &type,
                                                  const std::shared_ptr<CFString> &directory)
{
    const char *method = "GetNamedResourceInDirectory";
    check(method);
    if (!name || !type)
        throw CFNilObjectException(methodName(method), kClass);
    CFURLRef url = CFBundleCopyResourceURL(bundle(), checkedString(name, method), checkedString(type, method),
                                           checkedString(directory, method));
    // A missing resource gives no URL, which the wrapper refuses.
    return std::make_shared<CFURL>(url, false);
}

std::shared_ptr<CFURL> CFBundle::GetNamedResource(const std::shared_ptr<CFString> &name,
                                                  const std::shared_ptr<CFString> &type)
{
    // A nil folder, which checkedString turns into a null reference.
    return GetNamedResource(name, type, nullptr);
}

std::shared_ptr<FolderItem> CFBundle::GetNamedResource(const QString &name, const QString &type)
{
    // The CFURL overload raises for a missing resource, so the pointer dereferenced here is never
    // nil.
    return GetNamedResource(std::make_shared<CFString>(name), std::make_shared<CFString>(type))->GetFolderItem();
}

// Unlike the two-argument form, this one goes through the URL's FSRef and answers nil when the URL
// has none. The directory is always passed as a string, even when empty.
std::shared_ptr<FolderItem> CFBundle::GetNamedResource(const QString &name, const QString &type,
                                                       const QString &directory)
{
    const auto url = GetNamedResource(std::make_shared<CFString>(name), std::make_shared<CFString>(type),
                                      std::make_shared<CFString>(directory));
    const std::shared_ptr<FSRef> ref = url->GetFSRef();
    return ref ? ref->GetFolderItem() : nullptr;
}

std::shared_ptr<FolderItem> CFBundle::GetNamedResourceInDirectory(const QString &name, const QString &type,
                                                                  const QString &directory)
{
    return GetNamedResource(name, type, directory);
}

// type is required; directory may be nil. The copied array's count is taken over by the wrapper,
// and a missing list answers nil.
std::shared_ptr<CFArray> CFBundle::GetResourcesOfType(const std::shared_ptr<CFString> &type,
                                                      const std::shared_ptr<CFString> &directory)
{
    const char *method = "GetResourcesOfType";
    check(method);
    if (!type)
        throw CFNilObjectException(methodName(method), kClass);
    CFArrayRef urls = CFBundleCopyResourceURLsOfType(bundle(), checkedString(type, method),
                                                     checkedString(directory, method));
    return urls ? std::make_shared<CFArray>(urls, false) : nullptr;
}

std::shared_ptr<CFArray> CFBundle::GetResourcesOfType(const std::shared_ptr<CFString> &type)
{
    return GetResourcesOfType(type, nullptr);
}

std::vector<std::shared_ptr<FolderItem>> CFBundle::GetResourcesOfType(const QString &type, const QString &directory)
{
    // An empty directory is passed as nil rather than as an empty string.
    const auto urls = GetResourcesOfType(std::make_shared<CFString>(type),
                                         directory.isEmpty() ? nullptr : std::make_shared<CFString>(directory));
    if (!urls)
        throw CFNilObjectException(QStringLiteral("GetResourcesOfType"), kClass);
    std::vector<std::shared_ptr<FolderItem>> items;
    const int count = urls->Count();
    // Entries that are not URLs, and URLs with no folder item, are skipped, so the result can be
    // shorter than Count() while keeping the array's order.
    for (int index = 0; index < count; ++index) {
        const auto url = std::dynamic_pointer_cast<CFURL>(urls->Value(index));
        if (!url)
            continue;
        if (auto item = url->GetFolderItem())
            items.push_back(item);
    }
    return items;
}

std::vector<std::shared_ptr<FolderItem>> CFBundle::GetResourcesOfType(const QString &type)
{
    return GetResourcesOfType(type, QString());
}

std::vector<std::shared_ptr<FolderItem>> CFBundle::GetResourcesOfTypeInDirectory(const QString &type,
                                                                                 const QString &directory)
{
    return GetResourcesOfType(type, directory);
}

namespace {
// The folder item of a URL that a Copy function gave (nil when it gave none).
std::shared_ptr<FolderItem> itemOfCopiedURL(CFURLRef url)
{
    // The false flag lets the temporary wrapper take over the count the Copy function handed out;
    // it holds it only for this expression.
    return url ? CFURL(url, false).GetFolderItem() : nullptr;
}
}

// The shared path of the folder getters: check under the caller's name, call the given Copy
// function on the bundle, and convert the URL, giving nil when the function gives none.
std::shared_ptr<FolderItem> CFBundle::folderOf(const char *method, CFURLRef (*copy)(CFBundleRef))
{
    check(method);
    return itemOfCopiedURL(copy(bundle()));
}

std::shared_ptr<FolderItem> CFBundle::GetResourceFolder()
{
    return folderOf("GetResourceFolder", CFBundleCopyResourcesDirectoryURL);
}

std::shared_ptr<FolderItem> CFBundle::GetExecutable()
{
    return folderOf("GetExecutable", CFBundleCopyExecutableURL);
}

std::shared_ptr<FolderItem> CFBundle::GetAuxiliaryExecutable(const std::shared_ptr<CFString> &name)
{
    const char *method = "GetAuxiliaryExecutable";
    check(method);
    // A nil name answers nil here rather than raising, unlike GetNamedResource.
    if (!name)
        return nullptr;
    return itemOfCopiedURL(CFBundleCopyAuxiliaryExecutableURL(bundle(), checkedString(name, method)));
}

std::shared_ptr<FolderItem> CFBundle::GetPrivateFrameworksFolder()
{
    return folderOf("GetPrivateFrameworksFolder", CFBundleCopyPrivateFrameworksURL);
}

std::shared_ptr<FolderItem> CFBundle::GetSharedFrameworksFolder()
{
    return folderOf("GetSharedFrameworksFolder", CFBundleCopySharedFrameworksURL);
}

std::shared_ptr<FolderItem> CFBundle::GetBuiltInPlugIns()
{
    return folderOf("GetBuiltInPlugIns", CFBundleCopyBuiltInPlugInsURL);
}

std::shared_ptr<FolderItem> CFBundle::GetSharedSupportFolder()
{
    return folderOf("GetSharedSupportFolder", CFBundleCopySharedSupportURL);
}

std::shared_ptr<FolderItem> CFBundle::GetSupportFolder()
{
    return folderOf("GetSupportFolder", CFBundleCopySupportFilesDirectoryURL);
}

std::shared_ptr<FolderItem> CFBundle::GetLocation()
{
    return folderOf("GetLocation", CFBundleCopyBundleURL);
}

std::vector<std::shared_ptr<FolderItem>> CFBundle::GetPlugins(const QString &extension)
{
    std::vector<std::shared_ptr<FolderItem>> items;
    // A bundle without a plug-ins folder gives an empty list, not an exception.
    const std::shared_ptr<FolderItem> folder = GetBuiltInPlugIns();
    if (!folder)
        return items;
    // The extension "bundle" gives ".bundle"; an empty extension leaves the suffix empty, and then
    // no item is filtered by name.
    const QString suffix = extension.isEmpty() ? QString() : u'.' + extension;
    const int count = folder->Count();
    // Folder items are numbered from 1 through Count, hence the loop bounds.
    for (int index = 1; index <= count; ++index) {
        std::shared_ptr<FolderItem> item = folder->Item(index);
        if (!item)
            continue;
        const QString name = item->Name();
        // Items whose names begin with "." are the invisible ones here.
        if (name.startsWith(u'.'))
            continue;
        // Compares the name's last Len(suffix) characters: for "Tool.bundle" and ".bundle" that is
        // ".bundle", so the item is kept.
        if (!suffix.isEmpty() && !TextEquals(Right(name, Len(suffix)), suffix))
            continue;
        items.push_back(item);
    }
    return items;
}

std::vector<std::shared_ptr<FolderItem>> CFBundle::GetPlugins()
{
    return GetPlugins(QString());
}

std::shared_ptr<CFString> CFBundle::GetLocalizedString(const std::shared_ptr<CFString> &key,
                                                       const std::shared_ptr<CFString> &value,
                                                       const std::shared_ptr<CFString> &table)
{
    const char *method = "GetLocalizedString";
    check(method);
    // key and table are required, and a nil one answers nil; value may be nil. The copied string's
    // count is taken over by the new wrapper.
    if (!key || !table)
        return nullptr;
    CFStringRef text = CFBundleCopyLocalizedString(bundle(), checkedString(key, method), checkedString(value, method),
                                                   checkedString(table, method));
    return text ? std::make_shared<CFString>(text, false) : nullptr;
}

std::shared_ptr<CFString> CFBundle::GetLocalizedString(const std::shared_ptr<CFString> &key,
                                                       const std::shared_ptr<CFString> &table)
{
    return GetLocalizedString(key, nullptr, table);
}

QString CFBundle::GetDevelopmentRegion()
{
    check("GetDevelopmentRegion");
    CFStringRef region = CFBundleGetDevelopmentRegion(bundle());
    // A Get result is not owned by the caller, so the temporary wrapper retains it while Value
    // reads it.
    return region ? CFString(region, true).Value() : QString();
}

QString CFBundle::GetIdentifier()
{
    check("GetIdentifier");
    CFStringRef identifier = CFBundleGetIdentifier(bundle());
    return identifier ? CFString(identifier, true).Value() : QString();
}

void CFBundle::GetPackageInfo(QString &type, QString &creator)
{
    check("GetPackageInfo");
    UInt32 typeCode = 0;
    UInt32 creatorCode = 0;
    CFBundleGetPackageInfo(bundle(), &typeCode, &creatorCode);
    // codeText always gives four characters, so both outputs have length four whatever the codes
    // are.
    type = codeText(typeCode);
    creator = codeText(creatorCode);
}

int CFBundle::GetVersionNumber()
{
    check("GetVersionNumber");
    return int(CFBundleGetVersionNumber(bundle()));
}

void *CFBundle::GetDataPointerForName(const std::shared_ptr<CFString> &name)
{
    check("GetDataPointerForName");
    return CFBundleGetDataPointerForName(
        bundle(), CFString::ReferenceOf(name, QStringLiteral("GetDataPointerForName"), kClass));
}

std::intptr_t CFBundle::GetDataPointerForNameAsInteger(const std::shared_ptr<CFString> &name)
{
    // The same lookup as GetDataPointerForName, given as an integer, so a symbol that is not found
    // gives 0.
    return reinterpret_cast<std::intptr_t>(GetDataPointerForName(name));
}
