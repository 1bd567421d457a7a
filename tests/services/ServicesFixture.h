#pragma once

#include "ScriptedDialogService.h"
#include "WebSettings.h"
#include "Window.h"

#include <gtest/gtest.h>

#include <memory>

// Dialogs answered from a script, the maker's addresses back to the product settings,
// and no modal hook left behind.
class ServicesFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dialogs = ScriptedDialogService::Install();
        WebSettings::Reset();
    }
    void TearDown() override
    {
        Window::SetModalHook(nullptr);
        SetDialogService(nullptr);
        WebSettings::Reset();
    }

    std::vector<QString> shownURLs() const
    {
        std::vector<QString> urls;
        for (const auto &call : dialogs->CallsOf("ShowURL"))
            urls.push_back(call.text);
        return urls;
    }

    std::shared_ptr<ScriptedDialogService> dialogs;
};
