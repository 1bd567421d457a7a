#pragma once

#include <QStringList>

// The functions on the stack of the calling thread, innermost first, as demangled names;
// a function without an exported name shows as its module and offset ("vellumark+0x1a2b").
// The frames of CallStack itself and of exception constructors are left out, so an
// exception's stack starts where it was raised.
QStringList CallStack();
