#pragma once

#include "RuntimeException.h"

// A file reference that could not be made or read; Error() is the code (the File Manager's,
// or 2 for a missing item, 3 for a block that cannot be had, 4 for a parent that cannot be had).
class FSRefException : public RuntimeException
{
public:
    explicit FSRefException(int error);
    QString ClassName() const override { return QStringLiteral("FSRefException"); }
    std::shared_ptr<RuntimeException> Clone() const override { return std::make_shared<FSRefException>(*this); }
    [[noreturn]] void Raise() const override { throw *this; }

    int Error() const { return pError; }

private:
    int pError = 0;
};
