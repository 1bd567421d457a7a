#pragma once

#include <QString>

#include <map>
#include <memory>

class Picture;

// The application's resource file: pictures and cursors by resource number. On Linux it is
// the bundle's Resources folder with an index, "resource-numbers.txt", whose lines read
// "PICT <number> <file name>" (a PNG beside the index) or "CURS <number> <Qt cursor name>";
// "#" starts a comment line.
class ResourceFork
{
public:
    // The resources of the given folder (the index is read here, once).
    explicit ResourceFork(const QString &folder);

    // A new picture of the resource, its alpha as the mask; nullptr when the number is not
    // in the index or its file cannot be read.
    std::shared_ptr<Picture> GetPicture(int number) const;
    // The Qt cursor shape of the resource; the arrow when the number is not in the index.
    int GetCursor(int number) const;

private:
    QString folder;
    std::map<int, QString> pictures;
    std::map<int, int> cursors;
};

// The application's resource file, in the main bundle's Resources folder.
const ResourceFork &ApplicationResourceFork();
