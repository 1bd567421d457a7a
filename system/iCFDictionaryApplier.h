#pragma once

#include <cstdint>
#include <memory>

class CFObject;

// Receives the pairs of a dictionary enumerated by CFDictionary::ApplyFunction, as new
// wrappers (each holding a count of its own), with the context passed through unchanged.
class iCFDictionaryApplier
{
public:
    virtual ~iCFDictionaryApplier() = default;
    virtual void Apply(const std::shared_ptr<CFObject> &key, const std::shared_ptr<CFObject> &value,
                       std::intptr_t context) = 0;
};
