/*
 * Wraps a mutable Core Foundation dictionary and routes every change through RawValue and
 * RemoveRaw, which check the wrapper and key before calling CoreFoundation. The wrapper forms turn
 * their arguments into references first. A nil value becomes a removal, while a nil or released
 * key, or a released value, raises CFNilObjectException. The constructors build the key and value
 * lists with CFDictionary's helpers and ask Create for the mutable kind.
 */
#include "CFMutableDictionary.h"

#include "CFException.h"
#include "CoreFoundation.h"
#include "ReferenceBlock.h"
#include "RuntimeException.h"

namespace {
const QString kClass = QStringLiteral("CFMutableDictionary");
}

CFMutableDictionary::CFMutableDictionary(CFTypeRef ref, bool retain) : CFDictionary(Changeable(ref, CFDictionaryGetTypeID(), "CFMutableDictionary"), retain)
{
}

CFMutableDictionary::CFMutableDictionary() : CFDictionary(Create({}, {}, true), Created{"CFMutableDictionary"})
{
}

// Keys come from the first block and values from the second, each read for count words, so pair i
// is key word i with value word i.
CFMutableDictionary::CFMutableDictionary(const std::shared_ptr<MemoryBlock> &keys,
                                         const std::shared_ptr<MemoryBlock> &values, int count)
    : CFDictionary(Create(BlockReferences(keys, count, values), BlockReferences(values, count, keys), true),
                   Created{"CFMutableDictionary"})
{
}

// Keys are turned into references under this class's name, and ValueReferences lines the values up
// with them.
CFMutableDictionary::CFMutableDictionary(const std::vector<std::shared_ptr<CFObject>> &keys,
                                         const std::vector<std::shared_ptr<CFObject>> &values)
    : CFDictionary(Create(ReferenceBlock::ReferencesOf(keys, QStringLiteral("Constructor"), kClass),
                          ValueReferences(keys, values), true),
                   Created{"CFMutableDictionary"})
{
}

void CFMutableDictionary::Value(const std::shared_ptr<CFObject> &key, const std::shared_ptr<CFObject> &value)
{
    AssertValidObject(QStringLiteral("Value"), kClass);
    // A released wrapper holds nothing: it neither names a key nor removes one.
    if (!key || !key->GetReference() || (value && !value->GetReference()))
        throw CFNilObjectException(QStringLiteral("Value"), kClass);
    // A nil value means removal: Value(key, nil) does what Remove(key) does.
    if (!value) {
        Remove(key);
        return;
    }
    // Both references are non-null here, so RawValue always stores rather than removes.
    RawValue(key->GetReference(), value->GetReference());
}

void CFMutableDictionary::RawValue(CFTypeRef key, CFTypeRef value)
{
    AssertValidObject(QStringLiteral("RawValue"), kClass);
    if (!key)
        throw CFNilObjectException(QStringLiteral("RawValue"), kClass);
    if (!value) {
        RemoveRaw(key);
        return;
    }
    // Adds the pair, or replaces the value of an equal key, keys being compared by value.
    CFDictionarySetValue(mutableDictionary(), key, value);
}

void CFMutableDictionary::Remove(const std::shared_ptr<CFObject> &key)
{
    // Checked raises for a nil wrapper; a released one gives a null reference, which RemoveRaw
    // refuses.
    RemoveRaw(Checked(key).GetReference());
}

void CFMutableDictionary::RemoveRaw(CFTypeRef key)
{
    AssertValidObject(QStringLiteral("Remove"), kClass);
    if (!key)
        throw CFNilObjectException(QStringLiteral("Remove"), kClass);
    // Removing a key the dictionary lacks leaves it unchanged.
    CFDictionaryRemoveValue(mutableDictionary(), key);
}

void CFMutableDictionary::RemoveAll()
{
    AssertValidObject(QStringLiteral("RemoveAll"), kClass);
    CFDictionaryRemoveAllValues(mutableDictionary());
}
