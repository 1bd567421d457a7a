/*
 * Checks small value types: a date counted in seconds from the start of 1904, an insertion-ordered
 * dictionary, a byte buffer with a switchable byte order, and a seeded random source. Each test
 * sets values and reads them back through the type's other accessors. It also checks the
 * exceptions raised for missing keys and out-of-range offsets.
 */
#include "Date.h"
#include "Dictionary.h"
#include "MemoryBlock.h"
#include "Random.h"

#include <gtest/gtest.h>

#include <set>

TEST(Date, TotalSecondsCountFrom1904)
{
    Date build;
    build.SetTotalSeconds(3252942972.0);
    EXPECT_EQ(build.SQLDateTime(), QStringLiteral("2007-01-29 19:16:12"));
    EXPECT_EQ(build.SQLDate(), QStringLiteral("2007-01-29"));
    EXPECT_EQ(build.DayOfWeek(), 2) << "a Monday";

    const Date summer(2020, 7, 1, 12, 0, 0);
    Date copy;
    copy.SetTotalSeconds(summer.TotalSeconds());
    EXPECT_EQ(copy.SQLDateTime(), QStringLiteral("2020-07-01 12:00:00"));
    EXPECT_EQ(Date(1904, 1, 1).TotalSeconds(), 0.0);
    // One day of 86400 seconds plus one second gives 86401.
    EXPECT_EQ(Date(1904, 1, 2, 0, 0, 1).TotalSeconds(), 86401.0);
}

TEST(Dictionary, KeepsInsertionOrderAndReportsMissingKeys)
{
    Dictionary<std::shared_ptr<int>> map;
    map.SetValue(QStringLiteral("b"), std::make_shared<int>(1));
    map.SetValue(QStringLiteral("a"), nullptr);
    // Setting b again replaces its value but keeps its first place, so Key(0) is still b.
    map.SetValue(QStringLiteral("b"), std::make_shared<int>(2));
    EXPECT_EQ(map.Count(), 2);
    EXPECT_EQ(map.Key(0), QStringLiteral("b"));
    EXPECT_EQ(*map.Value(QStringLiteral("b")), 2);
    EXPECT_TRUE(map.HasKey(QStringLiteral("a")));
    EXPECT_EQ(map.Value(QStringLiteral("a")), nullptr);
    // Keys are matched with their case, so B is not found.
    EXPECT_FALSE(map.HasKey(QStringLiteral("B")));
    EXPECT_THROW(map.Value(QStringLiteral("c")), KeyNotFoundException);
    // Lookup hands back the fallback where Value would throw.
    EXPECT_EQ(map.Lookup(QStringLiteral("c"), nullptr), nullptr);
    EXPECT_THROW(map.Key(2), OutOfBoundsException);
    map.Remove(QStringLiteral("b"));
    EXPECT_EQ(map.Key(0), QStringLiteral("a"));
    EXPECT_THROW(map.Remove(QStringLiteral("b")), KeyNotFoundException);
}

// A file may hold any number of keys: reading them must not cost the square of their number
// (200,000 keys took minutes when every key was looked up by a walk over the others).
TEST(Dictionary, ManyKeysStayFoundAfterARemoval)
{
    constexpr int count = 200000;
    Dictionary<int> map;
    for (int i = 0; i < count; ++i)
        map.SetValue(QStringLiteral("key%1").arg(i), i);
    for (int i = 0; i < count; ++i)
        map.SetValue(QStringLiteral("key%1").arg(i), i * 2);
    ASSERT_EQ(map.Count(), count);
    map.Remove(QStringLiteral("key10"));
    EXPECT_EQ(map.Count(), count - 1);
    EXPECT_FALSE(map.HasKey(QStringLiteral("key10")));
    // Removing key10 moves every later key down one place, so key11 now sits at index 10.
    EXPECT_EQ(map.Key(10), QStringLiteral("key11"));
    EXPECT_EQ(map.Value(QStringLiteral("key11")), 22);
    EXPECT_EQ(map.Value(QStringLiteral("key199999")), 399998);
    map.SetValue(QStringLiteral("key10"), 5);
    // A key set again after its removal goes to the end: 199,999 keys remain, so it lands at index
    // 199,999.
    EXPECT_EQ(map.Key(count - 1), QStringLiteral("key10"));
    map.Clear();
    EXPECT_FALSE(map.HasKey(QStringLiteral("key11")));
}

TEST(MemoryBlock, ReadsAndWritesInBothByteOrdersWithinBounds)
{
    MemoryBlock block(8);
    EXPECT_EQ(block.Size(), 8);
    EXPECT_EQ(block.UInt32Value(4), 0u);
    block.LittleEndian = false;
    // Written big-endian, the most significant byte comes first in memory, so the four bytes read
    // in order give the text below.
    block.SetUInt32Value(0, 0x74626172u);
    EXPECT_EQ(block.StringValue(0, 4), QByteArray("tbar"));
    block.LittleEndian = true;
    // Read back little-endian, the same four bytes give the value with its bytes reversed.
    EXPECT_EQ(block.UInt32Value(0), 0x72616274u);
    block.SetInt16Value(6, -2);
    // Little-endian puts the low byte of -2 (0xFFFE) at offset 6.
    EXPECT_EQ(block.Byte(6), 0xFE);
    EXPECT_EQ(block.Int16Value(6), -2);
    // A four-byte read at 5 would need bytes 5 to 8 of an 8-byte block; likewise, two bytes
    // written at 7 run one past the end.
    EXPECT_THROW(block.UInt32Value(5), OutOfBoundsException);
    EXPECT_THROW(block.Byte(-1), OutOfBoundsException);
    EXPECT_THROW(block.SetStringValue(7, "ab"), OutOfBoundsException);
    block.SetSize(10);
    // Growing the block fills the new bytes with zero.
    EXPECT_EQ(block.Byte(9), 0);
    // A negative size gives an empty block instead of throwing.
    EXPECT_EQ(MemoryBlock(-3).Size(), 0);
}

TEST(Random, InRangeStaysInsideAndIsRepeatableWithASeed)
{
    Random a(7), b(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int n = a.InRange(1, 999999);
        EXPECT_EQ(n, b.InRange(1, 999999));
        EXPECT_GE(n, 1);
        EXPECT_LE(n, 999999);
        seen.insert(n);
    }
    // 200 draws from nearly a million values should almost never repeat, so more than 190 distinct
    // ones show the draws are spread out.
    EXPECT_GT(seen.size(), 190u);
    EXPECT_EQ(Random().InRange(5, 5), 5);
    // Bounds given in reverse order still give a value between them.
    const int swapped = Random().InRange(3, 1);
    EXPECT_TRUE(swapped >= 1 && swapped <= 3);

    Random::SetDefaultSeed(42);
    const int first = Random().InRange(1, 999999);
    EXPECT_EQ(Random().InRange(1, 999999), first);
    // The default seed is cleared so that Random objects made later are not all seeded alike.
    Random::ClearDefaultSeed();
}
