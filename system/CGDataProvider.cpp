#include "CGDataProvider.h"

#include "MemoryBlock.h"
#include "RuntimeException.h"

#include <QByteArray>

CGDataProvider::CGDataProvider(const std::shared_ptr<MemoryBlock> &data)
{
    if (!data)
        throw NilObjectException();
    // The bytes live as long as the provider, which frees them when it goes.
    auto *bytes = new QByteArray(data->Bytes());
    pHandle = CGDataProviderCreateWithData(bytes, bytes->constData(), size_t(bytes->size()),
                                           [](void *info, const void *, size_t) { delete static_cast<QByteArray *>(info); });
    if (!pHandle)
        delete bytes;
}

CGDataProvider::CGDataProvider(CGDataProviderRef handle) : pHandle(handle)
{
}

CGDataProvider::~CGDataProvider()
{
    CGDataProviderRelease(pHandle);
}
