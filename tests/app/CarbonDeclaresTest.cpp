/*
 * Tests two window helpers. The modified mark is checked through the widget's window-modified
 * flag, while the stored title keeps its placeholder text. The proxy icon is checked through the
 * window's file path: it is set for an existing file, a missing file beeps through the scripted
 * dialog service, and a creator and type clear it.
 */
#include "CarbonDeclares.h"

#include "Application.h"
#include "FolderItem.h"
#include "ScriptedDialogService.h"
#include "TestFolders.h"
#include "Window.h"

#include <QWidget>
#include <gtest/gtest.h>

TEST(CarbonDeclaresTest, TheModifiedMarkIsAnAsteriskBesideTheTitle)
{
    Application app;
    auto window = NewWindow<Window>();
    // The title holds Qt's "[*]" placeholder, the place where Qt shows the modified mark.
    window->SetTitle(QStringLiteral("Plan [*] B"));
    CarbonDeclares::SetWindowModified(*window, false);
    EXPECT_FALSE(window->Widget()->isWindowModified());
    CarbonDeclares::SetWindowModified(*window, true);
    EXPECT_TRUE(window->Widget()->isWindowModified());
    EXPECT_EQ(window->Title(), QStringLiteral("Plan [*] B")) << "the title is kept apart from the mark";
    window->Close();
}

TEST(CarbonDeclaresTest, TheProxyIconShowsAnExistingFileAndBeepsForAMissingOne)
{
    Application app;
    auto dialogs = ScriptedDialogService::Install();
    auto window = NewWindow<Window>();
    auto file = std::make_shared<FolderItem>(TestFolders::root() + QStringLiteral("/doc.vmark"));
    ASSERT_TRUE(file->WriteAll("x"));

    // Neither a nil item nor the root folder beeps or sets a path.
    CarbonDeclares::SetWindowProxyAlias(*window, nullptr);
    CarbonDeclares::SetWindowProxyAlias(*window, std::make_shared<FolderItem>(QStringLiteral("/")));
    EXPECT_EQ(dialogs->CountOf("Beep"), 0);
    EXPECT_TRUE(window->FilePath().isEmpty());

    CarbonDeclares::SetWindowProxyAlias(*window, file);
    EXPECT_EQ(window->FilePath(), file->AbsolutePath());
    // Once the file is deleted, the same item beeps once and the earlier path is kept.
    file->Delete();
    CarbonDeclares::SetWindowProxyAlias(*window, file);
    EXPECT_EQ(dialogs->CountOf("Beep"), 1);
    EXPECT_EQ(window->FilePath(), file->AbsolutePath()) << "unchanged";

    CarbonDeclares::SetWindowProxyCreatorAndType(*window, QStringLiteral("????"), QStringLiteral("????"));
    EXPECT_TRUE(window->FilePath().isEmpty());
    window->Close();
    // The scripted service is removed so that later tests do not use it.
    SetDialogService(nullptr);
}
