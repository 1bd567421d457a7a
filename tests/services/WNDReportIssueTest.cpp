/*
 * Exercises the issue report window: how it builds a mailto address to the support mail from the
 * exception, its location, the system description and the user's text, and what it does on Cancel,
 * on the close box and when no mail program opens. The fixture fixes the system answers and the
 * support address. report() installs a modal hook that fills in and answers the window while
 * askToSend runs, then records whether the window ended up closed.
 */
#include "WNDReportIssue.h"

#include "MBSKit.h"
#include "RunningApplication.h"
#include "RuntimeException.h"
#include "ServicesFixture.h"
#include "peers/LoopbackPeer.h"

namespace {
class ProblemReport : public ServicesFixture
{
protected:
    void SetUp() override
    {
        ServicesFixture::SetUp();
        // 0x1250 gives OS 12.5.0. -1 is outside the processor table and no processor name is set,
        // so the CPU line reads unknown.
        dialogs->GestaltAnswers = {{"sysv", 0x1250}, {"cput", -1}};
        WebSettings::SetSupportMail("support@example.com");
    }

    // Opens a report window and answers it, when it shows modally, with what answer does.
    void report(const RuntimeException &error, const QString &location, std::function<void(WNDReportIssue &)> answer,
                bool oneArgument = false)
    {
        // The hook casts every modal window to WNDReportIssue; the fixture's TearDown removes it,
        // so later tests are not answered by it.
        Window::SetModalHook([answer](Window &window) { answer(dynamic_cast<WNDReportIssue &>(window)); });
        auto window = NewWindow<WNDReportIssue>();
        if (oneArgument)
            window->askToSend(error);
        else
            window->askToSend(error, location);
        // Read after askToSend has returned, when every modal answer has run.
        closedAfterwards = window->Closed();
    }

    bool closedAfterwards = false;
};

NilObjectException errorWithStack(QStringList stack)
{
    NilObjectException error(QStringLiteral("nil"));
    // Stack is set directly, so each test chooses the trace lines that appear in the body.
    error.Stack = std::move(stack);
    return error;
}
}

TEST_F(ProblemReport, EmailReportComposesTheMailForTheMailProgram)
{
    // The quotes, &, +, % and = test the escaping, the \n tests the CRLF conversion, and é and ✓
    // test the UTF-8 escapes.
    const QString description = "I pressed \"Export\" & then + 100% = crash?\nSecond line \u00e9\u2713";
    report(errorWithStack({"WNDMain.Open", "App.Run"}), "Unknown Source", [&](WNDReportIssue &window) {
        window.bodyFld.SetText(description);
        window.ok.Push();
    });
    EXPECT_TRUE(closedAfterwards);
    const auto urls = shownURLs();
    ASSERT_EQ(urls.size(), 1u);
    // The address itself is escaped, @ and . included, before the query starts.
    EXPECT_TRUE(urls.front().startsWith("mailto:support%40example%2Ecom?subject="));
    const QJsonObject mail = DecodeMailto(urls.front());
    EXPECT_EQ(mail["to"].toString(), "support@example.com");
    EXPECT_EQ(mail["subject"].toString(), ApplicationNameMBS() + " " + RunningApplication::LongVersion() + " bug report");
    // The body holds the type, one line for each stack entry, the location, a blank line, OS and
    // CPU, another blank line, and the description with its breaks turned into CRLF.
    EXPECT_EQ(mail["body"].toString(), "Issue: NilObjectException\r\n"
                                       "WNDMain.Open\r\nApp.Run\r\n"
                                       "Location: Unknown Source\r\n\r\n"
                                       "OS: 12.5.0\r\n"
                                       "CPU: unknown\r\n"
                                       "\r\n"
                                       "Description: I pressed \"Export\" & then + 100% = crash?\r\nSecond line \u00e9\u2713");
}

TEST_F(ProblemReport, CancelAndTheCloseBoxSendNothing)
{
    // Cancel and a direct Close must both leave the window closed and no address shown.
    const std::function<void(WNDReportIssue &)> answers[] = {
        [](WNDReportIssue &window) {
            window.bodyFld.SetText("text");
            window.cancel.Push();
        },
        [](WNDReportIssue &window) {
            window.bodyFld.SetText("text");
            window.Close();
        },
    };
    for (const auto &answer : answers) {
        report(errorWithStack({}), "Unknown Source", answer);
        EXPECT_TRUE(closedAfterwards);
        EXPECT_TRUE(shownURLs().empty());
    }
}

TEST_F(ProblemReport, AReportThatNoMailProgramTakesComesBackWithItsText)
{
    // Every ShowURL fails until the second answer turns it back on.
    dialogs->ShowURLSucceeds = false;
    int shown = 0;
    QString textShownAgain;
    report(errorWithStack({}), "Unknown Source", [&](WNDReportIssue &window) {
        // The hook runs twice, because after the failure box the window shows modally again with
        // the description still in it.
        if (++shown == 1) {
            window.bodyFld.SetText("I chose Export");
        } else {
            // A mail program is there now: the same report, sent again.
            textShownAgain = window.bodyFld.Text();
            dialogs->ShowURLSucceeds = true;
        }
        window.ok.Push();
    });
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(textShownAgain, "I chose Export");
    const auto boxes = dialogs->CallsOf("MsgBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes.front().text, "Your Email Program Could Not Be Opened\n\nYour description is still in the Report "
                                  "Issue window. You can try again later, or copy it into an email of your own.");
    const auto urls = shownURLs();
    ASSERT_EQ(urls.size(), 2u);
    // The text is unchanged, so the second send builds the same address.
    EXPECT_EQ(urls.at(1), urls.at(0));
    EXPECT_TRUE(DecodeMailto(urls.at(1))["body"].toString().endsWith("Description: I chose Export"));
    EXPECT_TRUE(closedAfterwards);
}

TEST_F(ProblemReport, BodyLines)
{
    // ReportBody is called directly, without showing the window modally.
    auto window = NewWindow<WNDReportIssue>();
    const struct
    {
        QStringList stack;
        QString location;
        std::map<QString, int> gestalt;
        QString description;
        QString body;
    } cases[] = {
        {{}, "Unknown Source", {{"sysv", 0x1049}, {"cput", 0x10C}}, "",
         "Issue: OutOfBoundsException\r\n\r\nLocation: Unknown Source\r\n\r\nOS: 10.4.9\r\nCPU: G4\r\n\r\nDescription: "},
        {{"a"}, "", {}, "x",
         "Issue: OutOfBoundsException\r\na\r\nLocation: \r\n\r\n\r\nDescription: x"},
        {{"a"}, "", {{"cput", 0x00C}}, "x\ry",
         "Issue: OutOfBoundsException\r\na\r\nLocation: \r\n\r\nCPU: ARMv8 Processor rev 1\r\n\r\nDescription: x\r\ny"},
    };
    // A code outside the old table: the processor as the system names it.
    dialogs->ProcessorNameAnswer = "ARMv8 Processor rev 1";
    // With no answers the OS and CPU lines are left out but both blank lines remain; with only
    // cput, only the CPU line appears. An empty stack still leaves an empty line after the type.
    for (const auto &c : cases) {
        dialogs->GestaltAnswers = c.gestalt;
        OutOfBoundsException error;
        error.Stack = c.stack;
        window->bodyFld.SetText(c.description);
        EXPECT_EQ(window->ReportBody(error, c.location), c.body);
    }
    window->Close();
}

TEST_F(ProblemReport, TheOSLineDescribesTheSystemAsTheFeedbackWindowDoes)
{
    auto window = NewWindow<WNDReportIssue>();
    // A part above 9 does not fit the packed answer: the version as the system writes it.
    const struct {
        int packed;
        const char *written, *line;
    } versions[] = {{0x1290, "12.11", "\r\nOS: 12.11\r\n"}, {0x1290, "12.9", "\r\nOS: 12.9.0\r\n"}};
    for (const auto &v : versions) {
        SCOPED_TRACE(v.written);
        dialogs->GestaltAnswers = {{"sysv", v.packed}};
        dialogs->SystemVersionAnswer = v.written;
        // The same fallback as GetSystem: the written text when a part exceeds 9, and three parts
        // otherwise.
        const QString body = window->ReportBody(OutOfBoundsException(), QString());
        EXPECT_TRUE(body.contains(v.line)) << body.toStdString();
    }
    window->Close();
}

TEST_F(ProblemReport, TheOneArgumentFormHasAnEmptyLocation)
{
    // The one-argument askToSend is used, so the location passed in never reaches the body.
    report(errorWithStack({}), "ignored", [](WNDReportIssue &window) { window.ok.Push(); }, true);
    const QJsonObject mail = DecodeMailto(shownURLs().at(0));
    EXPECT_TRUE(mail["body"].toString().contains("\r\nLocation: \r\n\r\n"));
}

TEST_F(ProblemReport, TheWindowAsTheUserSeesIt)
{
    WebSettings::SetPrivacyURL("http://127.0.0.1/privacy.php");
    WebSettings::SetSupportURL("http://127.0.0.1/techsupport.php");
    auto window = NewWindow<WNDReportIssue>();
    EXPECT_EQ(window->Title(), "Report Issue");
    EXPECT_TRUE(window->Visible());
    EXPECT_EQ(window->LinkText1.sURL, "http://127.0.0.1/privacy.php");
    EXPECT_EQ(window->StaticText3.sURL, "http://127.0.0.1/techsupport.php");
    EXPECT_EQ(window->LinkText1.TextColor(), LinkText::kIdleColor);
    EXPECT_EQ(window->txtReplyToEmail.Text(), "") << "no system setting holds the user's address";
    EXPECT_TRUE(window->ok.Default());
    EXPECT_TRUE(window->cancel.Cancel());
    // The document and reply options are hidden.
    EXPECT_FALSE(window->chkIncludeDoc.Visible());
    EXPECT_FALSE(window->chkDoReply.Visible());
    EXPECT_FALSE(window->okayToSend);
    window->Close();
}
