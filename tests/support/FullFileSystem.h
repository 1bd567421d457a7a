#pragma once

#include <QString>

// A small tmpfs for writers to meet a real full disk: mounted under the test's folder in a
// mount namespace of this test process (so nothing outside the process sees it), and
// filled on request. Mounting needs the right to make namespaces (root, as in CI); where
// that is missing Mounted() is false and the test skips.
class FullFileSystem
{
public:
    FullFileSystem();
    ~FullFileSystem();
    FullFileSystem(const FullFileSystem &) = delete;
    FullFileSystem &operator=(const FullFileSystem &) = delete;

    bool Mounted() const { return mounted; }
    // Why it could not be mounted (for the skip message).
    QString Problem() const { return problem; }
    QString Path() const { return path; }
    // Takes every free block but `spare` pages (one page holds one small file), so the
    // next writes find exactly that much room.
    void Fill(int spare = 0);

private:
    QString path;
    QString problem;
    bool mounted = false;
};
