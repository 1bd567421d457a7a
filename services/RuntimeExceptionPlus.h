#pragma once

#include <QString>

class RuntimeException;

// Operations on any framework exception: its kind as the problem report
// names it, a trace text kept with the exception, and Cascade, which adds a
// line to that trace and raises the same exception again.
namespace RuntimeExceptionPlus {
QString type(const RuntimeException &exception);
QString stackTrace(const RuntimeException &exception);
void setStackTrace(RuntimeException &exception, const QString &trace);
// Call it inside the handler that caught exception: the very object caught
// goes on to the next handler up. Outside a handler it raises a copy.
[[noreturn]] void Cascade(RuntimeException &exception, const QString &text);
// The same for a pointer; nullptr raises NilObjectException.
[[noreturn]] void Cascade(RuntimeException *exception, const QString &text);
}
