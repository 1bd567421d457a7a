/*
 * Checks how RuntimeExceptionPlus names the kind of an exception and how Cascade rethrows an
 * exception while lengthening its trace. The two local classes declared with VM_DECLARE_EXCEPTION
 * cover a subclass of a listed kind and a kind of its own.
 */
#include "RuntimeExceptionPlus.h"

#include "Strings.h"

#include <gtest/gtest.h>

namespace {
// Derives from NilObjectException, so its type is reported under the parent's name.
VM_DECLARE_EXCEPTION(SpecialNilObjectException, NilObjectException)
VM_DECLARE_EXCEPTION(OwnException, RuntimeException)

QString typeOf(const RuntimeException &e)
{
    return RuntimeExceptionPlus::type(e);
}
}

// The reported name can differ from the class name, as the XML cases show. A class outside the
// table, and the base class itself, get the unknown text.
TEST(RuntimeExceptionPlusTest, TypeNamesTheFirstClassOfTheTableTheExceptionBelongsTo)
{
    const std::pair<std::shared_ptr<RuntimeException>, const char *> cases[] = {
        {std::make_shared<IllegalCastException>(), "IllegalCastException"},
        {std::make_shared<OutOfBoundsException>(), "OutOfBoundsException"},
        {std::make_shared<QuorScriptAlreadyRunningException>(), "QuorScriptAlreadyRunningException"},
        {std::make_shared<QuorScriptException>(), "QuorScriptException"},
        {std::make_shared<RegExSearchPatternException>(), "RegExSearchPatternException"},
        {std::make_shared<UnsupportedFormatException>(), "UnsupportedFormatException"},
        {std::make_shared<SpecialNilObjectException>(), "NilObjectException"},
        {std::make_shared<XmlDomException>(), "XMLDOMException"},
        {std::make_shared<XmlException>(), "XMLException"},
        {std::make_shared<OwnException>(), "Unknown exception type (possibly from a plugin)"},
        {std::make_shared<RuntimeException>(), "Unknown exception type (possibly from a plugin)"},
    };
    for (const auto &[exception, text] : cases)
        EXPECT_EQ(typeOf(*exception), QString::fromLatin1(text)) << text;
}

TEST(RuntimeExceptionPlusTest, CascadeRaisesTheSameObjectWithALongerTrace)
{
    NilObjectException original(QStringLiteral("nil"));
    // A newly made exception has an empty trace.
    EXPECT_EQ(RuntimeExceptionPlus::stackTrace(original), QString());

    const RuntimeException *inner = nullptr;
    const RuntimeException *outer = nullptr;
    QString trace;
    try {
        try {
            try {
                // throw copies original, so the handlers below see that copy and not original
                // itself.
                throw original;
            } catch (RuntimeException &e) {
                inner = &e;
                // Cascade is given a reference here and a pointer at the next handler; either way
                // it rethrows the object being handled.
                RuntimeExceptionPlus::Cascade(e, QStringLiteral("A"));
            }
        } catch (RuntimeException &e) {
            RuntimeExceptionPlus::Cascade(&e, QStringLiteral("B"));
        }
    } catch (const NilObjectException &e) {
        outer = &e;
        trace = RuntimeExceptionPlus::stackTrace(e);
    }
    EXPECT_EQ(inner, outer) << "the very object caught goes on";
    // Each Cascade appends a line break and then its text.
    EXPECT_EQ(trace, EndOfLine() + QStringLiteral("A") + EndOfLine() + QStringLiteral("B"));

    // Outside a handler a copy of the same kind is raised.
    EXPECT_THROW(RuntimeExceptionPlus::Cascade(original, QStringLiteral("C")), NilObjectException);
    // A null pointer also raises a NilObjectException.
    EXPECT_THROW(RuntimeExceptionPlus::Cascade(nullptr, QStringLiteral("D")), NilObjectException);
}
