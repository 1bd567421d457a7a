/*
 * Maps keys to values in a registered object whose pairs sit in buckets keyed by the key hash, and
 * the key equal callback settles which pair in a bucket matches. Retaining and releasing go
 * through the callback records copied at creation, so a dictionary holds its own counts on what it
 * stores and gives them back on removal, clearing or destruction. Changing functions pass through
 * mutableObject, which refuses immutable dictionaries and any dictionary under
 * CFDictionaryApplyFunction. That function walks a snapshot of the pairs while it holds the
 * dictionary.
 */
#include "CFDictionaryFunctions.h"
#include "CFRuntimeObject.h"

#include <unordered_map>
#include <vector>

// The same callbacks as the stand-in's own arrays use, with CFHash for keys.
const CFDictionaryKeyCallBacks kCFTypeDictionaryKeyCallBacks = {
    0, kCFTypeArrayCallBacks.retain, kCFTypeArrayCallBacks.release, kCFTypeArrayCallBacks.copyDescription,
    kCFTypeArrayCallBacks.equal, CFHash};
const CFDictionaryValueCallBacks kCFTypeDictionaryValueCallBacks = {
    0, kCFTypeArrayCallBacks.retain, kCFTypeArrayCallBacks.release, kCFTypeArrayCallBacks.copyDescription,
    kCFTypeArrayCallBacks.equal};

// Pairs in buckets by key hash, so a look-up costs the same however many keys there are.
struct CFDictionaryObject : CFRuntimeObject
{
    struct Pair
    {
        const void *key;
        const void *value;
    };

    // A NULL record leaves every callback empty: keys are then hashed and compared by address, and
    // neither keys nor values are retained.
    CFDictionaryObject(const CFDictionaryKeyCallBacks *keys, const CFDictionaryValueCallBacks *values, bool isMutable)
        : CFRuntimeObject(CFTypeIDs::Dictionary), mutableDictionary(isMutable)
    {
        if (keys)
            keyCallBacks = *keys;
        if (values)
            valueCallBacks = *values;
    }

    ~CFDictionaryObject() override { clear(); }

    CFHashCode hashOf(const void *key) const
    {
        // Without a hash callback the key's address is the hash, which matches the address
        // comparison that sameKey falls back to.
        return keyCallBacks.hash ? keyCallBacks.hash(key) : CFHashCode(reinterpret_cast<std::uintptr_t>(key));
    }
    bool sameKey(const void *a, const void *b) const { return keyCallBacks.equal ? keyCallBacks.equal(a, b) : a == b; }
    bool sameValue(const void *a, const void *b) const
    {
        return valueCallBacks.equal ? valueCallBacks.equal(a, b) : a == b;
    }

    const Pair *find(const void *key) const
    {
        auto bucket = buckets.find(hashOf(key));
        if (bucket == buckets.end())
            return nullptr;
        for (const Pair &pair : bucket->second)
            if (sameKey(pair.key, key))
                return &pair;
        return nullptr;
    }

    void set(const void *key, const void *value)
    {
        // operator[] creates the bucket when the hash is new; when a key matches, the stored key
        // object stays and only the value is replaced, so count does not change.
        std::vector<Pair> &bucket = buckets[hashOf(key)];
        for (Pair &pair : bucket) {
            if (sameKey(pair.key, key)) {
                // Retained before the old one goes, so setting a value to itself keeps it alive.
                const void *old = pair.value;
                pair.value = retainValue(value);
                releaseValue(old);
                return;
            }
        }
        // A new pair stores what the retain callbacks return, which need not be the pointers
        // passed in.
        bucket.push_back(Pair{retainKey(key), retainValue(value)});
        ++count;
    }

    void remove(const void *key)
    {
        auto bucket = buckets.find(hashOf(key));
        if (bucket == buckets.end())
            return;
        std::vector<Pair> &pairs = bucket->second;
        for (auto pair = pairs.begin(); pair != pairs.end(); ++pair) {
            if (sameKey(pair->key, key)) {
                const Pair old = *pair;
                // The pair leaves the bucket, and an emptied bucket leaves the map, before the
                // release callbacks run, so a callback that reaches this dictionary finds it
                // consistent.
                pairs.erase(pair);
                if (pairs.empty())
                    buckets.erase(bucket);
                --count;
                releaseKey(old.key);
                releaseValue(old.value);
                return;
            }
        }
    }

    void clear()
    {
        // Swapping the buckets out first empties the dictionary before any release runs, for the
        // same reason as in remove.
        std::unordered_map<CFHashCode, std::vector<Pair>> old;
        old.swap(buckets);
        count = 0;
        for (const auto &bucket : old) {
            for (const Pair &pair : bucket.second) {
                releaseKey(pair.key);
                releaseValue(pair.value);
            }
        }
    }

    // Returns a copy, so walking it is not disturbed by later changes to the buckets; its order
    // follows the hash map, not any key order.
    std::vector<Pair> pairs() const
    {
        std::vector<Pair> result;
        result.reserve(count);
        for (const auto &bucket : buckets)
            result.insert(result.end(), bucket.second.begin(), bucket.second.end());
        return result;
    }

    bool equals(const CFRuntimeObject &other) const override
    {
        const auto &that = static_cast<const CFDictionaryObject &>(other);
        // Different counts mean unequal at once; otherwise every key here must be found in the
        // other through its callbacks, and its value must match by this dictionary's value equal.
        if (count != that.count)
            return false;
        for (const Pair &pair : pairs()) {
            const Pair *match = that.find(pair.key);
            if (!match || !sameValue(pair.value, match->value))
                return false;
        }
        return true;
    }
    // Uses the pair count only, which equal dictionaries share, so all dictionaries of one size
    // hash alike.
    CFHashCode hash() const override { return count; }
    QString description() const override
    {
        return QStringLiteral("<CFDictionary %1 [%2 pairs]>").arg(quintptr(this), 0, 16).arg(count);
    }

    const void *retainKey(const void *key) const
    {
        return keyCallBacks.retain ? keyCallBacks.retain(kCFAllocatorDefault, key) : key;
    }
    void releaseKey(const void *key) const
    {
        if (keyCallBacks.release)
            keyCallBacks.release(kCFAllocatorDefault, key);
    }
    const void *retainValue(const void *value) const
    {
        return valueCallBacks.retain ? valueCallBacks.retain(kCFAllocatorDefault, value) : value;
    }
    void releaseValue(const void *value) const
    {
        if (valueCallBacks.release)
            valueCallBacks.release(kCFAllocatorDefault, value);
    }

    // Empty until the constructor copies a record in; any null member falls back to address
    // behaviour in the helpers above.
    CFDictionaryKeyCallBacks keyCallBacks{0, nullptr, nullptr, nullptr, nullptr, nullptr};
    CFDictionaryValueCallBacks valueCallBacks{0, nullptr, nullptr, nullptr, nullptr};
    bool isMutable() const override { return mutableDictionary; }

    const bool mutableDictionary;
    std::unordered_map<CFHashCode, std::vector<Pair>> buckets;
    CFIndex count = 0;
    // Greater than 0 while CFDictionaryApplyFunction runs on this dictionary; mutableObject stops
    // any change during that time.
    int enumerations = 0;
};

namespace {
CFDictionaryObject *dictionaryObject(CFTypeRef ref, const char *function)
{
    return CFObjectOfType<CFDictionaryObject>(ref, CFTypeIDs::Dictionary, function);
}

CFDictionaryObject *mutableObject(CFTypeRef ref, const char *function)
{
    CFDictionaryObject *dictionary = dictionaryObject(ref, function);
    // Both refusals end the program through CFFatal rather than returning.
    if (!dictionary->mutableDictionary)
        CFFatal(function, "an immutable dictionary");
    if (dictionary->enumerations > 0)
        CFFatal(function, "a dictionary that is being enumerated");
    return dictionary;
}

CFDictionaryObject *newDictionary(const CFDictionaryKeyCallBacks *keys, const CFDictionaryValueCallBacks *values,
                                  bool isMutable)
{
    return static_cast<CFDictionaryObject *>(
        CFRegisterObject(std::make_unique<CFDictionaryObject>(keys, values, isMutable)));
}
}

CFTypeID CFDictionaryGetTypeID()
{
    return CFTypeIDs::Dictionary;
}

CFDictionaryRef CFDictionaryCreate(CFAllocatorRef, const void **keys, const void **values, CFIndex count,
                                   const CFDictionaryKeyCallBacks *keyCallBacks,
                                   const CFDictionaryValueCallBacks *valueCallBacks)
{
    // If keys holds a duplicate, the last value wins because set replaces it; the dictionary is
    // immutable once built.
    if (count < 0 || (count > 0 && (!keys || !values)))
        return nullptr;
    CFDictionaryObject *dictionary = newDictionary(keyCallBacks, valueCallBacks, false);
    for (CFIndex i = 0; i < count; ++i)
        dictionary->set(keys[i], values[i]);
    return dictionary;
}

CFMutableDictionaryRef CFDictionaryCreateMutable(CFAllocatorRef, CFIndex capacity,
                                                 const CFDictionaryKeyCallBacks *keyCallBacks,
                                                 const CFDictionaryValueCallBacks *valueCallBacks)
{
    return capacity < 0 ? nullptr : newDictionary(keyCallBacks, valueCallBacks, true);
}

CFMutableDictionaryRef CFDictionaryCreateMutableCopy(CFAllocatorRef, CFIndex capacity, CFDictionaryRef source)
{
    const CFDictionaryObject *original = dictionaryObject(source, "CFDictionaryCreateMutableCopy");
    if (capacity < 0)
        return nullptr;
    // The copy takes the source's callback records, and set retains every key and value again
    // through them.
    CFDictionaryObject *copy = newDictionary(&original->keyCallBacks, &original->valueCallBacks, true);
    for (const auto &pair : original->pairs())
        copy->set(pair.key, pair.value);
    return copy;
}

CFIndex CFDictionaryGetCount(CFDictionaryRef dictionary)
{
    return dictionaryObject(dictionary, "CFDictionaryGetCount")->count;
}

const void *CFDictionaryGetValue(CFDictionaryRef dictionary, const void *key)
{
    const auto *pair = dictionaryObject(dictionary, "CFDictionaryGetValue")->find(key);
    // A NULL return cannot tell an absent key from a key stored with a NULL value;
    // CFDictionaryContainsKey can.
    return pair ? pair->value : nullptr;
}

Boolean CFDictionaryContainsKey(CFDictionaryRef dictionary, const void *key)
{
    return dictionaryObject(dictionary, "CFDictionaryContainsKey")->find(key) != nullptr;
}

void CFDictionaryGetKeysAndValues(CFDictionaryRef dictionary, const void **keys, const void **values)
{
    const auto pairs = dictionaryObject(dictionary, "CFDictionaryGetKeysAndValues")->pairs();
    // keys[i] and values[i] come from the same pair of one snapshot, so the two blocks line up.
    for (size_t i = 0; i < pairs.size(); ++i) {
        if (keys)
            keys[i] = pairs[i].key;
        if (values)
            values[i] = pairs[i].value;
    }
}

void CFDictionaryApplyFunction(CFDictionaryRef ref, CFDictionaryApplierFunction applier, void *context)
{
    CFDictionaryObject *dictionary = dictionaryObject(ref, "CFDictionaryApplyFunction");
    if (!applier)
        CFFatal("CFDictionaryApplyFunction", "no applier");
    // Counted while the applier runs, so a change meanwhile is caught, and held, so an applier
    // that lets go of the dictionary's last count frees it (and the pairs not reached yet) only
    // once the walk is over.
    CFRetain(ref);
    struct Enumeration
    {
        CFDictionaryObject *dictionary;
        ~Enumeration()
        {
            --dictionary->enumerations;
            CFRelease(dictionary);
        }
    } enumeration{dictionary};
    // Incremented after the guard exists, so its destructor undoes exactly this count and the
    // retain, even when the applier throws.
    ++dictionary->enumerations;
    // The applier walks a snapshot taken before the first call.
    for (const auto &pair : dictionary->pairs())
        applier(pair.key, pair.value, context);
}

void CFDictionarySetValue(CFMutableDictionaryRef dictionary, const void *key, const void *value)
{
    mutableObject(dictionary, "CFDictionarySetValue")->set(key, value);
}

void CFDictionaryRemoveValue(CFMutableDictionaryRef dictionary, const void *key)
{
    mutableObject(dictionary, "CFDictionaryRemoveValue")->remove(key);
}

void CFDictionaryRemoveAllValues(CFMutableDictionaryRef dictionary)
{
    mutableObject(dictionary, "CFDictionaryRemoveAllValues")->clear();
}
