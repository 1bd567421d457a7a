/*
 * Runs the build's install step into a scratch prefix and checks the tree it lays out. The command
 * in bin must be a symlink that resolves to the executable inside the bundle, and the bundle's
 * property list and the manual must sit under lib. The desktop entry must pass
 * desktop-file-validate with no output at all. The MIME package must be well-formed XML that maps
 * the .vmark glob to the document type.
 */
#include "TestFolders.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// "cmake --install" lays the program out as a Linux desktop expects it.
TEST(InstallTest, InstallsTheBundleACommandADesktopEntryAndTheDocumentType)
{
    // The build folder is the parent of the bundle folder, so the install reads the same build
    // tree that the other tests use.
    const QString build = QFileInfo(TestFolders::bundleDir()).path();
    const QString prefix = TestFolders::root() + "/prefix";
    QProcess install;
    install.start("cmake", {"--install", build, "--prefix", prefix});
    ASSERT_TRUE(install.waitForFinished(60000));
    ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();

    const QFileInfo command(prefix + "/bin/vellumark");
    EXPECT_TRUE(command.isSymLink());
    EXPECT_EQ(command.canonicalFilePath(),
              QFileInfo(prefix + "/lib/vellumark/Vellumark.app/Contents/MacOS/vellumark").canonicalFilePath());
    EXPECT_TRUE(command.isExecutable());
    EXPECT_TRUE(QFileInfo(prefix + "/lib/vellumark/Vellumark.app/Contents/Info.plist").isFile());
    EXPECT_TRUE(QFileInfo(prefix + "/lib/vellumark/Welcome to TOLV Vellumark.pdf").isFile());

    QFile entry(prefix + "/share/applications/com.tolv.vellumark.desktop");
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QByteArray desktop = entry.readAll();
    // The newlines on both sides make the key match a whole line rather than part of a longer one.
    EXPECT_TRUE(desktop.contains("\nExec=vellumark %F\n"));
    EXPECT_TRUE(desktop.contains("\nMimeType=application/x-vellumark-button;\n"));
    // Debian's validator of desktop entries accepts it without a remark.
    QProcess validate;
    validate.setProcessChannelMode(QProcess::MergedChannels);
    validate.start("desktop-file-validate", {entry.fileName()});
    ASSERT_TRUE(validate.waitForFinished(60000)) << "desktop-file-validate (desktop-file-utils) is missing";
    EXPECT_EQ(validate.exitCode(), 0);
    EXPECT_EQ(validate.readAll().toStdString(), "");

    const QString types = prefix + "/share/mime/packages/com.tolv.vellumark.xml";
    EXPECT_EQ(QProcess::execute("xmllint", {"--noout", types}), 0);
    QFile mime(types);
    ASSERT_TRUE(mime.open(QIODevice::ReadOnly));
    const QByteArray xml = mime.readAll();
    EXPECT_TRUE(xml.contains("type=\"application/x-vellumark-button\""));
    EXPECT_TRUE(xml.contains("<glob pattern=\"*.vmark\"/>"));
}

}
