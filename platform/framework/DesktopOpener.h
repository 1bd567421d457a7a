#pragma once

#include <QString>

// Hands a web or mail address, or a file, to the desktop ("gio open", started directly, never
// through a shell), which starts the user's program for it, and tells whether it did. The
// opener answers as soon as the program has started, or at once when no program is set up
// for the address's scheme or the file's type.
class DesktopOpener
{
public:
    // The longest wait for the opener's answer, in milliseconds; an opener still busy by
    // then is taken to have started the program and is left to finish.
    static constexpr int kPatience = 10000;

    // False when the opener is missing or answers that it failed. The event loop runs
    // meanwhile, without the user's input.
    static bool Open(const QString &target, int patience = kPatience);
};
