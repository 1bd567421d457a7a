/*
 * Answers facts about the running program, preferring the current Application object and falling
 * back to Qt's executable path or the built-in product settings when there is no application or no
 * executable file.
 */
#include "RunningApplication.h"

#include "Application.h"
#include "FolderItem.h"
#include "ProductSettings.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {
std::shared_ptr<FolderItem> executable()
{
    Application *app = CurrentApplication();
    return app ? app->ExecutableFile() : nullptr;
}
}

namespace RunningApplication {

QString ExecutableName()
{
    if (auto file = executable())
        return file->Name();
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

QString ExecutableDisplayName()
{
    if (auto file = executable())
        return file->DisplayName();
    return QString::fromUtf8(Product::kAppName);
}

QString LongVersion()
{
    if (Application *app = CurrentApplication())
        return app->LongVersion();
    return QString::fromUtf8(Product::kLongVersion);
}

QString BuildDateSQL()
{
    // The raw product setting, with no parsing.
    return QString::fromUtf8(Product::kBuildDate);
}

}
