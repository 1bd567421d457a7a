/*
 * Constructs the framework exceptions, capturing the call stack when each one is built.
 */
#include "RuntimeException.h"

#include "CallStack.h"

RuntimeException::RuntimeException(QString message, int errorNumber)
    : Message(std::move(message)), ErrorNumber(errorNumber), Stack(CallStack())
{
}

const char *RuntimeException::what() const noexcept
{
    // Kept in a member so the returned pointer outlives this call.
    whatText = (ClassName() + QStringLiteral(": ") + Message).toUtf8();
    return whatText.constData();
}

XmlException::XmlException(QString message, int line, int column)
    : RuntimeException(std::move(message)), Line(line), Column(column)
{
}
