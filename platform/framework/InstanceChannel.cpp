#include "InstanceChannel.h"

#include "Application.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QObject>
#include <QStandardPaths>
#include <QTimer>

#include <sys/socket.h>
#include <unistd.h>

#include <memory>

namespace {
// A message is the paths, each in UTF-8 and ended by a NUL, and one more NUL at its end (a
// path is never empty and never holds a NUL). The answer is one byte.
constexpr char kTaken = 'k';
// More than any real list of paths; a longer message is cut off.
constexpr qint64 kMaxMessage = 4 * 1024 * 1024;

QByteArray encode(const QStringList &paths)
{
    QByteArray message;
    for (const QString &path : paths)
        if (!path.isEmpty())
            message += path.toUtf8() + '\0';
    return message + '\0';
}

// The paths of a complete message; false while it is still incomplete.
bool decode(const QByteArray &message, QStringList &paths)
{
    if (message != QByteArray(1, '\0') && !message.endsWith(QByteArray(2, '\0')))
        return false;
    paths.clear();
    for (const QByteArray &part : message.split('\0'))
        if (!part.isEmpty())
            paths.append(QString::fromUtf8(part));
    return true;
}

// True when the other end of the connection runs as this user.
bool sameUser(const QLocalSocket &socket)
{
    ucred peer{};
    socklen_t length = sizeof peer;
    const int descriptor = int(socket.socketDescriptor());
    return descriptor >= 0 && getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 &&
           length == sizeof peer && peer.uid == geteuid();
}
}

InstanceChannel::InstanceChannel(const QString &name) : context(std::make_unique<QObject>())
{
    // Qt answers the runtime folder only when it belongs to this user and no one else may
    // enter it (it makes a private one when the session gives none).
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!folder.isEmpty() && !name.isEmpty())
        path = QDir(folder).filePath(name);
}

InstanceChannel::~InstanceChannel()
{
    // Before the context: the server's connections refer to it.
    if (server)
        server->close();
    server.reset();
}

InstanceChannel::Outcome InstanceChannel::Claim(const QStringList &paths)
{
    if (path.isEmpty())
        return Outcome::Alone;
    // Two starts at the same moment: one becomes the running program, the other hands to it.
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(kPatience))
        return Outcome::Alone;
    switch (handOver(paths)) {
    case Delivery::Taken:
        return Outcome::HandedOver;
    case Delivery::NoAnswer:
        return Outcome::Alone;
    case Delivery::NoProgram:
        break;
    }
    return listen() ? Outcome::Listening : Outcome::Alone;
}

InstanceChannel::Delivery InstanceChannel::handOver(const QStringList &paths) const
{
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(kPatience)) {
        // No socket, or one that no program listens on any more.
        const auto error = socket.error();
        return error == QLocalSocket::ServerNotFoundError || error == QLocalSocket::ConnectionRefusedError
                   ? Delivery::NoProgram
                   : Delivery::NoAnswer;
    }
    socket.write(encode(paths));
    if (!socket.waitForBytesWritten(kPatience))
        return Delivery::NoAnswer;
    while (socket.bytesAvailable() < 1)
        if (!socket.waitForReadyRead(kPatience))
            return Delivery::NoAnswer;
    char answer = 0;
    return socket.getChar(&answer) && answer == kTaken ? Delivery::Taken : Delivery::NoAnswer;
}

bool InstanceChannel::listen()
{
    // What is left at the path belongs to a program that no longer answers.
    QLocalServer::removeServer(path);
    server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(path)) {
        server.reset();
        return false;
    }
    QObject::connect(server.get(), &QLocalServer::newConnection, context.get(), [this] { accept(); });
    return true;
}

void InstanceChannel::accept()
{
    while (QLocalSocket *socket = server->nextPendingConnection()) {
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!sameUser(*socket)) {
            socket->abort();
            continue;
        }
        QObject::connect(socket, &QLocalSocket::readyRead, context.get(), [this, socket] { read(socket); });
        read(socket);
    }
}

void InstanceChannel::read(QLocalSocket *socket)
{
    QByteArray message = socket->property("message").toByteArray() + socket->readAll();
    QStringList paths;
    if (message.size() > kMaxMessage) {
        socket->abort();
        return;
    }
    if (!decode(message, paths)) {
        socket->setProperty("message", message);
        return;
    }
    socket->setProperty("message", QVariant());
    socket->write(&kTaken, 1);
    socket->disconnectFromServer();
    // Opened from the event loop, after the answer went out: an open may ask the user.
    QTimer::singleShot(0, context.get(), [paths] {
        if (Application *application = CurrentApplication())
            application->ReceiveDocuments(paths);
    });
}
