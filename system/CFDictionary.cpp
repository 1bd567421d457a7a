/*
 * Builds and reads Core Foundation dictionaries. Constructors gather raw key and value references,
 * from reference blocks or from wrapper vectors, and pass them to Create with the program's key
 * and value callbacks. Readers check validity, then return raw references packed into MemoryBlocks
 * by ReferenceBlock, or wrap each one as a new CFObject through
 * CoreFoundation::CreateObjectFromReference. readPairs is where every pair is pulled out, so the
 * key and value results have the same length and matching order.
 */
#include "CFDictionary.h"

#include "CFException.h"
#include "CFMutableDictionary.h"
#include "CoreFoundation.h"
#include "MemoryBlock.h"
#include "ReferenceBlock.h"
#include "RuntimeException.h"

namespace {
const QString kClass = QStringLiteral("CFDictionary");

std::vector<std::shared_ptr<CFObject>> wrappersOf(const std::vector<CFTypeRef> &refs)
{
    std::vector<std::shared_ptr<CFObject>> wrappers;
    wrappers.reserve(refs.size());
    // Retain is true because references read from a dictionary are not owned by the caller, so
    // each wrapper adds its own count.
    for (CFTypeRef ref : refs)
        wrappers.push_back(CoreFoundation::CreateObjectFromReference(ref, true));
    return wrappers;
}
}

// Callers pass vectors of equal length, which both constructors ensure. On the mutable path
// CFDictionarySetValue replaces, so a repeated key keeps its last value, and the loop stops at
// once if creation failed.
CFDictionaryRef CFDictionary::Create(const std::vector<CFTypeRef> &keys, const std::vector<CFTypeRef> &values,
                                     bool isMutable)
{
    if (!isMutable)
        return CFDictionaryCreate(kCFAllocatorDefault, const_cast<const void **>(keys.data()),
                                  const_cast<const void **>(values.data()), CFIndex(keys.size()),
                                  CoreFoundation::DictionaryKeyCallbacks(), CoreFoundation::DictionaryValueCallbacks());
    CFMutableDictionaryRef dictionary = CFDictionaryCreateMutable(kCFAllocatorDefault, 0, CoreFoundation::DictionaryKeyCallbacks(),
                                                                  CoreFoundation::DictionaryValueCallbacks());
    for (size_t index = 0; dictionary && index < keys.size(); ++index)
        CFDictionarySetValue(dictionary, keys[index], values[index]);
    return dictionary;
}

std::vector<CFTypeRef> CFDictionary::BlockReferences(const std::shared_ptr<MemoryBlock> &block, int count,
                                                     const std::shared_ptr<MemoryBlock> &other)
{
    // Called twice with the blocks swapped, so both are checked for nil before either is read.
    if (!block || !other)
        throw CFNilObjectException(QStringLiteral("Constructor(MemoryBlocks)"), kClass);
    return ReferenceBlock::Read(block, count);
}

std::vector<CFTypeRef> CFDictionary::ValueReferences(const std::vector<std::shared_ptr<CFObject>> &keys,
                                                     const std::vector<std::shared_ptr<CFObject>> &values)
{
    // Extra values are ignored: 3 keys with 5 values use the first 3 values, while 3 keys with 2
    // values raise OutOfBoundsException.
    if (values.size() < keys.size())
        throw OutOfBoundsException();
    return ReferenceBlock::ReferencesOf({values.begin(), values.begin() + keys.size()}, QStringLiteral("Constructor"),
                                        kClass);
}

CFDictionary::CFDictionary(CFTypeRef ref, bool retain) : CFObject(OfType(ref, CFDictionaryGetTypeID(), "CFDictionary"), retain)
{
}

CFDictionary::CFDictionary(const std::shared_ptr<MemoryBlock> &keys, const std::shared_ptr<MemoryBlock> &values,
                           int count)
    : CFObject(Create(BlockReferences(keys, count, values), BlockReferences(values, count, keys), false),
               Created{"CFDictionary"})
{
}

CFDictionary::CFDictionary(const std::vector<std::shared_ptr<CFObject>> &keys,
                           const std::vector<std::shared_ptr<CFObject>> &values)
    : CFObject(Create(ReferenceBlock::ReferencesOf(keys, QStringLiteral("Constructor"), kClass),
                      ValueReferences(keys, values), false),
               Created{"CFDictionary"})
{
}

std::shared_ptr<CFMutableDictionary> CFDictionary::GetMutableCopy() const
{
    AssertValidObject(QStringLiteral("GetMutableCopy"), kClass);
    CFMutableDictionaryRef copy = CFDictionaryCreateMutableCopy(kCFAllocatorDefault, 0, dictionary());
    return copy ? std::make_shared<CFMutableDictionary>(copy, false) : nullptr;
}

int CFDictionary::Count() const
{
    AssertValidObject(QStringLiteral("Count"), kClass);
    return int(CFDictionaryGetCount(dictionary()));
}

std::shared_ptr<CFObject> CFDictionary::Value(const std::shared_ptr<CFObject> &key) const
{
    const CFTypeRef wanted = Checked(key).GetReference();
    // A released dictionary is reported first, by the name it always had here.
    AssertValidObject(QStringLiteral("RawValue"), kClass);
    // A released key wrapper names no key: raised as setting and removing by it are, rather
    // than answered as a key that is absent.
    if (!wanted)
        throw CFNilObjectException(QStringLiteral("Value"), kClass);
    return CoreFoundation::CreateObjectFromReference(RawValue(wanted), true);
}

CFTypeRef CFDictionary::RawValue(CFTypeRef key) const
{
    AssertValidObject(QStringLiteral("RawValue"), kClass);
    // A null key answers null without asking the system.
    return key ? CFDictionaryGetValue(dictionary(), key) : nullptr;
}

bool CFDictionary::HasKey(CFTypeRef key) const
{
    AssertValidObject(QStringLiteral("HasKey"), kClass);
    // A null key answers false without asking the system.
    return key && CFDictionaryContainsKey(dictionary(), key);
}

bool CFDictionary::HasKey(const std::shared_ptr<CFObject> &key) const
{
    // A nil wrapper answers false here rather than raising, unlike Value.
    return HasKey(key ? key->GetReference() : nullptr);
}

void CFDictionary::ApplyFunction(const std::shared_ptr<iCFDictionaryApplier> &applier, std::intptr_t context) const
{
    AssertValidObject(QStringLiteral("ApplyFunction"), kClass);
    // A nil applier raises, but only after a released dictionary has been reported.
    if (!applier)
        throw CFNilObjectException(QStringLiteral("ApplyFunction"), kClass);
    CoreFoundation::ApplyDictionary(dictionary(), applier, context);
}

void CFDictionary::readPairs(std::vector<CFTypeRef> *keys, std::vector<CFTypeRef> *values) const
{
    // The vectors are sized to the count before the system fills them; a side that is not wanted
    // gets a null pointer and is not read. Callers check validity first.
    const auto count = size_t(CFDictionaryGetCount(dictionary()));
    if (keys)
        keys->resize(count);
    if (values)
        values->resize(count);
    CFDictionaryGetKeysAndValues(dictionary(), keys ? keys->data() : nullptr, values ? values->data() : nullptr);
}

void CFDictionary::GetRawKeysAndValues(std::shared_ptr<MemoryBlock> &keys, std::shared_ptr<MemoryBlock> &values) const
{
    AssertValidObject(QStringLiteral("GetRawKeysAndValues"), kClass);
    std::vector<CFTypeRef> keyRefs, valueRefs;
    readPairs(&keyRefs, &valueRefs);
    keys = ReferenceBlock::Of(keyRefs);
    values = ReferenceBlock::Of(valueRefs);
}

std::shared_ptr<MemoryBlock> CFDictionary::GetRawKeys() const
{
    AssertValidObject(QStringLiteral("GetRawKeys"), kClass);
    std::vector<CFTypeRef> refs;
    readPairs(&refs, nullptr);
    return ReferenceBlock::Of(refs);
}

std::shared_ptr<MemoryBlock> CFDictionary::GetRawValues() const
{
    AssertValidObject(QStringLiteral("GetRawValues"), kClass);
    std::vector<CFTypeRef> refs;
    readPairs(nullptr, &refs);
    return ReferenceBlock::Of(refs);
}

void CFDictionary::GetKeysAndValues(std::vector<std::shared_ptr<CFObject>> &keys,
                                    std::vector<std::shared_ptr<CFObject>> &values) const
{
    // The wrapper-returning forms report errors under the names of the raw forms.
    AssertValidObject(QStringLiteral("GetRawKeysAndValues"), kClass);
    std::vector<CFTypeRef> keyRefs, valueRefs;
    readPairs(&keyRefs, &valueRefs);
    keys = wrappersOf(keyRefs);
    values = wrappersOf(valueRefs);
}

std::vector<std::shared_ptr<CFObject>> CFDictionary::GetKeys() const
{
    AssertValidObject(QStringLiteral("GetRawKeys"), kClass);
    std::vector<CFTypeRef> refs;
    readPairs(&refs, nullptr);
    return wrappersOf(refs);
}

std::vector<std::shared_ptr<CFObject>> CFDictionary::GetValues() const
{
    AssertValidObject(QStringLiteral("GetRawValues"), kClass);
    std::vector<CFTypeRef> refs;
    readPairs(nullptr, &refs);
    return wrappersOf(refs);
}
