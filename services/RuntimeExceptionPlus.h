#pragma once

#include "OutOfMemoryException.h"
#include "RuntimeException.h"

#include <QString>

// Kinds of exception that the problem report names although this framework
// never raises them itself; code may raise them, and the table knows them.
VM_DECLARE_EXCEPTION(QuorScriptException, RuntimeException)
VM_DECLARE_EXCEPTION(QuorScriptAlreadyRunningException, QuorScriptException)
VM_DECLARE_EXCEPTION(RegExException, RuntimeException)
VM_DECLARE_EXCEPTION(RegExSearchPatternException, RegExException)
VM_DECLARE_EXCEPTION(ShellNotAvailableException, RuntimeException)
VM_DECLARE_EXCEPTION(ShellNotRunningException, RuntimeException)
VM_DECLARE_EXCEPTION(StackOverflowException, RuntimeException)
VM_DECLARE_EXCEPTION(TypeMismatchException, RuntimeException)
VM_DECLARE_EXCEPTION(NoOpenTransportException, RuntimeException)
VM_DECLARE_EXCEPTION(InvalidParentException, RuntimeException)
VM_DECLARE_EXCEPTION(EndException, RuntimeException)
VM_DECLARE_EXCEPTION(KeyChainException, RuntimeException)
VM_DECLARE_EXCEPTION(OLEException, RuntimeException)
VM_DECLARE_EXCEPTION(RegistryAccessErrorException, RuntimeException)
VM_DECLARE_EXCEPTION(SOAPException, RuntimeException)
VM_DECLARE_EXCEPTION(XmlDomException, RuntimeException)
VM_DECLARE_EXCEPTION(XmlReaderException, RuntimeException)

// Operations on any framework exception: its kind as the problem report
// names it, a trace text kept with the exception object, and Cascade, which
// adds a line to that trace and raises the same exception again.
namespace RuntimeExceptionPlus {
QString type(const RuntimeException &exception);
// "" when the exception never got a trace.
QString stackTrace(const RuntimeException &exception);
void setStackTrace(RuntimeException &exception, const QString &trace);
// Call it in the handler that caught exception: the very object caught goes
// on to the next handler up, with the longer trace. Outside a handler of that
// object it raises a copy of the same kind.
[[noreturn]] void Cascade(RuntimeException &exception, const QString &text);
// The same for a pointer; nullptr raises NilObjectException before anything else.
[[noreturn]] void Cascade(RuntimeException *exception, const QString &text);
}
