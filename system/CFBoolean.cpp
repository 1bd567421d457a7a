/*
 * Wraps the two Core Foundation boolean constants: it picks kCFBooleanTrue or kCFBooleanFalse for
 * a C++ bool and reads the value back with CFBooleanGetValue.
 */
#include "CFBoolean.h"

#include "CoreFoundation.h"

namespace {
CFBooleanRef constantOf(bool value)
{
    return value ? kCFBooleanTrue : kCFBooleanFalse;
}
}

CFBoolean::CFBoolean(CFTypeRef ref, bool retain) : CFObject(OfType(ref, CFBooleanGetTypeID(), "CFBoolean"), retain)
{
}

CFBoolean::CFBoolean(bool value) : CFObject(constantOf(value), Created{"CFBoolean"})
{
    // The constant is not created here, so it is retained and the wrapper holds its own count, as
    // with any reference it takes.
    CoreFoundation::Retain(pCFObjectRef);
}

bool CFBoolean::Value() const
{
    AssertValidObject(QStringLiteral("Value"), QStringLiteral("CFBoolean"));
    return CFBooleanGetValue(static_cast<CFBooleanRef>(pCFObjectRef));
}

bool CFBoolean::Operator_Convert() const
{
    return Value();
}

void CFBoolean::Operator_Convert(bool value)
{
    CFBooleanRef constant = constantOf(value);
    // The new constant is retained before ReplaceReference puts it in place of the old one.
    CoreFoundation::Retain(constant);
    ReplaceReference(constant);
}
