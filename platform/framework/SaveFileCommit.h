#pragma once

class QSaveFile;

// Finishes a write-then-rename file: the target is replaced only when every byte was
// written. QSaveFile::commit alone renames the file into place even when flushing its
// buffer failed (on a full disk that leaves an empty file where the old one was), so the
// buffer is flushed and checked first and the writing cancelled when it fails.
// Answers 0, or the errno of the failure (EIO when the system gave none); on failure the
// previous file is untouched and no temporary file is left.
int CommitSaveFile(QSaveFile &file);
