/*
 * Checks AboutWindow, which HelpAbout_Action shows and AboutWindow::Shared answers as one reused
 * object. The tests cover its size and which fields show in the short and long layouts, menu keys
 * that work though it shows no menu bar, centring on the main screen's free area, its icon and
 * credits markup becoming styled text. The fixture makes a bundle with no templates, installs a
 * scripted dialog service and gives the App the shared menu bar. Teardown closes every window,
 * then drops the App, then removes the dialog service.
 */
#include "../editor/EditorFixture.h"

#include "AboutWindow.h"
#include "App.h"
#include "Canvas.h"
#include "EditField.h"
#include "Graphics.h"
#include "MenuBar1.h"
#include "ScriptedDialogService.h"
#include "Screens.h"
#include "StaticText.h"

#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class AboutWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EditorFixture::MakeBundle({});
        dialogs = ScriptedDialogService::Install();
        app = std::make_unique<App>();
        app->SetMenuBar(MenuBar1::Shared());
    }

    void TearDown() override
    {
        // Each Close must take window 0 out of the App's list, or this loop would not end.
        while (app->WindowCount() > 0)
            app->WindowAt(0)->Close();
        app.reset();
        SetDialogService(nullptr);
    }

    std::shared_ptr<ScriptedDialogService> dialogs;
    std::unique_ptr<App> app;
};

TEST_F(AboutWindowTest, HelpAboutShowsTheShortLayoutAndTheSameWindowEachTime)
{
    app->HelpAbout_Action();
    const auto about = AboutWindow::Shared();
    EXPECT_TRUE(about->Visible());
    EXPECT_EQ(about->Width(), 284);
    EXPECT_EQ(about->Height(), 200);
    EXPECT_FALSE(about->EditAppCredits->Visible());
    EXPECT_EQ(about->StatAppCopyright->Top(), 132);
    EXPECT_EQ(about->StatAppName->Text(), "Vellumark");
    EXPECT_EQ(about->StatAppVersion->Text(), "Version 1.0.0");
    EXPECT_FALSE(about->MinimizeIcon);
    EXPECT_FALSE(about->ZoomIcon);
    EXPECT_FALSE(about->Widget()->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

    about->Show(true);
    EXPECT_EQ(about->Height(), 326);
    EXPECT_TRUE(about->EditAppCredits->Visible());
    EXPECT_EQ(about->StatAppCopyright->Top(), 280);

    // A second Help > About returns the same object, back in the short layout, and adds no window.
    app->HelpAbout_Action();
    EXPECT_EQ(AboutWindow::Shared(), about);
    EXPECT_EQ(about->Height(), 200);
    EXPECT_EQ(app->WindowCount(), 1);
}

TEST_F(AboutWindowTest, InFrontItTakesTheMenuKeysThoughItShowsNoMenuBar)
{
    app->NewDocument(false);
    const auto document = app->FrontWindow();
    const auto aboutInFront = [this] {
        app->HelpAbout_Action();
        const auto about = AboutWindow::Shared();
        // Making the About window active sends the key clicks below to it.
        QApplication::setActiveWindow(about->Widget());
        return about;
    };

    auto about = aboutInFront();
    ASSERT_EQ(app->FrontWindow(), about);
    EXPECT_TRUE(about->Widget()->findChildren<QMenuBar *>().isEmpty());
    // Ctrl+W closes only the About window; Ctrl+Q below closes every window, the document too.
    QTest::keyClick(about->Widget(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(about->Closed());
    EXPECT_FALSE(document->Closed());

    about = aboutInFront();
    QTest::keyClick(about->Widget(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(about->Closed());
    EXPECT_TRUE(document->Closed());
    EXPECT_EQ(app->WindowCount(), 0);
}

TEST_F(AboutWindowTest, OpensCentredOnTheMainScreenAndEscapeClosesIt)
{
    // A panel holds the top 30 pixels of the main screen.
    SetScreensForTesting({{0, 0, 1280, 900, 0, 30, 1280, 870}});
    // The frame must fit inside the screen's area below the 30-pixel panel, and its centre must be
    // within one pixel of x 640, half of 1280.
    app->HelpAbout_Action();
    const auto about = AboutWindow::Shared();
    const QRect frame = about->Widget()->frameGeometry();
    EXPECT_TRUE(QRect(0, 30, 1280, 870).contains(frame)) << frame.x() << "," << frame.y();
    EXPECT_LE(std::abs(about->Left() + about->Width() / 2 - 640), 1);

    QTest::keyClick(about->Widget(), Qt::Key_Escape);
    EXPECT_TRUE(about->Closed());
    // Clears the test screens, so later tests see the real layout.
    SetScreensForTesting({});
}

TEST_F(AboutWindowTest, IconIsDrawnAt64By64)
{
    const auto about = AboutWindow::Shared();
    auto image = std::make_shared<QImage>(64, 64, QImage::Format_RGB32);
    // A flat fill of RGB(1, 2, 3) makes any paint at the centre show up as a change.
    image->fill(QColor(1, 2, 3));
    Graphics g(image);
    about->AppIconCanvas_Paint(g);
    EXPECT_NE(QColor(image->pixel(32, 32)), QColor(1, 2, 3));
    EXPECT_EQ(about->AppIconCanvas->Width(), 64);
}

TEST_F(AboutWindowTest, CreditsMarkupBecomesStylesAndTheTagsGo)
{
    const auto about = AboutWindow::Shared();
    EditField &field = *about->EditAppCredits;
    // Selects the one character at position and answers its bold, italic and size; style(0) on the
    // fresh field gives the plain size.
    const auto style = [&](int position) {
        field.SetSelStart(position);
        field.SetSelLength(1);
        return std::tuple(field.SelBold(), field.SelItalic(), field.SelTextSize());
    };
    const int plain = std::get<2>(style(0));

    struct Case
    {
        QString text;
        bool useStyles;
        QString shown;
    };
    // Without styles the tags stay as text. With styles they go, the selection is left empty, an
    // empty text stays empty, and a < that opens no tag is kept.
    for (const Case &c : {Case{"A<b>B</b>C", false, "A<b>B</b>C"}, Case{"x<u>y</u>z", true, "xyz"},
                          Case{"", true, ""}, Case{"a < b", true, "a < b"}}) {
        about->SetCreditsFieldText(c.text, c.useStyles);
        EXPECT_EQ(field.Text(), c.shown);
        if (c.useStyles) {
            EXPECT_EQ(field.SelLength(), 0);
        }
    }

    // An <i> with no end tag still styles what follows it, so D at position 3 is italic.
    about->SetCreditsFieldText("A<b>B</b>C<i>D", true);
    EXPECT_EQ(field.Text(), "ABCD");
    EXPECT_EQ(style(0), std::tuple(false, false, plain));
    EXPECT_EQ(style(1), std::tuple(true, false, plain));
    EXPECT_EQ(style(2), std::tuple(false, false, plain));
    EXPECT_EQ(style(3), std::tuple(false, true, plain));

    // The size attribute gives Big 18 points; position 5 lies in "small", which keeps the plain
    // size.
    about->SetCreditsFieldText("<font size=\"18\">Big</font> small", true);
    EXPECT_EQ(field.Text(), "Big small");
    EXPECT_EQ(std::get<2>(style(0)), 18);
    EXPECT_EQ(std::get<2>(style(5)), plain);
}

}
