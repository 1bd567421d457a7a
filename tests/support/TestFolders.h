#pragma once

#include <QString>

// Every test process runs with HOME, the XDG folders and TMPDIR pointed into
// one fresh temporary folder, so no test sees the user's files or another test's.
namespace TestFolders {
// Called once by the test main before the application object exists.
void isolate();
// The fresh folder of this process.
QString root();
// The source folder of the tests (for fixtures).
QString sourceDir();
// The application bundle of the build tree.
QString bundleDir();
}
