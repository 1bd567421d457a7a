#include "DocumentWindow.h"

#include "CarbonDeclares.h"
#include "Dialogs.h"
#include "FileCommands.h"
#include "FileType.h"
#include "FolderItem.h"
#include "Graphics.h"
#include "Localize.h"
#include "MDGlobals.h"
#include "MenuAccessors.h"
#include "MenuItem.h"
#include "MessageDialog.h"
#include "MultipleDocumentApplication.h"
#include "Picture.h"
#include "PrinterSetup.h"
#include "RecentFilesManager.h"
#include "RuntimeException.h"
#include "SaveAsDialog.h"
#include "Strings.h"

namespace {
void enable(const std::shared_ptr<MenuItem> &item)
{
    if (item)
        item->Enable();
}

// Whether a document window other than self has file as its document.
bool heldByAnotherWindow(const DocumentWindow &self, const std::shared_ptr<FolderItem> &file)
{
    const Application *application = CurrentApplication();
    for (int i = 0; application && i < application->WindowCount(); ++i) {
        auto window = std::dynamic_pointer_cast<DocumentWindow>(application->WindowAt(i));
        if (window && window.get() != &self && FileCommands::CompareFiles(window->File(), file))
            return true;
    }
    return false;
}
}

DocumentWindow::DocumentWindow()
{
    pCanBeModified = true;
    pCanBePrinted = true;
}

QString DocumentWindow::kDocument()
{
    return Localize::Lookup(QStringLiteral("DocumentWindow.kDocument"), QStringLiteral("Document"));
}

QString DocumentWindow::kOpenInAnotherWindow()
{
    return Localize::Lookup(QStringLiteral("DocumentWindow.kOpenInAnotherWindow"),
                            QStringLiteral("The document was not saved: the file \"^0\" is open in another window."));
}

void DocumentWindow::HandleOpen()
{
    ++MDGlobals::mDocumentCounter;
    pDocumentTypeString = DocumentTypeString();
    if (pDocumentTypeString.isEmpty())
        pDocumentTypeString = kDocument() + QLatin1Char(' ') + Str(int32_t(MDGlobals::mDocumentCounter));
    SetTitle();
    RaiseOpen();
}

void DocumentWindow::HandleEnableMenuItems()
{
    enable(FileSaveAs());
    if (pIsModified) {
        enable(FileSave());
        if (pFile)
            enable(FileRevertToSaved());
    }
    enable(FileClose());
    if (pCanBePrinted)
        enable(FilePrint());
    RaiseEnableMenuItems();
}

bool DocumentWindow::HandleCancelClose(bool appQuitting)
{
    const bool keepForSave = pIsModified ? askSaveChanges() : false;
    // The subclass is asked even when the user chose Cancel.
    const bool keepForSubclass = CancelClose(appQuitting);
    return keepForSave || keepForSubclass;
}

bool DocumentWindow::askSaveChanges()
{
    MessageDialog dialog;
    dialog.Message = QStringLiteral("Do you want to save changes to the document \"") + DocumentName() +
                     QStringLiteral("\" before closing?");
    dialog.Explanation = QStringLiteral("If you don't save, your changes will be lost.");
    dialog.Title = QStringLiteral("Save Changes?");
    dialog.ActionButton->Visible = true;
    dialog.ActionButton->Caption = QStringLiteral("&") + MDGlobals::kSave();
    dialog.CancelButton->Visible = true;
    dialog.CancelButton->Caption = MDGlobals::kCancel();
    dialog.AlternateActionButton->Visible = true;
    dialog.AlternateActionButton->Caption = QStringLiteral("&") + MDGlobals::kDontSave();
    dialog.Icon = 0;
    const auto pressed = dialog.ShowModalWithin(*this);
    if (pressed == dialog.ActionButton)
        return Save(); // a document that was not saved keeps its window open
    if (pressed == dialog.CancelButton)
        return true;
    return false;
}

void DocumentWindow::SetFile(const std::shared_ptr<FolderItem> &file)
{
    if (file)
        pFile = file;
}

void DocumentWindow::SetModified(bool value)
{
    if (pCanBeModified)
        pIsModified = value;
    CarbonDeclares::SetWindowModified(*this, pIsModified);
}

void DocumentWindow::SetCanBeModified(bool value)
{
    pCanBeModified = value;
    if (!value)
        SetModified(false);
}

QString DocumentWindow::DocumentName() const
{
    return pFile ? pFile->DisplayName() : pDocumentTypeString;
}

void DocumentWindow::SetTitle()
{
    if (pFile)
        CarbonDeclares::SetWindowProxyAlias(*this, pFile);
    else
        CarbonDeclares::SetWindowProxyCreatorAndType(*this, QStringLiteral("????"), QStringLiteral("????"));
    Window::SetTitle(DocumentName());
}

bool DocumentWindow::Save()
{
    if (!pFile)
        return AskSaveAs();
    return !performSave(pFile);
}

bool DocumentWindow::AskSaveAs()
{
    SaveAsDialog dialog;
    // The document type's extension is added before the dialog asks about
    // replacing a file; the subclass may choose another type.
    if (auto *app = CurrentDocumentApplication())
        dialog.FileType = app->GetOpenDocumentTypes();
    SetupSaveDialog(dialog);
    auto file = dialog.ShowModalWithin(*this);
    if (!file)
        return true;
    // Two windows on one file would each save over the other's design unseen.
    if (heldByAnotherWindow(*this, file)) {
        MsgBox(kOpenInAnotherWindow().replace(QLatin1String("^0"), file->AbsolutePath()));
        return true;
    }
    return !performSave(file);
}

bool DocumentWindow::performSave(const std::shared_ptr<FolderItem> &file)
{
    if (!SaveFile(file))
        return false;
    SetModified(false);
    // The same reference the subclass wrote, so a rename it made is followed.
    SetFile(file);
    SetTitle();
    RecentFilesManager::Add(file);
    return true;
}

bool DocumentWindow::RestoreItem(const std::shared_ptr<FolderItem> &file)
{
    QString errorText;
    if (RestoreFile(file, errorText)) {
        SetFile(file);
        SetTitle();
        return true;
    }
    showOpenError(file, errorText);
    return false;
}

void DocumentWindow::showOpenError(const std::shared_ptr<FolderItem> &file, const QString &errorText)
{
    MessageDialog dialog;
    const QString name =
        FileCommands::FileIsOK(file) ? QStringLiteral("'") + file->DisplayName() + QStringLiteral("'") : QString();
    dialog.Message = MDGlobals::kErrorOnOpen();
    if (const auto at = dialog.Message.indexOf(QLatin1String("^0")); at >= 0)
        dialog.Message.replace(at, 2, name);
    dialog.Explanation = MDGlobals::kErrorOnOpenExpl() + EndOfLine() + EndOfLine() + errorText;
    // A window that is not shown yet (one opened for the document) has no place to hang it on.
    if (Visible())
        dialog.ShowModalWithin(*this);
    else
        dialog.ShowModal();
}

void DocumentWindow::Print()
{
    if (PrintSetup())
        return;
    auto *app = CurrentDocumentApplication();
    std::shared_ptr<PrinterSetup> setup = app ? app->PageSetupDialog : nullptr;
    if (!setup)
        setup = std::make_shared<PrinterSetup>();
    if (!OpenPrinterDialog(*setup, this))
        return;
    // The page the subclass draws on.
    auto page = Picture::NewPicture(std::max(1, setup->PageWidth), std::max(1, setup->PageHeight));
    if (page)
        PrintFile(*page->Graphics());
}

bool DocumentWindow::FileClose_Action()
{
    Close();
    return false;
}

bool DocumentWindow::FilePrint_Action()
{
    if (pCanBePrinted)
        Print();
    return false;
}

bool DocumentWindow::FileReverttoSaved_Action()
{
    auto file = pFile;
    if (!file)
        return false;
    // The file is checked first: a file that is gone or unreadable keeps the
    // window and its contents.
    if (!file->Exists() || file->Directory() || !file->IsReadable()) {
        const int code = file->Exists() ? FolderItem::AccessDenied : FolderItem::FileNotFound;
        showOpenError(file, FileCommands::GetFileSystemError(code));
        return false;
    }
    // Read into this window: a subclass replaces the document only once the file has been
    // read whole, so a file that no longer reads as a document keeps the window and its edits.
    QString errorText;
    if (!RestoreFile(file, errorText)) {
        showOpenError(file, errorText);
        return false;
    }
    SetModified(false);
    SetTitle();
    return false;
}

bool DocumentWindow::FileSaveAs_Action()
{
    AskSaveAs();
    return false;
}

bool DocumentWindow::FileSave_Action()
{
    if (pFile)
        Save();
    else
        AskSaveAs();
    return false;
}
