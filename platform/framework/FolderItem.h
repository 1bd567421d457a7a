#pragma once

#include "TextEncoding.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

class TextOutputStream;
class TextInputStream;
class BinaryStream;

// A reference to a file or folder by path; the item need not exist.
// Errors are recorded in LastErrorCode, never thrown:
//   0 no error, 100 the destination does not exist, 101 not found, 102 access denied,
//   103 not enough memory, 104 in use, 105 invalid name; other failures 1000 + errno.
class FolderItem
{
public:
    enum ErrorCode {
        NoError = 0,
        DestDoesNotExist = 100,
        FileNotFound = 101,
        AccessDenied = 102,
        NotEnoughMemory = 103,
        FileInUse = 104,
        InvalidName = 105,
    };

    // A relative path is taken from the working folder. ".." goes up from where the names
    // before it lead, links followed, as the system goes; "." and repeated "/" go as text.
    explicit FolderItem(const QString &path);

    // The absolute, cleaned path ("/" for the root); it names a link itself where the path
    // given ended in one.
    QString AbsolutePath() const;
    QString Name() const;
    // Renames the item in its folder; never replaces another item (LastErrorCode is set then).
    void SetName(const QString &name);
    // The name as the user sees it.
    QString DisplayName() const;

    bool Exists() const;
    bool Directory() const;
    bool IsAlias() const;
    // A plain file: not a folder, device, pipe or socket (nor a link, for an item that does
    // not follow links).
    bool IsRegularFile() const;
    bool IsReadable() const;
    bool IsWriteable() const;
    qint64 Length() const;
    QDateTime ModificationDate() const;
    QDateTime CreationDate() const;

    // nullptr for the root.
    std::shared_ptr<FolderItem> Parent() const;
    // The named item in this folder (which need not exist). The name must be one path
    // component: no "/", not "." or "..", not empty; otherwise nullptr and LastErrorCode 105.
    // When this folder does not exist: nullptr and LastErrorCode 100.
    std::shared_ptr<FolderItem> Child(const QString &name);
    // As Child; its Exists does not follow a link (a dangling link counts as existing).
    std::shared_ptr<FolderItem> TrueChild(const QString &name);
    // Number of items in the folder; 0 for a file.
    int Count() const;
    // The index-th item of the folder, from 1, in name order; nullptr out of range.
    std::shared_ptr<FolderItem> Item(int index) const;
    std::shared_ptr<FolderItem> TrueItem(int index) const;

    // Deletes a file or an empty folder.
    void Delete();
    // Creates the folder (its parent must exist); an existing folder is left as it is.
    void CreateAsFolder();
    int LastErrorCode() const;

    // Mac type and creator codes, kept as extended attributes where the file system
    // allows; skipped silently where not. Empty when none.
    QString MacType() const;
    void SetMacType(const QString &code);
    QString MacCreator() const;
    void SetMacCreator(const QString &code);

    // The device of the item and the inode of the folder that holds it.
    qint64 MacVRefNum() const;
    qint64 MacDirID() const;
    // Whether both name one file, links followed, as the system tells files apart: the same
    // device, inode and birth time (where the file system keeps one), whatever path reaches it
    // (a link, a bind mount). Two hard links of a file are two names, so not the same: for a
    // file of several links the resolved paths decide. Nothing when either cannot be looked at
    // (it does not exist) or resolved.
    std::optional<bool> SameFileAs(const FolderItem &other) const;

    // Replacing writers: the text goes to a temporary file that replaces the item only
    // when the stream's Close succeeds; nullptr when it cannot be created. An item that
    // does not follow links (TrueChild) is never written through a link.
    std::shared_ptr<TextOutputStream> CreateTextFile();
    // Appends to the file (creating it); nullptr when it cannot be opened.
    std::shared_ptr<TextOutputStream> AppendToTextFile();
    // nullptr when the file cannot be opened for reading.
    std::shared_ptr<TextInputStream> OpenAsTextFile();
    // A replacing binary writer (as CreateTextFile).
    std::shared_ptr<BinaryStream> CreateBinaryFile();
    // Opens for reading, or for reading and writing in place; nullptr when it cannot.
    std::shared_ptr<BinaryStream> OpenAsBinaryFile(bool readWrite = false);

    // The whole file's bytes; empty with LastErrorCode set when it cannot be read.
    QByteArray ReadAll();
    // Writes a whole file through a replacing writer; false (and LastErrorCode) on failure,
    // and then the previous file is untouched.
    bool WriteAll(const QByteArray &bytes);

    // Data that finds the item again (GetFolderItem(info)): its absolute path in UTF-8.
    QByteArray GetSaveInfo() const;

    // Internal: records the outcome of an operation.
    void SetLastErrorCode(int code);
    static int ErrorCodeFromErrno(int error);

    // A write-then-rename file in place of this item, for a writer that commits it later
    // (CommitSaveFile); nullptr (with LastErrorCode) when it cannot be made.
    std::unique_ptr<class QSaveFile> openReplacing();

private:
    std::shared_ptr<FolderItem> child(const QString &name, bool followLinks);

    QString path;
    bool followLinks = true;
    int lastError = 0;
};

// The item at path. A relative path (and the empty path) is taken from the folder that
// holds the application bundle. nullptr for save info that names nothing.
std::shared_ptr<FolderItem> GetFolderItem(const QString &path);
std::shared_ptr<FolderItem> GetFolderItem(const QByteArray &saveInfo);
