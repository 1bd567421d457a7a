/*
 * Finds the bundle's PNG pictures and plug-ins folder: through Resources when that header is
 * present at build time, otherwise by paths under the main bundle.
 */
#include "BundleFiles.h"

#include "FolderItem.h"
#include "MainBundle.h"
#include "PNGu.h"
#include "Picture.h"

#if __has_include("Resources.h")
#include "Resources.h"
#define VM_HAVE_RESOURCES 1
#endif

std::shared_ptr<Picture> BundleFiles::GetPNGPicture(const QString &name)
{
#ifdef VM_HAVE_RESOURCES
    return Resources::GetPNGPicture(name);
#else
    return PNGu::OpenAsPictureWithMask(std::make_shared<FolderItem>(MainBundleResourcesPath() + "/" + name), -1.0f);
#endif
}

std::shared_ptr<FolderItem> BundleFiles::GetPluginsFolder()
{
#ifdef VM_HAVE_RESOURCES
    return Resources::GetPluginsFolder();
#else
    auto folder = std::make_shared<FolderItem>(MainBundlePath() + QStringLiteral("/Contents/PlugIns"));
    // A folder that does not exist answers nullptr.
    return folder->Exists() ? folder : nullptr;
#endif
}
