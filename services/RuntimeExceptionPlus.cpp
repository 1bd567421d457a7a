/*
 * Names framework exceptions for problem reports and extends their traces. A static table pairs a
 * type test with the report's name for each known kind, and type() scans it in order, so the first
 * matching row decides the name. The trace accessors read and write the Trace field on the
 * exception object. Cascade builds on those accessors: it appends a line to the trace, then
 * rethrows the very object being handled or raises it afresh.
 */
#include "RuntimeExceptionPlus.h"

#include "Strings.h"

#include <exception>
#include <functional>
#include <vector>

namespace {
// One row of the table. is tests whether an exception belongs to the row's class, and text is the
// name the report prints for that class.
struct Kind
{
    std::function<bool(const RuntimeException &)> is;
    const char *text;
};

template <typename T>
Kind kind(const char *text)
{
    // dynamic_cast succeeds for T and for every class derived from T, so a row also claims
    // subclasses of its class. That is why a derived row must come before its base.
    return {[](const RuntimeException &e) { return dynamic_cast<const T *>(&e) != nullptr; }, text};
}

// In order: the first class the exception belongs to names it; each derived
// class stands before its base.
const std::vector<Kind> &kinds()
{
    // Built once, on first use, and shared by every later call. Worked case: a
    // RegExSearchPatternException matches its own row before the RegExException row, so it is
    // reported as "RegExSearchPatternException". The XML rows print "XML" in capitals, so the
    // report's text is not always the class name.
    static const std::vector<Kind> table = {
        kind<IllegalCastException>("IllegalCastException"),
        kind<KeyNotFoundException>("KeyNotFoundException"),
        kind<OutOfBoundsException>("OutOfBoundsException"),
        kind<OutOfMemoryException>("OutOfMemoryException"),
        kind<QuorScriptAlreadyRunningException>("QuorScriptAlreadyRunningException"),
        kind<QuorScriptException>("QuorScriptException"),
        kind<RegExSearchPatternException>("RegExSearchPatternException"),
        kind<RegExException>("RegExException"),
        kind<ShellNotAvailableException>("ShellNotAvailableException"),
        kind<ShellNotRunningException>("ShellNotRunningException"),
        kind<StackOverflowException>("StackOverflowException"),
        kind<TypeMismatchException>("TypeMismatchException"),
        kind<UnsupportedFormatException>("UnsupportedFormatException"),
        kind<NoOpenTransportException>("NoOpenTransportException"),
        kind<InvalidParentException>("InvalidParentException"),
        kind<EndException>("EndException"),
        kind<NilObjectException>("NilObjectException"),
        kind<KeyChainException>("KeyChainException"),
        kind<OLEException>("OLEException"),
        kind<RegistryAccessErrorException>("RegistryAccessErrorException"),
        kind<SOAPException>("SOAPException"),
        kind<XmlDomException>("XMLDOMException"),
        kind<XmlReaderException>("XMLReaderException"),
        kind<XmlException>("XMLException"),
    };
    return table;
}
}

namespace RuntimeExceptionPlus {
QString type(const RuntimeException &exception)
{
    // A linear scan that returns the first row whose test accepts the exception.
    for (const Kind &row : kinds())
        if (row.is(exception))
            return QString::fromLatin1(row.text);
    // Reached for a plain RuntimeException or for any subclass that has no row in the table.
    return QStringLiteral("Unknown exception type (possibly from a plugin)");
}

QString stackTrace(const RuntimeException &exception)
{
    return exception.Trace;
}

void setStackTrace(RuntimeException &exception, const QString &trace)
{
    exception.Trace = trace;
}

void Cascade(RuntimeException &exception, const QString &text)
{
    // The line break goes in even when the trace is empty, so a first Cascade leaves the trace
    // starting with a break, e.g. "" and "B" give EndOfLine() + "B".
    setStackTrace(exception, stackTrace(exception) + EndOfLine() + text);
    // Inside the handler of this very object, "throw;" passes the same object on.
    if (std::exception_ptr current = std::current_exception()) {
        try {
            // The exception in flight can only be inspected by throwing it again and catching it
            // here.
            std::rethrow_exception(current);
        } catch (RuntimeException &caught) {
            // Compares addresses, not kinds. Only the identical object is passed on with "throw;",
            // which keeps the handler above working on this object and its longer trace.
            if (&caught == &exception)
                throw;
        } catch (...) {
        }
    }
    // Reached outside any handler, and also when the exception in flight is a different object or
    // not a RuntimeException at all, since catch (...) swallows that case.
    exception.Raise();
}

void Cascade(RuntimeException *exception, const QString &text)
{
    // The check happens before any trace is touched.
    if (!exception)
        throw NilObjectException(QStringLiteral("Cascade without an exception"));
    Cascade(*exception, text);
}
}
