/*
 * Reads a text index of resource numbers once per folder. Picture numbers map to PNG file names
 * and cursor numbers to Qt cursor shapes, and lookups are answered from those maps.
 * ApplicationResourceFork caches one instance and rebuilds it whenever the main bundle's resources
 * path changes.
 */
#include "ResourceFork.h"

#include "MainBundle.h"
#include "Picture.h"

#include <QFile>
#include <QImageReader>
#include <QTextStream>

namespace {
const QString kIndexName = QStringLiteral("resource-numbers.txt");

// The cursors that the index can name.
int cursorShape(const QString &name)
{
    static const std::map<QString, Qt::CursorShape> shapes = {
        {QStringLiteral("arrow"), Qt::ArrowCursor},
        {QStringLiteral("pointing-hand"), Qt::PointingHandCursor},
        {QStringLiteral("split-h"), Qt::SplitHCursor},
        {QStringLiteral("split-v"), Qt::SplitVCursor},
    };
    // Unknown names fall back to the arrow cursor.
    const auto found = shapes.find(name);
    return found == shapes.end() ? int(Qt::ArrowCursor) : int(found->second);
}
}

ResourceFork::ResourceFork(const QString &resourceFolder) : folder(resourceFolder)
{
    QFile index(folder + u'/' + kIndexName);
    // A missing or unreadable index leaves both maps empty, so every lookup gives its default.
    if (!index.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream lines(&index);
    while (!lines.atEnd()) {
        // simplified collapses runs of whitespace, so "PICT  12\tlogo.png" still splits into three
        // fields; lines with more or fewer fields are skipped.
        const QStringList fields = lines.readLine().simplified().split(u' ');
        if (fields.size() != 3 || fields[0].startsWith(u'#'))
            continue;
        bool ok = false;
        // A non-numeric number skips the line; when a number repeats, the later line's entry wins.
        const int number = fields[1].toInt(&ok);
        if (!ok)
            continue;
        // A file name is one path component: the index cannot reach outside the folder.
        if (fields[0] == QStringLiteral("PICT") && !fields[2].contains(u'/') && fields[2] != QStringLiteral("..")
            && fields[2] != QStringLiteral("."))
            pictures[number] = fields[2];
        else if (fields[0] == QStringLiteral("CURS"))
            cursors[number] = cursorShape(fields[2]);
    }
}

std::shared_ptr<Picture> ResourceFork::GetPicture(int number) const
{
    const auto found = pictures.find(number);
    if (found == pictures.end())
        return nullptr;
    // The file is decoded as PNG whatever its name; an unreadable file yields a null image, which
    // is passed on as is.
    QImageReader reader(folder + u'/' + found->second, "png");
    return Picture::FromImageWithAlpha(reader.read());
}

int ResourceFork::GetCursor(int number) const
{
    const auto found = cursors.find(number);
    return found == cursors.end() ? int(Qt::ArrowCursor) : found->second;
}

const ResourceFork &ApplicationResourceFork()
{
    // Read again when the bundle moves (tests point it at a bundle of their own).
    static std::unique_ptr<ResourceFork> fork;
    static QString forkFolder;
    const QString folder = MainBundleResourcesPath();
    // The folder is compared on each call, so a changed bundle path takes effect; rebuilding
    // replaces the previous instance.
    if (!fork || forkFolder != folder) {
        fork = std::make_unique<ResourceFork>(folder);
        forkFolder = folder;
    }
    return *fork;
}
