#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class FolderItem;
class TransportableDictionary;
class TransportableItem;

// The application's settings for the whole run: one map of typed values, loaded from and
// saved to "<application identifier>.xml" in the user's preferences folder.
namespace Preferences {
// Reads the file into the store. No file leaves the store as it is. A file that cannot be
// read (unreadable, not XML, not a map, damaged content) is moved aside to
// "<name>.damaged" and the store starts empty, so the program goes on with the defaults.
void Load();
// Writes the store to the file, replacing it only once the whole text is written. Does
// nothing while there is no store. False when the file could not be written; the old
// file is then left as it was. Errors in the values themselves are raised before the
// file is touched.
bool Save();
// The error code of the last Save that could not write the file (0 after one that did).
int SaveErrorCode();
// The preferences file, which need not exist; nullptr when there is no preferences folder.
std::shared_ptr<FolderItem> File();
// Makes an empty store when there is none.
void TestSetup();
// The preferences file's name: the application identifier and ".xml".
QString FileName();
// Where the application identifier comes from; the product's identifier until set.
void SetApplicationIdentifierSource(std::function<QString()> source);

// The stored value when the key holds one of the getter's kind, else the default.
// A key stored with no value raises NilObjectException.
int32_t IntegerValue(const QString &key, int32_t defaultValue);
bool BooleanValue(const QString &key, bool defaultValue);
// Store a new value of the setter's kind, replacing whatever the key held.
void SetIntegerValue(const QString &key, int32_t value);
void SetBooleanValue(const QString &key, bool value);
// The stored object itself (not a copy); nullptr when the key is absent.
std::shared_ptr<TransportableItem> ObjectValue(const QString &key);
void SetObjectValue(const QString &key, std::shared_ptr<TransportableItem> item);

// The store itself; nullptr before any access or load.
std::shared_ptr<TransportableDictionary> MyDict();
}
