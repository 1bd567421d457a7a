#include "ButtonExport.h"

#include "FileErrorText.h"
#include "FolderItem.h"
#include "MBSKit.h"
#include "PNGu.h"
#include "SaveFileCommit.h"
#include "Picture.h"
#include "Strings.h"
#include "cButton.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <tuple>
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

// Moves a file to a name reserved first, so that nothing bearing that name is replaced.
// Answers 0, or the errno of the failure (the file then keeps its name).
int moveTo(const QString &path, const QString &newName)
{
    if (const int error = reserve(newName))
        return error;
    if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(newName).constData()) == 0)
        return 0;
    const int error = errno;
    ::unlink(QFile::encodeName(newName).constData());
    return error;
}

// The hidden name under which a file called `name` is kept while the texts go into place.
QString keptName(const QString &name, int attempt)
{
    return QStringLiteral(".%1.kept%2").arg(name, attempt == 0 ? QString() : QString::number(attempt));
}

bool isKeptName(const QString &entry, const QString &name)
{
    const QString first = keptName(name, 0);
    if (!entry.startsWith(first))
        return false;
    if (entry.size() == first.size())
        return true;
    bool number = false;
    const int attempt = entry.mid(first.size()).toInt(&number);
    return number && attempt > 0 && attempt < kFreeNameAttempts && keptName(name, attempt) == entry;
}

// Whether link() said that this file can have no second name here while a rename can still
// move it: the file system has no hard links (EPERM, EOPNOTSUPP, ENOSYS, and EXDEV from some
// network and user-space ones), the system refuses links to another user's file (EPERM), or
// the file has all the names it may have (EMLINK). Any other error stops a rename as well.
bool noSecondName(int error)
{
    return error == EPERM || error == EOPNOTSUPP || error == ENOSYS || error == EXDEV || error == EMLINK;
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
    // First what an export cut off in this folder kept, so that the folder has its last page
    // again before anything is replaced.
    for (const QString &name : {kPageName, kStyleSheetName})
        tidyKeptFiles(name);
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
        // A hidden name of its own beside the file, never one that something else bears. As a
        // second name it leaves the file its own until the new text replaces it in one rename.
        const QString kept = exportFolder->AbsolutePath() + QLatin1Char('/') + keptName(text.file->Name(), attempt);
        int error = linkFile(path, kept);
        if (noSecondName(error)) {
            error = moveTo(path, kept);
            text.movedAside = error == 0;
        }
        if (error == 0) {
            text.kept = kept;
            return 0;
        }
        if (error != EEXIST)
            return error;
    }
    return EEXIST;
}

void ButtonExport::putBack(std::vector<StagedText> &texts)
{
    for (StagedText &text : texts) {
        const QByteArray path = QFile::encodeName(text.file->AbsolutePath());
        const QByteArray kept = QFile::encodeName(text.kept);
        if (text.kept.isEmpty()) {
            if (text.placed)
                ::unlink(path.constData()); // nothing bore the name before
        } else if (text.placed || text.movedAside) {
            ::rename(kept.constData(), path.constData()); // the old file takes its name back in one step
        } else {
            ::unlink(kept.constData()); // the old file never lost its name
        }
    }
}

void ButtonExport::tidyKeptFiles(const QString &name)
{
    // Only plain files bearing our own hidden names, looked at without following links.
    const QString folder = exportFolder->AbsolutePath() + QLatin1Char('/');
    QStringList kept;
    QString newest;
    timespec newestTime{};
    const auto entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        struct stat info;
        if (!isKeptName(entry, name) || ::lstat(QFile::encodeName(folder + entry).constData(), &info) != 0
            || !S_ISREG(info.st_mode))
            continue;
        kept << folder + entry;
        const timespec &time = info.st_mtim;
        if (newest.isEmpty() || std::tie(time.tv_sec, time.tv_nsec) > std::tie(newestTime.tv_sec, newestTime.tv_nsec)) {
            newest = folder + entry;
            newestTime = time;
        }
    }
    if (kept.isEmpty())
        return;
    struct stat info;
    if (::lstat(QFile::encodeName(folder + name).constData(), &info) == 0) {
        // A link or a folder in the file's place stops the export; what was kept stays for the user.
        if (!S_ISREG(info.st_mode))
            return;
    } else {
        // Cut off while the file had only its hidden name: the newest kept file is the last one
        // the folder held under that name, and takes it back.
        if (errno != ENOENT || giveBack(newest, folder + name) != 0)
            return;
        kept.removeOne(newest);
    }
    // The file has its name, so whatever is kept beside it is an earlier version of it.
    for (const QString &path : kept)
        ::unlink(QFile::encodeName(path).constData());
}

// Gives a kept file its name back: 0, or the errno of the failure. Where the file system has
// hard links, never over a file that took the name meanwhile.
int ButtonExport::giveBack(const QString &kept, const QString &path)
{
    const int error = linkFile(kept, path);
    if (error == 0) {
        ::unlink(QFile::encodeName(kept).constData());
        return 0;
    }
    if (!noSecondName(error))
        return error;
    return ::rename(QFile::encodeName(kept).constData(), QFile::encodeName(path).constData()) == 0 ? 0 : errno;
}

int ButtonExport::placeText(QSaveFile &text)
{
    return CommitSaveFile(text);
}

int ButtonExport::linkFile(const QString &existing, const QString &newName)
{
    // No AT_SYMLINK_FOLLOW: a link would get the second name itself, never the file it points to.
    const QByteArray from = QFile::encodeName(existing);
    const QByteArray to = QFile::encodeName(newName);
    return ::linkat(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), 0) == 0 ? 0 : errno;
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
