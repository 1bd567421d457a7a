#include "PNGu.h"

#include "FolderItem.h"
#include "Picture.h"

namespace PNGu {
std::shared_ptr<Picture> OpenAsPictureWithMask(const std::shared_ptr<FolderItem> &, float) { return nullptr; }
bool SavePicture(const std::shared_ptr<FolderItem> &, const std::shared_ptr<Picture> &, float) { return false; }
}
