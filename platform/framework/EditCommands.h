#pragma once

#include <QString>

// The Edit menu's standard commands ("EditUndo", "EditRedo", "EditCut",
// "EditCopy", "EditPaste", "EditClear", "EditSelectAll") performed by the
// focused text field when no handler is bound under the item's name.
namespace EditCommands {
bool IsEditCommand(const QString &itemName);
// Whether the focused field can perform the command now.
bool Available(const QString &itemName);
// Performs it; False when no field could.
bool Perform(const QString &itemName);
}
