/*
 * Adapts the title-bar calls to the app's types: a Window reference becomes a pointer, a
 * FolderItem becomes a path or a volume number, QString codes become packed integers, and each
 * call's result is discarded.
 */
#include "CarbonDeclares.h"

#include "Dialogs.h"
#include "FolderItem.h"
#include "HIWindowCalls.h"
#include "RuntimeException.h"
#include "Window.h"

namespace {
// Packs the first four Latin-1 bytes with the first byte highest; a shorter code is padded with
// blanks and a longer one is cut, so "AB" packs as "AB  ".
uint32_t fourCharCode(const QString &code)
{
    const QByteArray bytes = code.toLatin1().leftJustified(4, ' ', true);
    return uint32_t(uchar(bytes[0])) << 24 | uint32_t(uchar(bytes[1])) << 16 | uint32_t(uchar(bytes[2])) << 8 |
           uint32_t(uchar(bytes[3]));
}
}

namespace CarbonDeclares {
void SetWindowModified(Window &window, bool modified)
{
    (void)::SetWindowModified(&window, modified);
}

void SetWindowProxyAlias(Window &window, const std::shared_ptr<FolderItem> &file)
{
    if (!file || !file->Parent())
        return;
    if (!file->Exists()) {
        Beep();
        return;
    }
    (void)SetWindowProxyFilePath(&window, file->AbsolutePath());
}

void SetWindowProxyCreatorAndType(Window &window, const QString &creator, const QString &type,
                                  const std::shared_ptr<FolderItem> &folder)
{
    // Only the low 16 bits of the volume number are kept.
    const auto volume = int16_t(Checked(folder).MacVRefNum() & 0xFFFF);
    (void)::SetWindowProxyCreatorAndType(&window, fourCharCode(creator), fourCharCode(type), volume);
}

void SetWindowProxyCreatorAndType(Window &window, const QString &creator, const QString &type)
{
    SetWindowProxyCreatorAndType(window, creator, type, GetFolderItem(QString()));
}
}
