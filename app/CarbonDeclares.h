#pragma once

#include <QString>

#include <memory>

class FolderItem;
class Window;

// The title bar's modified mark and the proxy icon (the window's file).
namespace CarbonDeclares {
void SetWindowModified(Window &window, bool modified);
// Nil or a root folder: nothing; a missing file: a beep.
void SetWindowProxyAlias(Window &window, const std::shared_ptr<FolderItem> &file);
// A document that has no file yet.
void SetWindowProxyCreatorAndType(Window &window, const QString &creator, const QString &type,
                                  const std::shared_ptr<FolderItem> &folder);
void SetWindowProxyCreatorAndType(Window &window, const QString &creator, const QString &type);
}
