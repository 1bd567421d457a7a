#include "FolderItem.h"

#include "BinaryStream.h"
#include "TextInputStream.h"
#include "TextOutputStream.h"

FolderItem::FolderItem(const QString &path) : path(path) {}
QString FolderItem::AbsolutePath() const { return path; }
QString FolderItem::Name() const { return {}; }
void FolderItem::SetName(const QString &) {}
QString FolderItem::DisplayName() const { return {}; }
bool FolderItem::Exists() const { return false; }
bool FolderItem::Directory() const { return false; }
bool FolderItem::IsAlias() const { return false; }
bool FolderItem::IsReadable() const { return false; }
bool FolderItem::IsWriteable() const { return false; }
qint64 FolderItem::Length() const { return 0; }
QDateTime FolderItem::ModificationDate() const { return {}; }
QDateTime FolderItem::CreationDate() const { return {}; }
std::shared_ptr<FolderItem> FolderItem::Parent() const { return nullptr; }
std::shared_ptr<FolderItem> FolderItem::Child(const QString &) { return nullptr; }
std::shared_ptr<FolderItem> FolderItem::TrueChild(const QString &) { return nullptr; }
int FolderItem::Count() const { return 0; }
std::shared_ptr<FolderItem> FolderItem::Item(int) const { return nullptr; }
std::shared_ptr<FolderItem> FolderItem::TrueItem(int) const { return nullptr; }
void FolderItem::Delete() {}
void FolderItem::CreateAsFolder() {}
int FolderItem::LastErrorCode() const { return lastError; }
QString FolderItem::MacType() const { return {}; }
void FolderItem::SetMacType(const QString &) {}
QString FolderItem::MacCreator() const { return {}; }
void FolderItem::SetMacCreator(const QString &) {}
qint64 FolderItem::MacVRefNum() const { return 0; }
qint64 FolderItem::MacDirID() const { return 0; }
std::shared_ptr<TextOutputStream> FolderItem::CreateTextFile() { return nullptr; }
std::shared_ptr<TextOutputStream> FolderItem::AppendToTextFile() { return nullptr; }
std::shared_ptr<TextInputStream> FolderItem::OpenAsTextFile() { return nullptr; }
std::shared_ptr<BinaryStream> FolderItem::CreateBinaryFile() { return nullptr; }
std::shared_ptr<BinaryStream> FolderItem::OpenAsBinaryFile(bool) { return nullptr; }
QByteArray FolderItem::ReadAll() { return {}; }
bool FolderItem::WriteAll(const QByteArray &) { return false; }
QByteArray FolderItem::GetSaveInfo() const { return {}; }
void FolderItem::SetLastErrorCode(int code) { lastError = code; }
int FolderItem::ErrorCodeFromErrno(int) { return 0; }
std::shared_ptr<FolderItem> FolderItem::child(const QString &, bool) { return nullptr; }
std::shared_ptr<FolderItem> GetFolderItem(const QString &) { return nullptr; }
std::shared_ptr<FolderItem> GetFolderItem(const QByteArray &) { return nullptr; }
