#include "DocumentItems.h"

#include "FileType.h"

namespace {
std::shared_ptr<FileType> &buttonFile()
{
    static std::shared_ptr<FileType> type;
    return type;
}
}

namespace DocumentItems {
void Initialize()
{
    auto type = std::make_shared<FileType>();
    buttonFile() = type;
    type->SetName(QStringLiteral("buttonFile"));
    type->SetExtensions(QStringLiteral(".vmark"));
    type->SetMacType(QStringLiteral("BUTN"));
    type->SetMacCreator(QStringLiteral("VLMD"));
    // Converting the type to text registers it; it comes after the properties,
    // since setting one withdraws a registration.
    (void)type->ToString();
}

std::shared_ptr<FileType> ButtonFile()
{
    if (!buttonFile())
        Initialize();
    return buttonFile();
}
}
