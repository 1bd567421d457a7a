#pragma once

#include "EditorFixture.h"
#include "ScriptedDialogService.h"
#include "WNDMain.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// A test of editor windows: the editor's application with the templates "Alpha" and "Beta",
// scripted dialogs, and the windows the test opens, kept until it ends.
class EditorWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EditorFixture::MakeBundle({"Alpha", "Beta"});
        application.LoadTemplates();
        dialogs = ScriptedDialogService::Install();
    }

    void TearDown() override
    {
        SetDialogService(nullptr);
    }

    std::shared_ptr<WNDMain> newWindow()
    {
        auto made = NewWindow<WNDMain>();
        windows.push_back(made);
        return made;
    }

    // A new window, shown and active, so that the focus moves in it.
    std::shared_ptr<WNDMain> shownWindow()
    {
        auto window = newWindow();
        QWidget *top = window->Widget();
        top->show();
        top->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(top));
        return window;
    }

    TestApplication application;
    std::shared_ptr<ScriptedDialogService> dialogs;
    std::vector<std::shared_ptr<WNDMain>> windows;
};
