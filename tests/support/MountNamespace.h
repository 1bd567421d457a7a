#pragma once

#include <QString>

// Gives this test process a mount namespace of its own in which every mount is private, so
// nothing the test mounts is seen outside the process (and the mounts go with it). Needs the
// right to make namespaces (root, as in CI). Empty when done; otherwise why not, for the
// test's skip message.
QString EnterOwnMountNamespace();

// A folder shown at a second place as well, as `mount --bind` shows it: one file system,
// so every file there is the same file by device and inode under another path. Made in the
// test's own mount namespace; unmounted when it goes.
class BindMount
{
public:
    // at is made when missing.
    BindMount(const QString &folder, const QString &at);
    ~BindMount();
    BindMount(const BindMount &) = delete;
    BindMount &operator=(const BindMount &) = delete;

    bool Mounted() const { return problem.isEmpty(); }
    // Why it could not be mounted (for the skip message).
    QString Problem() const { return problem; }

private:
    QString at;
    QString problem;
};
