/*
 * Flushes and then commits a QSaveFile, returning the errno of the first failure.
 */
#include "SaveFileCommit.h"

#include <QSaveFile>

#include <cerrno>

int CommitSaveFile(QSaveFile &file)
{
    // Cleared first so that a stale errno is not reported.
    errno = 0;
    if (!file.flush()) {
        const int error = errno ? errno : EIO;
        file.cancelWriting();
        file.commit();
        return error;
    }
    errno = 0;
    if (!file.commit())
        return errno ? errno : EIO;
    return 0;
}
