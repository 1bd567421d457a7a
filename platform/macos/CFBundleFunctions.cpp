#include "CFBundleFunctions.h"
#include "CFRuntimeObject.h"
#include "CFStringFunctions.h"
#include "CFStringObject.h"
#include "PropertyListReader.h"

#include "MainBundle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

struct CFBundleObject;

namespace {
std::vector<CFBundleObject *> &liveBundles()
{
    static std::vector<CFBundleObject *> bundles;
    return bundles;
}

QVariantMap readInfo(const QString &contents)
{
    QFile file(contents + QStringLiteral("/Info.plist"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return ReadPropertyList(file.readAll()).toMap();
}

CFStringRef stringOrNull(const QVariant &value)
{
    return value.typeId() == QMetaType::QString ? CFStringCreateWithText(value.toString()) : nullptr;
}
}

struct CFBundleObject : CFRuntimeObject
{
    explicit CFBundleObject(const QString &folder) : CFRuntimeObject(CFTypeIDs::Bundle), path(QDir::cleanPath(folder))
    {
        const QString nested = path + QStringLiteral("/Contents");
        contents = QFileInfo(nested).isDir() ? nested : path;
        info = readInfo(contents);
        identifier = stringOrNull(info.value(QStringLiteral("CFBundleIdentifier")));
        region = stringOrNull(info.value(QStringLiteral("CFBundleDevelopmentRegion")));
        liveBundles().push_back(this);
    }

    ~CFBundleObject() override
    {
        std::erase(liveBundles(), this);
        if (identifier)
            CFRelease(identifier);
        if (region)
            CFRelease(region);
    }

    // The strings the bundle keeps go with it in and out of the system's keeping.
    void markSystemHeld(bool held)
    {
        CFMarkSystemHeld(this, held);
        if (identifier)
            CFMarkSystemHeld(identifier, held);
        if (region)
            CFMarkSystemHeld(region, held);
    }

    QString infoText(const char *key) const { return info.value(QString::fromLatin1(key)).toString(); }

    QString description() const override { return QStringLiteral("<CFBundle %1>").arg(path); }

    QString path;
    QString contents;
    QVariantMap info;
    CFStringRef identifier = nullptr;
    CFStringRef region = nullptr;
};

namespace {
struct MainBundle
{
    CFBundleObject *bundle = nullptr;
    QString path;
};

MainBundle &mainBundle()
{
    static MainBundle state;
    return state;
}

CFBundleObject *bundleObject(CFTypeRef ref, const char *function)
{
    return CFObjectOfType<CFBundleObject>(ref, CFTypeIDs::Bundle, function);
}

// A URL of the item when it exists.
CFURLRef existingURL(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() ? CFURLCreateWithPath(info.absoluteFilePath(), info.isDir()) : nullptr;
}

CFURLRef contentsFolder(CFBundleRef ref, const char *function, const char *name)
{
    return existingURL(bundleObject(ref, function)->contents + u'/' + QLatin1String(name));
}

QString resourcesPath(const CFBundleObject *bundle)
{
    return bundle->contents + QStringLiteral("/Resources");
}

// One name in a folder: no folder separator and not the way up ("..hidden" is a name).
bool safeName(const QString &name)
{
    return !name.contains(u'/') && name != u"..";
}

// A folder below the resources folder: relative, with no way up among its parts. The names
// the caller gives are what confines a look-up; links placed inside the resources are followed.
bool safeSubdirectory(const QString &folder)
{
    if (folder.startsWith(u'/'))
        return false;
    const QStringList parts = folder.split(u'/', Qt::SkipEmptyParts);
    return std::none_of(parts.begin(), parts.end(), [](const QString &part) { return part == u".."; });
}

QString textOrEmpty(CFStringRef string)
{
    return string ? CFStringText(string) : QString();
}

// The folders searched for resources, in order. The region comes from the bundle's
// Info.plist, so it names a folder only when it is one plain name.
QStringList resourceFolders(const CFBundleObject *bundle, const QString &subdirectory)
{
    const QString base = resourcesPath(bundle);
    const QString below = subdirectory.isEmpty() ? QString() : u'/' + subdirectory;
    QStringList folders{base + below};
    const QString region = textOrEmpty(bundle->region);
    if (!region.isEmpty() && safeName(region) && region != u".")
        folders.append(base + u'/' + region + QStringLiteral(".lproj") + below);
    return folders;
}

// Whether the item is the resources folder or lies inside it, wherever links lead.
bool insideResources(const CFBundleObject *bundle, const QString &path)
{
    const QString root = QFileInfo(resourcesPath(bundle)).canonicalFilePath();
    const QString real = QFileInfo(path).canonicalFilePath();
    return !root.isEmpty() && (real == root || real.startsWith(root + u'/'));
}

// A URL of a resource file (never a folder), wherever a link in the resources leads.
CFURLRef resourceFileURL(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() ? CFURLCreateWithPath(info.absoluteFilePath(), false) : nullptr;
}

OSType code(const QString &text)
{
    const QByteArray bytes = text.toLatin1();
    if (bytes.size() != 4)
        return 0x3f3f3f3f;   // '????'
    return OSType(std::uint8_t(bytes[0])) << 24 | OSType(std::uint8_t(bytes[1])) << 16 |
           OSType(std::uint8_t(bytes[2])) << 8 | OSType(std::uint8_t(bytes[3]));
}
}

CFTypeID CFBundleGetTypeID()
{
    return CFTypeIDs::Bundle;
}

CFBundleRef CFBundleGetMainBundle()
{
    MainBundle &state = mainBundle();
    const QString path = QDir::cleanPath(MainBundlePath());
    if (state.bundle && state.path == path)
        return state.bundle;
    // The application's folder changed (tests point it elsewhere): the system lets go of
    // the old bundle, which lives on while somebody still holds it.
    if (state.bundle) {
        state.bundle->markSystemHeld(false);
        CFRelease(std::exchange(state.bundle, nullptr));
    }
    if (!QFileInfo(path).isDir())
        return nullptr;
    state.bundle = static_cast<CFBundleObject *>(CFRegisterObject(std::make_unique<CFBundleObject>(path)));
    state.bundle->markSystemHeld(true);
    state.path = path;
    return state.bundle;
}

CFBundleRef CFBundleGetBundleWithIdentifier(CFStringRef bundleID)
{
    const QString wanted = CFStringText(bundleID);
    CFBundleGetMainBundle();
    for (CFBundleObject *bundle : liveBundles())
        if (bundle->identifier && CFStringText(bundle->identifier) == wanted)
            return bundle;
    return nullptr;
}

CFBundleRef CFBundleCreate(CFAllocatorRef, CFURLRef bundleURL)
{
    const QString path = CFURLPath(bundleURL);
    if (!QFileInfo(path).isDir())
        return nullptr;
    return static_cast<CFBundleObject *>(CFRegisterObject(std::make_unique<CFBundleObject>(path)));
}

CFURLRef CFBundleCopyBundleURL(CFBundleRef bundle)
{
    return CFURLCreateWithPath(bundleObject(bundle, "CFBundleCopyBundleURL")->path, true);
}

CFURLRef CFBundleCopyResourcesDirectoryURL(CFBundleRef bundle)
{
    return contentsFolder(bundle, "CFBundleCopyResourcesDirectoryURL", "Resources");
}

CFURLRef CFBundleCopyExecutableURL(CFBundleRef ref)
{
    const CFBundleObject *bundle = bundleObject(ref, "CFBundleCopyExecutableURL");
    const QString name = bundle->infoText("CFBundleExecutable");
    if (name.isEmpty() || !safeName(name))
        return nullptr;
    return existingURL(bundle->contents + QStringLiteral("/MacOS/") + name);
}

CFURLRef CFBundleCopyAuxiliaryExecutableURL(CFBundleRef ref, CFStringRef executableName)
{
    const CFBundleObject *bundle = bundleObject(ref, "CFBundleCopyAuxiliaryExecutableURL");
    const QString name = CFStringText(executableName);
    if (name.isEmpty() || !safeName(name))
        return nullptr;
    return existingURL(bundle->contents + QStringLiteral("/MacOS/") + name);
}

CFURLRef CFBundleCopyPrivateFrameworksURL(CFBundleRef bundle)
{
    return contentsFolder(bundle, "CFBundleCopyPrivateFrameworksURL", "Frameworks");
}

CFURLRef CFBundleCopySharedFrameworksURL(CFBundleRef bundle)
{
    return contentsFolder(bundle, "CFBundleCopySharedFrameworksURL", "SharedFrameworks");
}

CFURLRef CFBundleCopyBuiltInPlugInsURL(CFBundleRef bundle)
{
    return contentsFolder(bundle, "CFBundleCopyBuiltInPlugInsURL", "PlugIns");
}

CFURLRef CFBundleCopySharedSupportURL(CFBundleRef bundle)
{
    return contentsFolder(bundle, "CFBundleCopySharedSupportURL", "SharedSupport");
}

CFURLRef CFBundleCopySupportFilesDirectoryURL(CFBundleRef ref)
{
    return existingURL(bundleObject(ref, "CFBundleCopySupportFilesDirectoryURL")->contents);
}

CFURLRef CFBundleCopyResourceURL(CFBundleRef ref, CFStringRef resourceName, CFStringRef resourceType,
                                 CFStringRef subDirName)
{
    const CFBundleObject *bundle = bundleObject(ref, "CFBundleCopyResourceURL");
    if (!resourceName)
        return nullptr;
    const QString name = CFStringText(resourceName);
    const QString type = textOrEmpty(resourceType);
    const QString subdirectory = textOrEmpty(subDirName);
    if (name.isEmpty() || !safeName(name) || !safeName(type) || !safeSubdirectory(subdirectory))
        return nullptr;
    const QString fileName = type.isEmpty() ? name : name + u'.' + type;
    for (const QString &folder : resourceFolders(bundle, subdirectory))
        if (CFURLRef url = resourceFileURL(folder + u'/' + fileName))
            return url;
    return nullptr;
}

CFArrayRef CFBundleCopyResourceURLsOfType(CFBundleRef ref, CFStringRef resourceType, CFStringRef subDirName)
{
    const CFBundleObject *bundle = bundleObject(ref, "CFBundleCopyResourceURLsOfType");
    const QString type = textOrEmpty(resourceType);
    const QString subdirectory = textOrEmpty(subDirName);
    CFMutableArrayRef urls = CFArrayCreateMutable(kCFAllocatorDefault, 0, &kCFTypeArrayCallBacks);
    if (!safeName(type) || !safeSubdirectory(subdirectory))
        return urls;
    const QDir folder(resourceFolders(bundle, subdirectory).constFirst());
    const QString suffix = u'.' + type;
    for (const QFileInfo &entry : folder.entryInfoList(QDir::Files, QDir::Name)) {
        if (!type.isEmpty() && !entry.fileName().endsWith(suffix))
            continue;
        CFURLRef url = CFURLCreateWithPath(entry.absoluteFilePath(), false);
        CFArrayAppendValue(urls, url);
        CFRelease(url);
    }
    return urls;
}

CFStringRef CFBundleCopyLocalizedString(CFBundleRef ref, CFStringRef key, CFStringRef value, CFStringRef tableName)
{
    const CFBundleObject *bundle = bundleObject(ref, "CFBundleCopyLocalizedString");
    if (!key)
        return nullptr;
    const QString table = tableName ? CFStringText(tableName) : QStringLiteral("Localizable");
    if (safeName(table)) {
        const QString wanted = CFStringText(key);
        QStringList folders = resourceFolders(bundle, QString());
        std::reverse(folders.begin(), folders.end());   // the region's table first
        for (const QString &folder : folders) {
            QFile file(folder + u'/' + table + QStringLiteral(".strings"));
            if (!QFileInfo(file).isFile() || !insideResources(bundle, file.fileName()) || !file.open(QIODevice::ReadOnly))
                continue;
            const QVariant found = ReadPropertyList(file.readAll()).toMap().value(wanted);
            if (found.typeId() == QMetaType::QString)
                return CFStringCreateWithText(found.toString());
        }
    }
    return value ? CFStringCreateCopy(kCFAllocatorDefault, value) : nullptr;
}

CFStringRef CFBundleGetDevelopmentRegion(CFBundleRef bundle)
{
    return bundleObject(bundle, "CFBundleGetDevelopmentRegion")->region;
}

CFStringRef CFBundleGetIdentifier(CFBundleRef bundle)
{
    return bundleObject(bundle, "CFBundleGetIdentifier")->identifier;
}

void CFBundleGetPackageInfo(CFBundleRef ref, UInt32 *packageType, UInt32 *packageCreator)
{
    const CFBundleObject *bundle = bundleObject(ref, "CFBundleGetPackageInfo");
    if (packageType)
        *packageType = code(bundle->infoText("CFBundlePackageType"));
    if (packageCreator)
        *packageCreator = code(bundle->infoText("CFBundleSignature"));
}

UInt32 CFBundleGetVersionNumber(CFBundleRef ref)
{
    const QString version = bundleObject(ref, "CFBundleGetVersionNumber")->infoText("CFBundleVersion").trimmed();
    static const QRegularExpression pattern(QStringLiteral(R"(^(\d{1,2})(?:\.(\d)(?:\.(\d))?)?(?:(d|a|b|fc)(\d{1,3}))?$)"));
    const QRegularExpressionMatch match = pattern.match(version);
    if (!match.hasMatch())
        return 0;
    const UInt32 major = match.captured(1).toUInt();
    const UInt32 minor = match.captured(2).toUInt();
    const UInt32 bug = match.captured(3).toUInt();
    const QString stageText = match.captured(4);
    const UInt32 stage = stageText == u"d" ? 0x20 : stageText == u"a" ? 0x40 : stageText == u"b" ? 0x60 : 0x80;
    const UInt32 build = std::min(match.captured(5).toUInt(), 255u);
    return ((major / 10) << 28) | ((major % 10) << 24) | (minor << 20) | (bug << 16) | (stage << 8) | build;
}

void *CFBundleGetDataPointerForName(CFBundleRef bundle, CFStringRef symbolName)
{
    bundleObject(bundle, "CFBundleGetDataPointerForName");
    CFStringText(symbolName);
    return nullptr;
}
