/*
 * Wraps a QByteArray as a registered runtime object that is either fixed or changeable, chosen by
 * a flag at creation. Every public function first resolves its reference through dataObject, which
 * checks the type. Each changing function goes through mutableObject, which also stops the program
 * on data created immutable. Ranges and lengths are checked by checkRange, checkLength and bytesOf
 * before any byte is touched, and bad ones end in CFFatal.
 */
#include "CFDataFunctions.h"
#include "CFRuntimeObject.h"

#include <QByteArray>
#include <QHash>

struct CFDataObject : CFRuntimeObject
{
    CFDataObject(QByteArray value, bool isMutable)
        : CFRuntimeObject(CFTypeIDs::Data), bytes(std::move(value)), mutableData(isMutable)
    {
    }

    // Compares contents only, so a mutable and an immutable object with the same bytes are equal;
    // hash uses the same bytes, so equal objects hash alike.
    bool equals(const CFRuntimeObject &other) const override
    {
        return bytes == static_cast<const CFDataObject &>(other).bytes;
    }
    CFHashCode hash() const override { return qHash(bytes); }
    QString description() const override
    {
        return QStringLiteral("<CFData %1 [%2 bytes]>").arg(quintptr(this), 0, 16).arg(bytes.size());
    }

    QByteArray bytes;
    bool isMutable() const override { return mutableData; }

    // Fixed at creation; mutableObject reads it to refuse changes to data made by CFDataCreate.
    const bool mutableData;
};

namespace {
CFDataObject *dataObject(CFTypeRef ref, const char *function)
{
    return CFObjectOfType<CFDataObject>(ref, CFTypeIDs::Data, function);
}

CFDataObject *mutableObject(CFTypeRef ref, const char *function)
{
    CFDataObject *data = dataObject(ref, function);
    if (!data->mutableData)
        CFFatal(function, "immutable data");
    return data;
}

CFDataObject *newData(QByteArray bytes, bool isMutable)
{
    return static_cast<CFDataObject *>(CFRegisterObject(std::make_unique<CFDataObject>(std::move(bytes), isMutable)));
}

void checkRange(const QByteArray &bytes, CFRange range, const char *function)
{
    // Written as location > size - length rather than location + length > size so the sum cannot
    // overflow; with 10 bytes, {8, 3} fails because 8 > 7, while {7, 3} passes.
    if (range.location < 0 || range.length < 0 || range.location > bytes.size() - range.length)
        CFFatal(function, "a range outside the data");
}

void checkLength(CFIndex length, const char *function)
{
    if (length < 0)
        CFFatal(function, "a negative length");
}

QByteArray bytesOf(const UInt8 *bytes, CFIndex length, const char *function)
{
    checkLength(length, function);
    // A NULL pointer is accepted only with length 0, which yields an empty array without reading
    // anything.
    if (length > 0 && !bytes)
        CFFatal(function, "no bytes");
    return length > 0 ? QByteArray(reinterpret_cast<const char *>(bytes), length) : QByteArray();
}
}

CFTypeID CFDataGetTypeID()
{
    return CFTypeIDs::Data;
}

CFDataRef CFDataCreate(CFAllocatorRef, const UInt8 *bytes, CFIndex length)
{
    // Bad arguments give NULL here instead of stopping the program, unlike the changing functions.
    if (length < 0 || (length > 0 && !bytes))
        return nullptr;
    return newData(length > 0 ? QByteArray(reinterpret_cast<const char *>(bytes), length) : QByteArray(), false);
}

CFMutableDataRef CFDataCreateMutable(CFAllocatorRef, CFIndex capacity)
{
    // capacity is only checked for being negative; the bytes grow as needed.
    return capacity < 0 ? nullptr : newData(QByteArray(), true);
}

CFMutableDataRef CFDataCreateMutableCopy(CFAllocatorRef, CFIndex capacity, CFDataRef data)
{
    const CFDataObject *source = dataObject(data, "CFDataCreateMutableCopy");
    return capacity < 0 ? nullptr : newData(source->bytes, true);
}

CFIndex CFDataGetLength(CFDataRef data)
{
    return dataObject(data, "CFDataGetLength")->bytes.size();
}

const UInt8 *CFDataGetBytePtr(CFDataRef data)
{
    return reinterpret_cast<const UInt8 *>(dataObject(data, "CFDataGetBytePtr")->bytes.constData());
}

void CFDataGetBytes(CFDataRef data, CFRange range, UInt8 *buffer)
{
    const QByteArray &bytes = dataObject(data, "CFDataGetBytes")->bytes;
    checkRange(bytes, range, "CFDataGetBytes");
    // With a zero length nothing is copied, so buffer is not touched.
    if (range.length > 0)
        std::copy_n(bytes.constData() + range.location, range.length, reinterpret_cast<char *>(buffer));
}

void CFDataSetLength(CFMutableDataRef data, CFIndex length)
{
    checkLength(length, "CFDataSetLength");
    QByteArray &bytes = mutableObject(data, "CFDataSetLength")->bytes;
    const auto old = bytes.size();
    bytes.resize(length);
    // QByteArray leaves the bytes added by resize unset, so they are zeroed here; growing 4 bytes
    // to 6 leaves bytes 4 and 5 at 0.
    if (length > old)
        std::fill(bytes.begin() + old, bytes.end(), '\0');
}

void CFDataIncreaseLength(CFMutableDataRef data, CFIndex extraLength)
{
    checkLength(extraLength, "CFDataIncreaseLength");
    CFDataSetLength(data, mutableObject(data, "CFDataIncreaseLength")->bytes.size() + extraLength);
}

void CFDataAppendBytes(CFMutableDataRef data, const UInt8 *bytes, CFIndex length)
{
    CFDataObject *object = mutableObject(data, "CFDataAppendBytes");
    object->bytes.append(bytesOf(bytes, length, "CFDataAppendBytes"));
}

void CFDataReplaceBytes(CFMutableDataRef data, CFRange range, const UInt8 *newBytes, CFIndex newLength)
{
    CFDataObject *object = mutableObject(data, "CFDataReplaceBytes");
    checkRange(object->bytes, range, "CFDataReplaceBytes");
    // The range is checked against the current bytes before any change, and the size then shifts
    // by newLength - range.length; replacing {1, 2} of "abcdef" with "XYZ" gives "aXYZdef".
    object->bytes.replace(range.location, range.length, bytesOf(newBytes, newLength, "CFDataReplaceBytes"));
}

void CFDataDeleteBytes(CFMutableDataRef data, CFRange range)
{
    CFDataObject *object = mutableObject(data, "CFDataDeleteBytes");
    checkRange(object->bytes, range, "CFDataDeleteBytes");
    object->bytes.remove(range.location, range.length);
}
