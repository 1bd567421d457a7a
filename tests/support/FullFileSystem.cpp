#include "FullFileSystem.h"

#include "MountNamespace.h"
#include "TestFolders.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {
// One page of the tmpfs: the smallest amount a file takes.
constexpr int kPage = 4096;

// Writes one byte into a new file, which then holds one page; false when none is free.
bool takePage(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, "x", 1) == 1 && ::fsync(fd) == 0;
    ::close(fd);
    return written;
}
}

FullFileSystem::FullFileSystem() : path(TestFolders::root() + QStringLiteral("/full"))
{
    QDir().mkpath(path);
    problem = EnterOwnMountNamespace();
    if (!problem.isEmpty())
        return;
    if (::mount("tmpfs", QFile::encodeName(path).constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") != 0) {
        problem = QStringLiteral("no tmpfs: ") + QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    mounted = true;
}

FullFileSystem::~FullFileSystem()
{
    if (mounted)
        ::umount2(QFile::encodeName(path).constData(), MNT_DETACH);
}

void FullFileSystem::Fill(int spare)
{
    // The spare pages are held by small files while the rest fills, then given back.
    QStringList spares;
    for (int i = 0; i < spare; ++i) {
        spares << path + QStringLiteral("/.spare%1").arg(i);
        takePage(spares.back());
    }
    const int fd = ::open(QFile::encodeName(path + QStringLiteral("/.filler")).constData(),
                          O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd >= 0) {
        const QByteArray block(kPage, 'f');
        while (::write(fd, block.constData(), size_t(block.size())) > 0) {
        }
        // The last partial page.
        while (::write(fd, "f", 1) > 0) {
        }
        ::close(fd);
    }
    for (int i = 0; takePage(path + QStringLiteral("/.more%1").arg(i)); ++i) {
    }
    for (const QString &file : spares)
        QFile::remove(file);
}
