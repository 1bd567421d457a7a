/*
 * Checks the CFData and CFMutableData wrappers on live data. Constructors copy the bytes when they
 * run, and ranges are checked before anything is read or edited. Operator_Convert swaps in a new
 * data object and gives the old one back, and mutable edits change the data in place. A released
 * wrapper raises a nil error that names the method and class. The fixture supplies counting
 * blocks, whose byte at index i is i, so every expected value can be written as hex.
 */
#include "../platform/macos/LiveObjectTest.h"
#include "NilException.h"

#include "CFMutableData.h"
#include "MemoryBlock.h"
#include "RuntimeException.h"

namespace {
class CFDataWrapper : public LiveObjectTest
{
protected:
    // A block of the bytes 0, 1, 2, ... size - 1.
    static std::shared_ptr<MemoryBlock> counting(int size)
    {
        // The byte value is the index cast to uint8_t; the sizes used here stay far below 256.
        auto block = std::make_shared<MemoryBlock>(size);
        for (int i = 0; i < size; ++i)
            block->SetByte(i, std::uint8_t(i));
        return block;
    }
    static QByteArray bytesOf(const std::shared_ptr<MemoryBlock> &block) { return block->Bytes(); }
};
}

TEST_F(CFDataWrapper, ConstructorsCopyTheBytesAsStored)
{
    EXPECT_EQ(CFData(QByteArray()).Length(), 0);
    EXPECT_EQ(CFData(counting(4), 0).Length(), 0);
    EXPECT_EQ(CFData().Length(), 0);
    // The length is in bytes, so a one-character string of é, two bytes in UTF-8, gives 2.
    EXPECT_EQ(CFData(QStringLiteral("é").toUtf8()).Length(), 2);

    auto block = counting(10);
    const CFData firstFour(block, 4);
    const CFData whole(block);
    // The block is changed after both wrappers are built. firstFour still reads 00 at the start,
    // which shows the constructor copied the bytes.
    block->SetByte(0, 99);
    EXPECT_EQ(firstFour.GetBytesAsString(), QByteArray::fromHex("00010203"));
    EXPECT_EQ(whole.Length(), 10);

    EXPECT_THROW(CFData(std::shared_ptr<MemoryBlock>(), 1), NilObjectException);
    EXPECT_THROW(CFData(std::shared_ptr<MemoryBlock>()), NilObjectException);
    // The block is 10 bytes, so a length of 11 is refused, and so is a negative length.
    EXPECT_THROW(CFData(block, 11), OutOfBoundsException);
    EXPECT_THROW(CFData(block, -1), OutOfBoundsException);

    // Empty input still makes mutable data on the mutable class.
    for (CFMutableData *data : {new CFMutableData(QByteArray()), new CFMutableData(counting(3), 0), new CFMutableData()}) {
        // The unique_ptr takes ownership of each raw new, so every wrapper is deleted at the end
        // of its iteration.
        const std::unique_ptr<CFMutableData> owner(data);
        data->Append(counting(2));
        EXPECT_EQ(data->GetBytesAsString(), QByteArray::fromHex("0001"));
    }
    EXPECT_EQ(CFMutableData(QByteArray("abc")).GetBytesAsString(), QByteArray("abc"));
}

TEST_F(CFDataWrapper, RangesAreCheckedBeforeTheyAreRead)
{
    const CFData data(counting(10));
    struct Case
    {
        int start, length;
        const char *expected;   // hex, or nullptr when the range is refused
    };
    // A length of 0 means up to the end, and a length running past the end is clipped. For
    // example, {8, 5} on 10 bytes reads only 08 09, and {4, 0} reads from 4 to the end. A start
    // equal to the length gives empty data. Negative values, a start past the end, and INT_MAX are
    // refused.
    const Case cases[] = {
        {0, 0, "00010203040506070809"}, {0, 3, "000102"},  {0, 20, "00010203040506070809"},
        {4, 0, "040506070809"},         {8, 5, "0809"},    {10, 0, ""},
        {10, 3, ""},                    {-1, 2, nullptr},  {11, 0, nullptr},
        {0, -1, nullptr},               {-5, 0, nullptr},  {2147483647, 1, nullptr},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(testing::Message() << test.start << ", " << test.length);
        if (test.expected)
            EXPECT_EQ(bytesOf(data.Value(test.start, test.length)), QByteArray::fromHex(test.expected));
        else
            EXPECT_THROW(data.Value(test.start, test.length), OutOfBoundsException);
    }
    EXPECT_EQ(bytesOf(data.Value()), bytesOf(counting(10)));
    EXPECT_EQ(data.GetBytes()->Size(), 10);
}

TEST_F(CFDataWrapper, ConvertingFromBytesReplacesTheDataOnce)
{
    CFData data(QByteArray("old"));
    CFTypeRef old = data.Handle();
    // An extra retain keeps the old object alive, so its count can be read after the swap. A count
    // of 1 means the wrapper gave back its own reference.
    CFRetain(old);
    data.Operator_Convert(QByteArray("new\xff", 4));
    EXPECT_EQ(CFGetRetainCount(old), 1);
    CFRelease(old);
    EXPECT_EQ(data.Operator_Convert(), QByteArray("new\xff", 4));
    // The new data is held once, by the wrapper alone.
    EXPECT_EQ(data.GetRetainCount(), 1);

    // On mutable data the new data is mutable too.
    CFMutableData editable(QByteArray("x"));
    editable.Operator_Convert(QByteArray("yz"));
    editable.Append(counting(1));
    // Append after the swap works, so the new object is mutable: "yz" plus the single 00 byte from
    // counting(1).
    EXPECT_EQ(editable.GetBytesAsString(), QByteArray("yz\0", 3));
}

TEST_F(CFDataWrapper, MutableDataEditsInPlace)
{
    const CFData source(counting(5));
    const auto copy = source.GetMutableCopy();
    ASSERT_TRUE(copy);
    // Replacing with nullptr deletes the range: bytes 2 to 4 of 0001020304 go, leaving 0001.
    copy->ReplaceBytes(2, 3, nullptr);
    EXPECT_EQ(copy->GetBytesAsString(), QByteArray::fromHex("0001"));
    // A zero-length range at 0 inserts, which puts "ab", hex 6162, in front.
    copy->ReplaceBytes(0, 0, std::make_shared<MemoryBlock>(QByteArray("ab")));
    EXPECT_EQ(copy->GetBytesAsString(), QByteArray::fromHex("61620001"));
    // The length 100 is clipped to the end, so everything after "a" is replaced by "Z".
    copy->ReplaceBytes(1, 100, std::make_shared<MemoryBlock>(QByteArray("Z")));
    EXPECT_EQ(copy->GetBytesAsString(), QByteArray("aZ"));
    EXPECT_EQ(source.Length(), 5);

    CFMutableData data(counting(6));
    // Removes 01 and 02 from 000102030405. The next Delete asks for 50 bytes from index 2 and is
    // clipped to the end.
    data.Delete(1, 2);
    EXPECT_EQ(data.GetBytesAsString(), QByteArray::fromHex("00030405"));
    data.Delete(2, 50);
    EXPECT_EQ(data.GetBytesAsString(), QByteArray::fromHex("0003"));
    // Growing the length pads with zero bytes: 0003 becomes 00030000.
    data.Length(4);
    EXPECT_EQ(data.GetBytesAsString(), QByteArray::fromHex("00030000"));
    data.IncreaseLength(1);
    data.Length(5);
    EXPECT_EQ(data.Length(), 5);
    data.Length(1);
    // Appends only the first two bytes of the block, so 00 becomes 000001.
    data.Append(counting(4), 2);
    EXPECT_EQ(data.GetBytesAsString(), QByteArray::fromHex("000001"));

    // Refused ranges change nothing.
    const std::function<void()> refused[] = {
        [&] { data.Delete(-1, 1); },
        [&] { data.Delete(4, 0); },
        [&] { data.Delete(0, -1); },
        [&] { data.ReplaceBytes(-1, 0, counting(1)); },
        [&] { data.ReplaceBytes(0, -2, counting(1)); },
        [&] { data.Length(-1); },
        [&] { data.IncreaseLength(-1); },
        [&] { data.IncreaseLength(2147483647); },
        [&] { data.Append(counting(2), 3); },
        [&] { data.Append(counting(2), -1); },
    };
    // After each refused call the data is compared again, so a call that fails part-way and leaves
    // a change behind is caught.
    for (size_t i = 0; i < std::size(refused); ++i) {
        SCOPED_TRACE(i);
        EXPECT_THROW(refused[i](), OutOfBoundsException);
        EXPECT_EQ(data.GetBytesAsString(), QByteArray::fromHex("000001"));
    }
    // A nil block is refused with or without a length.
    EXPECT_THROW(data.Append(nullptr), NilObjectException);
    EXPECT_THROW(data.Append(nullptr, 0), NilObjectException);
}

TEST_F(CFDataWrapper, AWrapperWithoutDataNamesTheOperation)
{
    struct Case
    {
        const char *method;
        std::function<void(CFMutableData &)> call;
        const char *className;
    };
    // The reported names follow the wrapper's internal methods. Value and Operator_Convert report
    // GetBytes, and ReplaceBytes with nullptr reports Delete.
    const Case cases[] = {
        {"Length", [](CFMutableData &d) { static_cast<const CFData &>(d).Length(); }, "CFData"},
        {"GetBytes", [](CFMutableData &d) { d.Value(); }, "CFData"},
        {"GetBytes", [](CFMutableData &d) { d.Operator_Convert(); }, "CFData"},
        {"GetMutableCopy", [](CFMutableData &d) { d.GetMutableCopy(); }, "CFData"},
        {"Append", [](CFMutableData &d) { d.Append(counting(1)); }, "CFMutableData"},
        {"Delete", [](CFMutableData &d) { d.Delete(0, 0); }, "CFMutableData"},
        {"Delete", [](CFMutableData &d) { d.ReplaceBytes(0, 0, nullptr); }, "CFMutableData"},
        {"ReplaceBytes", [](CFMutableData &d) { d.ReplaceBytes(0, 0, counting(1)); }, "CFMutableData"},
        {"Length", [](CFMutableData &d) { d.Length(1); }, "CFMutableData"},
        {"IncreaseLength", [](CFMutableData &d) { d.IncreaseLength(1); }, "CFMutableData"},
    };
    for (const Case &test : cases) {
        // Each case gets a fresh wrapper whose object is released up front by Destructor, so the
        // call meets a wrapper with no data.
        CFMutableData released;
        released.Destructor();
        EXPECT_EQ(nilException([&] { test.call(released); }),
                  Names(QString::fromLatin1(test.method), QString::fromLatin1(test.className)));
    }
}
