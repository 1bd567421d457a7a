/*
 * Tests of the LinkText label through a window that owns one, sized 100x20 at (10, 10), whose
 * OnOpen handler records the text colour and then sets the address. The fixture points the main
 * bundle at the build tree and installs a scripted dialog service that records ShowURL calls;
 * teardown undoes both. send() builds enter, leave and mouse events at local points and delivers
 * them straight to the label's widget, so the idle, hover and pressed colours can be checked.
 */
#include "LinkText.h"

#include "MainBundle.h"
#include "ScriptedDialogService.h"
#include "TestFolders.h"
#include "Window.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {
class LinkWindow : public Window
{
public:
    // The link is constructed with the window as its owner before the body sets its bounds and
    // text.
    LinkWindow() : link(*this)
    {
        link.SetBounds(10, 10, 100, 20);
        link.SetText("Privacy Policy");
        link.OnOpen = [this] {
            // Captures the colour at the moment OnOpen runs, showing the idle colour is already in
            // place before the holder acts.
            colorAtOpen = link.TextColor();
            link.sURL = "https://www.example.com/privacy.php";
        };
    }
    LinkText link;
    // Stays -1 until OnOpen runs.
    int colorAtOpen = -1;
};

class LinkLabel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The pointing hand comes from the bundle's resource file.
        SetMainBundlePath(TestFolders::bundleDir());
        dialogs = ScriptedDialogService::Install();
        window = NewWindow<LinkWindow>();
    }
    void TearDown() override
    {
        window->Close();
        SetDialogService(nullptr);
        SetMainBundlePath(QString());
    }

    void send(QEvent::Type type, int x = 0, int y = 0)
    {
        QWidget *widget = window->link.Widget();
        const QPointF local(x, y);
        if (type == QEvent::Enter) {
            QEnterEvent event(local, widget->mapToGlobal(local), widget->mapToGlobal(local));
            QCoreApplication::sendEvent(widget, &event);
        } else if (type == QEvent::Leave) {
            QEvent event(QEvent::Leave);
            QCoreApplication::sendEvent(widget, &event);
        } else {
            // A release carries no held buttons; a press or double click carries the left button.
            QMouseEvent event(type, local, widget->mapToGlobal(local), Qt::LeftButton,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(widget, &event);
        }
    }

    std::shared_ptr<ScriptedDialogService> dialogs;
    std::shared_ptr<LinkWindow> window;
};
}

TEST_F(LinkLabel, OpensBlueAndUnderlinedBeforeTheHolderSetsItsAddress)
{
    EXPECT_EQ(window->colorAtOpen, LinkText::kIdleColor);
    EXPECT_TRUE(window->link.Underline());
    EXPECT_EQ(window->link.sURL, "https://www.example.com/privacy.php");
}

TEST_F(LinkLabel, ColoursFollowTheMouseAndAClickInsideOpensTheAddressOnce)
{
    LinkText &link = window->link;
    send(QEvent::Enter, 5, 5);
    EXPECT_EQ(link.TextColor(), LinkText::kHoverColor);
    EXPECT_EQ(link.MouseCursor(), int(Qt::PointingHandCursor));
    send(QEvent::MouseButtonPress, 50, 10);
    EXPECT_EQ(link.TextColor(), LinkText::kPressedColor);
    send(QEvent::MouseButtonRelease, 50, 10);
    EXPECT_EQ(link.TextColor(), LinkText::kHoverColor);
    ASSERT_EQ(dialogs->CountOf("ShowURL"), 1);
    EXPECT_EQ(dialogs->CallsOf("ShowURL").front().text, "https://www.example.com/privacy.php");
    send(QEvent::Leave);
    EXPECT_EQ(link.TextColor(), LinkText::kIdleColor);
}

TEST_F(LinkLabel, TheSecondClickOfADoubleClickIsAPressToo)
{
    LinkText &link = window->link;
    send(QEvent::MouseButtonPress, 50, 10);
    send(QEvent::MouseButtonRelease, 50, 10);
    // Qt sends the second press of a double click as a double-click event.
    send(QEvent::MouseButtonDblClick, 50, 10);
    // The double-click event shows the pressed colour just as a press does, and its release opens
    // the address a second time.
    EXPECT_EQ(link.TextColor(), LinkText::kPressedColor);
    send(QEvent::MouseButtonRelease, 50, 10);
    EXPECT_EQ(link.TextColor(), LinkText::kHoverColor);
    EXPECT_EQ(dialogs->CountOf("ShowURL"), 2);
}

TEST_F(LinkLabel, OnlyAReleaseStrictlyInsideOpens)
{
    // The 100x20 label opens only on a release where 0 < x < 100 and 0 < y < 20: (1, 1) and (99,
    // 19) open, while the edges at 0, 100 and 20 do not.
    const struct
    {
        int x, y;
        bool opens;
    } cases[] = {
        {1, 1, true}, {99, 19, true}, {0, 10, false}, {50, 0, false},
        {100, 10, false}, {50, 20, false}, {-3, 10, false}, {150, 40, false},
    };
    for (const auto &c : cases) {
        // Clears recorded calls, so each case counts only its own.
        dialogs->Calls.clear();
        window->link.MouseDown(c.x, c.y);
        window->link.MouseUp(c.x, c.y);
        EXPECT_EQ(dialogs->CountOf("ShowURL"), c.opens ? 1 : 0) << c.x << "," << c.y;
        // After each direct MouseDown and MouseUp pair the colour returns to hover, whether or not
        // the address opened.
        EXPECT_EQ(window->link.TextColor(), LinkText::kHoverColor);
    }
}

TEST_F(LinkLabel, HoveringWithoutPressingOpensNothing)
{
    send(QEvent::Enter, 5, 5);
    send(QEvent::Leave);
    EXPECT_EQ(window->link.TextColor(), LinkText::kIdleColor);
    EXPECT_EQ(dialogs->CountOf("ShowURL"), 0);
}
