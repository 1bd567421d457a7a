#pragma once

#include <QString>
#include <QStringList>

#include <exception>
#include <memory>

// The framework's exceptions. Each carries a message and the stack of places it
// passed through; none may cross Qt's event loop (see UnhandledExceptionGuard).
class RuntimeException : public std::exception
{
public:
    explicit RuntimeException(QString message = QString(), int errorNumber = 0);
    ~RuntimeException() override = default;

    // The class name as the problem report shows it ("NilObjectException").
    virtual QString ClassName() const { return QStringLiteral("RuntimeException"); }
    // A copy of the same kind, so a caught exception can be kept and thrown again.
    virtual std::shared_ptr<RuntimeException> Clone() const { return std::make_shared<RuntimeException>(*this); }
    [[noreturn]] virtual void Raise() const { throw *this; }

    QString Message;
    int ErrorNumber = 0;
    // Where the exception was raised and passed on, innermost first.
    QStringList Stack;
    // A trace text that handlers add to as the exception passes them; it travels
    // with the exception object, so nothing outlives it.
    QString Trace;

    const char *what() const noexcept override;

private:
    mutable QByteArray whatText;
};

#define VM_DECLARE_EXCEPTION(Name, Base)                                                         \
    class Name : public Base                                                                     \
    {                                                                                            \
    public:                                                                                      \
        using Base::Base;                                                                        \
        QString ClassName() const override { return QStringLiteral(#Name); }                     \
        std::shared_ptr<RuntimeException> Clone() const override { return std::make_shared<Name>(*this); } \
        [[noreturn]] void Raise() const override { throw *this; }                                \
    };

VM_DECLARE_EXCEPTION(NilObjectException, RuntimeException)
VM_DECLARE_EXCEPTION(OutOfBoundsException, RuntimeException)
VM_DECLARE_EXCEPTION(IllegalCastException, RuntimeException)
VM_DECLARE_EXCEPTION(KeyNotFoundException, RuntimeException)
VM_DECLARE_EXCEPTION(UnsupportedFormatException, RuntimeException)

// Text that is not well-formed XML; the message holds the parser's message and position.
class XmlException : public RuntimeException
{
public:
    XmlException(QString message = QString(), int line = 0, int column = 0);
    QString ClassName() const override { return QStringLiteral("XmlException"); }
    std::shared_ptr<RuntimeException> Clone() const override { return std::make_shared<XmlException>(*this); }
    [[noreturn]] void Raise() const override { throw *this; }

    int Line = 0;
    int Column = 0;
};

// A use of a missing object raises NilObjectException instead of crashing.
template <typename T>
T &Checked(const std::shared_ptr<T> &object)
{
    if (!object)
        throw NilObjectException();
    return *object;
}

template <typename T>
T &Checked(T *object)
{
    if (!object)
        throw NilObjectException();
    return *object;
}

// A cast to a class the object is not of raises IllegalCastException; a nil object stays nil.
template <typename To, typename From>
std::shared_ptr<To> CheckedCast(const std::shared_ptr<From> &object)
{
    if (!object)
        return nullptr;
    auto result = std::dynamic_pointer_cast<To>(object);
    if (!result)
        throw IllegalCastException();
    return result;
}
