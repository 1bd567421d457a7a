#include "CFException.h"

CFException::CFException(QString methodName, QString className)
    : CFClassName(std::move(className)), MethodName(std::move(methodName))
{
}
