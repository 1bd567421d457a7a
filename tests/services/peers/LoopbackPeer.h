#pragma once

#include "TestFolders.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include <memory>

// How long a test waits for the peer or for an answer: generous, because a loaded machine
// starts Python slowly; a passing test never waits this long.
constexpr int kPeerPatience = 60000;

// The Python peer of tests/services/peers/http_peer.py, started on a free loopback port
// for the life of one test.
class LoopbackPeer
{
public:
    LoopbackPeer()
    {
        process.setProgram(QStringLiteral("python3"));
        process.setArguments({TestFolders::sourceDir() + QStringLiteral("/services/peers/http_peer.py")});
        process.setProcessChannelMode(QProcess::SeparateChannels);
        process.start();
        if (!process.waitForStarted(kPeerPatience))
            return;
        // The peer prints its port once it listens.
        (void)QTest::qWaitFor([this] { return readLine().startsWith("PORT ") || process.state() != QProcess::Running; }, kPeerPatience);
        if (lastLine.startsWith("PORT "))
            port = lastLine.mid(5).trimmed().toInt();
    }

    ~LoopbackPeer()
    {
        process.kill();
        process.waitForFinished(5000);
    }

    bool Listening() const { return port > 0; }
    QString URL(const QString &path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path); }

    // The next form the peer received, as {"path", "contentType", "raw", "fields": [[key, value]...]}.
    QJsonObject NextPost(int milliseconds = kPeerPatience)
    {
        (void)QTest::qWaitFor([this] { return readLine().startsWith("POST "); }, milliseconds);
        if (!lastLine.startsWith("POST "))
            return {};
        const QJsonObject record = QJsonDocument::fromJson(lastLine.mid(5)).object();
        lastLine.clear();
        return record;
    }

    // True when no form arrived within the time.
    bool NoPost(int milliseconds)
    {
        QTest::qWait(milliseconds);
        while (process.canReadLine()) {
            if (process.readLine().startsWith("POST "))
                return false;
        }
        return true;
    }

private:
    QByteArray readLine()
    {
        if (process.canReadLine())
            lastLine = process.readLine();
        return lastLine;
    }

    QProcess process;
    QByteArray lastLine;
    int port = 0;
};

// Decodes a mailto: URL with Python's urllib.parse: {"to", "subject", "body"}.
inline QJsonObject DecodeMailto(const QString &url)
{
    QProcess python;
    python.start(QStringLiteral("python3"), {TestFolders::sourceDir() + QStringLiteral("/services/peers/decode_mailto.py")});
    python.write(url.toUtf8());
    python.closeWriteChannel();
    python.waitForFinished(kPeerPatience);
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}
