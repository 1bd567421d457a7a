#include "Preferences.h"

#include "TransportManager.h"
#include "TransportableBoolean.h"
#include "TransportableDictionary.h"
#include "TransportableInteger.h"

#include "FolderItem.h"
#include "ProductSettings.h"
#include "RuntimeException.h"
#include "SpecialFolder.h"
#include "TextInputStream.h"
#include "TextOutputStream.h"
#include "XmlDocument.h"

#include <QDir>
#include <QFile>

namespace {
std::shared_ptr<TransportableDictionary> &store()
{
    static std::shared_ptr<TransportableDictionary> dictionary;
    return dictionary;
}

int &lastSaveError()
{
    static int code = 0;
    return code;
}

std::function<QString()> &identifierSource()
{
    static std::function<QString()> source;
    return source;
}

// The preferences folder, made (private to the user) when a fresh account has none yet.
std::shared_ptr<FolderItem> preferencesFolder(bool create)
{
    auto folder = PreferencesFolder();
    if (folder && create && !folder->Exists()) {
        QDir().mkpath(folder->AbsolutePath());
        QFile::setPermissions(folder->AbsolutePath(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    return folder;
}

std::shared_ptr<FolderItem> preferencesFile(bool createFolder)
{
    auto folder = preferencesFolder(createFolder);
    return folder ? folder->Child(Preferences::FileName()) : nullptr;
}

// Keeps a file that could not be read where the user can find it, instead of failing every
// start on it or overwriting it at the next save.
void moveAside(FolderItem &file)
{
    const QString damagedName = file.Name() + QStringLiteral(".damaged");
    if (auto folder = file.Parent()) {
        if (auto older = folder->Child(damagedName); older && older->Exists())
            older->Delete();
    }
    file.SetName(damagedName);
}

std::shared_ptr<TransportableDictionary> readStore(FolderItem &file)
{
    auto stream = file.OpenAsTextFile();
    if (!stream)
        throw NilObjectException(QStringLiteral("The preferences file cannot be opened"));
    const QString text = stream->ReadAll();
    const int error = stream->LastErrorCode();
    stream->Close();
    if (error != 0)
        throw NilObjectException(QStringLiteral("The preferences file cannot be read"));

    auto document = std::make_shared<XmlDocument>(text);
    return CheckedCast<TransportableDictionary>(TransportManager::DecodeTransportableItem(document));
}

// The value under the key when it is of the wanted kind; nullptr otherwise.
template <typename Kind>
std::shared_ptr<Kind> storedValue(const QString &key, int32_t type)
{
    Preferences::TestSetup();
    if (!store()->HasKey(key))
        return nullptr;
    const auto value = store()->Value(key);
    // A key that a hand-edited file left without a value reads as any other mismatch: the
    // default, so one damaged entry cannot stop every start or every recent-file update.
    if (!value || value->Type() != type)
        return nullptr;
    return CheckedCast<Kind>(value);
}
}

void Preferences::Load()
{
    auto file = preferencesFile(false);
    if (!file || !file->Exists())
        return;
    try {
        // A document whose top names no kind leaves no store; the next access starts an empty one.
        store() = readStore(*file);
    } catch (const RuntimeException &) {
        moveAside(*file);
        store() = std::make_shared<TransportableDictionary>();
    }
}

bool Preferences::Save()
{
    if (!store())
        return false;
    // Built first, so a value that cannot be written leaves the file untouched.
    const QString text = TransportManager::Save(store());
    auto file = preferencesFile(true);
    if (!file) {
        lastSaveError() = FolderItem::DestDoesNotExist;
        return false;
    }
    auto stream = file->CreateTextFile();
    if (!stream) {
        lastSaveError() = file->LastErrorCode();
        return false;
    }
    stream->Write(text);
    const bool written = stream->Close();
    lastSaveError() = written ? 0 : stream->LastErrorCode();
    return written;
}

int Preferences::SaveErrorCode()
{
    return lastSaveError();
}

std::shared_ptr<FolderItem> Preferences::File()
{
    return preferencesFile(false);
}

void Preferences::TestSetup()
{
    if (!store())
        store() = std::make_shared<TransportableDictionary>();
}

QString Preferences::FileName()
{
    const auto &source = identifierSource();
    const QString identifier = source ? source() : QString::fromUtf8(Product::kAppIdentifier);
    return identifier + QStringLiteral(".xml");
}

void Preferences::SetApplicationIdentifierSource(std::function<QString()> source)
{
    identifierSource() = std::move(source);
}

int32_t Preferences::IntegerValue(const QString &key, int32_t defaultValue)
{
    const auto value = storedValue<TransportableInteger>(key, TransportableItem::kIntegerType);
    return value ? value->Value : defaultValue;
}

bool Preferences::BooleanValue(const QString &key, bool defaultValue)
{
    const auto value = storedValue<TransportableBoolean>(key, TransportableItem::kBooleanType);
    return value ? value->Value : defaultValue;
}

void Preferences::SetIntegerValue(const QString &key, int32_t value)
{
    SetObjectValue(key, std::make_shared<TransportableInteger>(value));
}

void Preferences::SetBooleanValue(const QString &key, bool value)
{
    SetObjectValue(key, std::make_shared<TransportableBoolean>(value));
}

std::shared_ptr<TransportableItem> Preferences::ObjectValue(const QString &key)
{
    TestSetup();
    return store()->Value(key);
}

void Preferences::SetObjectValue(const QString &key, std::shared_ptr<TransportableItem> item)
{
    TestSetup();
    store()->SetValue(key, std::move(item));
}

std::shared_ptr<TransportableDictionary> Preferences::MyDict()
{
    return store();
}
