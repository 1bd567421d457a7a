#include "HTTPSocket.h"

#include "Dictionary.h"
#include "SaveFileCommit.h"
#include "UnhandledExceptionGuard.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>

#include <utility>

namespace {
int defaultTimeout = 30000;
constexpr qint64 kReadPiece = 64 * 1024;

// One manager for every socket, kept for the whole run. Every reply is freed when its
// transfer ends (detach), so nothing waits for the manager's end. Ending it would stop Qt's
// HTTP thread, which, depending on timing, leaves the objects of the transfers it served
// behind, unreachable.
QNetworkAccessManager &manager()
{
    static QNetworkAccessManager *const shared = [] {
        auto *made = new QNetworkAccessManager;
        made->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
        return made;
    }();
    return *shared;
}

int errorCode(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::RemoteHostClosedError:
        return HTTPSocket::kConnectionLost;
    case QNetworkReply::HostNotFoundError:
        return HTTPSocket::kAddressNotResolved;
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
        return HTTPSocket::kTimedOut;
    case QNetworkReply::SslHandshakeFailedError:
        return HTTPSocket::kSecureConnectionFailed;
    case QNetworkReply::TooManyRedirectsError:
    case QNetworkReply::InsecureRedirectError:
    case QNetworkReply::ProtocolUnknownError:
    case QNetworkReply::ProtocolInvalidOperationError:
        return HTTPSocket::kInvalidRequest;
    default:
        break;
    }
    if (error >= QNetworkReply::ProxyConnectionRefusedError && error <= QNetworkReply::UnknownProxyError)
        return HTTPSocket::kProxyFailed;
    return HTTPSocket::kConnectionFailed;
}

// Errors of the transport itself; any other error came with an HTTP answer, which is delivered as a page.
bool isTransportError(QNetworkReply::NetworkError error)
{
    return error != QNetworkReply::NoError && error <= QNetworkReply::UnknownProxyError;
}

QByteArray percentEncoded(const QString &text)
{
    return QUrl::toPercentEncoding(text);
}

// An exception raised by a handler goes to the application, never across the event loop.
void raiseEvent(const std::function<void()> &event)
{
    RunGuarded(event);
}
}

HTTPSocket::HTTPSocket()
    : Timeout(defaultTimeout)
{
}

HTTPSocket::~HTTPSocket()
{
    *alive = false;
    detach();
}

int HTTPSocket::DefaultTimeout()
{
    return defaultTimeout;
}

void HTTPSocket::SetDefaultTimeout(int milliseconds)
{
    defaultTimeout = milliseconds;
}

int HTTPSocket::RepliesHeld()
{
    return int(manager().findChildren<QNetworkReply *>().size());
}

void HTTPSocket::Get(const QString &url)
{
    start(false, url, QString());
}

void HTTPSocket::Get(const QString &url, const QString &filePath)
{
    start(false, url, filePath);
}

void HTTPSocket::Post(const QString &url)
{
    start(true, url, QString());
}

void HTTPSocket::SetFormData(const Dictionary<QString> &form)
{
    QList<QPair<QString, QString>> fields;
    for (const auto &[key, value] : form)
        fields.append({key, value});
    SetFormData(fields);
}

void HTTPSocket::SetFormData(const QList<QPair<QString, QString>> &fields)
{
    formBody.clear();
    for (const auto &[key, value] : fields) {
        if (!formBody.isEmpty())
            formBody += '&';
        formBody += percentEncoded(key) + '=' + percentEncoded(value);
    }
}

void HTTPSocket::Close()
{
    detach();
}

bool HTTPSocket::IsBusy() const
{
    return reply != nullptr;
}

void HTTPSocket::Connected()
{
    // A copy, because the handler may destroy this socket and with it the member.
    if (auto handler = OnConnected)
        handler();
}

bool HTTPSocket::SendProgress(int bytesSent, int bytesLeft)
{
    auto handler = OnSendProgress;
    return handler ? handler(bytesSent, bytesLeft) : false;
}

void HTTPSocket::DownloadComplete(const QString &url, int httpStatus, const HTTPHeaders &headers, const QString &filePath)
{
    if (auto handler = OnDownloadComplete)
        handler(url, httpStatus, headers, filePath);
}

void HTTPSocket::PageReceived(const QString &url, int httpStatus, const HTTPHeaders &headers, const QByteArray &content)
{
    if (auto handler = OnPageReceived)
        handler(url, httpStatus, headers, content);
}

void HTTPSocket::Error(int code)
{
    if (auto handler = OnError)
        handler(code);
}

void HTTPSocket::start(bool post, const QString &url, const QString &filePath)
{
    detach();
    downloadPath = filePath;
    received.clear();
    connectedRaised = false;

    const QUrl address(url, QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || address.host().isEmpty() || (scheme != u"http" && scheme != u"https")) {
        raiseLater([this] { Error(kInvalidRequest); });
        return;
    }

    QNetworkRequest request(address);
    if (post) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
        reply = manager().post(request, formBody);
    } else {
        reply = manager().get(request);
    }

    // The body is taken out as it arrives, a bounded piece at a time, so the size cap holds
    // for what Qt buffers too.
    QNetworkReply *current = reply.data();
    current->setReadBufferSize(kReadPiece);
    timer = new QTimer(current);
    timer->setSingleShot(true);
    // Queued: each runs from the event loop, never inside the reply's (or the timer's) own
    // signal, so a transfer that ends there can free its reply at once (detach).
    constexpr auto queued = Qt::QueuedConnection;
    connections << QObject::connect(timer.data(), &QTimer::timeout, timer.data(), [this] { timedOut(); }, queued);
    connections << QObject::connect(current, &QNetworkReply::readyRead, current, [this] { receive(); }, queued);
    connections << QObject::connect(current, &QNetworkReply::finished, current, [this] { finished(); }, queued);
    connections << QObject::connect(
        current, &QNetworkReply::requestSent, current,
        [this] {
            if (connectedRaised)
                return;
            connectedRaised = true;
            raiseEvent([this] { Connected(); });
        },
        queued);
    connections << QObject::connect(
        current, &QNetworkReply::uploadProgress, current,
        [this](qint64 sent, qint64 total) {
            if (total <= 0)
                return;
            bool stop = false;
            raiseEvent([&] { stop = SendProgress(int(sent), int(total - sent)); });
            if (stop)
                detach();
        },
        queued);
    timer->start(Timeout);
}

void HTTPSocket::receive()
{
    received += reply->readAll();
    if (received.size() > MaximumAnswerSize)
        fail(kAnswerTooLarge);
}

void HTTPSocket::fail(int code)
{
    detach();
    raiseEvent([this, code] { Error(code); });
}

void HTTPSocket::finished()
{
    QNetworkReply *done = reply.data();
    const QVariant status = done->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = done->error();
    if (!status.isValid() || isTransportError(error)) {
        fail(errorCode(error));
        return;
    }
    receive();
    if (!reply)
        return;

    const QString url = done->url().toString();
    const HTTPHeaders headers = done->rawHeaderPairs();
    const QByteArray content = std::exchange(received, QByteArray());
    const QString path = downloadPath;
    detach();
    // Nothing of this object may be touched after the event: its handler may destroy it.
    if (path.isEmpty()) {
        raiseEvent([&] { PageReceived(url, status.toInt(), headers, content); });
        return;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || CommitSaveFile(file) != 0) {
        raiseEvent([this] { Error(kInvalidRequest); });
        return;
    }
    raiseEvent([&] { DownloadComplete(url, status.toInt(), headers, path); });
}

void HTTPSocket::timedOut()
{
    fail(kTimedOut);
}

void HTTPSocket::detach()
{
    ++transfer;
    received.clear();
    for (const auto &connection : std::as_const(connections))
        QObject::disconnect(connection);
    connections.clear();
    if (timer)
        timer->stop();
    timer = nullptr;
    // Freed now, not on a later turn of the event loop, which may never come (a process that
    // ends right after). This never runs inside one of the reply's signals: the handlers are
    // queued. Its pending handler calls go with it.
    if (QNetworkReply *ending = reply.data()) {
        reply = nullptr;
        if (!ending->isFinished())
            ending->abort();
        delete ending;
    }
}

void HTTPSocket::raiseLater(std::function<void()> event)
{
    const std::weak_ptr<bool> living = alive;
    const unsigned current = transfer;
    QMetaObject::invokeMethod(
        &manager(),
        [this, living, current, event = std::move(event)] {
            if (living.expired() || transfer != current)
                return;
            ++transfer;
            raiseEvent(event);
        },
        Qt::QueuedConnection);
}
