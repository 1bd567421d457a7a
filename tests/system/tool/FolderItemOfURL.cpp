// A command-line use of the object layer, with no application object: prints the folder item
// that the file URL of its argument answers, or "(nil)".
#include "CFURL.h"
#include "FolderItem.h"

#include <QString>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    const auto item = CFURL(QString::fromLocal8Bit(argv[1]), 0, false).GetFolderItem();
    std::printf("%s\n", item ? qPrintable(item->AbsolutePath()) : "(nil)");
    return 0;
}
