#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaObject>
#include <QNetworkReply>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

template <typename V>
class Dictionary;

// The header lines of an HTTP answer, in the order the server sent them.
using HTTPHeaders = QList<QPair<QByteArray, QByteArray>>;

// An HTTP client whose requests run in the background and whose results arrive as
// events from the event loop. Every HTTP answer, whatever its status, arrives as
// PageReceived; Error reports only transport failures, with a code of the table below.
// After Close (or destruction) no further event arrives.
class HTTPSocket
{
public:
    enum ErrorCode : int {
        kConnectionFailed = 100,       // refused, unreachable, or no network
        kConnectionLost = 102,         // the peer closed the connection before a complete answer
        kAddressNotResolved = 103,     // the host name is unknown
        kTimedOut = 104,               // the transfer did not end within Timeout milliseconds
        kSecureConnectionFailed = 105, // TLS handshake or certificate check failed
        kInvalidRequest = 106,         // not an http/https URL, or a redirect that may not be followed
        kProxyFailed = 107,            // the proxy refused or failed
        kAnswerTooLarge = 108,         // the answer grew beyond MaximumAnswerSize
    };

    HTTPSocket();
    virtual ~HTTPSocket();
    HTTPSocket(const HTTPSocket &) = delete;
    HTTPSocket &operator=(const HTTPSocket &) = delete;

    // Starts a GET; the answer arrives as PageReceived.
    void Get(const QString &url);
    // Starts a GET whose body is written to filePath; the answer arrives as DownloadComplete.
    void Get(const QString &url, const QString &filePath);
    // Starts a POST of the form data set last.
    void Post(const QString &url);

    // The form as application/x-www-form-urlencoded: fields in their order, keys and values
    // as UTF-8 with every character but ASCII letters, digits and "-._~" percent-encoded.
    void SetFormData(const Dictionary<QString> &form);
    void SetFormData(const QList<QPair<QString, QString>> &fields);
    QByteArray FormData() const { return formBody; }

    // Ends the transfer under way, if any; no event of it arrives afterwards.
    void Close();
    bool IsBusy() const;

    // Milliseconds from the start after which a transfer that has not ended ends with
    // kTimedOut: a deadline for the whole transfer, which a slow trickle does not move.
    int Timeout;
    // Bytes of an answer's body (kept in memory, or written into the file) beyond which the
    // transfer ends with kAnswerTooLarge, so that no server can make the program hold more.
    qint64 MaximumAnswerSize = kDefaultMaximumAnswerSize;
    static constexpr qint64 kDefaultMaximumAnswerSize = 16 * 1024 * 1024;
    static int DefaultTimeout();
    static void SetDefaultTimeout(int milliseconds);
    // Replies the network layer holds for all sockets: one per transfer under way.
    static int RepliesHeld();

    // Events for subclasses. The defaults hand them to the std::function members below.
    virtual void Connected();
    // Answers True to stop the transfer.
    virtual bool SendProgress(int bytesSent, int bytesLeft);
    virtual void DownloadComplete(const QString &url, int httpStatus, const HTTPHeaders &headers, const QString &filePath);
    virtual void PageReceived(const QString &url, int httpStatus, const HTTPHeaders &headers, const QByteArray &content);
    virtual void Error(int code);

    // The same events for the window that holds the socket.
    std::function<void()> OnConnected;
    std::function<bool(int bytesSent, int bytesLeft)> OnSendProgress;
    std::function<void(const QString &url, int httpStatus, const HTTPHeaders &headers, const QString &filePath)> OnDownloadComplete;
    std::function<void(const QString &url, int httpStatus, const HTTPHeaders &headers, const QByteArray &content)> OnPageReceived;
    std::function<void(int code)> OnError;

private:
    void start(bool post, const QString &url, const QString &filePath);
    void finished();
    void timedOut();
    void detach();
    void receive();
    void fail(int code);
    // Raises an event later from the event loop, unless this transfer has ended by then.
    void raiseLater(std::function<void()> event);

    QByteArray formBody;
    // Null once let go.
    QPointer<QNetworkReply> reply;
    QPointer<QTimer> timer;
    QString downloadPath;
    QByteArray received;
    bool connectedRaised = false;
    QList<QMetaObject::Connection> connections;
    unsigned transfer = 0;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};
