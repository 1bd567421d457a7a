#include "MountNamespace.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>

namespace {
QString failure(const char *what)
{
    return QString::fromLatin1(what) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
}
}

QString EnterOwnMountNamespace()
{
    // The namespace is the calling thread's; the tests' files are all reached from the main
    // thread, which is the one that calls this. No mount events flow back to the system.
    if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return failure("no mount namespace");
    return QString();
}

BindMount::BindMount(const QString &folder, const QString &at) : at(at), problem(EnterOwnMountNamespace())
{
    if (!problem.isEmpty())
        return;
    QDir().mkpath(at);
    if (::mount(QFile::encodeName(folder).constData(), QFile::encodeName(at).constData(), nullptr, MS_BIND, nullptr) != 0)
        problem = failure("no bind mount");
}

BindMount::~BindMount()
{
    if (Mounted())
        ::umount2(QFile::encodeName(at).constData(), MNT_DETACH);
}
