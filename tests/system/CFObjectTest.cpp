/*
 * Checks the ownership rules of the CFObject wrappers against live Core Foundation objects.
 * Wrapping with retain=true adds one count and gives it back, while retain=false adopts a Create
 * result and frees it with the wrapper. Destructor releases once and clears the handle, and later
 * calls on that wrapper, or calls that take it as an argument, raise exceptions that name the
 * method and class. Constructors refuse nil, immutable or wrong-type references before the count
 * is touched. Refusal rows feed expectRefused, and leaks are read by comparing CFLiveObjectCount
 * with liveAtStart.
 */
#include "../platform/macos/LiveObjectTest.h"
#include "NilException.h"

#include "CFArrayFunctions.h"
#include "CFBoolean.h"
#include "CFBundle.h"
#include "CFDataFunctions.h"
#include "CFDate.h"
#include "CFException.h"
#include "CFMutableArray.h"
#include "CFMutableData.h"
#include "CFMutableDictionary.h"
#include "CFMutableString.h"
#include "CFNumber.h"
#include "CFObject.h"
#include "CFString.h"
#include "CFStringFunctions.h"
#include "CFURL.h"
#include "CoreFoundation.h"

#include <functional>
#include <vector>

namespace {
// Adds nothing of its own; every test here relies on the live-object bookkeeping of
// LiveObjectTest.
class CFObjectOwnership : public LiveObjectTest
{
};

// A reference that the class must refuse: made fresh by make, handed to wrap with and without a retain.
struct Refusal
{
    // Expected in the exception's CFClassName, and used in the trace text.
    const char *className;
    // Must return a fresh reference with a count of 1 that the caller owns, because expectRefused
    // checks for exactly 1 and then releases it.
    std::function<CFTypeRef()> make;
    // The bool is passed on as the constructor's retain flag.
    std::function<void(CFTypeRef, bool)> wrap;
};

// Each row's wrapping raises CFException ("Constructor", its class) before anything was retained
// or released: the caller's count is as it was.
void expectRefused(const std::vector<Refusal> &rows)
{
    for (const Refusal &row : rows) {
        // Both modes get their own fresh object, so a wrong retain in one mode cannot hide behind
        // the other.
        for (const bool retain : {true, false}) {
            SCOPED_TRACE(std::string(row.className) + (retain ? " retained" : " adopted"));
            const CFTypeRef ref = row.make();
            try {
                // Reaching the next line means the constructor accepted the reference.
                row.wrap(ref, retain);
                ADD_FAILURE() << "the object was taken";
            } catch (const CFException &error) {
                EXPECT_EQ(error.ClassName(), QStringLiteral("CFException"));
                EXPECT_EQ(error.MethodName, QStringLiteral("Constructor"));
                EXPECT_EQ(error.CFClassName, QString::fromLatin1(row.className));
            }
            // After a refusal, a count of 1 shows that no extra retain was kept (that would give
            // 2) and that nothing was released, which in adopting mode would have freed the
            // object.
            EXPECT_EQ(CFGetRetainCount(ref), 1);
            // Balances make; without it every row would leak one object.
            CFRelease(ref);
        }
    }
}

// Wraps a reference in the wrapper class, and lets it go again.
template <typename Wrapper>
std::function<void(CFTypeRef, bool)> wrapping()
{
    // The wrapper dies at the end of the lambda, so a constructor that wrongly accepts still
    // releases what it took before the failure is recorded.
    return [](CFTypeRef ref, bool retain) { Wrapper wrapper(ref, retain); };
}

// Follows the Create rule: the result has a count of 1 that the caller must release or hand to an
// adopting wrapper. The length is in char16_t units, so u"mine" gives 4.
CFStringRef newString(const char16_t *text)
{
    return CFStringCreateWithCharacters(kCFAllocatorDefault, reinterpret_cast<const UniChar *>(text),
                                        CFIndex(std::char_traits<char16_t>::length(text)));
}

}

TEST_F(CFObjectOwnership, AZeroReferenceIsRefusedBeforeAnythingIsRetained)
{
    // The nil check comes first, even with retain=true, so CFRetain is never reached with nullptr.
    EXPECT_EQ(nilException([] { CFObject(nullptr, true); }), Names("Constructor", "CFObject"));
}

TEST_F(CFObjectOwnership, GetReferencesAreRetainedAndCreateResultsAdopted)
{
    // Count 1, owned by the test.
    CFStringRef owned = newString(u"system's");
    {
        // Wrapping a reference somebody else owns takes a count of its own and gives it back.
        auto wrapper = std::make_shared<CFObject>(owned, true);
        // 2 is the caller's count plus the one the wrapper took.
        EXPECT_EQ(wrapper->GetRetainCount(), 2);
        EXPECT_EQ(wrapper->Handle(), owned);
        EXPECT_EQ(wrapper->GetReference(), owned);
        EXPECT_EQ(wrapper->ID(), CFStringGetTypeID());
    }
    // Back to 1 once the block's shared_ptr is gone: the wrapper returned only its own count.
    EXPECT_EQ(CFGetRetainCount(owned), 1);
    CFRelease(owned);

    // A Create result is adopted and released for good with the wrapper.
    auto adopted = std::make_shared<CFObject>(newString(u"mine"), false);
    EXPECT_EQ(adopted->GetRetainCount(), 1);
    // The one extra live object is the adopted string; the owned one was freed at the CFRelease
    // above.
    EXPECT_EQ(CFLiveObjectCount(), liveAtStart + 1);
    adopted.reset();
    EXPECT_EQ(CFLiveObjectCount(), liveAtStart);
}

TEST_F(CFObjectOwnership, TheReferenceIsReleasedOnceAndNeverReachedAfterwards)
{
    auto wrapper = std::make_shared<CFObject>(newString(u"x"), false);
    // The first call frees the adopted string, as the live count on the next line shows.
    wrapper->Destructor();
    EXPECT_EQ(CFLiveObjectCount(), liveAtStart);
    wrapper->Destructor();   // a second call releases nothing (the stand-in would stop the program)
    // After release the handle reads as nullptr and the type ID as 0.
    EXPECT_EQ(wrapper->Handle(), nullptr);
    EXPECT_EQ(wrapper->ID(), 0u);
    // Methods that need the handle raise a named nil exception rather than passing nullptr to the
    // system.
    EXPECT_EQ(nilException([&] { wrapper->GetRetainCount(); }), Names("GetRetainCount", "CFObject"));
    auto other = std::make_shared<CFObject>(newString(u"x"), false);
    // Equals checks both sides: a released receiver and a released argument both raise under
    // "Equals".
    EXPECT_EQ(nilException([&] { wrapper->Equals(other); }), Names("Equals", "CFObject"));
    EXPECT_EQ(nilException([&] { other->Equals(wrapper); }), Names("Equals", "CFObject"));
}

TEST_F(CFObjectOwnership, AReleasedArgumentRaisesInsteadOfReachingTheSystem)
{
    // A released CFString, used below only as an argument.
    auto released = std::make_shared<CFString>(QStringLiteral("gone"));
    released->Destructor();
    CFMutableString target;
    const std::pair<const char *, std::function<void()>> calls[] = {
        {"copy", [&] { CFString copy(released); }},
        {"part", [&] { CFString part(released, 0, 1); }},
        {"append", [&] { target.Append(released); }},
        {"compare", [&] { target.Compare(released, 0); }},
        {"array", [&] { CFArray array({released}); }},
        {"array element", [&] { CFMutableArray().Append(released); }},
        {"URL", [&] { CFURL url(released, 0, false); }},
    };
    // Each of the seven calls must check the argument's handle and raise before any system call.
    for (const auto &[name, call] : calls)
        EXPECT_THROW(call(), CFNilObjectException) << name;
}

TEST_F(CFObjectOwnership, AReplacedReferenceIsReleasedAtTheReplacementAndTheNewOneAtTheEnd)
{
    auto string = std::make_shared<CFString>(QStringLiteral("old"));
    CFStringRef old = static_cast<CFStringRef>(string->Handle());
    // The extra retain keeps the old string alive, so its count can still be read after the
    // wrapper lets go.
    CFRetain(old);   // watch the old string
    string->Operator_Convert(QStringLiteral("new"));
    // 1 is the test's own retain, so Operator_Convert released the wrapper's count on the old
    // string.
    EXPECT_EQ(CFGetRetainCount(old), 1) << "the wrapper gave its count on the old string back";
    CFRelease(old);
    EXPECT_EQ(string->Value(), QStringLiteral("new"));
    // The replacement string is adopted with a count of 1.
    EXPECT_EQ(string->GetRetainCount(), 1);
    string.reset();
    // The live count back at the start shows the replacement was freed when the wrapper died.
    EXPECT_EQ(CFLiveObjectCount(), liveAtStart);
}

TEST_F(CFObjectOwnership, EqualsComparesValues)
{
    auto a = std::make_shared<CFString>(QStringLiteral("same"));
    auto b = std::make_shared<CFString>(QStringLiteral("same"));
    auto c = std::make_shared<CFString>(QStringLiteral("other"));
    // Separate objects, so Equals must compare content, not identity.
    EXPECT_NE(a->Handle(), b->Handle());
    EXPECT_TRUE(a->Equals(b));
    EXPECT_FALSE(a->Equals(c));
    // A null shared_ptr argument raises rather than comparing.
    EXPECT_THROW(a->Equals(nullptr), NilObjectException);
}

TEST_F(CFObjectOwnership, RetainIgnoresAZeroReference)
{
    // Retain must simply return on nullptr.
    CoreFoundation::Retain(nullptr);
    auto string = std::make_shared<CFString>(QStringLiteral("x"));
    CoreFoundation::Retain(string->Handle());
    EXPECT_EQ(string->GetRetainCount(), 2);
    // Gives back the count added two lines above, so the wrapper's own release at the end still
    // frees the string.
    CFRelease(string->Handle());
    EXPECT_EQ(CoreFoundation::GetTypeOfObject(string->Handle()), CFStringGetTypeID());
}

// A plain TEST: no live objects are involved.
TEST(CFException, CarriesOnlyTheMethodAndTheClass)
{
    const CFNilObjectException error(QStringLiteral("Append"), QStringLiteral("CFMutableArray"));
    EXPECT_EQ(error.ClassName(), QStringLiteral("CFNilObjectException"));
    // The exception holds no message and an error number of 0; only the method and class are
    // carried.
    EXPECT_TRUE(error.Message.isEmpty());
    EXPECT_EQ(error.ErrorNumber, 0);
    // Clone returns a RuntimeException pointer, and the cast recovers the CF fields to show they
    // were copied across.
    const std::shared_ptr<RuntimeException> copy = error.Clone();
    const auto *cf = dynamic_cast<const CFException *>(copy.get());
    ASSERT_NE(cf, nullptr);
    EXPECT_EQ(cf->MethodName, QStringLiteral("Append"));
    EXPECT_EQ(cf->CFClassName, QStringLiteral("CFMutableArray"));
    // Raise throws the clone's dynamic type, not the base type.
    EXPECT_THROW(copy->Raise(), CFNilObjectException);
}

// In each wrap lambda a mutating call follows the constructor and runs only if the constructor
// accepted, so the object it would change is the caller's immutable one.
TEST_F(CFObjectOwnership, MutableWrappersRefuseObjectsThatCannotChange)
{
    // Each row makes an immutable object and wraps it in the mutable class, with and without a retain.
    const std::vector<Refusal> rows = {
        {"CFMutableArray", [] { return CFTypeRef(CFArrayCreate(kCFAllocatorDefault, nullptr, 0, nullptr)); },
         [](CFTypeRef ref, bool retain) { CFMutableArray(ref, retain).RemoveAll(); }},
        {"CFMutableData", [] { return CFTypeRef(CFDataCreate(kCFAllocatorDefault, nullptr, 0)); },
         [](CFTypeRef ref, bool retain) { CFMutableData(ref, retain).Length(4); }},
        {"CFMutableDictionary",
         [] { return CFTypeRef(CFDictionaryCreate(kCFAllocatorDefault, nullptr, nullptr, 0, nullptr, nullptr)); },
         [](CFTypeRef ref, bool retain) { CFMutableDictionary(ref, retain).RemoveAll(); }},
        {"CFMutableString", [] { return CFTypeRef(newString(u"fixed")); },
         [](CFTypeRef ref, bool retain) { CFMutableString(ref, retain).Append(std::make_shared<CFString>(QStringLiteral("!"))); }},
    };
    // Each class is tried in both the retaining and the adopting mode.
    expectRefused(rows);
}

TEST_F(CFObjectOwnership, WrappersRefuseObjectsOfAnotherType)
{
    // Each row wraps an object of another type in the class (a mutable one, for the mutable
    // classes), with and without a retain.
    const auto string = [] { return CFTypeRef(newString(u"text")); };
    // The mutable classes get a mutable string, so any refusal comes from the type check and not
    // from a mutability check.
    const auto mutableString = [] { return CFTypeRef(CFStringCreateMutable(kCFAllocatorDefault, 0)); };
    // CFString gets an array and CFMutableString a mutable array, since a string would be the
    // right type for them.
    const std::vector<Refusal> rows = {
        {"CFArray", string, wrapping<CFArray>()},
        {"CFMutableArray", mutableString, wrapping<CFMutableArray>()},
        {"CFDictionary", string, wrapping<CFDictionary>()},
        {"CFMutableDictionary", mutableString, wrapping<CFMutableDictionary>()},
        {"CFData", string, wrapping<CFData>()},
        {"CFMutableData", mutableString, wrapping<CFMutableData>()},
        {"CFString", [] { return CFTypeRef(CFArrayCreate(kCFAllocatorDefault, nullptr, 0, nullptr)); },
         wrapping<CFString>()},
        {"CFMutableString", [] { return CFTypeRef(CFArrayCreateMutable(kCFAllocatorDefault, 0, nullptr)); },
         wrapping<CFMutableString>()},
        {"CFNumber", string, wrapping<CFNumber>()},
        {"CFBoolean", string, wrapping<CFBoolean>()},
        {"CFDate", string, wrapping<CFDate>()},
        {"CFURL", string, wrapping<CFURL>()},
        {"CFBundle", string, wrapping<CFBundle>()},
    };
    expectRefused(rows);
}
