/*
 * Makes one temporary folder for the process and points HOME, the XDG folders and TMPDIR into it.
 * The folder is kept in a function-level static so that root() can report it, and root() answers
 * an empty string until isolate() has run. The source and bundle folders come from build-time
 * macros.
 */
#include "TestFolders.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>

namespace {
std::unique_ptr<QTemporaryDir> &folder()
{
    // The folder lives until the process exits, when QTemporaryDir removes it along with
    // everything the tests wrote.
    static std::unique_ptr<QTemporaryDir> dir;
    return dir;
}

void pointAt(const char *variable, const QString &path)
{
    QDir().mkpath(path);
    qputenv(variable, QFile::encodeName(path));
}
}

void TestFolders::isolate()
{
    // QTemporaryDir replaces the XXXXXX with a unique part. Calling this again would drop, and so
    // delete, the previous folder.
    folder() = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/vellumark-test-XXXXXX");
    const QString base = folder()->path();
    pointAt("HOME", base + "/home");
    pointAt("XDG_CONFIG_HOME", base + "/config");
    pointAt("XDG_DATA_HOME", base + "/data");
    pointAt("XDG_CACHE_HOME", base + "/cache");
    pointAt("XDG_RUNTIME_DIR", base + "/runtime");
    // The XDG rules require the runtime folder to be accessible to its owner only.
    QFile::setPermissions(base + "/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    pointAt("TMPDIR", base + "/tmp");
    QDir().mkpath(base + "/home/Documents");
}

QString TestFolders::root()
{
    return folder() ? folder()->path() : QString();
}

QString TestFolders::sourceDir()
{
    return QStringLiteral(VM_TEST_SOURCE_DIR);
}

QString TestFolders::bundleDir()
{
    return QStringLiteral(VM_TEST_BUNDLE_DIR);
}
