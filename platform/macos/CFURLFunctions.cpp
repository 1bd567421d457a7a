/*
 * Implements file URLs as registered objects that hold a cleaned absolute path and a directory
 * flag. The stored path feeds CFURLCopyFileSystemPath, the percent-encoded text returned by
 * CFURLGetString, and the conversions to and from FSRefRecord through FSRefMakePath and
 * FSPathMakeRef. Equality and hashing use only the path and the flag. A URL owns the string that
 * CFURLGetString caches on it and releases that string when the URL is destroyed.
 */
#include "CFURLFunctions.h"
#include "CFRuntimeObject.h"
#include "CFStringObject.h"

#include <QDir>
#include <QHash>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

// Holds a path that is always absolute and passed through QDir::cleanPath. The cached text is
// derived from that path.
struct CFURLObject : CFRuntimeObject
{
    CFURLObject(QString cleanPath, bool isDirectory)
        : CFRuntimeObject(CFTypeIDs::URL), path(std::move(cleanPath)), directory(isDirectory)
    {
    }

    // Drops the count that CFURLGetString created, so a reference handed out by that call becomes
    // invalid once the URL is gone.
    ~CFURLObject() override
    {
        if (text)
            CFRelease(text);
    }

    QString string() const
    {
        QString result = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
        if (directory && !result.endsWith(u'/'))
            result += u'/';
        return result;
    }

    // The cached text is left out of the comparison, so two equal URLs stay equal whether or not
    // either has been asked for its string.
    bool equals(const CFRuntimeObject &other) const override
    {
        const auto &that = static_cast<const CFURLObject &>(other);
        return path == that.path && directory == that.directory;
    }
    CFHashCode hash() const override { return qHash(path); }
    QString description() const override { return string(); }

    const QString path;
    const bool directory;
    // Made on the first CFURLGetString and kept while the URL lives.
    CFStringRef text = nullptr;
};

namespace {
CFURLObject *urlObject(CFTypeRef ref, const char *function)
{
    return CFObjectOfType<CFURLObject>(ref, CFTypeIDs::URL, function);
}
}

CFTypeID CFURLGetTypeID()
{
    return CFTypeIDs::URL;
}

CFURLRef CFURLCreateWithPath(const QString &absolutePath, bool isDirectory)
{
    // A path not starting with "/" gives NULL. cleanPath then collapses "/a/./b/../c" to "/a/c"
    // and removes any trailing slash.
    if (!absolutePath.startsWith(u'/'))
        return nullptr;
    return static_cast<CFURLRef>(
        CFRegisterObject(std::make_unique<CFURLObject>(QDir::cleanPath(absolutePath), isDirectory)));
}

QString CFURLPath(CFURLRef url)
{
    return urlObject(url, "CFURLPath")->path;
}

CFURLRef CFURLCreateWithFileSystemPath(CFAllocatorRef, CFStringRef filePath, CFURLPathStyle pathStyle,
                                       Boolean isDirectory)
{
    // The string is resolved before the style is checked, so an invalid filePath is fatal even for
    // a style that would give NULL.
    const QString path = CFStringText(filePath);
    if (pathStyle != kCFURLPOSIXPathStyle)
        return nullptr;
    return CFURLCreateWithPath(path, isDirectory);
}

CFURLRef CFURLCreateFromFSRef(CFAllocatorRef, const FSRefRecord *fsRef)
{
    // Holds the UTF-8 path that FSRefMakePath writes, limited to 4096 bytes.
    std::uint8_t path[4096];
    if (FSRefMakePath(fsRef, path, sizeof path) != noErr)
        return nullptr;
    const QString text = QFile::decodeName(reinterpret_cast<const char *>(path));
    // The directory flag comes from the file system, not from the record.
    return CFURLCreateWithPath(text, QFileInfo(text).isDir());
}

Boolean CFURLGetFSRef(CFURLRef url, FSRefRecord *fsRef)
{
    const QByteArray path = QFile::encodeName(urlObject(url, "CFURLGetFSRef")->path);
    // A NULL record gives false without touching the file system.
    return fsRef && FSPathMakeRef(reinterpret_cast<const std::uint8_t *>(path.constData()), fsRef, nullptr) == noErr;
}

CFStringRef CFURLGetString(CFURLRef url)
{
    CFURLObject *object = urlObject(url, "CFURLGetString");
    // Created on first use and owned by the URL; the caller must not release it.
    if (!object->text)
        object->text = CFStringCreateWithText(object->string());
    return object->text;
}

CFStringRef CFURLCopyFileSystemPath(CFURLRef url, CFURLPathStyle pathStyle)
{
    const QString path = urlObject(url, "CFURLCopyFileSystemPath")->path;
    if (pathStyle != kCFURLPOSIXPathStyle)
        return nullptr;
    return CFStringCreateWithText(path);
}
