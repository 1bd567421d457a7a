#include "MBSKit.h"

#include "FolderItem.h"
#include "Picture.h"

#include "ProductSettings.h"

bool SaveAsJPEGMBS(const std::shared_ptr<FolderItem> &, const std::shared_ptr<Picture> &, int) { return false; }

QString ApplicationNameMBS() { return QString::fromUtf8(Product::kAppName); }
