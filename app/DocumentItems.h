#pragma once

#include <memory>

class FileType;

// The button document file type: "buttonFile", ".vmark", "BUTN", "VLMD".
namespace DocumentItems {
void Initialize();
// The type made by Initialize (the same object every time; Initialize runs on first use).
std::shared_ptr<FileType> ButtonFile();
}
