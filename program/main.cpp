#include "InstanceChannel.h"
#include "ProductSettings.h"
#include "Startup.h"

#include <QApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    QApplication runtime(argc, argv);
    // Ties the windows to the installed desktop entry (its name and icon).
    QApplication::setDesktopFileName(QString::fromUtf8(Product::kAppIdentifier));
    // Files named on the command line are documents to open (the desktop passes them so).
    QStringList documents = QApplication::arguments();
    documents.removeFirst();
    // One program per user: a program already running opens them (it does not share our
    // working folder, so it gets whole paths) and this start ends. The paths are not cleaned
    // here: a ".." after a link means what the system makes of it, which the file items
    // work out.
    QStringList paths;
    for (const QString &document : documents)
        paths.append(QDir::current().filePath(document));
    InstanceChannel channel(QString::fromUtf8(Product::kAppIdentifier));
    if (channel.Claim(paths) == InstanceChannel::Outcome::HandedOver)
        return 0;
    return Startup::Main(documents);
}
