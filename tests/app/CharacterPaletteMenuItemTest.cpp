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
    QDir(bin).removeRecursively();
    QDir().mkpath(bin);
    for (const QString &name : names) {
        QFile program(bin + QLatin1Char('/') + name);
        ASSERT_TRUE(program.open(QIODevice::WriteOnly));
        program.write("#!/bin/sh\n");
        program.close();
        program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    qputenv("PATH", QFile::encodeName(bin));
}
}

TEST(CharacterPaletteMenuItemTest, OpensTheFirstInstalledCharacterMapDirectlyAndOtherwiseNothing)
{
    auto dialogs = ScriptedDialogService::Install();
    CharacterPaletteMenuItem item;
    item.SetEnabled(false);
    item.EnableMenu();
    EXPECT_TRUE(item.Enabled());

    withPrograms({QStringLiteral("kcharselect"), QStringLiteral("gucharmap")});
    EXPECT_TRUE(item.Action()) << "handled: no bound handler is called";
    ASSERT_EQ(dialogs->CountOf("StartProgram"), 1);
    EXPECT_EQ(dialogs->Calls[0].text, TestFolders::root() + QStringLiteral("/bin/gucharmap"));
    EXPECT_TRUE(dialogs->Calls[0].arguments.isEmpty());

    withPrograms({});
    EXPECT_TRUE(item.Action());
    EXPECT_EQ(dialogs->CountOf("StartProgram"), 1);

    HICommand other;
    other.commandID = 0x61626364;
    EXPECT_NE(ProcessHICommand(&other), kHIWindowNoErr);
    SetDialogService(nullptr);
}
