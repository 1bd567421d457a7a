#include "TestFolders.h"

#include <QApplication>
#include <QFile>
#include <gtest/gtest.h>

// Tests run headless with a real application object, so pictures, fonts,
// widgets and the event loop behave as they do in the program.
int main(int argc, char **argv)
{
    // One screen of a common desktop's size (Qt's own headless screen is 800 by 800).
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(TestFolders::sourceDir()) + "/support/offscreen.json");
    TestFolders::isolate();
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
