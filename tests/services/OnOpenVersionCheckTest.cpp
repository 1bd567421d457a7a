/*
 * Drives the version check against a loopback HTTP peer and checks which dialog it shows, if any,
 * for a newer version, the same version and each kind of failure. CountedCheck keeps static counts
 * of live instances and Finished calls, so the fixture can start a check that nobody holds and
 * wait until it has freed itself. SetUp resets the preferences and the finished count, and the
 * scripted dialog service supplies each dialog answer and records every call.
 */
#include "OnOpenVersionCheck.h"

#include "Preferences.h"
#include "ProductSettings.h"
#include "RunningApplication.h"
#include "ServicesFixture.h"
#include "peers/LoopbackPeer.h"

namespace {
using Button = DialogService::Button;

// Both counters are static and shared by every instance, so a test can tell when a check nobody
// owns has run to its end and been destroyed.
class CountedCheck : public OnOpenVersionCheck
{
public:
    CountedCheck() { ++live; }
    ~CountedCheck() override { --live; }
    void Finished(int code) override
    {
        ++finished;
        // The code is passed on, so the base class still acts on the result after it has been
        // counted.
        OnOpenVersionCheck::Finished(code);
    }
    static int live;
    static int finished;
};
// SetUp resets finished but never live; live returns to zero by itself once each check has been
// destroyed.
int CountedCheck::live = 0;
int CountedCheck::finished = 0;

class UpdateCheckDialog : public ServicesFixture
{
protected:
    void SetUp() override
    {
        ServicesFixture::SetUp();
        ASSERT_TRUE(peer.Listening());
        // Fresh preferences, so a Check_Version value stored by one test cannot reach the next.
        Preferences::TestSetup();
        CountedCheck::finished = 0;
    }

    // Starts a check as the menu command does (nobody keeps it) and waits until it is gone.
    // A path alone is asked of the peer.
    void check(const QString &path, bool showOnNoUpdate = true, int timeout = HTTPSocket::DefaultTimeout())
    {
        {
            // The only shared pointer is dropped at the end of this block, so only the check's own
            // hold on itself keeps it running until it is done.
            auto check = std::make_shared<CountedCheck>();
            check->ShowOnNoUpdate = showOnNoUpdate;
            check->Timeout = timeout;
            // A path starting with '/' becomes an address on the peer; any other text, such as the
            // port-1 address below, is used as it is.
            check->CheckVersion(path.startsWith('/') ? peer.URL(path) : path, "1.0.0");
        }
        // The wait allows kPeerPatience beyond the check's own timeout, so a check that times out
        // still has time to report and be freed.
        ASSERT_TRUE(QTest::qWaitFor([] { return CountedCheck::live == 0; }, timeout + kPeerPatience));
    }

    LoopbackPeer peer;
};
}

TEST_F(UpdateCheckDialog, ANewerVersionOffersThreeButtons)
{
    // Alternate is the third button, Remind Later.
    dialogs->MessageDialogAnswers = {Button::Alternate};
    check("/new.plist");
    ASSERT_EQ(dialogs->CountOf("MessageDialog"), 1);
    const auto call = dialogs->CallsOf("MessageDialog").front();
    EXPECT_EQ(call.text, "A New Version Is Available");
    EXPECT_EQ(call.explanation,
              "A new version is now available for you to download. Click the More Info button to be taken to the "
              "download page to learn more about what the latest update has to offer.");
    EXPECT_EQ(call.buttons, (QStringList{"More Info", "Disable", "Remind Later"}));
    // Remind Later does nothing; the next check asks again.
    EXPECT_TRUE(shownURLs().empty());
    // A null object means no Check_Version value was stored at all.
    EXPECT_EQ(Preferences::ObjectValue("Check_Version"), nullptr);

    // Action is More Info, which opens the page address with its query unchanged.
    dialogs->MessageDialogAnswers = {Button::Action};
    check("/new.plist");
    EXPECT_EQ(dialogs->CountOf("MessageDialog"), 2);
    EXPECT_EQ(shownURLs(), std::vector<QString>{"http://127.0.0.1/product?a=1&b=2"});
    // Two checks give two Finished calls, one for each check whatever the answer.
    EXPECT_EQ(CountedCheck::finished, 2);
}

TEST_F(UpdateCheckDialog, DisableStoresFalseUnderCheckVersionOnly)
{
    // Cancel is the Disable button.
    dialogs->MessageDialogAnswers = {Button::Cancel};
    check("/new.plist");
    // With a default of true, only a stored false passes, and the next line confirms that a value
    // really exists.
    EXPECT_FALSE(Preferences::BooleanValue("Check_Version", true));
    EXPECT_NE(Preferences::ObjectValue("Check_Version"), nullptr);
    EXPECT_TRUE(shownURLs().empty());
}

TEST_F(UpdateCheckDialog, MoreInfoOpensOnlyWebPagesOfTheDescription)
{
    // Neither description gives a web page, so More Info falls back to the product address set
    // here.
    WebSettings::SetProductURL("https://www.example.com/vellumark/");
    for (const char *path : {"/unsafe.plist", "/minimal.plist"}) {
        SCOPED_TRACE(path);
        dialogs->Calls.clear();
        dialogs->MessageDialogAnswers = {Button::Action};
        check(path);
        EXPECT_EQ(shownURLs(), std::vector<QString>{"https://www.example.com/vellumark/"});
    }
}

TEST_F(UpdateCheckDialog, TheLatestVersionIsToldOnlyWhenAsked)
{
    check("/same.plist", true);
    const auto boxes = dialogs->CallsOf("MsgBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes.front().text, "You are using the latest version\n\nThis version of " +
                                      RunningApplication::ExecutableDisplayName() + " is the latest version available.");

    dialogs->Calls.clear();
    // The same result with showOnNoUpdate false shows no dialog at all.
    check("/same.plist", false);
    EXPECT_TRUE(dialogs->Calls.empty());
}

TEST_F(UpdateCheckDialog, FailuresAreToldWithTheirErrorTextOnlyWhenAsked)
{
    struct Case
    {
        const char *path;
        const char *error;
    };
    const Case cases[] = {
        {"/missing.plist", "404 error returned from server"},
        {"/notxml.txt", "File was not valid XML"},
        {"/noversion.plist", "productVersion tag was not found"},
        {"/close", "Socket error 102"},
        {"/hang", "Socket error 104"},
        // No server where the description should be: the network is absent.
        {"http://127.0.0.1:1/pads/vellumarkPAD.plist", "Socket error 100"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        // Only the silent peer needs a short deadline; a busy machine may take longer than
        // that to answer the others.
        const int timeout = QByteArray(c.path) == "/hang" ? 300 : HTTPSocket::DefaultTimeout();
        dialogs->Calls.clear();
        check(c.path, true, timeout);
        const auto boxes = dialogs->CallsOf("MsgBox");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes.front().text, QString("Unable to check for a newer version\n\n") + c.error);
        // The failure box is the only call; no download offer follows it.
        EXPECT_EQ(dialogs->Calls.size(), 1u);

        // A check nobody asked for stays silent.
        dialogs->Calls.clear();
        check(c.path, false, timeout);
        EXPECT_TRUE(dialogs->Calls.empty());
    }
}

TEST_F(UpdateCheckDialog, TheMenuCommandChecksTheRunningVersion)
{
    WebSettings::SetVersionURL(peer.URL("/same.plist"));
    // CheckForUpdate takes the running version, which is 1.0.0 here, so /same.plist counts as
    // current.
    ASSERT_STREQ(Product::kLongVersion, "1.0.0");
    OnOpenVersionCheck::CheckForUpdate();
    // CheckForUpdate returns no check object, so its end is judged by the box appearing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogs->CountOf("MsgBox") == 1; }, kPeerPatience));

    WebSettings::SetVersionURL(peer.URL("/decorated.plist"));
    OnOpenVersionCheck::CheckForUpdate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogs->CountOf("MsgBox") == 2; }, kPeerPatience));
    // Neither description led to the new-version offer.
    EXPECT_EQ(dialogs->CountOf("MessageDialog"), 0);
}
