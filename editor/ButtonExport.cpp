#include "ButtonExport.h"

#include "FileErrorText.h"
#include "FolderItem.h"
#include "MBSKit.h"
#include "PNGu.h"
#include "SaveFileCommit.h"
#include "Picture.h"
#include "Strings.h"
#include "cButton.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <utility>
#include <unistd.h>

const QString ButtonExport::kFolderName = QStringLiteral("TOLV Button");
const QString ButtonExport::kPageName = QStringLiteral("index.html");
const QString ButtonExport::kStyleSheetName = QStringLiteral("tolv_style.css");

namespace {

const QString kHeadMarker = QStringLiteral("<!-- Replace meta tag -->");
const QString kBodyMarker = QStringLiteral("<!-- Replace HTML tag -->");
const float kPNGGamma = -1.0f;
const int kJPEGQuality = 100;
// Names tried for a new file (the image, a file set aside) before giving up when other
// programs keep taking them.
const int kFreeNameAttempts = 1000;

// Creates the file only when nothing bears its name yet (a dangling link counts as taken),
// so an image never replaces one that appeared since its name was chosen. Answers 0, or
// the errno of the failure.
int reserve(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno;
    ::close(fd);
    return 0;
}

}

QString ButtonExport::PageTemplate()
{
    const QStringList lines = {
        QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\""),
        QStringLiteral("        \"http://www.w3.org/TR/html4/loose.dtd\">"),
        QStringLiteral("<html>"),
        QStringLiteral("<head>"),
        QStringLiteral("\t<title>TOLV Vellumark</title>"),
        // The page is written in UTF-8, so it says so.
        QStringLiteral("\t<meta http-equiv=\"content-Type\" content=\"text/html; charset=utf-8\">"),
        QStringLiteral("\t") + kHeadMarker,
        QStringLiteral("</head>"),
        QString(),
        QString(),
        QStringLiteral("<body>"),
        QString(),
        kBodyMarker,
        QString(),
        QStringLiteral("</body>"),
        QStringLiteral("</html>"),
    };
    return lines.join(QLatin1Char('\n'));
}

ButtonExport::ButtonExport(std::shared_ptr<cButton> button, std::shared_ptr<FolderItem> chosenFolder, Kind kind,
                           ImageType imageType)
    : button(std::move(button)), chosenFolder(std::move(chosenFolder)), kind(kind), imageType(imageType)
{
}

bool ButtonExport::fail(const QString &message)
{
    errorMessage = message;
    return false;
}

bool ButtonExport::Run()
{
    errorMessage.clear();
    createdFolder = false;
    imageFile.reset();
    if (!canRender())
        return false;
    if (!makeExportFolder())
        return false;
    if (writeFiles())
        return true;
    // A stopped export takes back what it made, so the folder is as the user left it.
    if (imageFile)
        imageFile->Delete();
    if (createdFolder)
        exportFolder->Delete();
    return false;
}

bool ButtonExport::writeFiles()
{
    // The pictures take their size from the last render; make it the current design's.
    button->DrawButton();
    const auto picture = kind == CSSButton ? button->OutCSSGetButton(true) : button->OutHTMLGetButton();
    if (!picture || !button->FinalButtonPicture)
        return fail(QStringLiteral("The button could not be drawn, so nothing was exported."));
    if (!writeImage(picture))
        return false;

    const QString imageName = imageFile->Name();
    QString page = PageTemplate();
    std::vector<StagedText> texts;
    if (kind == CSSButton) {
        QString className;
        const QString css = button->OutCSSGet(className, imageName);
        if (!stageText(kStyleSheetName, css, texts))
            return false;
        QString head, body;
        button->OutCSSGetHTML(head, body, kStyleSheetName, className);
        page = ReplaceB(page, kBodyMarker, body);
        page = ReplaceB(page, kHeadMarker, head);
    } else {
        page = ReplaceB(page, kBodyMarker, button->OutHTMLGet(imageName));
        page = ReplaceB(page, kHeadMarker, QString());
    }
    if (!stageText(kPageName, page, texts))
        return false;
    return placeTexts(texts);
}

bool ButtonExport::placeTexts(std::vector<StagedText> &texts)
{
    // Every text is on the disk by now. What each one replaces stays until all of them are in
    // place, so that a rename refused halfway can still leave the folder as it was.
    for (StagedText &text : texts) {
        int error = setAside(text);
        if (error == 0) {
            error = placeText(*text.out);
            text.placed = error == 0;
        }
        if (error != 0) {
            putBack(texts);
            return fail(FileErrorText::CouldNotWrite(text.file, FolderItem::ErrorCodeFromErrno(error)));
        }
    }
    for (StagedText &text : texts) {
        if (!text.kept.isEmpty())
            ::unlink(QFile::encodeName(text.kept).constData());
        text.file->SetMacType(QStringLiteral("TEXT"));
        text.file->SetMacCreator(QStringLiteral("WEBd"));
    }
    return true;
}

int ButtonExport::setAside(StagedText &text)
{
    if (!text.file->Exists())
        return 0;
    const QString path = text.file->AbsolutePath();
    for (int attempt = 0; attempt < kFreeNameAttempts; ++attempt) {
        // A hidden name of its own beside the file, reserved first so that nothing is replaced.
        const QString kept = QStringLiteral("%1/.%2.kept%3")
                                 .arg(exportFolder->AbsolutePath(), text.file->Name())
                                 .arg(attempt == 0 ? QString() : QString::number(attempt));
        const int error = reserve(kept);
        if (error == EEXIST)
            continue;
        if (error != 0)
            return error;
        if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(kept).constData()) != 0) {
            const int renameError = errno;
            ::unlink(QFile::encodeName(kept).constData());
            return renameError;
        }
        text.kept = kept;
        return 0;
    }
    return EEXIST;
}

void ButtonExport::putBack(std::vector<StagedText> &texts)
{
    for (StagedText &text : texts) {
        const QByteArray path = QFile::encodeName(text.file->AbsolutePath());
        if (!text.kept.isEmpty())
            ::rename(QFile::encodeName(text.kept).constData(), path.constData());
        else if (text.placed)
            ::unlink(path.constData());
    }
}

int ButtonExport::placeText(QSaveFile &text)
{
    return CommitSaveFile(text);
}

bool ButtonExport::HasTemplate(const cButton &b)
{
    return b.LeftButtonPicture && b.MiddleButtonPicture && b.RightButtonPicture && b.ButtonOnLeft && b.ButtonOnMiddle
           && b.ButtonOnRight && b.ButtonDownLeft && b.ButtonDownMiddle && b.ButtonDownRight;
}

QString ButtonExport::TemplateNotInstalled(const cButton &b)
{
    const QString name = b.GetTheme().isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(b.GetTheme());
    return QStringLiteral("template%1 is not installed").arg(name);
}

bool ButtonExport::canRender()
{
    if (!HasTemplate(*button))
        return fail(QStringLiteral("The button cannot be exported because its %1.").arg(TemplateNotInstalled(*button)));
    return true;
}

bool ButtonExport::makeExportFolder()
{
    if (!chosenFolder)
        return fail(QStringLiteral("No folder was chosen for the export."));
    // Looked at without following links: the export writes only into a real folder inside
    // the chosen one, never through a link to somewhere else.
    exportFolder = chosenFolder->TrueChild(kFolderName);
    if (!exportFolder) {
        return fail(QStringLiteral("The folder \"%1\" cannot be used: %2.")
                        .arg(chosenFolder->AbsolutePath(), FileErrorText::Reason(chosenFolder->LastErrorCode())));
    }
    if (exportFolder->IsAlias()) {
        return fail(QStringLiteral("\"%1\" is a link, not a folder. The export writes only into a real folder: "
                                   "remove the link, or choose another folder.")
                        .arg(exportFolder->AbsolutePath()));
    }
    if (exportFolder->Exists() && !exportFolder->Directory()) {
        return fail(QStringLiteral("\"%1\" is a file, not a folder. Remove or rename it, or choose another folder.")
                        .arg(exportFolder->AbsolutePath()));
    }
    createdFolder = !exportFolder->Exists();
    exportFolder->CreateAsFolder();
    if (!exportFolder->Exists() || !exportFolder->Directory()) {
        return fail(QStringLiteral("The folder \"%1\" could not be created: %2.")
                        .arg(exportFolder->AbsolutePath(), FileErrorText::Reason(exportFolder->LastErrorCode())));
    }
    return true;
}

bool ButtonExport::writeImage(const std::shared_ptr<Picture> &picture)
{
    const QString extension = imageType == JPEG ? QStringLiteral("jpg") : QStringLiteral("png");
    for (int attempt = 0; attempt < kFreeNameAttempts; ++attempt) {
        imageFile = exportFolder->Child(button->GetFileName(exportFolder, extension));
        if (!imageFile)
            return fail(QStringLiteral("The image could not be named: %1.")
                            .arg(FileErrorText::Reason(exportFolder->LastErrorCode())));
        const int error = reserve(imageFile->AbsolutePath());
        if (error != 0) {
            const auto taken = std::exchange(imageFile, nullptr);
            if (error == EEXIST)
                continue; // taken since its name was chosen: the next free name
            return fail(FileErrorText::CouldNotWrite(taken, FolderItem::ErrorCodeFromErrno(error)));
        }

        const bool written = imageType == JPEG ? SaveAsJPEGMBS(imageFile, picture, kJPEGQuality)
                                               : PNGu::SavePicture(imageFile, picture, kPNGGamma);
        if (written)
            return true;
        return fail(FileErrorText::CouldNotWrite(imageFile, imageFile->LastErrorCode()));
    }
    return fail(QStringLiteral("No free name was found for the image in \"%1\".").arg(exportFolder->AbsolutePath()));
}

bool ButtonExport::stageText(const QString &name, const QString &text, std::vector<StagedText> &texts)
{
    const auto file = exportFolder->TrueChild(name);
    if (!file)
        return fail(QStringLiteral("The file \"%1\" could not be written: %2.")
                        .arg(name, FileErrorText::Reason(exportFolder->LastErrorCode())));
    // Only a plain file is replaced: a link would send the text elsewhere.
    if (file->Exists() && !file->IsRegularFile()) {
        return fail(QStringLiteral("\"%1\" is not a plain file (it is a link, a folder or a device), so it was not "
                                   "replaced. Remove it, or choose another folder.")
                        .arg(file->AbsolutePath()));
    }
    // Written beside the file it replaces, which stays as it was until every text is written.
    auto out = file->openReplacing();
    if (!out)
        return fail(FileErrorText::CouldNotWrite(file, file->LastErrorCode()));
    const QByteArray bytes = text.toUtf8();
    errno = 0;
    // A full disk may only say so when the data goes to the device.
    if (out->write(bytes) != bytes.size() || !out->flush() || ::fsync(out->handle()) != 0) {
        const int error = errno ? errno : EIO;
        out->cancelWriting();
        return fail(FileErrorText::CouldNotWrite(file, FolderItem::ErrorCodeFromErrno(error)));
    }
    texts.push_back({file, std::move(out), QString(), false});
    return true;
}
