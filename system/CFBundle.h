#pragma once

#include "CFObject.h"

#include <vector>

class CFArray;
class CFString;
class CFURL;
class FolderItem;

// A Core Foundation bundle: the application's own or one made from a URL, a folder or an
// identifier. Resource names are single file names; a name, type or folder that would
// reach outside the resources folder finds nothing. There is no mode that reads from
// folders beside the application.
class CFBundle : public CFObject
{
public:
    CFBundle(CFTypeRef ref, bool retain);
    // The main bundle. The system hands it out without a count for the caller, so the
    // wrapper retains it (and releases that count when freed).
    CFBundle();
    // A nil URL raises NilObjectException; a URL that holds no bundle CFNilObjectException.
    explicit CFBundle(const std::shared_ptr<CFURL> &url);
    // A loaded bundle, retained as the main bundle is; a nil identifier or one of no
    // loaded bundle raises CFNilObjectException ("Constructor", "CFBundle").
    explicit CFBundle(const std::shared_ptr<CFString> &identifier);
    // The bundle in the folder (FSRefException for a nil or missing folder).
    explicit CFBundle(const std::shared_ptr<FolderItem> &folder);

    // One resource; a missing one raises CFNilObjectException ("Constructor", "CFObject").
    std::shared_ptr<CFURL> GetNamedResource(const std::shared_ptr<CFString> &name, const std::shared_ptr<CFString> &type);
    std::shared_ptr<CFURL> GetNamedResource(const std::shared_ptr<CFString> &name, const std::shared_ptr<CFString> &type,
                                            const std::shared_ptr<CFString> &directory);
    std::shared_ptr<FolderItem> GetNamedResource(const QString &name, const QString &type);
    std::shared_ptr<FolderItem> GetNamedResource(const QString &name, const QString &type, const QString &directory);
    std::shared_ptr<FolderItem> GetNamedResourceInDirectory(const QString &name, const QString &type,
                                                            const QString &directory);

    // The URLs of the resources of a type (nil when the system gives no list).
    std::shared_ptr<CFArray> GetResourcesOfType(const std::shared_ptr<CFString> &type);
    std::shared_ptr<CFArray> GetResourcesOfType(const std::shared_ptr<CFString> &type,
                                                const std::shared_ptr<CFString> &directory);
    // The same as folder items (URLs without a file are left out).
    std::vector<std::shared_ptr<FolderItem>> GetResourcesOfType(const QString &type);
    std::vector<std::shared_ptr<FolderItem>> GetResourcesOfType(const QString &type, const QString &directory);
    std::vector<std::shared_ptr<FolderItem>> GetResourcesOfTypeInDirectory(const QString &type, const QString &directory);

    // The bundle's folders and files; nil when the bundle has none.
    std::shared_ptr<FolderItem> GetResourceFolder();
    std::shared_ptr<FolderItem> GetExecutable();
    std::shared_ptr<FolderItem> GetAuxiliaryExecutable(const std::shared_ptr<CFString> &name);
    std::shared_ptr<FolderItem> GetPrivateFrameworksFolder();
    std::shared_ptr<FolderItem> GetSharedFrameworksFolder();
    std::shared_ptr<FolderItem> GetBuiltInPlugIns();
    std::shared_ptr<FolderItem> GetSharedSupportFolder();
    std::shared_ptr<FolderItem> GetSupportFolder();
    std::shared_ptr<FolderItem> GetLocation();

    // The items of the plug-ins folder (those ending in "." + extension when one is given),
    // leaving out invisible items whose names begin with ".".
    std::vector<std::shared_ptr<FolderItem>> GetPlugins(const QString &extension);
    std::vector<std::shared_ptr<FolderItem>> GetPlugins();

    // nil when not found (or for a nil key or table).
    std::shared_ptr<CFString> GetLocalizedString(const std::shared_ptr<CFString> &key, const std::shared_ptr<CFString> &value,
                                                 const std::shared_ptr<CFString> &table);
    std::shared_ptr<CFString> GetLocalizedString(const std::shared_ptr<CFString> &key,
                                                 const std::shared_ptr<CFString> &table);
    // Empty when missing.
    QString GetDevelopmentRegion();
    QString GetIdentifier();
    // Four-character texts, the first character from the code's high byte.
    void GetPackageInfo(QString &type, QString &creator);
    int GetVersionNumber();
    // The address of an exported symbol (null when not found).
    void *GetDataPointerForName(const std::shared_ptr<CFString> &name);
    std::intptr_t GetDataPointerForNameAsInteger(const std::shared_ptr<CFString> &name);

private:
    CFBundleRef bundle() const { return static_cast<CFBundleRef>(const_cast<void *>(pCFObjectRef)); }
    void check(const char *method) const;
    std::shared_ptr<FolderItem> folderOf(const char *method, CFURLRef (*copy)(CFBundleRef));
    static CFBundleRef createFromURL(const std::shared_ptr<CFURL> &url);
    static CFBundleRef bundleWithIdentifier(const std::shared_ptr<CFString> &identifier);
};
