#pragma once

#include "Window.h"

#include <QString>
#include <QVariantList>

#include <memory>

class FolderItem;
class Graphics;
class SaveAsDialog;

// The base of every document window: the document's file, the modified flag
// and mark, the title with its proxy icon and numbered untitled name, Save,
// Save As, Revert To Saved, Close with its save-changes question, Print, and
// the error dialog for a document that cannot be opened. A subclass reads,
// writes and prints the document through the events.
//
// A save that fails (SaveFile answers False or raises) never lets the window
// close: the window stays open and modified.
class DocumentWindow : public Window
{
public:
    DocumentWindow();

    // Events for the subclass.
    // CancelClose (Window's): True keeps the window open; raised on every
    // close attempt, after the save-changes question.
    // The untitled name; empty gives the numbered name.
    virtual QString DocumentTypeString() { return {}; }
    virtual void PrintFile(Graphics &) {}
    // True when the document was read; otherwise errorText may say why, and the window's
    // document must be as it was (Revert To Saved reads into the open window).
    virtual bool RestoreFile(const std::shared_ptr<FolderItem> &, QString &errorText)
    {
        (void)errorText;
        return false;
    }
    // True when the document was written.
    virtual bool SaveFile(const std::shared_ptr<FolderItem> &) { return false; }
    virtual void SetupSaveDialog(SaveAsDialog &) {}
    // True when the subclass printed by itself.
    virtual bool PrintSetup() { return false; }
    virtual void Export(const QVariantList &) {}

    // Operations (a subclass may override them).
    std::shared_ptr<FolderItem> File() const { return pFile; }
    // Nil leaves the file unchanged.
    virtual void SetFile(const std::shared_ptr<FolderItem> &file);
    bool Modified() const { return pIsModified; }
    virtual void SetModified(bool value);
    bool CanBeModified() const { return pCanBeModified; }
    virtual void SetCanBeModified(bool value);
    bool CanBePrinted() const { return pCanBePrinted; }
    virtual void SetCanBePrinted(bool value) { pCanBePrinted = value; }
    virtual QString DocumentName() const;
    // Refreshes the proxy icon and the title.
    using Window::SetTitle;
    virtual void SetTitle();
    // True when the document was not saved (the save dialog was cancelled or the write failed).
    virtual bool Save();
    // True when the document was not saved (cancelled, failed, or refused because another
    // window holds the chosen file).
    virtual bool AskSaveAs();
    // Reads the document into the window; on failure shows the open error and answers False.
    virtual bool RestoreItem(const std::shared_ptr<FolderItem> &file);
    virtual void Print();
    virtual void ExportFile(const QVariantList &items) { Export(items); }

    // Menu handlers, bound by the concrete window class under the item names
    // "FileClose", "FilePrint", "FileReverttoSaved", "FileSaveAs", "FileSave".
    bool FileClose_Action();
    bool FilePrint_Action();
    bool FileReverttoSaved_Action();
    bool FileSaveAs_Action();
    bool FileSave_Action();

    // "DocumentWindow.kDocument": the base of the numbered untitled name.
    static QString kDocument();
    // "DocumentWindow.kOpenInAnotherWindow": a save refused because another window holds the
    // chosen file, whose path stands for "^0".
    static QString kOpenInAnotherWindow();

    // The untitled name fixed when the window opened.
    QString UntitledName() const { return pDocumentTypeString; }

protected:
    void HandleOpen() override;
    void HandleEnableMenuItems() override;
    bool HandleCancelClose(bool appQuitting) override;
    // Raise this class's Open and EnableMenuItems for the subclass; a base
    // class in between (the Window-menu window) inserts its own work here.
    virtual void RaiseOpen() { Open(); }
    virtual void RaiseEnableMenuItems() { EnableMenuItems(); }

private:
    bool askSaveChanges();
    // True when the document was written.
    bool performSave(const std::shared_ptr<FolderItem> &file);
    void showOpenError(const std::shared_ptr<FolderItem> &file, const QString &errorText);

    bool pCanBeModified = true;
    bool pCanBePrinted = true;
    QString pDocumentTypeString;
    std::shared_ptr<FolderItem> pFile;
    bool pIsModified = false;
};
