/*
 * Caches toolbar configurations per identifier in entries, which entry fills lazily by reading
 * each identifier's settings file once. Save replaces the cached configuration and marks it
 * pending. Synchronize writes each pending one through write and clears the mark only on success.
 * read turns a file back into a configuration and clamps whatever it finds.
 */
#include "ToolbarConfigurationStore.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {
const QString kItems = QStringLiteral("HIToolbar/Items");
const QString kDisplayMode = QStringLiteral("HIToolbar/DisplayMode");
const QString kDisplaySize = QStringLiteral("HIToolbar/DisplaySize");
}

ToolbarConfigurationStore &ToolbarConfigurationStore::Shared()
{
    static ToolbarConfigurationStore store;
    return store;
}

// Rejecting a leading dot keeps out ".", ".." and hidden names, and the slash and NUL checks keep
// the name to one entry in the folder. For example, "main" becomes "<config folder>/main.ini".
QString ToolbarConfigurationStore::FilePath(const QString &identifier)
{
    // The identifier names one file in the folder and nothing else.
    if (identifier.isEmpty() || identifier.startsWith(QLatin1Char('.')) || identifier.contains(QLatin1Char('/')) ||
        identifier.contains(QChar(0)))
        return {};
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (folder.isEmpty())
        return {};
    return folder + QLatin1Char('/') + identifier + QStringLiteral(".ini");
}

ToolbarConfigurationStore::Entry &ToolbarConfigurationStore::entry(const QString &identifier)
{
    auto found = entries.find(identifier);
    if (found != entries.end())
        return found->second;
    // A missing or unreadable file leaves configuration empty, and that empty entry is cached too,
    // so the file is not read again until Reload.
    Entry fresh;
    if (const QString path = FilePath(identifier); !path.isEmpty())
        fresh.configuration = read(path);
    return entries.emplace(identifier, fresh).first->second;
}

std::optional<HIToolbarConfiguration> ToolbarConfigurationStore::Saved(const QString &identifier)
{
    return entry(identifier).configuration;
}

void ToolbarConfigurationStore::Save(const QString &identifier, const HIToolbarConfiguration &configuration)
{
    Entry &kept = entry(identifier);
    kept.configuration = configuration;
    kept.pending = true;
}

bool ToolbarConfigurationStore::Synchronize()
{
    bool allWritten = true;
    for (auto &[identifier, kept] : entries) {
        // Entries only read from disk are never pending, so only configurations given to Save are
        // written.
        if (!kept.pending || !kept.configuration)
            continue;
        const QString path = FilePath(identifier);
        if (!path.isEmpty() && write(path, *kept.configuration))
            kept.pending = false;
        else
            allWritten = false;
    }
    return allWritten;
}

std::optional<HIToolbarConfiguration> ToolbarConfigurationStore::read(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QSettings settings(path, QSettings::IniFormat);
    // A file without the Items key counts as no saved configuration, whatever else it holds.
    if (settings.status() != QSettings::NoError || !settings.contains(kItems))
        return std::nullopt;
    HIToolbarConfiguration configuration;
    // A file of the user's may hold anything: the list is cut and the codes kept in range.
    configuration.identifiers = settings.value(kItems).toStringList().mid(0, kMaxItems);
    // Removing empty strings also turns the single empty entry that write stores for an empty list
    // back into an empty list.
    configuration.identifiers.removeAll(QString());
    const uint mode = settings.value(kDisplayMode).toUInt();
    const uint size = settings.value(kDisplaySize).toUInt();
    // toUInt gives 0 for a missing or non-numeric value. A value above the last known mode or size
    // falls back to the default.
    configuration.displayMode = mode <= kHIToolbarDisplayModeLabelOnly ? mode : kHIToolbarDisplayModeDefault;
    configuration.displaySize = size <= kHIToolbarDisplaySizeSmall ? size : kHIToolbarDisplaySizeDefault;
    return configuration;
}

bool ToolbarConfigurationStore::write(const QString &path, const HIToolbarConfiguration &configuration)
{
    // Never written through a link that somebody else put in its place.
    if (QFileInfo(path).isSymLink())
        return false;
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    QSettings settings(path, QSettings::IniFormat);
    // Clearing drops keys left in the file by an earlier write before the new values go in.
    settings.clear();
    // An empty list is written as a list, so that it reads back as a saved configuration.
    settings.setValue(kItems, configuration.identifiers.isEmpty() ? QVariant(QStringList{QString()})
                                                                  : QVariant(configuration.identifiers));
    settings.setValue(kDisplayMode, configuration.displayMode);
    settings.setValue(kDisplaySize, configuration.displaySize);
    settings.sync();
    // The status after sync reports whether the file could be written.
    return settings.status() == QSettings::NoError;
}
