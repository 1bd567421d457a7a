/*
 * Keeps one process-wide list of shared FileType objects. ToString adds a type on its first call
 * after a change, and every setter removes it again, so Find sees only types converted to text
 * since their last change.
 */
#include "FileType.h"

#include <vector>

namespace {
std::vector<std::shared_ptr<FileType>> &registry()
{
    // A function-local static, created on first use.
    static std::vector<std::shared_ptr<FileType>> types;
    return types;
}

void withdraw(FileType *type)
{
    auto &types = registry();
    std::erase_if(types, [type](const std::shared_ptr<FileType> &t) { return t.get() == type; });
}
}

void FileType::SetName(const QString &value)
{
    name = value;
    registered = false;
    withdraw(this);
}

void FileType::SetExtensions(const QString &value)
{
    extensions = value;
    registered = false;
    withdraw(this);
}

void FileType::SetMacType(const QString &value)
{
    macType = value;
    registered = false;
    withdraw(this);
}

void FileType::SetMacCreator(const QString &value)
{
    macCreator = value;
    registered = false;
    withdraw(this);
}

QString FileType::ToString()
{
    if (!registered) {
        registered = true;
        // weak_from_this locks only for a type owned by a shared_ptr; otherwise registered is set
        // but the type is never listed.
        if (auto self = weak_from_this().lock())
            registry().push_back(self);
    }
    return name;
}

QString FileType::PrimaryExtension() const
{
    // Only the text before the first ';' counts, trimmed, with a full stop added: "vmark; txt"
    // gives ".vmark".
    QString first = extensions.section(QLatin1Char(';'), 0, 0).trimmed();
    if (!first.isEmpty() && !first.startsWith(QLatin1Char('.')))
        first.prepend(QLatin1Char('.'));
    return first;
}

std::shared_ptr<FileType> FileType::Find(const QString &typeName)
{
    // When several registered types share a name, the earliest one registered is returned.
    for (const auto &type : registry())
        if (type->name.compare(typeName, Qt::CaseInsensitive) == 0)
            return type;
    return nullptr;
}

void FileType::Register(const std::shared_ptr<FileType> &type)
{
    if (type)
        type->ToString();
}
