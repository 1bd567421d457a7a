/*
 * Runs "gio open" as a child of the application object and waits in a local event loop. The wait
 * ends when the opener finishes, fails to start or runs past the patience timer. A finished opener
 * counts as success only on a normal exit with code 0. One still running counts as success and
 * deletes itself when it finishes.
 */
#include "DesktopOpener.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

bool DesktopOpener::Open(const QString &target, int patience)
{
    // A target that began with "-" would read as an option (the opener takes no "--").
    if (target.isEmpty() || target.startsWith(QLatin1Char('-')))
        return false;
    // Parented to the application so that it can outlive this call while still busy.
    auto *opener = new QProcess(QCoreApplication::instance());
    opener->setProgram(QStringLiteral("gio"));
    opener->setArguments({QStringLiteral("open"), target});
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    // Standard input reads from the null device, so the opener never waits for input.
    opener->setStandardInputFile(QProcess::nullDevice());

    QEventLoop wait;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &wait, &QEventLoop::quit);
    QObject::connect(opener, &QProcess::finished, &wait, &QEventLoop::quit);
    // A crash is followed by finished, which ends the wait; FailedToStart comes without finished,
    // so it must end the wait itself.
    QObject::connect(opener, &QProcess::errorOccurred, &wait, [&wait](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            wait.quit();
    });
    opener->start();
    timer.start(patience);
    // When start has already given up, the loop is skipped instead of waiting out the whole
    // patience.
    if (opener->state() != QProcess::NotRunning)
        wait.exec(QEventLoop::ExcludeUserInputEvents);

    if (opener->state() != QProcess::NotRunning) {
        // Still busy: it goes when it ends.
        QObject::disconnect(opener, nullptr, &wait, nullptr);
        QObject::connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
        return true;
    }
    // FailedToStart is checked first, since exit status and code mean nothing for a process that
    // never ran.
    const bool taken = opener->error() != QProcess::FailedToStart && opener->exitStatus() == QProcess::NormalExit &&
                       opener->exitCode() == 0;
    opener->deleteLater();
    return taken;
}
