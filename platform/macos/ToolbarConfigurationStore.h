#pragma once

#include "HIToolboxObjects.h"

#include <QString>

#include <map>
#include <optional>

// Where the system keeps the configurations of autosaving toolbars: one settings file per
// toolbar identifier, "<identifier>.ini" in the preferences folder, beside the program's
// own preferences file and never inside it. A configuration is read from its file the
// first time it is asked for, kept in memory for the run, and written by Synchronize.
class ToolbarConfigurationStore
{
public:
    static ToolbarConfigurationStore &Shared();

    // The configuration saved for the identifier in this run or an earlier one.
    std::optional<HIToolbarConfiguration> Saved(const QString &identifier);
    // Keeps the configuration; it is written at the next Synchronize.
    void Save(const QString &identifier, const HIToolbarConfiguration &configuration);
    // Writes every configuration kept since the last call. False when one could not be
    // written (it stays to be written at the next call).
    bool Synchronize();
    // Forgets what is kept in memory, unwritten changes too, as a new start of the program
    // does: the next question reads the files again.
    void Reload() { entries.clear(); }

    // The settings file of an identifier; empty for one that cannot name a file.
    static QString FilePath(const QString &identifier);
    // The most items a saved configuration gives a toolbar.
    static constexpr int kMaxItems = 100;

private:
    struct Entry
    {
        std::optional<HIToolbarConfiguration> configuration;
        bool pending = false;
    };
    Entry &entry(const QString &identifier);
    static std::optional<HIToolbarConfiguration> read(const QString &path);
    static bool write(const QString &path, const HIToolbarConfiguration &configuration);

    std::map<QString, Entry> entries;
};
