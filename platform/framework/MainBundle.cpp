/*
 * Resolves the application bundle folder, by default two levels above the executable's folder,
 * unless SetMainBundlePath stored an override.
 */
#include "MainBundle.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString &overridePath()
{
    static QString path;
    return path;
}
}

QString MainBundlePath()
{
    if (!overridePath().isEmpty())
        return overridePath();
    // For /x/App.app/Contents/MacOS this gives /x/App.app.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../.."));
}

void SetMainBundlePath(const QString &path)
{
    // An empty path clears the override; any other path is made absolute and normalised.
    overridePath() = path.isEmpty() ? QString() : QDir::cleanPath(QDir(path).absolutePath());
}

QString MainBundleResourcesPath()
{
    return MainBundlePath() + QStringLiteral("/Contents/Resources");
}
