#pragma once

#include "CFDictionaryFunctions.h"
#include "CFObject.h"
#include "CFPropertyList.h"

#include <cstdint>
#include <vector>

class CFMutableDictionary;
class MemoryBlock;
class iCFDictionaryApplier;

// A Core Foundation dictionary. Dictionaries made here hold one retain count on each key
// and value (CoreFoundation's callback records) and compare keys by value. Raw keys and
// values are the references themselves, valid while the dictionary holds the pair; raw
// blocks hold one pointer-sized word per pair, keys and values in the same order.
class CFDictionary : public CFObject, public CFPropertyList
{
public:
    CFDictionary(CFTypeRef ref, bool retain);
    // count pairs from the two blocks: nil blocks raise CFNilObjectException
    // ("Constructor(MemoryBlocks)", "CFDictionary"), a count below 0 or beyond a block
    // OutOfBoundsException.
    CFDictionary(const std::shared_ptr<MemoryBlock> &keys, const std::shared_ptr<MemoryBlock> &values, int count);
    // One pair per key; a values list shorter than the keys raises OutOfBoundsException,
    // a nil key or value NilObjectException.
    CFDictionary(const std::vector<std::shared_ptr<CFObject>> &keys, const std::vector<std::shared_ptr<CFObject>> &values);

    // nil when no copy can be made.
    std::shared_ptr<CFMutableDictionary> GetMutableCopy() const;
    int Count() const;
    // The value of the key as a new wrapper, or nil when the key is absent (a nil key
    // raises NilObjectException, a released one CFNilObjectException ("Value", "CFDictionary")).
    std::shared_ptr<CFObject> Value(const std::shared_ptr<CFObject> &key) const;
    // The value of the key, or null when absent.
    CFTypeRef RawValue(CFTypeRef key) const;
    // False for a null or nil key.
    bool HasKey(CFTypeRef key) const;
    bool HasKey(const std::shared_ptr<CFObject> &key) const;
    // Hands every pair to the applier (CoreFoundation::ApplyDictionary); a nil applier
    // raises CFNilObjectException ("ApplyFunction", "CFDictionary").
    void ApplyFunction(const std::shared_ptr<iCFDictionaryApplier> &applier, std::intptr_t context) const;

    void GetRawKeysAndValues(std::shared_ptr<MemoryBlock> &keys, std::shared_ptr<MemoryBlock> &values) const;
    std::shared_ptr<MemoryBlock> GetRawKeys() const;
    std::shared_ptr<MemoryBlock> GetRawValues() const;
    // New wrappers, one per pair (nil for a null word), the lists parallel.
    void GetKeysAndValues(std::vector<std::shared_ptr<CFObject>> &keys, std::vector<std::shared_ptr<CFObject>> &values) const;
    std::vector<std::shared_ptr<CFObject>> GetKeys() const;
    std::vector<std::shared_ptr<CFObject>> GetValues() const;

protected:
    using CFObject::CFObject;
    CFDictionaryRef dictionary() const { return static_cast<CFDictionaryRef>(pCFObjectRef); }

    // A dictionary of the pairs, mutable or not, that holds its keys and values.
    static CFDictionaryRef Create(const std::vector<CFTypeRef> &keys, const std::vector<CFTypeRef> &values, bool isMutable);
    static std::vector<CFTypeRef> BlockReferences(const std::shared_ptr<MemoryBlock> &block, int count,
                                                  const std::shared_ptr<MemoryBlock> &other);
    static std::vector<CFTypeRef> ValueReferences(const std::vector<std::shared_ptr<CFObject>> &keys,
                                                  const std::vector<std::shared_ptr<CFObject>> &values);

private:
    // The keys and values in one order; either may be left out.
    void readPairs(std::vector<CFTypeRef> *keys, std::vector<CFTypeRef> *values) const;
};
