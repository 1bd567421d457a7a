/*
 * Exercises MacPADVersionCheckSocket in two ways: through the static helpers that split, compare
 * and unescape version text, and through full checks against a LoopbackPeer that serves
 * description files. RecordingCheck counts its live instances. This lets runCheck start a check it
 * keeps no reference to, wait until the count falls to zero, and read the outcome that was copied
 * out inside Finished. Further tests cover codes and messages for each served file, optional
 * values, out-of-range downloads, transport failures reported as socket errors, and release of a
 * check whose Finished throws.
 */
#include "MacPADVersionCheckSocket.h"

#include "RuntimeException.h"

#include "peers/LoopbackPeer.h"

#include <gtest/gtest.h>

namespace {
// Records Finished; counts the live checks so a test can see that none is left behind.
class RecordingCheck : public MacPADVersionCheckSocket
{
public:
    // The counter is static and shared by every subclass. Each assertion that live is zero
    // therefore depends on all earlier checks having ended.
    RecordingCheck() { ++live; }
    ~RecordingCheck() override { --live; }

    // Keeps every code in arrival order, so a test can tell one Finished call from two.
    void Finished(int code) override { codes.push_back(code); }

    std::vector<int> codes;
    static int live;
};
int RecordingCheck::live = 0;

struct Outcome
{
    std::vector<int> codes;
    QString message;
    QString newVersion;
    QString releaseNotes;
    QString productPage;
    QStringList downloads;
};

// Starts a check that nobody keeps a reference to, as the menu command does, and
// collects its outcome from within Finished.
Outcome runCheck(const QString &url, const QString &current, int timeout = HTTPSocket::DefaultTimeout())
{
    Outcome outcome;
    {
        // Every getter is copied inside Finished because nothing else holds the check, and the
        // outcome must still be readable after the check is let go.
        struct Check : RecordingCheck
        {
            Outcome *out = nullptr;
            void Finished(int code) override
            {
                out->codes.push_back(code);
                out->message = ErrorMessage();
                out->newVersion = NewVersion();
                out->releaseNotes = ReleaseNotes();
                out->productPage = ProductPageURL();
                out->downloads.clear();
                for (int i = 0; i < DownloadURLCount(); ++i)
                    out->downloads << DownloadURL(i);
            }
        };
        auto check = std::make_shared<Check>();
        check->out = &outcome;
        check->Timeout = timeout;
        // The shared pointer goes out of scope at the end of the block, so from here on only the
        // check itself decides when it ends, and the live counter reports when it has.
        check->CheckVersion(url, current);
    }
    // Every outcome lets the check go, so no check left alive means it has ended.
    (void)QTest::qWaitFor([] { return RecordingCheck::live == 0; }, timeout + kPeerPatience);
    // A short further wait processes events that were still queued after the check ended.
    QTest::qWait(50);
    return outcome;
}
}

TEST(VersionComparison, NewerAndOlderVersions)
{
    const struct
    {
        const char *newVersion;
        const char *current;
        bool newer;
    } cases[] = {
        {"1.1", "1.0", true},      {"1.0", "1.0", false},     {"1.0", "1.1", false},
        {"10.0", "2.0", true},     {"1.10", "1.5", true},     {"1.0.1", "1.0", true},
        {"1.0", "1.0.1", false},   {"1.0b1", "1.0", false},   {"1.0", "1.0b1", true},
        {"1.0b2", "1.0b1", true},  {"1.0b", "1.0a", true},    {"1.0b10", "1.0b", true},
        {"1.a", "1.0", false},     {"1.0", "1.a", true},      {"1..", "1.0", false},
        {"1.0", "1..", true},      {"1.01", "1.00", true},    {"", "1.0", false},
        // A run of digits is a number, zeros only included.
        {"2.0", "2.00", false},    {"2.00", "2.0", false},    {"1.00", "1.0", false},
        {"1.000.1", "1.0", true},
        // Numbers too long for 32 bits still compare by value.
        {"1.12345678901", "1.12345678900", true},
        {"1.12345678900", "1.12345678901", false},
        {"1.9999999999", "1.10000000000", false},
        {"1.0000000000002", "1.3", false},
        {"4294967296.0", "1.0", true},
    };
    // Runs of digits compare as numbers, so 1.10 beats 1.5, and 2.0 equals 2.00. A version with no
    // letter suffix is newer than the same number with one, so 1.0 beats 1.0b1. Runs longer than
    // 32 bits, such as 4294967296, still compare by value.
    for (const auto &c : cases)
        EXPECT_EQ(MacPADVersionCheckSocket::compareVersion(c.newVersion, c.current), c.newer)
            << c.newVersion << " against " << c.current;
}

TEST(VersionComparison, SplitsIntoRunsAndLonePeriods)
{
    const struct
    {
        QString version;
        QStringList parts;
    } cases[] = {
        {"1.10b2", {"1", ".", "10", "b", "2"}},
        {"2..0", {"2", ".", ".", "0"}},
        {"1.0 beta", {"1", ".", "0", " beta"}},
        {"", {""}},
    };
    for (const auto &c : cases) {
        // The list starts non-empty to show that splitVersion replaces its contents rather than
        // appending. An empty version yields one empty part.
        QStringList parts{"left over"};
        MacPADVersionCheckSocket::splitVersion(c.version, parts);
        EXPECT_EQ(parts, c.parts) << c.version.toStdString();
    }
    EXPECT_EQ(MacPADVersionCheckSocket::getCharType("."), MacPADVersionCheckSocket::kPeriod);
    EXPECT_EQ(MacPADVersionCheckSocket::getCharType("0"), MacPADVersionCheckSocket::kNumber);
    EXPECT_EQ(MacPADVersionCheckSocket::getCharType("00"), MacPADVersionCheckSocket::kNumber);
    EXPECT_EQ(MacPADVersionCheckSocket::getCharType("b"), MacPADVersionCheckSocket::kString);
    EXPECT_EQ(MacPADVersionCheckSocket::getCharType(""), MacPADVersionCheckSocket::kString);
}

TEST(VersionComparison, TranslatesFourEntitiesOnce)
{
    // Entities are replaced in a single pass, so &amp;lt; becomes &lt; and not <. &apos; and
    // numeric references are left as they are.
    EXPECT_EQ(MacPADVersionCheckSocket::translateEntities("&amp;lt;"), "&lt;");
    EXPECT_EQ(MacPADVersionCheckSocket::translateEntities("&quot;b&quot;"), "\"b\"");
    EXPECT_EQ(MacPADVersionCheckSocket::translateEntities("&lt;a&gt; &apos; &#38;"), "<a> &apos; &#38;");
}

TEST(VersionCheck, MissingArgumentsEndTheCheckBeforeItReturns)
{
    // Each missing argument ends the check with kMissingArgument inside CheckVersion itself,
    // before any request is made, and leaves the check not busy.
    for (const auto &[url, current, message] :
         {std::tuple<QString, QString, QString>{"", "1.0.0", "URL was not given"},
          {"http://127.0.0.1:1/pad.plist", "", "Current version was not given"}}) {
        auto check = std::make_shared<RecordingCheck>();
        check->CheckVersion(url, current);
        EXPECT_EQ(check->codes, std::vector<int>{MacPADVersionCheckSocket::kMissingArgument});
        EXPECT_EQ(check->ErrorMessage(), message);
        EXPECT_FALSE(check->IsBusy());
        // The weak pointer shows that a check which ended early keeps no reference to itself, so
        // dropping the last shared pointer frees it.
        std::weak_ptr<RecordingCheck> gone = check;
        check.reset();
        EXPECT_TRUE(gone.expired());
    }
}

TEST(VersionCheck, ScansTheScannedDescriptionsOfALoopbackServer)
{
    LoopbackPeer peer;
    ASSERT_TRUE(peer.Listening());
    // In the table, 0 means no new version, 3 a server or XML failure, 4 a missing productVersion
    // and 5 a newer version. Decorated and entity-laden versions still compare equal to 1.0.0, and
    // /broken and /redirect still reach the 2.0 description.
    const struct
    {
        const char *path;
        int code;
        const char *message;
        QString newVersion;
    } cases[] = {
        {"/new.plist", 5, "New version found", "2.0"},
        {"/same.plist", 0, "No new version", "1.0.0"},
        {"/decorated.plist", 0, "No new version", "1.00.0"},
        {"/entities.plist", 0, "No new version", "1.0 & up"},
        {"/unicode.plist", 5, "New version found", "2.0\u03b2"},
        {"/garbage.plist", 5, "New version found", "3.0"},
        {"/minimal.plist", 5, "New version found", "1.0.1"},
        {"/noversion.plist", 4, "productVersion tag was not found", ""},
        {"/notxml.txt", 3, "File was not valid XML", ""},
        {"/missing.plist", 3, "404 error returned from server", ""},
        {"/broken", 5, "New version found", "2.0"},
        {"/redirect", 5, "New version found", "2.0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        // After each case, live must be back at zero, so no check outlives its case.
        const Outcome outcome = runCheck(peer.URL(c.path), "1.0.0");
        EXPECT_EQ(outcome.codes, std::vector<int>{c.code});
        EXPECT_EQ(outcome.message, c.message);
        EXPECT_EQ(outcome.newVersion, c.newVersion);
        EXPECT_EQ(RecordingCheck::live, 0);
    }
}

TEST(VersionCheck, OptionalValuesOfTheDescription)
{
    LoopbackPeer peer;
    ASSERT_TRUE(peer.Listening());
    const Outcome full = runCheck(peer.URL("/new.plist"), "1.0.0");
    // Optional values arrive with their entities translated, so & and <b> appear literally.
    EXPECT_EQ(full.releaseNotes, "Faster & better <b>");
    EXPECT_EQ(full.productPage, "http://127.0.0.1/product?a=1&b=2");
    EXPECT_EQ(full.downloads, (QStringList{"http://127.0.0.1/one.zip", "http://127.0.0.1/two.zip"}));

    const Outcome entities = runCheck(peer.URL("/entities.plist"), "1.0.0");
    EXPECT_EQ(entities.releaseNotes, "a < b > c & \"d\"");

    const Outcome unicode = runCheck(peer.URL("/unicode.plist"), "1.0.0");
    EXPECT_EQ(unicode.releaseNotes, "Gr\u00f6\u00dfere Kn\u00f6pfe \u2713");

    const Outcome minimal = runCheck(peer.URL("/minimal.plist"), "1.0.0");
    // Absent optional values read as empty strings and as an empty download list.
    EXPECT_EQ(minimal.releaseNotes, "");
    EXPECT_EQ(minimal.productPage, "");
    EXPECT_TRUE(minimal.downloads.isEmpty());
}

TEST(VersionCheck, DownloadURLOutOfRangeIsEmpty)
{
    LoopbackPeer peer;
    ASSERT_TRUE(peer.Listening());
    auto check = std::make_shared<RecordingCheck>();
    check->CheckVersion(peer.URL("/new.plist"), "1.0");
    // The test holds this check, so it stays readable after Finished. With two downloads, indexes
    // 2 and -1 both fall outside the list and give empty strings.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !check->codes.empty(); }, kPeerPatience));
    EXPECT_EQ(check->DownloadURLCount(), 2);
    EXPECT_EQ(check->DownloadURL(2), "");
    EXPECT_EQ(check->DownloadURL(-1), "");
}

TEST(VersionCheck, TransportFailures)
{
    LoopbackPeer peer;
    ASSERT_TRUE(peer.Listening());

    // The peer hangs up before answering: no result, and the check is let go.
    const Outcome lost = runCheck(peer.URL("/close"), "1.0.0");
    EXPECT_TRUE(lost.codes.empty());
    EXPECT_EQ(RecordingCheck::live, 0);

    // A server that never answers ends at the time-out, as a socket error.
    const Outcome silent = runCheck(peer.URL("/hang"), "1.0.0", 300);
    EXPECT_EQ(silent.codes, std::vector<int>{MacPADVersionCheckSocket::kSocketError});
    EXPECT_EQ(silent.message, "Socket error 104");
    EXPECT_EQ(RecordingCheck::live, 0);

    // A description of more than a megabyte, or one that never ends, is not read.
    for (const char *path : {"/large?mb=2", "/endless"}) {
        const Outcome large = runCheck(peer.URL(path), "1.0.0");
        EXPECT_EQ(large.codes, std::vector<int>{MacPADVersionCheckSocket::kSocketError}) << path;
        EXPECT_EQ(large.message, "Socket error 108") << path;
    }
}

TEST(VersionCheck, SocketErrorCodes)
{
    const struct
    {
        int socketCode;
        std::vector<int> codes;
        const char *message;
    } cases[] = {
        {102, {}, ""},
        {103, {MacPADVersionCheckSocket::kSocketError}, "Socket error 103"},
    };
    // Error is called directly, with no request made. Code 102 ends nothing and sets no message,
    // while 103 ends the check with kSocketError.
    for (const auto &c : cases) {
        RecordingCheck check;
        check.Error(c.socketCode);
        EXPECT_EQ(check.codes, c.codes);
        EXPECT_EQ(check.ErrorMessage(), c.message);
    }
}

TEST(VersionCheck, IsLetGoEvenWhenFinishedRaises)
{
    LoopbackPeer peer;
    ASSERT_TRUE(peer.Listening());
    struct Raising : RecordingCheck
    {
        // Finished throws here, yet the check must still drop itself; otherwise live never returns
        // to zero and the wait below fails.
        void Finished(int) override { throw NilObjectException(); }
    };
    {
        auto check = std::make_shared<Raising>();
        check->CheckVersion(peer.URL("/new.plist"), "1.0.0");
    }
    EXPECT_TRUE(QTest::qWaitFor([] { return RecordingCheck::live == 0; }, kPeerPatience));
}
