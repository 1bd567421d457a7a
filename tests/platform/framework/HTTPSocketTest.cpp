/*
 * Tests HTTPSocket against a local python3 peer that answers fixed paths, mostly through
 * RecordingSocket, which logs each page or error it receives. Each request is started with Get or
 * Post and then waited on, because events are expected only from the event loop. The tests cover
 * form encoding, redirects and status codes, transport failures and time-outs, and silence after
 * Close. They also cover destruction inside a handler, downloads into files, full disks, answer
 * size caps, and how long replies are held.
 */
#include "FullFileSystem.h"
#include "HTTPSocket.h"

#include "../../services/peers/LoopbackPeer.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QTcpServer>
#include <QTimer>
#include <gtest/gtest.h>

#include <optional>

namespace {
// Records every event it receives.
class RecordingSocket : public HTTPSocket
{
public:
    void Connected() override { ++connected; }
    // Only the last page's values are kept. A Content-Length header is matched by name in any
    // letter case.
    void PageReceived(const QString &url, int httpStatus, const HTTPHeaders &headers, const QByteArray &body) override
    {
        ++events;
        pageURL = url;
        status = httpStatus;
        content = body;
        for (const auto &[name, value] : headers) {
            if (name.compare("Content-Length", Qt::CaseInsensitive) == 0)
                contentLength = value;
        }
    }
    // Pages and errors share one counter. A test can wait for whichever ends the request and then
    // check that exactly one came.
    void Error(int code) override
    {
        ++events;
        error = code;
    }

    // qWaitFor keeps the event loop turning while it polls, which is what lets the socket's events
    // arrive.
    bool WaitForEvent(int milliseconds = kPeerPatience) { return QTest::qWaitFor([this] { return events > 0; }, milliseconds); }

    int events = 0;
    int connected = 0;
    QString pageURL;
    std::optional<int> status;
    std::optional<int> error;
    QByteArray content;
    QByteArray contentLength;
};

int closedPort()
{
    // Port 0 lets the system pick a free port. The server closes when it goes out of scope, so the
    // returned port has no listener.
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

class HTTPSocketTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(peer.Listening()) << "the python3 peer did not start"; }
    LoopbackPeer peer;
};
}

TEST(HTTPSocketForm, EncodesFieldsInOrderWithEveryReservedCharacterEscaped)
{
    HTTPSocket socket;
    socket.SetFormData({{"name", "A+B & C=D 100% ?"}, {"empty", ""}, {"line", "one\r\ntwo\nthree"}, {"k\u00e9y", "\u00e9\u20ac"}});
    // Spaces become %20 rather than +, and every reserved character and line end is escaped.
    // Non-ASCII names and values go as percent-escaped UTF-8, and an empty value still keeps its
    // "=".
    EXPECT_EQ(socket.FormData(),
              "name=A%2BB%20%26%20C%3DD%20100%25%20%3F&empty=&line=one%0D%0Atwo%0Athree&k%C3%A9y=%C3%A9%E2%82%AC");
}

TEST_F(HTTPSocketTest, PostedFormDecodesBackExactly)
{
    const QList<QPair<QString, QString>> fields = {
        {"name", "Ann + Bob & Co = 100% ?"},
        {"comment", "first line\r\nsecond line\nthird"},
        {"email", ""},
        {"OS", "Gr\u00f6\u00dfe \u2713 \u00e9"},
    };
    RecordingSocket socket;
    socket.SetFormData(fields);
    socket.Post(peer.URL("/submitreport.php?status=200&reply=1"));
    // The peer records each post it receives, with its content type and the decoded fields in
    // order.
    const QJsonObject record = peer.NextPost();
    ASSERT_FALSE(record.isEmpty());
    EXPECT_EQ(record["contentType"].toString(), "application/x-www-form-urlencoded");
    const QJsonArray received = record["fields"].toArray();
    ASSERT_EQ(received.size(), fields.size());
    for (int i = 0; i < fields.size(); ++i) {
        EXPECT_EQ(received[i].toArray()[0].toString(), fields[i].first);
        EXPECT_EQ(received[i].toArray()[1].toString(), fields[i].second);
    }
    ASSERT_TRUE(socket.WaitForEvent());
    EXPECT_EQ(socket.status, 200);
    EXPECT_EQ(socket.content, "1");
    // Connected fires once per request.
    EXPECT_EQ(socket.connected, 1);
}

TEST_F(HTTPSocketTest, EveryHTTPAnswerArrivesAsAPage)
{
    struct Case
    {
        const char *path;
        int status;
        const char *finalPath;
    };
    const Case cases[] = {
        {"/new.plist", 200, "/new.plist"},
        {"/missing.plist", 404, "/missing.plist"},
        {"/broken", 500, "/broken"},
        {"/redirect", 200, "/new.plist"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        RecordingSocket socket;
        socket.Get(peer.URL(c.path));
        // Error codes are only for transport failures. 404 and 500 arrive as pages, and a redirect
        // is followed, with pageURL naming the final address.
        ASSERT_TRUE(socket.WaitForEvent());
        EXPECT_FALSE(socket.error.has_value());
        EXPECT_EQ(socket.status, c.status);
        EXPECT_EQ(socket.pageURL, peer.URL(c.finalPath));
        // The reported Content-Length must equal the body actually delivered.
        EXPECT_EQ(socket.contentLength, QByteArray::number(socket.content.size()));
        if (c.status != 404) {
            EXPECT_TRUE(socket.content.contains("<?xml"));
        }
    }
}

TEST_F(HTTPSocketTest, TransportFailuresArriveAsErrorCodes)
{
    struct Case
    {
        QString url;
        int code;
    };
    const Case cases[] = {
        {peer.URL("/close"), HTTPSocket::kConnectionLost},
        {QStringLiteral("http://127.0.0.1:%1/").arg(closedPort()), HTTPSocket::kConnectionFailed},
        {QStringLiteral("ftp://127.0.0.1/file"), HTTPSocket::kInvalidRequest},
        {QStringLiteral("not a url"), HTTPSocket::kInvalidRequest},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.url.toStdString());
        RecordingSocket socket;
        socket.Get(c.url);
        // Even a request refused outright for its scheme or form is reported later, not during
        // Get.
        EXPECT_EQ(socket.events, 0) << "events come from the event loop, never from inside Get";
        ASSERT_TRUE(socket.WaitForEvent());
        EXPECT_EQ(socket.error, c.code);
        EXPECT_FALSE(socket.status.has_value());
        // The short wait gives any second event time to arrive, which would raise the count above
        // 1.
        QTest::qWait(50);
        EXPECT_EQ(socket.events, 1);
    }
}

TEST_F(HTTPSocketTest, ASilentOrTricklingPeerEndsAtTheTimeOutNotAsALostConnection)
{
    // The time-out is a deadline for the whole transfer: a byte every 100 ms would keep a
    // time-out that restarts on progress waiting for 100 s.
    for (const char *path : {"/hang", "/trickle"}) {
        SCOPED_TRACE(path);
        RecordingSocket socket;
        // Timeout is in milliseconds.
        socket.Timeout = 500;
        socket.Get(peer.URL(path));
        ASSERT_TRUE(socket.WaitForEvent());
        EXPECT_EQ(socket.error, HTTPSocket::kTimedOut);
        QTest::qWait(100);
        EXPECT_EQ(socket.events, 1);
    }
}

TEST_F(HTTPSocketTest, NoEventArrivesAfterClose)
{
    for (const char *path : {"/new.plist", "/hang", "/close"}) {
        SCOPED_TRACE(path);
        RecordingSocket socket;
        socket.Timeout = 200;
        socket.Get(peer.URL(path));
        // Closing before the loop ever runs must cancel the pending answer. The 400 ms wait
        // outlasts the 200 ms time-out, so a late time-out would show too.
        socket.Close();
        EXPECT_FALSE(socket.IsBusy());
        QTest::qWait(400);
        EXPECT_EQ(socket.events, 0);
    }
    RecordingSocket invalid;
    invalid.Get(QStringLiteral("ftp://127.0.0.1/"));
    // Close also drops the error queued for an invalid request.
    invalid.Close();
    QTest::qWait(50);
    EXPECT_EQ(invalid.events, 0);
}

TEST_F(HTTPSocketTest, AHandlerMayDestroyTheSocket)
{
    for (const char *path : {"/new.plist", "/close"}) {
        SCOPED_TRACE(path);
        auto socket = std::make_unique<HTTPSocket>();
        bool done = false;
        socket->OnPageReceived = [&](const QString &, int, const HTTPHeaders &, const QByteArray &) {
            // Resetting the pointer destroys the socket inside its own handler. The wait
            // afterwards lets anything still queued run after the socket is gone.
            socket.reset();
            done = true;
        };
        socket->OnError = [&](int) {
            socket.reset();
            done = true;
        };
        socket->Get(peer.URL(path));
        ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, kPeerPatience));
        QTest::qWait(50);
    }
}

TEST_F(HTTPSocketTest, ADownloadIntoAFileEndsWithDownloadComplete)
{
    HTTPSocket socket;
    QString received;
    int status = 0;
    socket.OnDownloadComplete = [&](const QString &, int httpStatus, const HTTPHeaders &, const QString &path) {
        status = httpStatus;
        received = path;
    };
    socket.OnPageReceived = [&](const QString &, int, const HTTPHeaders &, const QByteArray &) { ADD_FAILURE(); };
    const QString path = TestFolders::root() + "/description.plist";
    // Given a path, Get stores the body in that file and ends with OnDownloadComplete instead of
    // OnPageReceived.
    socket.Get(peer.URL("/new.plist"), path);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !received.isEmpty(); }, kPeerPatience));
    EXPECT_EQ(received, path);
    EXPECT_EQ(status, 200);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("<key>productVersion</key>"));
}

TEST_F(HTTPSocketTest, ADownloadOnAFullDiskEndsInErrorAndKeepsTheOldFile)
{
    FullFileSystem disk;
    if (!disk.Mounted())
        GTEST_SKIP() << disk.Problem().toStdString();
    const QString path = disk.Path() + "/description.plist";
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old description");
    }
    disk.Fill();

    RecordingSocket socket;
    bool completed = false;
    socket.OnDownloadComplete = [&](const QString &, int, const HTTPHeaders &, const QString &) { completed = true; };
    socket.Get(peer.URL("/new.plist"), path);
    ASSERT_TRUE(socket.WaitForEvent());
    EXPECT_FALSE(completed);
    EXPECT_TRUE(socket.error.has_value());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The failed download leaves the previous file's contents in place.
    EXPECT_EQ(file.readAll(), "old description");
}

namespace {
// The most memory the process has held so far, in bytes.
qint64 peakResidentBytes()
{
    // VmHWM holds the peak resident size in kB, hence the factor 1024. The function answers 0 when
    // the file cannot be read or has no such line.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return 0;
}
}

TEST_F(HTTPSocketTest, AnAnswerBeyondItsCapEndsAsTooLargeWithoutBeingHeld)
{
    constexpr qint64 megabyte = 1024 * 1024;
    const qint64 before = peakResidentBytes();
    struct Case
    {
        const char *path;
        qint64 cap;
    };
    // An endless body, a 300 MB one, and one a byte over the cap.
    for (const Case &c : {Case{"/endless", megabyte}, Case{"/large", megabyte}, Case{"/large?mb=2", 2 * megabyte - 1}}) {
        SCOPED_TRACE(c.path);
        RecordingSocket socket;
        // The 2 MB body with a cap of 2 MB minus 1 is one byte over. Together with the exact-cap
        // case below, this makes the cap inclusive.
        socket.MaximumAnswerSize = c.cap;
        socket.Get(peer.URL(c.path));
        ASSERT_TRUE(socket.WaitForEvent());
        EXPECT_EQ(socket.error, HTTPSocket::kAnswerTooLarge);
        EXPECT_FALSE(socket.status.has_value());
        EXPECT_FALSE(socket.IsBusy());
    }
    // Growth under 100 MB after the 300 MB body shows that answers are dropped once they pass the
    // cap, not collected first.
    EXPECT_LT(peakResidentBytes() - before, 100 * megabyte);

    // An answer of exactly the cap arrives whole.
    RecordingSocket socket;
    socket.MaximumAnswerSize = 2 * megabyte;
    socket.Get(peer.URL("/large?mb=2"));
    ASSERT_TRUE(socket.WaitForEvent());
    EXPECT_FALSE(socket.error.has_value());
    EXPECT_EQ(socket.content.size(), 2 * megabyte);
}

TEST_F(HTTPSocketTest, ADownloadIntoAFileStopsAtItsCap)
{
    HTTPSocket socket;
    socket.MaximumAnswerSize = 1024 * 1024;
    std::optional<int> error;
    socket.OnError = [&](int code) { error = code; };
    socket.OnDownloadComplete = [&](const QString &, int, const HTTPHeaders &, const QString &) { ADD_FAILURE(); };
    const QString path = TestFolders::root() + "/large.bin";
    socket.Get(peer.URL("/large?mb=2"), path);
    ASSERT_TRUE(QTest::qWaitFor([&] { return error.has_value(); }, kPeerPatience));
    EXPECT_EQ(error, HTTPSocket::kAnswerTooLarge);
    // The cap also applies to file downloads, and no partial file is left behind.
    EXPECT_FALSE(QFile::exists(path));
}

// A transfer that ends frees its reply then and there: nothing waits for a turn of the event
// loop, which a process that ends next never takes.
TEST_F(HTTPSocketTest, AnEndedTransferHoldsNoReply)
{
    // RepliesHeld is a class-wide count, read without any socket.
    const auto replies = [] { return HTTPSocket::RepliesHeld(); };
    for (const char *path : {"/new.plist", "/close"}) {
        SCOPED_TRACE(path);
        HTTPSocket socket;
        QEventLoop loop;
        socket.OnPageReceived = [&](const QString &, int, const HTTPHeaders &, const QByteArray &) { loop.quit(); };
        socket.OnError = [&](int) { loop.quit(); };
        QTimer::singleShot(kPeerPatience, &loop, &QEventLoop::quit);
        socket.Get(peer.URL(path));
        // Right after Get the one reply is held. Once the handler has quit the loop, the reply
        // must already be freed.
        EXPECT_EQ(replies(), 1);
        loop.exec();
        EXPECT_EQ(replies(), 0);
    }
    HTTPSocket closed;
    closed.Get(peer.URL("/hang"));
    QTest::qWait(100);
    // Close frees the reply at once, with no turn of the loop.
    closed.Close();
    EXPECT_EQ(replies(), 0);
}
