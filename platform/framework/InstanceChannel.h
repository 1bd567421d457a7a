#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

class QLocalServer;
class QLocalSocket;
class QObject;

// One running program per user, as desktop programs are: a later start hands the documents
// it was given to the program already running and ends, and the running program opens them
// (Application::ReceiveDocuments). They meet at a local socket in the user's runtime folder,
// which only its owner can enter; a connection from another user is refused as well, so no
// other user's program is ever reached.
class InstanceChannel
{
public:
    enum class Outcome {
        HandedOver, // the running program took the documents
        Listening,  // this is the running program now
        Alone       // neither: no private runtime folder, or a running program that does not answer
    };

    // How long a start waits for the running program's answer, in milliseconds.
    static constexpr int kPatience = 10000;

    // name: the socket's file name in the runtime folder (the application identifier).
    explicit InstanceChannel(const QString &name);
    ~InstanceChannel();
    InstanceChannel(const InstanceChannel &) = delete;
    InstanceChannel &operator=(const InstanceChannel &) = delete;

    // Hands the absolute paths (none: "come to the front") to the running program, or, when
    // none runs, becomes the program that later starts hand theirs to. A socket left behind
    // by a program that ended without closing it is taken over.
    Outcome Claim(const QStringList &paths);

    // The socket's path; empty when the user has no private runtime folder.
    QString SocketPath() const { return path; }

private:
    enum class Delivery { Taken, NoProgram, NoAnswer };
    Delivery handOver(const QStringList &paths) const;
    bool listen();
    void accept();
    void read(QLocalSocket *socket);

    QString path;
    std::unique_ptr<QObject> context;
    std::unique_ptr<QLocalServer> server;
};
