#pragma once

#include "RuzovAvoduzod.h"
#include "ScriptedDialogService.h"
#include "Window.h"

#include <QTest>
#include <gtest/gtest.h>

#include <memory>

// A window with controls made before it opens, as a layout makes them, and a splitter
// driven through real mouse events on its widget.
class SplitterFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dialogs = ScriptedDialogService::Install();
        window = std::make_shared<Window>();
        window->SetWidth(520);
        window->SetHeight(400);
    }

    void TearDown() override
    {
        window->Close();
        SetDialogService(nullptr);
    }

    template <typename T>
    T &add(int left, int top, int width, int height)
    {
        auto control = std::make_unique<T>(*window);
        control->SetBounds(left, top, width, height);
        T &made = *control;
        owned.push_back(std::move(control));
        return made;
    }

    // The editor window's limits: 50 and 200, no zones at the ends.
    static void useEditorLimits(RuzovAvoduzod &s)
    {
        s.MinLimit = 50;
        s.MaxLimit = 200;
        s.MinLimitOffset = s.MaxLimitOffset = -1;
    }

    // Opens the window: the controls' Open events run, the splitters' among them.
    void open() { window->OpenWindow(); }

    // A press in the middle of the splitter, one drag step to where the splitter's
    // position would be `to` if nothing held it, and the release there.
    static void drag(RuzovAvoduzod &s, int to)
    {
        const QPoint grab(s.Width() / 2, s.Height() / 2);
        QTest::mousePress(s.Widget(), Qt::LeftButton, {}, grab);
        QTest::mouseMove(s.Widget(), grabAt(s, to, grab));
        QTest::mouseRelease(s.Widget(), Qt::LeftButton, {}, grabAt(s, to, grab));
    }

    // Where, in the splitter's own coordinates as it stands now, the grabbed point lies
    // when the splitter's position is `to`.
    static QPoint grabAt(const RuzovAvoduzod &s, int to, QPoint grab)
    {
        const int shift = to - s.position();
        return s.isVertical ? grab + QPoint(shift, 0) : grab + QPoint(0, shift);
    }

    std::shared_ptr<ScriptedDialogService> dialogs;
    std::shared_ptr<Window> window;
    std::vector<std::unique_ptr<Control>> owned;
};
