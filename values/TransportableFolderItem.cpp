#include "TransportableFolderItem.h"

#include "ValueElements.h"

#include "Base64.h"
#include "FolderItem.h"
#include "XmlElement.h"

std::shared_ptr<XmlElement> TransportableFolderItem::AsXMLElement() const
{
    if (!Value)
        return nullptr;
    return ValueElements::TextElement(QStringLiteral("file"), EncodeBase64(Value->GetSaveInfo(), 76));
}

void TransportableFolderItem::Constructor(const std::shared_ptr<XmlNode> &node)
{
    QString text;
    if (!ValueElements::ReadText(node, text))
        return;
    // A file that is gone reads as no file; the caller decides what a missing file means.
    auto file = GetFolderItem(DecodeBase64Bytes(text));
    Value = file && file->Exists() ? file : nullptr;
}
