// The alias-record decoder: bytes as an alias record (as a stored alias comes back),
// resolved, and flattened again. A damaged record resolves to nothing; no handle outlives it.
#include "AliasData.h"
#include "FSRef.h"
#include "MemoryManager.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const long before = LiveHandleCount();
    {
        AliasData alias(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
        bool changed = false;
        const auto found = alias.Resolve(changed);
        if (!found && alias.LastError() == 0)
            std::abort();
        alias.GetData();
        if (found)
            found->GetFolderItem();
    }
    if (LiveHandleCount() != before)
        std::abort();
    return 0;
}
