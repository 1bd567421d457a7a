/*
 * Tests DesktopOpener::Open against a private desktop set up for each test. SetUp removes the
 * display and session variables and points the system data and config folders at an empty folder.
 * It then makes a shell script the default mailto handler through a desktop entry and a
 * mimeapps.list. The script writes the first argument it gets to noted.txt, which the tests read
 * back or check is absent.
 */
#include "DesktopOpener.h"

#include "TestFolders.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The real opener in a desktop of the test's own: no display, no program of the system, and
// one mail program (a script that notes the address it was given).
class DesktopOpenerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // When the gio tool is not found on the path, the test skips.
        if (QStandardPaths::findExecutable("gio").isEmpty())
            GTEST_SKIP() << "libglib2.0-bin is not installed";
        const QString root = TestFolders::root();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_CURRENT_DESKTOP", "DBUS_SESSION_BUS_ADDRESS"})
            qunsetenv(name);
        QDir().mkpath(root + "/system");
        qputenv("XDG_DATA_DIRS", QFile::encodeName(root + "/system"));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(root + "/system"));
        // PATH is saved because one test narrows it; TearDown restores it.
        path = qgetenv("PATH");

        noted = root + "/noted.txt";
        QFile::remove(noted);
        const QString mailer = root + "/mailer";
        // printf '%s' writes the argument with no newline, so the file holds exactly what the
        // handler was given.
        write(mailer, "#!/bin/sh\nprintf '%s' \"$1\" > '" + noted.toUtf8() + "'\n");
        QFile::setPermissions(mailer, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString applications = QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + "/applications";
        QDir().mkpath(applications);
        write(applications + "/vmtest-mailer.desktop", "[Desktop Entry]\nType=Application\nName=Mailer\nExec=" +
                                                            mailer.toUtf8() + " %u\nMimeType=x-scheme-handler/mailto;\n");
        write(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + "/mimeapps.list",
              "[Default Applications]\nx-scheme-handler/mailto=vmtest-mailer.desktop\n");
    }

    void TearDown() override
    {
        if (!path.isEmpty())
            qputenv("PATH", path);
    }

    static void write(const QString &file, const QByteArray &text)
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text);
    }

    QByteArray path;
    QString noted;
};

TEST_F(DesktopOpenerTest, TheUsersProgramForTheAddressGetsIt)
{
    const QString mail = "mailto:feedback%40example.com?subject=Hello&body=Line%0D%0A";
    ASSERT_TRUE(DesktopOpener::Open(mail));
    // Waits up to 10 s for the script to create the file, then 200 ms more so its write has
    // finished before it is read.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(noted); }, 10000));
    QTest::qWait(200);
    QFile file(noted);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The address reaches the handler unchanged, percent escapes included.
    EXPECT_EQ(QString::fromUtf8(file.readAll()), mail);
}

TEST_F(DesktopOpenerTest, WhatNoProgramTakesIsNotOpened)
{
    const QString document = TestFolders::root() + "/Welcome.pdf";
    write(document, "%PDF-1.4\n");
    struct Case
    {
        const char *name;
        QString target;
    };
    // Each target must be refused: a scheme with no handler, a file type with none, text that
    // looks like an option, and empty text.
    const Case cases[] = {
        {"no program for the scheme", "https://www.example.com/"},
        {"no program for the file's type", document},
        {"an option", "--help"},
        {"nothing", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(DesktopOpener::Open(c.target));
    }
    // With PATH set to a folder that holds no programs, Open refuses even the mailto address, and
    // the script never runs.
    qputenv("PATH", QFile::encodeName(TestFolders::root() + "/system"));
    EXPECT_FALSE(DesktopOpener::Open("mailto:feedback%40example.com"));
    EXPECT_FALSE(QFile::exists(noted));
}

}
