#include "ProductSettings.h"
#include "Startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication runtime(argc, argv);
    // Ties the windows to the installed desktop entry (its name and icon).
    QApplication::setDesktopFileName(QString::fromUtf8(Product::kAppIdentifier));
    // Files named on the command line are documents to open (the desktop passes them so).
    QStringList documents = QApplication::arguments();
    documents.removeFirst();
    return Startup::Main(documents);
}
