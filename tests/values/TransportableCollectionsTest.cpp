/*
 * Tests TransportableArray's index checks, its append and removal, its HasString search and the
 * sharing of element objects between lists. It also tests how TransportableDictionary handles keys
 * stored with none and keys that are replaced. Lists and maps come from the ValueTrees builders,
 * and elements are compared by pointer identity, not by value.
 */
#include "ValueTrees.h"

#include "TransportableArray.h"
#include "TransportableDictionary.h"
#include "TransportableString.h"

#include "RuntimeException.h"

#include <gtest/gtest.h>

#include <functional>

using namespace ValueTrees;

TEST(TransportableArray, IndexesOutsideTheListRaiseAndChangeNothing)
{
    auto one = text("one");
    auto array = list({one});
    // Both -1 and Count, one past the end, are tried for reading, replacing and removing. After
    // each throw the list must still hold the same single object.
    const std::pair<const char *, std::function<void()>> operations[] = {
        {"Item(-1)", [&] { array->Item(-1); }},
        {"Item(Count)", [&] { array->Item(1); }},
        {"SetItem(Count)", [&] { array->SetItem(1, text("x")); }},
        {"SetItem(-1)", [&] { array->SetItem(-1, text("x")); }},
        {"Remove(Count)", [&] { array->Remove(1); }},
        {"Remove(-1)", [&] { array->Remove(-1); }},
    };
    for (const auto &[name, operation] : operations) {
        EXPECT_THROW(operation(), OutOfBoundsException) << name;
        ASSERT_EQ(array->Count(), 1) << name;
        EXPECT_EQ(array->Item(0), one) << name;
    }
    // An empty list has no index 0, so even the first read is out of bounds.
    EXPECT_THROW(TransportableArray().Item(0), OutOfBoundsException);
}

TEST(TransportableArray, AppendsNoneAndRemovesByShiftingDown)
{
    auto a = text("A"), b = text("B"), c = text("C");
    auto array = list({a, b, c});
    // Removing index 0 of A, B, C moves B to index 0 and C to index 1, leaving a count of 2.
    array->Remove(0);
    ASSERT_EQ(array->Count(), 2);
    EXPECT_EQ(array->Item(0), b);
    EXPECT_EQ(array->Item(1), c);

    // Append and SetItem both accept none; the slot still counts and reads back as none.
    array->Append(nullptr);
    EXPECT_EQ(array->Count(), 3);
    EXPECT_EQ(array->Item(2), nullptr);
    array->SetItem(0, nullptr);
    EXPECT_EQ(array->Item(0), nullptr);
}

TEST(TransportableArray, HasStringComparesTextsIgnoringCaseAndStopsAtNone)
{
    struct Case
    {
        const char *name;
        std::shared_ptr<TransportableArray> array;
        QString sought;
        bool expected;
    };
    const Case cases[] = {
        {"empty list", list({}), "x", false},
        {"integer skipped, case ignored", list({integer(5), text("Hello")}), "hELLO", true},
        {"integer never matches its text", list({integer(5)}), "5", false},
        {"match before a none ends the walk", list({text("Hi"), nullptr}), "hi", true},
        {"nested list not searched", list({list({text("deep")})}), "deep", false},
    };
    // HasString skips elements that are not texts, matches texts ignoring case and does not search
    // nested lists.
    for (const auto &c : cases)
        EXPECT_EQ(c.array->HasString(c.sought), c.expected) << c.name;

    // With no match before it, the walk reaches the none and raises; a match earlier in the list
    // returns before that point.
    EXPECT_THROW(list({text("Hi"), nullptr})->HasString("other"), NilObjectException);
}

TEST(TransportableArray, SharedValueIsSeenThroughEveryHolder)
{
    auto shared = std::make_shared<TransportableString>("before");
    auto first = list({shared});
    auto second = list({text("x"), shared});
    // Lists hold the object itself, not a copy, so a single change to Value is seen through both
    // lists.
    shared->Value = "after";
    EXPECT_EQ(std::static_pointer_cast<TransportableString>(first->Item(0))->Value, "after");
    EXPECT_EQ(std::static_pointer_cast<TransportableString>(second->Item(1))->Value, "after");
}

TEST(TransportableDictionary, KeysStoredWithNoneExistAndReplacingKeepsTheCount)
{
    TransportableDictionary dictionary;
    EXPECT_EQ(dictionary.Value("never stored"), nullptr);
    EXPECT_FALSE(dictionary.HasKey("never stored"));

    // A key set to none is counted and reported by HasKey. Value gives none both for it and for a
    // key never stored, so only HasKey tells the two apart.
    dictionary.SetValue("empty", nullptr);
    EXPECT_TRUE(dictionary.HasKey("empty"));
    EXPECT_EQ(dictionary.Value("empty"), nullptr);
    EXPECT_EQ(dictionary.Count(), 1);

    auto first = integer(1), second = integer(2);
    dictionary.SetValue("n", first);
    // Setting an existing key replaces its value in place: the count stays 2, and Key keeps the
    // insertion order.
    dictionary.SetValue("n", second);
    EXPECT_EQ(dictionary.Count(), 2);
    EXPECT_EQ(dictionary.Value("n"), second);
    EXPECT_EQ(dictionary.Key(0), "empty");
    EXPECT_EQ(dictionary.Key(1), "n");
}
