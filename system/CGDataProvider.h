#pragma once

#include "CoreGraphics.h"

#include <memory>

class MemoryBlock;

// One Core Graphics data provider; the object owns one count on it and gives it back once.
class CGDataProvider
{
public:
    // A provider over a copy of the block's bytes; a nil block raises NilObjectException.
    explicit CGDataProvider(const std::shared_ptr<MemoryBlock> &data);
    // Adopts a reference the caller owned (null for none).
    explicit CGDataProvider(CGDataProviderRef handle);
    ~CGDataProvider();
    CGDataProvider(const CGDataProvider &) = delete;
    CGDataProvider &operator=(const CGDataProvider &) = delete;

    CGDataProviderRef Handle() const { return pHandle; }

private:
    CGDataProviderRef pHandle = nullptr;
};
