#pragma once

#include <QString>

#include <memory>
#include <vector>

class FolderItem;
class QSaveFile;
class Picture;
class cButton;

// Writes a button's web files into the sub-folder "TOLV Button" of a chosen folder: the
// image (PNG or JPEG), "index.html" and, for a CSS button, "tolv_style.css". The export
// stops at the first file that cannot be written and says which file and why; a stopped
// export leaves the folder as it found it (the texts go into place only once all of them
// are written, the files they replace are kept under a second, hidden name until every text
// is in place and are put back on a failure, and the new image and folder are removed again).
// Each text replaces its file in one rename, so an export cut off at any moment (the program
// killed, the power lost) never leaves the folder without its page; only where the file
// system has no hard links does the old file move to its hidden name, and lack its own, until
// the new text takes its place. Before it writes anything, an export tidies what a cut-off
// one kept, and that stays done even when the export then stops: a kept file whose own name
// is missing takes it back (the newest, when there are several), and while the file has its
// name every kept one beside it is removed. Only plain files bearing those hidden names are
// touched, never through a link.
class ButtonExport
{
public:
    enum Kind { HTMLButton = 0, CSSButton = 1 };
    enum ImageType { PNG = 0, JPEG = 1 };

    static const QString kFolderName;
    static const QString kPageName;
    static const QString kStyleSheetName;
    // The page into which the button's markup goes (LF line ends, none after the last line).
    static QString PageTemplate();

    // Whether the button holds every picture of its template; a template that is not
    // installed leaves them out.
    static bool HasTemplate(const cButton &button);
    // The words that say so: template "NAME" is not installed (without the name when the
    // button names none).
    static QString TemplateNotInstalled(const cButton &button);

    ButtonExport(std::shared_ptr<cButton> button, std::shared_ptr<FolderItem> chosenFolder, Kind kind,
                 ImageType imageType);
    virtual ~ButtonExport() = default;

    // True when every file was written; otherwise ErrorMessage says what failed.
    bool Run();

    QString ErrorMessage() const { return errorMessage; }
    // The "TOLV Button" folder and the image written into it (after Run).
    std::shared_ptr<FolderItem> ExportFolder() const { return exportFolder; }
    std::shared_ptr<FolderItem> ImageFile() const { return imageFile; }

protected:
    // Renames a written text into place: 0, or the errno of the failure (the text is then
    // not in place).
    virtual int placeText(QSaveFile &text);
    // Gives an existing file a second name, without following a link: 0, or the errno of the
    // failure.
    virtual int linkFile(const QString &existing, const QString &newName);

private:
    bool fail(const QString &message);
    bool canRender();
    bool makeExportFolder();
    // A text written in full beside the file it is to replace.
    struct StagedText {
        std::shared_ptr<FolderItem> file;
        std::unique_ptr<QSaveFile> out;
        QString kept;            // a name that keeps the file it replaces while the texts go into place
        bool movedAside = false; // the kept name is that file's only one (no hard links here)
        bool placed = false;     // the text has its name
    };

    bool writeFiles();
    bool writeImage(const std::shared_ptr<Picture> &picture);
    bool stageText(const QString &name, const QString &text, std::vector<StagedText> &texts);
    bool placeTexts(std::vector<StagedText> &texts);
    int setAside(StagedText &text);
    void putBack(std::vector<StagedText> &texts);
    void tidyKeptFiles(const QString &name);
    int giveBack(const QString &kept, const QString &path);

    std::shared_ptr<cButton> button;
    std::shared_ptr<FolderItem> chosenFolder;
    Kind kind;
    ImageType imageType;
    std::shared_ptr<FolderItem> exportFolder;
    std::shared_ptr<FolderItem> imageFile;  // the new image, once its name is reserved
    bool createdFolder = false;              // this export made the "TOLV Button" folder
    QString errorMessage;
};
