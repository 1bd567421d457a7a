/*
 * Locates files in the application bundle. GetFile splits the name and asks a freshly made bundle
 * object for the resource, throwing when none is found. GetPNGPicture builds on GetFile.
 */
#include "Resources.h"

#include "CFBundle.h"
#include "FileCommands.h"
#include "FolderItem.h"
#include "PNGu.h"
#include "Picture.h"
#include "RuntimeException.h"

namespace {
std::shared_ptr<CFBundle> mainBundle()
{
    return std::make_shared<CFBundle>();
}
}

namespace Resources {

std::shared_ptr<FolderItem> GetFile(const QString &name)
{
    const auto bundle = mainBundle();
    // For "icon.png" the base is "icon" and the extension "png". A name without a full stop gives
    // an empty extension.
    const QString base = name.section(u'.', 0, 0);
    const QString extension = name.section(u'.', 1, 1);
    std::shared_ptr<FolderItem> file = bundle->GetNamedResource(base, extension);
    if (!file)
        throw NilObjectException();
    return file;
}

std::shared_ptr<Picture> GetPNGPicture(const QString &name)
{
    const std::shared_ptr<FolderItem> file = GetFile(name);
    if (!FileCommands::FileIsOK(file))
        return nullptr;
    if (std::shared_ptr<Picture> picture = PNGu::OpenAsPictureWithMask(file, -1.0f))
        return picture;
    // A file that exists but does not open as a PNG yields a 10 x 10 picture of depth 32 rather
    // than null.
    return Picture::NewPicture(10, 10, 32);
}

std::shared_ptr<FolderItem> GetPluginsFolder()
{
    return mainBundle()->GetBuiltInPlugIns();
}

}
