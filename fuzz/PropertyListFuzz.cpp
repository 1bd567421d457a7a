// The property-list reader, as the update check reaches it: bytes in a CFData, read into
// wrappers, every value then walked. Whatever the bytes, the reader answers a tree or nil,
// and nothing it made outlives the answer.
#include "CFArray.h"
#include "CFData.h"
#include "CFDictionary.h"
#include "CFString.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

namespace {
void walk(const std::shared_ptr<CFObject> &object, int depth)
{
    if (!object || depth > 64)
        return;
    if (const auto dictionary = std::dynamic_pointer_cast<CFDictionary>(object)) {
        std::vector<std::shared_ptr<CFObject>> keys, values;
        dictionary->GetKeysAndValues(keys, values);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            walk(keys[i], depth + 1);
            walk(values[i], depth + 1);
        }
    } else if (const auto array = std::dynamic_pointer_cast<CFArray>(object)) {
        for (const auto &element : array->Values(0, array->Count()))
            walk(element, depth + 1);
    } else if (const auto string = std::dynamic_pointer_cast<CFString>(object)) {
        string->Value();
    }
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const long before = CFLiveObjectCount();
    {
        QString error;
        const auto root = CFData(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)))
                              .CreateObjectFromPropertyList(error);
        // Either a tree without a reason, or nil with one.
        if (bool(root) == !error.isEmpty())
            std::abort();
        walk(root, 0);
    }
    if (CFLiveObjectCount() != before)
        std::abort();
    return 0;
}
