#include "TestFolders.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// The build lays the manual out beside the application bundle, where Help looks for it.
TEST(ManualTest, BuildPutsTheManualBesideTheBundle)
{
    QFile manual(QFileInfo(TestFolders::bundleDir()).path() + "/Welcome to TOLV Vellumark.pdf");
    ASSERT_TRUE(manual.open(QIODevice::ReadOnly));
    const QByteArray pdf = manual.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_GE(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 3);
}

}
