#include "ButtonDocument.h"

#include "Application.h"
#include "BinaryStream.h"
#include "DocumentItems.h"
#include "FileCommands.h"
#include "FileErrorText.h"
#include "FileType.h"
#include "FolderItem.h"
#include "Localize.h"
#include "RuntimeException.h"
#include "Strings.h"
#include "TextOutputStream.h"
#include "XmlDocument.h"
#include "XmlElement.h"
#include "cButton.h"

namespace {
const QString kButtonElement = QStringLiteral("button");
const QString kDocumentExtension = QStringLiteral(".vmark");
const QString kCreator = QStringLiteral("VMRK");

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

    // The XML reader gets the bytes: the document's byte-order mark or declaration names
    // their encoding.
    const auto stream = file->OpenAsBinaryFile();
    if (!stream)
        return cantRead(errorText, FileCommands::GetFileSystemError(file->LastErrorCode()));
    const QByteArray bytes = stream->Read(int(kMaxSize) + 1);
    const int readError = stream->LastErrorCode();
    stream->Close();
    if (readError != 0)
        return cantRead(errorText, FileCommands::GetFileSystemError(readError));
    // It may have grown since its length was asked.
    if (bytes.size() > kMaxSize)
        return badFormat(errorText, QStringLiteral("The file is larger than 4 MB"));

    try {
        XmlDocument document;
        // A value is all of its text, blanks between its pieces included.
        document.PreserveWhitespace = true;
        document.LoadXml(bytes);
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

bool ButtonDocument::Write(const cButton &button, const std::shared_ptr<FolderItem> &file, QString &errorText)
{
    try {
        const auto element = button.OutXMLSave();
        XmlDocument document;
        const auto root = document.CreateElement(QStringLiteral("root"));
        document.AppendChild(root);
        root->SetAttribute(QStringLiteral("version"), CurrentApplication() ? CurrentApplication()->LongVersion() : QString());
        root->AppendChild(document.ImportNode(element, true));

        // The stream replaces the file only once everything was written, so a failed save
        // leaves the previous document whole.
        const auto stream = file->CreateTextFile();
        if (!stream || stream->LastErrorCode() != 0) {
            errorText = FileErrorText::CouldNotWrite(file, stream ? stream->LastErrorCode() : file->LastErrorCode());
            return false;
        }
        stream->Write(document.ToString());
        if (!stream->Close()) {
            errorText = FileErrorText::CouldNotWrite(file, stream->LastErrorCode());
            return false;
        }
        file->SetMacType(DocumentItems::ButtonFile()->MacType());
        file->SetMacCreator(kCreator);
        // The save dialog already gives the name its extension; a name that still lacks it
        // gets it only when no other item bears the longer name (SetName never replaces).
        if (!TextEquals(Right(file->Name(), 6), kDocumentExtension))
            file->SetName(file->Name() + kDocumentExtension);
        return true;
    } catch (const RuntimeException &error) {
        errorText = error.Message;
        return false;
    }
}
