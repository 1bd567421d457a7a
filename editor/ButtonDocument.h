#pragma once

#include <QString>

#include <memory>

class FolderItem;
class cButton;

// Reading and writing a button document: an XML file whose root element holds the button's
// "button" element. The window shows what comes back; nothing of a window is touched here.
namespace ButtonDocument {
// Documents are small; a larger file is refused before it is read.
constexpr qint64 kMaxSize = 4 * 1024 * 1024;

// The design in file, read whole and rendered once, or nullptr with errorText set to the
// open error ("Could not read file ..." or "The format of the document was invalid: ...").
// Only a regular file is read. Nothing that goes wrong while reading or rendering escapes
// as an exception.
std::shared_ptr<cButton> Read(const std::shared_ptr<FolderItem> &file, QString &errorText);

// Writes button into file, replacing the previous file only once everything was written, and
// gives the file the document's type, creator and, when it lacks it, extension. False with
// errorText set to a message naming the file and why when the file cannot be written.
bool Write(const cButton &button, const std::shared_ptr<FolderItem> &file, QString &errorText);
}
