#include "ButtonDocument.h"

#include "FileCommands.h"
#include "FolderItem.h"
#include "Localize.h"
#include "RuntimeException.h"
#include "TextInputStream.h"
#include "XmlDocument.h"
#include "XmlElement.h"
#include "cButton.h"

namespace {
const QString kButtonElement = QStringLiteral("button");

std::shared_ptr<cButton> cantRead(QString &errorText, const QString &reason)
{
    errorText = Localize::kOpenError_CantRead() + QLatin1Char(' ') + reason;
    return nullptr;
}

std::shared_ptr<cButton> badFormat(QString &errorText, const QString &reason)
{
    errorText = Localize::kOpenError_Format() + QLatin1Char(' ') + reason;
    return nullptr;
}

// The root's first element; comments, white space and other nodes before it are skipped.
std::shared_ptr<XmlNode> firstElement(const XmlNode &root)
{
    for (auto node = root.FirstChild(); node; node = node->NextSibling()) {
        if (node->Type() == XmlNode::ElementNode)
            return node;
    }
    return nullptr;
}
}

std::shared_ptr<cButton> ButtonDocument::Read(const std::shared_ptr<FolderItem> &file, QString &errorText)
{
    if (!file->Exists())
        return cantRead(errorText, FileCommands::GetFileSystemError(FolderItem::FileNotFound));
    // A pipe would block for ever and a device may never end.
    if (!file->IsRegularFile())
        return cantRead(errorText, QStringLiteral("It is not a file"));
    if (file->Length() > kMaxSize)
        return badFormat(errorText, QStringLiteral("The file is larger than 4 MB"));

    const auto stream = file->OpenAsTextFile();
    if (!stream)
        return cantRead(errorText, FileCommands::GetFileSystemError(file->LastErrorCode()));
    if (stream->LastErrorCode() != 0)
        return cantRead(errorText, FileCommands::GetFileSystemError(stream->LastErrorCode()));
    stream->Encoding = TextEncoding::UTF8;
    const QString text = stream->ReadAll();
    const int readError = stream->LastErrorCode();
    stream->Close();
    if (readError != 0)
        return cantRead(errorText, FileCommands::GetFileSystemError(readError));

    try {
        XmlDocument document;
        document.LoadXml(text);
        const auto root = document.DocumentElement();
        const auto element = root ? firstElement(*root) : nullptr;
        // Opening blank would let the next save overwrite whatever the file holds.
        if (!element || element->Name() != kButtonElement)
            return badFormat(errorText, QStringLiteral("The document holds no button."));
        auto button = std::make_shared<cButton>();
        button->LoadButton(element->ToString());
        // The first render belongs to the reading: a design that cannot be drawn is not opened.
        button->DrawButton();
        // With its template's pieces there, a render draws nothing only when the picture
        // would be too large.
        if (button->LeftButtonPicture && !button->FinalButtonPicture)
            return badFormat(errorText, QStringLiteral("The design is too large to be drawn."));
        return button;
    } catch (const RuntimeException &error) {
        return badFormat(errorText,
                         error.Message.isEmpty() ? QStringLiteral("The design cannot be drawn.") : error.Message);
    } catch (const std::bad_alloc &) {
        return badFormat(errorText, QStringLiteral("The design is too large to be drawn."));
    }
}
