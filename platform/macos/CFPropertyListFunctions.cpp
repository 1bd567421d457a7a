/*
 * Turns the bytes of an XML property list into a tree of immutable Core Foundation objects.
 * ReadPropertyList first parses the bytes into a QVariant tree, and objectOf then walks that tree
 * depth first, making each leaf and container. A container is made only after all of its children
 * exist. Owned holds the creation count of each child until its container has retained it, and
 * then drops that count. The caller receives the single reference to the root.
 */
#include "CFPropertyListFunctions.h"

#include "CFArrayFunctions.h"
#include "CFDateFunctions.h"
#include "CFDictionaryFunctions.h"
#include "CFNumberFunctions.h"
#include "CFRuntimeObject.h"
#include "CFStringObject.h"
#include "PropertyListReader.h"

#include <QDateTime>

#include <vector>

namespace {
// References that are released when the list goes, once the container holds its own counts.
class Owned
{
public:
    Owned() = default;
    Owned(const Owned &) = delete;
    Owned &operator=(const Owned &) = delete;
    // Runs after CFDictionaryCreate or CFArrayCreate has retained each element through its
    // callbacks, so each child ends up with exactly the count its container holds.
    ~Owned()
    {
        for (CFTypeRef ref : refs)
            CFRelease(ref);
    }
    // Returns its argument, so that a new reference can be recorded and used in the same
    // expression.
    const void *add(CFTypeRef ref)
    {
        refs.push_back(ref);
        return ref;
    }
    const void **data() { return refs.data(); }
    CFIndex size() const { return CFIndex(refs.size()); }

private:
    std::vector<CFTypeRef> refs;
};

// Returns a new reference that the caller owns. It recurses into maps and lists, so a deeply
// nested list makes an equally deep chain of calls.
CFTypeRef objectOf(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QVariantMap: {
        const QVariantMap map = value.toMap();
        Owned keys, values;
        // Keys and values are added in the same step, so index i of one list matches index i of
        // the other when the dictionary pairs them.
        for (auto pair = map.begin(); pair != map.end(); ++pair) {
            keys.add(CFStringCreateWithText(pair.key()));
            values.add(objectOf(pair.value()));
        }
        return CFDictionaryCreate(kCFAllocatorDefault, keys.data(), values.data(), keys.size(),
                                  &kCFTypeDictionaryKeyCallBacks, &kCFTypeDictionaryValueCallBacks);
    }
    case QMetaType::QVariantList: {
        Owned elements;
        for (const QVariant &element : value.toList())
            elements.add(objectOf(element));
        return CFArrayCreate(kCFAllocatorDefault, elements.data(), elements.size(), &kCFTypeArrayCallBacks);
    }
    // Only 64-bit integers and doubles become numbers; any variant type not named here falls to
    // the default branch and becomes a string made from toString.
    case QMetaType::LongLong: {
        const qlonglong number = value.toLongLong();
        return CFNumberCreate(kCFAllocatorDefault, kCFNumberSInt64Type, &number);
    }
    case QMetaType::Double: {
        const double number = value.toDouble();
        return CFNumberCreate(kCFAllocatorDefault, kCFNumberFloat64Type, &number);
    }
    case QMetaType::Bool:
        // The booleans are shared objects, so they are retained here to give the caller a count of
        // its own to release, just as every other branch does.
        return CFRetain(value.toBool() ? kCFBooleanTrue : kCFBooleanFalse);
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return CFDataCreate(kCFAllocatorDefault, reinterpret_cast<const UInt8 *>(bytes.constData()), bytes.size());
    }
    case QMetaType::QDateTime:
        // Converts milliseconds to seconds and then moves the zero point from 1970 to the epoch
        // that kCFAbsoluteTimeIntervalSince1970 measures. For example, 5,000 ms becomes 5.0
        // seconds minus that constant.
        return CFDateCreate(kCFAllocatorDefault, double(value.toDateTime().toMSecsSinceEpoch()) / 1000.0 -
                                                     kCFAbsoluteTimeIntervalSince1970);
    default:
        return CFStringCreateWithText(value.toString());
    }
}
}

CFPropertyListRef CFPropertyListCreateFromXMLData(CFAllocatorRef, CFDataRef xmlData, CFOptionFlags mutabilityOption,
                                                  CFStringRef *errorString)
{
    // Any mutability option other than kCFPropertyListImmutable stops the program instead of
    // returning NULL.
    if (mutabilityOption != kCFPropertyListImmutable)
        CFFatal("CFPropertyListCreateFromXMLData", "an option this stand-in does not offer");
    const QByteArray bytes(reinterpret_cast<const char *>(CFDataGetBytePtr(xmlData)), CFDataGetLength(xmlData));
    QString error;
    const QVariant root = ReadPropertyList(bytes, &error);
    // An invalid root marks a failed read. When the reader gives no message, a fixed text is
    // stored so that errorString is never left as an empty string.
    if (!root.isValid()) {
        if (errorString)
            *errorString = CFStringCreateWithText(error.isEmpty() ? QStringLiteral("no property list") : error);
        return nullptr;
    }
    return objectOf(root);
}
