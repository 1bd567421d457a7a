#include "TestFolders.h"

#include <QApplication>
#include <QFile>
#include <gtest/gtest.h>

// The leak check's tracer in this toolchain (GCC 12) takes a dynamic TLS block that starts 16
// bytes into a page for one that glibc 2.19 preceded with a header, reads a start and size out
// of the allocator's chunk header instead, and dies scanning that range. Which test process
// gets such a block depends only on heap layout (libjpeg's block, made when a picture is first
// written as JPEG, is one). Without the __tls_get_addr hook the tracer no longer reads those
// ranges. That only takes roots away, so it cannot hide a leak; the blocks still count as
// reachable, so what they hold is not reported. An ASAN_OPTIONS setting of the same name wins.
extern "C" __attribute__((visibility("default"))) const char *__asan_default_options()
{
    return "intercept_tls_get_addr=0";
}

// Tests run headless with a real application object, so pictures, fonts,
// widgets and the event loop behave as they do in the program.
int main(int argc, char **argv)
{
    // One screen of a common desktop's size (Qt's own headless screen is 800 by 800).
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(TestFolders::sourceDir()) + "/support/offscreen.json");
    TestFolders::isolate();
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    const int result = RUN_ALL_TESTS();
    // What the tests let go with deleteLater goes now, as the program's event loop frees it
    // when it ends, instead of being left for a turn of the loop that never comes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return result;
}
