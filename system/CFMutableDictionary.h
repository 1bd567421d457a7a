#pragma once

#include "CFDictionary.h"

// A Core Foundation dictionary that can change. Its constructors make mutable dictionaries.
class CFMutableDictionary : public CFDictionary
{
public:
    // An object of another type or of the immutable kind is refused with
    // CFException ("Constructor", "CFMutableDictionary").
    CFMutableDictionary(CFTypeRef ref, bool retain);
    // An empty mutable dictionary that holds its keys and values.
    CFMutableDictionary();
    CFMutableDictionary(const std::shared_ptr<MemoryBlock> &keys, const std::shared_ptr<MemoryBlock> &values, int count);
    CFMutableDictionary(const std::vector<std::shared_ptr<CFObject>> &keys,
                        const std::vector<std::shared_ptr<CFObject>> &values);

    using CFDictionary::RawValue;
    using CFDictionary::Value;
    // The assigning forms: the key's value becomes value (added or replaced); a nil or null
    // value removes the key. A nil or null key raises CFNilObjectException.
    void Value(const std::shared_ptr<CFObject> &key, const std::shared_ptr<CFObject> &value);
    void RawValue(CFTypeRef key, CFTypeRef value);
    // An absent key changes nothing; a nil key raises NilObjectException, a null raw key
    // CFNilObjectException ("Remove").
    void Remove(const std::shared_ptr<CFObject> &key);
    void RemoveRaw(CFTypeRef key);
    void RemoveAll();

private:
    CFMutableDictionaryRef mutableDictionary() const
    {
        return static_cast<CFMutableDictionaryRef>(const_cast<void *>(pCFObjectRef));
    }
};
