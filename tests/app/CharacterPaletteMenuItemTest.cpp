/*
 * Tests the character palette menu item against fake programs. withPrograms fills a fresh bin
 * folder with empty executable scripts and makes that folder the whole PATH, so the item sees
 * exactly those programs. The scripted dialog service records each StartProgram and MsgBox call,
 * and it can be told to make a start fail.
 */
#include "CharacterPaletteMenuItem.h"
#include "HIWindowCalls.h"
#include "ScriptedDialogService.h"
#include "TestFolders.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {
// Runs with PATH pointing at a folder that holds the given programs only.
void withPrograms(const QStringList &names)
{
    const QString bin = TestFolders::root() + QStringLiteral("/bin");
    // The folder is emptied first so programs from an earlier call do not remain.
    QDir(bin).removeRecursively();
    QDir().mkpath(bin);
    for (const QString &name : names) {
        QFile program(bin + QLatin1Char('/') + name);
        ASSERT_TRUE(program.open(QIODevice::WriteOnly));
        program.write("#!/bin/sh\n");
        program.close();
        // The owner may execute each script, so it is an executable file on PATH.
        program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // PATH is replaced rather than extended and stays set after this returns, for the rest of the
    // process.
    qputenv("PATH", QFile::encodeName(bin));
}
}

TEST(CharacterPaletteMenuItemTest, OpensTheFirstInstalledCharacterMapDirectlyAndOtherwiseSaysWhatToInstall)
{
    auto dialogs = ScriptedDialogService::Install();
    CharacterPaletteMenuItem item;
    item.SetEnabled(false);
    // EnableMenu turns the item on even after it was disabled.
    item.EnableMenu();
    EXPECT_TRUE(item.Enabled());

    // With kcharselect and gucharmap both present, gucharmap is started, by its full path in the
    // fake folder and with no arguments.
    withPrograms({QStringLiteral("kcharselect"), QStringLiteral("gucharmap")});
    EXPECT_TRUE(item.Action()) << "handled: no bound handler is called";
    ASSERT_EQ(dialogs->CountOf("StartProgram"), 1);
    EXPECT_EQ(dialogs->Calls[0].text, TestFolders::root() + QStringLiteral("/bin/gucharmap"));
    EXPECT_TRUE(dialogs->Calls[0].arguments.isEmpty());

    EXPECT_EQ(dialogs->CountOf("MsgBox"), 0);

    // None installed: a message names what to install.
    withPrograms({});
    // With no programs the action still reports handled; it starts nothing more and shows one
    // message.
    EXPECT_TRUE(item.Action());
    EXPECT_EQ(dialogs->CountOf("StartProgram"), 1);
    ASSERT_EQ(dialogs->CountOf("MsgBox"), 1);
    EXPECT_EQ(dialogs->CallsOf("MsgBox")[0].text,
              "The Special Characters Could Not Be Shown\n\nNo character map of this system could be started. "
              "Install one of gnome-characters, gucharmap or kcharselect to pick special characters.");

    // One that is installed but will not start says the same.
    withPrograms({QStringLiteral("kcharselect")});
    // The scripted start now fails, so the attempt is counted as a second start and a second
    // message follows.
    dialogs->StartProgramSucceeds = false;
    EXPECT_TRUE(item.Action());
    EXPECT_EQ(dialogs->CountOf("StartProgram"), 2);
    EXPECT_EQ(dialogs->CountOf("MsgBox"), 2);

    HICommand other;
    other.commandID = 0x61626364;
    // A command id that nothing here handles must not be answered with kHIWindowNoErr.
    EXPECT_NE(ProcessHICommand(&other), kHIWindowNoErr);
    SetDialogService(nullptr);
}
