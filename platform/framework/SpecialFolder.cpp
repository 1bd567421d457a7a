/*
 * Maps the framework's special folders onto Qt: QStandardPaths for the user folders, QDir for the
 * temporary folder, and QStorageInfo for mounted volumes. The volume list is rebuilt on every
 * call, so counts and indexes follow the mounts at that moment.
 */
#include "SpecialFolder.h"

#include "FolderItem.h"

#include <QDir>
#include <QStandardPaths>
#include <QStorageInfo>

#include <algorithm>

namespace {
std::shared_ptr<FolderItem> folder(QStandardPaths::StandardLocation location)
{
    QString path = QStandardPaths::writableLocation(location);
    // Qt gives an empty path for a location it cannot determine; that is answered as no folder.
    if (path.isEmpty())
        return nullptr;
    return std::make_shared<FolderItem>(path);
}

QStringList volumePaths()
{
    // Root comes first so volume 0 is "/"; a later volume whose root path is already listed is
    // skipped, and so is one that is not valid or not ready.
    QStringList paths{QStringLiteral("/")};
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && !paths.contains(volume.rootPath()))
            paths.append(volume.rootPath());
    return paths;
}
}

namespace SpecialFolder {
std::shared_ptr<FolderItem> Preferences()
{
    return folder(QStandardPaths::GenericConfigLocation);
}

std::shared_ptr<FolderItem> Documents()
{
    return folder(QStandardPaths::DocumentsLocation);
}

std::shared_ptr<FolderItem> Temporary()
{
    return std::make_shared<FolderItem>(QDir::tempPath());
}

std::shared_ptr<FolderItem> Desktop()
{
    return folder(QStandardPaths::DesktopLocation);
}
}

std::shared_ptr<FolderItem> PreferencesFolder()
{
    return SpecialFolder::Preferences();
}

std::shared_ptr<FolderItem> DocumentsFolder()
{
    return SpecialFolder::Documents();
}

std::shared_ptr<FolderItem> TemporaryFolder()
{
    return SpecialFolder::Temporary();
}

int VolumeCount()
{
    return int(volumePaths().size());
}

std::shared_ptr<FolderItem> Volume(int index)
{
    const QStringList paths = volumePaths();
    if (index < 0 || index >= paths.size())
        return nullptr;
    return std::make_shared<FolderItem>(paths.at(index));
}
