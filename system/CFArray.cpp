#include "CFArray.h"

#include "CFArrayFunctions.h"
#include "CFMutableArray.h"
#include "CoreFoundation.h"
#include "MemoryBlock.h"
#include "RuntimeException.h"

#include <algorithm>

namespace {
const QString kClass = QStringLiteral("CFArray");

std::shared_ptr<MemoryBlock> blockOf(const std::vector<std::shared_ptr<CFObject>> &values)
{
    auto block = std::make_shared<MemoryBlock>(int(values.size() * sizeof(CFTypeRef)));
    for (size_t index = 0; index < values.size(); ++index)
    {
        CFObject &value = Checked(values[index]);
        value.AssertValidObject(QStringLiteral("Constructor"), kClass);
        block->SetUInt64Value(int(index * sizeof(CFTypeRef)), reinterpret_cast<std::uintptr_t>(value.GetReference()));
    }
    return block;
}

CFArrayRef createEmpty()
{
    return CFArrayCreate(kCFAllocatorDefault, nullptr, 0, nullptr);
}
}

CFArrayRef CFArray::createFromBlock(const std::shared_ptr<MemoryBlock> &block, int count)
{
    MemoryBlock &words = Checked(block);
    if (count < 0 || std::size_t(count) * sizeof(CFTypeRef) > std::size_t(words.Size()))
        throw OutOfBoundsException();
    std::vector<const void *> values(count);
    for (int index = 0; index < count; ++index)
        values[index] = reinterpret_cast<const void *>(words.UInt64Value(int(index * sizeof(CFTypeRef))));
    return CFArrayCreate(kCFAllocatorDefault, values.data(), count, CoreFoundation::ArrayCallbacks());
}

CFArray::CFArray(CFTypeRef ref, bool retain) : CFObject(ref, retain)
{
}

CFArray::CFArray(const std::vector<std::shared_ptr<CFObject>> &values)
    : CFObject(values.empty() ? createEmpty() : createFromBlock(blockOf(values), int(values.size())),
               Created{"CFArray"})
{
}

CFArray::CFArray(const std::shared_ptr<MemoryBlock> &block, int count)
    : CFObject(createFromBlock(block, count), Created{"CFArray"})
{
}

CFArray::CFArray() : CFObject(createEmpty(), Created{"CFArray"})
{
}

int CFArray::Count() const
{
    AssertValidObject(QStringLiteral("Count"), kClass);
    return int(CFArrayGetCount(array()));
}

void CFArray::checkIndex(int index) const
{
    if (index < 0 || index >= int(CFArrayGetCount(array())))
        throw OutOfBoundsException();
}

CFTypeRef CFArray::RawValue(int index) const
{
    AssertValidObject(QStringLiteral("RawValue"), kClass);
    checkIndex(index);
    return CFArrayGetValueAtIndex(array(), index);
}

std::vector<CFTypeRef> CFArray::RawValues(int start, int count) const
{
    AssertValidObject(QStringLiteral("RawValues"), kClass);
    const int size = int(CFArrayGetCount(array()));
    start = std::clamp(start, 0, size);
    count = std::clamp(count, 0, size - start);
    std::vector<CFTypeRef> values(count);
    if (count > 0)
        CFArrayGetValues(array(), CFRangeMake(start, count), values.data());
    return values;
}

std::shared_ptr<CFMutableArray> CFArray::GetMutableCopy() const
{
    AssertValidObject(QStringLiteral("GetMutableCopy"), kClass);
    CFMutableArrayRef copy = CFArrayCreateMutableCopy(kCFAllocatorDefault, 0, array());
    if (!copy)
        return nullptr;
    return std::make_shared<CFMutableArray>(copy, false);
}
