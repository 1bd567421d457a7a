#include "TestFolders.h"

#include <QApplication>
#include <gtest/gtest.h>

// Tests run headless with a real application object, so pictures, fonts,
// widgets and the event loop behave as they do in the program.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TestFolders::isolate();
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
