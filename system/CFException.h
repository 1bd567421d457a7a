#pragma once

#include "RuntimeException.h"

// The exceptions of the Core Foundation wrappers. They carry no message: the failing
// method and the wrapper class are all they tell. The class is kept in CFClassName,
// since ClassName() names the exception's own class, as for every framework exception.
class CFException : public RuntimeException
{
public:
    CFException(QString methodName, QString className);
    QString ClassName() const override { return QStringLiteral("CFException"); }
    std::shared_ptr<RuntimeException> Clone() const override { return std::make_shared<CFException>(*this); }
    [[noreturn]] void Raise() const override { throw *this; }

    QString CFClassName;
    QString MethodName;
};

// A wrapper without a reference, or a system call that gave none where one is required.
class CFNilObjectException : public CFException
{
public:
    using CFException::CFException;
    QString ClassName() const override { return QStringLiteral("CFNilObjectException"); }
    std::shared_ptr<RuntimeException> Clone() const override { return std::make_shared<CFNilObjectException>(*this); }
    [[noreturn]] void Raise() const override { throw *this; }
};
