#include "FileType.h"
#include "FolderItem.h"
#include "MessageDialog.h"
#include "OpenDialog.h"
#include "SaveAsDialog.h"
#include "Screens.h"
#include "ScriptedDialogService.h"
#include "RuntimeException.h"

#include <gtest/gtest.h>

TEST(DialogServiceTest, MessageDialogsAnswerFromTheQueueAndAnEmptyQueueCancels)
{
    auto dialogs = ScriptedDialogService::Install();
    dialogs->MessageDialogAnswers = {DialogService::Button::Alternate};
    MessageDialog dialog;
    dialog.Message = QStringLiteral("Question");
    dialog.CancelButton->Visible = true;
    dialog.AlternateActionButton->Visible = true;
    dialog.AlternateActionButton->Caption = QStringLiteral("&Other");
    EXPECT_EQ(dialog.ShowModal(), dialog.AlternateActionButton);
    EXPECT_EQ(dialog.ShowModal(), dialog.CancelButton);
    ASSERT_EQ(dialogs->CountOf("MessageDialog"), 2);
    EXPECT_EQ(dialogs->Calls[0].text, QStringLiteral("Question"));
    EXPECT_EQ(dialogs->Calls[0].buttons, (QStringList{"OK", "Cancel", "&Other"}));
    SetDialogService(nullptr);
}

TEST(DialogServiceTest, SaveDialogGivesTheTypesExtensionBeforeAnythingIsReplaced)
{
    auto dialogs = ScriptedDialogService::Install();
    auto type = std::make_shared<FileType>();
    type->SetName(QStringLiteral("buttonFile"));
    type->SetExtensions(QStringLiteral(".vmark"));
    type->ToString();
    const std::pair<const char *, const char *> cases[] = {
        {"/tmp/a", "/tmp/a.vmark"}, {"/tmp/b.vmark", "/tmp/b.vmark"}, {"/tmp/c.VMARK", "/tmp/c.VMARK"},
        {"/tmp/d.png", "/tmp/d.png.vmark"}};
    for (const auto &[typed, chosen] : cases) {
        dialogs->FileAnswers.push_back(QString::fromLatin1(typed));
        SaveAsDialog dialog;
        dialog.FileType = type;
        auto file = dialog.ShowModal();
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(file->AbsolutePath(), QString::fromLatin1(chosen));
    }
    SaveAsDialog cancelled;
    EXPECT_EQ(cancelled.ShowModal(), nullptr);

    OpenDialog open;
    open.Filter = type->ToString();
    dialogs->FileAnswers.push_back(QStringLiteral("/tmp/x.vmark"));
    EXPECT_NE(open.ShowModal(), nullptr);
    EXPECT_EQ(dialogs->CallsOf("OpenFile").back().request.extension, QStringLiteral(".vmark"));
    SetDialogService(nullptr);
}

TEST(DialogServiceTest, ScreensCanBeInjected)
{
    SetScreensForTesting({{0, 0, 800, 600, 0, 22, 800, 578}, {800, 0, 1024, 768, 800, 0, 1024, 768}});
    EXPECT_EQ(ScreenCount(), 2);
    EXPECT_EQ(Screen(1).AvailableWidth, 1024);
    EXPECT_THROW(Screen(2), OutOfBoundsException);
    SetScreensForTesting({});
    EXPECT_GE(ScreenCount(), 1);
}
