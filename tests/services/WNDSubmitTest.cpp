/*
 * Exercises the feedback window. WNDSubmit::Instance keeps it to one at a time. The window posts a
 * form to the feedback address and, when the post fails or its reply is not understood, offers to
 * send the same details by mail. Each test fills the window, pushes Send (PushButton1), and waits
 * until Send is enabled again or the window has closed. The loopback peer records each post and
 * answers with the status and reply named in the address. The fixture fixes the system answers,
 * the feedback mail and the check value, and starts the peer only when a test first uses it.
 */
#include "WNDSubmit.h"

#include "Application.h"
#include "BetaMenu.h"
#include "Date.h"
#include "MenuBar1.h"
#include "RunningApplication.h"
#include "ServicesFixture.h"
#include "peers/LoopbackPeer.h"

#include <QJsonArray>
#include <QTcpServer>
#include <QUrl>

namespace {
using Button = DialogService::Button;

class FeedbackWindow : public ServicesFixture
{
protected:
    void SetUp() override
    {
        ServicesFixture::SetUp();
        // These give 12.5.0 for OS and unknown for CPU, as in the report window.
        dialogs->GestaltAnswers = {{"sysv", 0x1250}, {"cput", -1}};
        WebSettings::SetFeedbackMail("feedback@example.com");
        WebSettings::SetFeedbackCheck("vk");
    }

    void answerWith(int status, const QString &reply)
    {
        // The reply is percent-encoded in the query, so CR, LF and spaces reach the peer intact
        // and come back unchanged.
        WebSettings::SetFeedbackURL(peer().URL(QStringLiteral("/submitreport.php?status=%1&reply=%2")
                                                 .arg(status)
                                                 .arg(QString::fromLatin1(QUrl::toPercentEncoding(reply)))));
    }

    std::shared_ptr<WNDSubmit> filledWindow()
    {
        auto window = WNDSubmit::Instance();
        window->Show();
        window->txtName.SetText(name);
        window->txtEmail.SetText("ann@example.org");
        // Index 2 is Feature Request, as the posted type shows.
        window->popType.SetListIndex(2);
        window->txtComment.SetText(comment);
        return window;
    }

    // Waits until the post has been answered (Send is back) or the window has closed.
    static bool answered(const std::shared_ptr<WNDSubmit> &window)
    {
        // Returns false when neither happens within kPeerPatience.
        return QTest::qWaitFor([&] { return window->Closed() || window->PushButton1.Enabled(); }, kPeerPatience);
    }

    // The server starts with the first test that talks to it.
    LoopbackPeer &peer()
    {
        if (!server) {
            // Created on first use, so tests that never post need no peer.
            server = std::make_unique<LoopbackPeer>();
            EXPECT_TRUE(server->Listening()) << "the python3 peer did not start";
        }
        return *server;
    }

    std::unique_ptr<LoopbackPeer> server;
    // The name and comment hold +, &, =, %, ? and non-ASCII text, which tests both the form
    // encoding and the mail encoding.
    const QString name = "Ann + Bob & Co = 100% ?";
    const QString comment = "Line one\nLine two: caf\u00e9 \u2713 a+b=c&d";
};
}

TEST_F(FeedbackWindow, OpensInvisibleWithTheSystemDescription)
{
    auto window = WNDSubmit::Instance();
    // Instance makes the window hidden; the caller shows it.
    EXPECT_FALSE(window->Visible());
    EXPECT_EQ(window->Title(), "Submit Feedback");
    EXPECT_EQ(window->LBLSystemInfo.Text(), "System: 12.5.0\nCPU: unknown");
    EXPECT_EQ(window->popType.ListIndex(), 0);
    EXPECT_EQ(window->popType.Text(), "N/A");
    // Eight types, from N/A at index 0 to Web Site at index 7.
    EXPECT_EQ(window->popType.ListCount(), 8);
    EXPECT_EQ(window->popType.List(7), "Web Site");
    EXPECT_EQ(window->lblStatus.Text(), "");
    EXPECT_TRUE(window->PushButton1.Default());
    EXPECT_TRUE(window->PushButton2.Cancel());

    // One window at a time: the open one comes back with what was typed.
    window->txtName.SetText("typed");
    // While the window is open, Instance returns that same window.
    EXPECT_EQ(WNDSubmit::Instance(), window);
    EXPECT_EQ(WNDSubmit::Instance()->txtName.Text(), "typed");
    window->PushButton2.Push();
    EXPECT_TRUE(window->Closed());
    window.reset();
    // Once the window is closed and the test's pointer is dropped, Instance builds a new window
    // with empty fields.
    auto fresh = WNDSubmit::Instance();
    EXPECT_EQ(fresh->txtName.Text(), "");
    EXPECT_EQ(fresh->popType.Text(), "N/A");
}

TEST_F(FeedbackWindow, TabInTheDetailsMovesTheFocusOn)
{
    auto window = WNDSubmit::Instance();
    window->Show();
    QWidget *details = window->txtComment.Widget();
    details->activateWindow();
    details->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return details->hasFocus(); }));
    QTest::keyClicks(details, "ab");
    // Tab is not typed into the details; the text stays ab and the focus moves away.
    QTest::keyClick(details, Qt::Key_Tab);
    EXPECT_EQ(window->txtComment.Text(), "ab");
    EXPECT_FALSE(details->hasFocus());
    window->Close();
}

TEST_F(FeedbackWindow, WithoutSystemAnswersTheLabelKeepsItsTitles)
{
    dialogs->GestaltAnswers.clear();
    // Both titles stay, each followed by empty text.
    EXPECT_EQ(WNDSubmit::Instance()->LBLSystemInfo.Text(), "System: \nCPU: ");
}

TEST_F(FeedbackWindow, SendPostsTheFormAndASuccessfulReplyClosesTheWindow)
{
    // A reply of 1 surrounded by line breaks counts as success, as does "1 thanks" below; "0", an
    // empty reply and HTML do not.
    answerWith(200, "\r\n1\r\n");
    auto window = filledWindow();
    window->PushButton1.Push();
    // Send is disabled as the post starts and enabled again when it is answered.
    EXPECT_FALSE(window->PushButton1.Enabled()) << "one post at a time";

    // NextPost gives the next request the peer recorded, with its path and its fields as ordered
    // name and value pairs.
    const QJsonObject record = peer().NextPost();
    ASSERT_FALSE(record.isEmpty());
    EXPECT_EQ(record["path"].toString(), "/submitreport.php");
    // Fields are compared in order. typeid is the list index as text and type is its label; check
    // is the value from SetUp, and date is today's SQL date.
    const QList<QPair<QString, QString>> expected = {
        {"name", name},
        {"email", "ann@example.org"},
        {"typeid", "2"},
        {"type", "Feature Request"},
        {"comment", comment},
        {"application", RunningApplication::ExecutableName()},
        {"builddate", RunningApplication::BuildDateSQL()},
        {"version", RunningApplication::LongVersion()},
        {"OS", "12.5.0"},
        {"CPU", "unknown"},
        {"check", "vk"},
        {"date", Date().SQLDate()},
    };
    const QJsonArray fields = record["fields"].toArray();
    ASSERT_EQ(fields.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(fields[i].toArray()[0].toString(), expected[i].first);
        EXPECT_EQ(fields[i].toArray()[1].toString(), expected[i].second) << expected[i].first.toStdString();
    }

    // Success closes the window with no mail offer and no address opened.
    ASSERT_TRUE(answered(window));
    EXPECT_TRUE(window->Closed());
    EXPECT_EQ(dialogs->CountOf("MessageDialog"), 0);
    EXPECT_TRUE(shownURLs().empty());
}

TEST_F(FeedbackWindow, EmptyFieldsAreSentEmpty)
{
    answerWith(200, "1 thanks");
    // The window is neither shown nor filled, so every text field goes out empty and the type goes
    // out as index 0, N/A.
    auto window = WNDSubmit::Instance();
    window->PushButton1.Push();
    const QJsonArray fields = peer().NextPost()["fields"].toArray();
    ASSERT_EQ(fields.size(), 12);
    EXPECT_EQ(fields[0].toArray()[1].toString(), "");
    EXPECT_EQ(fields[1].toArray()[1].toString(), "");
    EXPECT_EQ(fields[2].toArray()[1].toString(), "0");
    EXPECT_EQ(fields[3].toArray()[1].toString(), "N/A");
    EXPECT_EQ(fields[4].toArray()[1].toString(), "");
    ASSERT_TRUE(answered(window));
    EXPECT_TRUE(window->Closed());
}

TEST_F(FeedbackWindow, RepliesItDoesNotUnderstandOfferTheMail)
{
    const struct
    {
        int status;
        const char *reply;
        const char *statusLine;
    } cases[] = {
        {200, "0", "Connected"},
        {200, "", "Connected"},
        {200, "<html><body>Error</body></html>", "Connected"},
        {404, "1", "Unable To Send. Error: 404"},
        {500, "1", "Unable To Send. Error: 500"},
    };
    // Each case uses a fresh window and answers Cancel, which is No in the mail offer.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.reply);
        SCOPED_TRACE(c.status);
        dialogs->Calls.clear();
        dialogs->MessageDialogAnswers = {Button::Cancel};
        answerWith(c.status, c.reply);
        auto window = filledWindow();
        window->PushButton1.Push();
        ASSERT_TRUE(answered(window));
        ASSERT_EQ(dialogs->CountOf("MessageDialog"), 1);
        const auto offer = dialogs->CallsOf("MessageDialog").front();
        EXPECT_EQ(offer.text, "Would You Like to Send the Report By Email");
        EXPECT_EQ(offer.explanation, "Your default email client will be opened and you will be able to send the report by email");
        EXPECT_EQ(offer.buttons.value(0), "Yes");
        EXPECT_EQ(offer.buttons.value(1), "No");
        // No: the window stays as it was, ready to send again.
        EXPECT_FALSE(window->Closed());
        // Any 200 leaves Connected as the status line; other statuses show their code.
        EXPECT_EQ(window->lblStatus.Text(), c.statusLine);
        EXPECT_EQ(window->txtName.Text(), name);
        EXPECT_EQ(window->txtComment.Text(), comment);
        EXPECT_TRUE(window->PushButton1.Enabled());
        EXPECT_TRUE(shownURLs().empty());
        window->Close();
    }
}

TEST_F(FeedbackWindow, ASocketErrorOffersTheMailAndTheMailCarriesEveryDetail)
{
    // Listening on port 0 takes a free port. Closing it at once leaves an address with nothing
    // listening, so the post fails at the socket.
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost, 0);
    WebSettings::SetFeedbackURL(QStringLiteral("http://127.0.0.1:%1/submitreport.php").arg(closed.serverPort()));
    closed.close();

    // Action answers Yes to the mail offer.
    dialogs->MessageDialogAnswers = {Button::Action};
    auto window = filledWindow();
    window->PushButton1.Push();
    ASSERT_TRUE(answered(window));
    EXPECT_TRUE(window->Closed());
    const auto urls = shownURLs();
    ASSERT_EQ(urls.size(), 1u);
    const QJsonObject mail = DecodeMailto(urls.front());
    EXPECT_EQ(mail["to"].toString(), "feedback@example.com");
    EXPECT_TRUE(urls.front().startsWith("mailto:feedback%40example%2Ecom?subject="));
    // Each field is named and ends in CRLF; the comment's own line break is converted too.
    const QString expectedBody = "Name: " + name + "\r\n"
                                 "email: ann@example.org\r\n"
                                 "type: Feature Request\r\n"
                                 "comment: Line one\r\nLine two: caf\u00e9 \u2713 a+b=c&d\r\n"
                                 "application: " + RunningApplication::ExecutableName() + "\r\n"
                                 "builddate " + RunningApplication::BuildDateSQL() + "\r\n"
                                 "version: " + RunningApplication::LongVersion() + "\r\n"
                                 "OS: 12.5.0\r\n"
                                 "CPU: unknown\r\n"
                                 "date: " + Date().SQLDate() + "\r\n";
    EXPECT_EQ(mail["body"].toString(), expectedBody);
}

TEST_F(FeedbackWindow, AnAnswerOfMoreThan64KiBIsRefused)
{
    // Exactly 64 KiB is accepted; one byte more ends the post with error 108.
    for (const int size : {64 * 1024, 64 * 1024 + 1}) {
        SCOPED_TRACE(size);
        dialogs->Calls.clear();
        dialogs->MessageDialogAnswers = {Button::Cancel};
        WebSettings::SetFeedbackURL(peer().URL(QStringLiteral("/submitreport.php?replybytes=%1").arg(size)));
        auto window = filledWindow();
        window->PushButton1.Push();
        ASSERT_TRUE(answered(window));
        EXPECT_EQ(window->lblStatus.Text(), size > 64 * 1024 ? "Unable To Send. Error: 108" : "Connected");
        window->Close();
    }
}

TEST_F(FeedbackWindow, AMailThatNoProgramTakesKeepsTheWindowAndItsText)
{
    answerWith(404, "gone");
    dialogs->MessageDialogAnswers = {Button::Action};
    // Yes is chosen for the mail, but no program takes it.
    dialogs->ShowURLSucceeds = false;
    auto window = filledWindow();
    window->PushButton1.Push();
    ASSERT_TRUE(answered(window));
    // There is a single attempt: the window stays open with its text and the failed status, and a
    // box explains.
    EXPECT_EQ(shownURLs().size(), 1u);
    EXPECT_FALSE(window->Closed());
    EXPECT_EQ(window->txtName.Text(), name);
    EXPECT_EQ(window->txtComment.Text(), comment);
    EXPECT_EQ(window->lblStatus.Text(), "Unable To Send. Error: 404");
    const auto boxes = dialogs->CallsOf("MsgBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes.front().text, "Your Email Program Could Not Be Opened\n\nThe report is still in the feedback window. "
                                  "You can try again later, or copy its details into an email of your own.");
    window->Close();
}

TEST_F(FeedbackWindow, ClosingAbortsThePost)
{
    // An answer that would offer the mail, if it reached the window.
    answerWith(404, "gone");
    auto window = filledWindow();
    window->PushButton1.Push();
    // Cancel is pushed right after Send, before the peer can answer.
    window->PushButton2.Push();
    EXPECT_TRUE(window->Closed());
    EXPECT_FALSE(window->socketsend.IsBusy());
    // Half a second lets a late answer arrive; none may reach the window.
    QTest::qWait(500);
    EXPECT_EQ(dialogs->CountOf("MessageDialog"), 0);
    EXPECT_TRUE(shownURLs().empty());
}

TEST(FeedbackMenuItem, EnablesItselfAndShowsTheFeedbackWindow)
{
    // Uses its own Application and service instead of the fixture, so it removes the service
    // itself at the end.
    Application app;
    auto dialogs = ScriptedDialogService::Install();
    BetaMenu::Register();
    auto item = std::dynamic_pointer_cast<BetaMenu>(MenuBar1::Shared()->Lookup("HelpSubmitFeedback"));
    ASSERT_NE(item, nullptr);
    // A newly made BetaMenu carries the same label.
    EXPECT_EQ(BetaMenu().Text(), "Submit Feedback");
    item->SetEnabled(false);
    // EnableMenu turns the item on even after it has been disabled.
    item->EnableMenu();
    EXPECT_TRUE(item->Enabled());
    // Action shows the window and returns false.
    EXPECT_FALSE(item->Action());
    auto window = WNDSubmit::Instance();
    EXPECT_TRUE(window->Visible());
    window->txtName.SetText("kept");
    // A second Action brings back the same window with its text.
    item->Action();
    EXPECT_EQ(WNDSubmit::Instance()->txtName.Text(), "kept");
    window->Close();
    SetDialogService(nullptr);
}
