/*
 * Checks that a mask and a text limit filter only what a user types into an edit field. Each row
 * builds a fresh field with typed, sends the keys through QTest to its QLineEdit, and compares the
 * text that remains. Text set by code afterwards is expected to pass both rules untouched.
 */
#include "EditField.h"
#include "Window.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Types into a fresh field with the given rules and answers what the field holds.
QString typed(Window &window, const QString &mask, int limit, const QString &keys)
{
    EditField field(window);
    field.SetBounds(0, 0, 100, 22);
    field.SetMask(mask);
    field.SetLimitText(limit);
    QTest::keyClicks(static_cast<QLineEdit *>(field.Widget()), keys);
    return field.Text();
}

TEST(EditFieldMaskTest, MaskAndLimitGovernTypingOnly)
{
    auto window = NewWindow<Window>();
    struct Row
    {
        const char *mask;
        int limit;
        const char *keys;
        const char *shown;
    };
    // In "#.##" with limit 4, "1.505" stops at four characters as "1.50". With the same mask, "15"
    // keeps only "1" because the 5 is refused where the point belongs. "##" drops the minus sign
    // of "-5".
    const Row rows[] = {
        {"##", 0, "123", "12"},
        {"##", 0, "-5", "5"},
        {"###", 3, "4567", "456"},
        {"#.##", 4, "1.505", "1.50"},
        {"#.##", 4, "15", "1"},
        {"", 3, "abcd", "abc"},
        {"", 0, "any text", "any text"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(QString("%1 / %2 / %3").arg(row.mask).arg(row.limit).arg(row.keys).toStdString());
        EXPECT_EQ(typed(*window, row.mask, row.limit, row.keys), row.shown);
    }

    // Text written by code is never cut or refused.
    EditField field(*window);
    field.SetMask("##");
    field.SetLimitText(2);
    field.SetText("-10");
    EXPECT_EQ(field.Text(), "-10");
    field.SetText("12345");
    EXPECT_EQ(field.Text(), "12345");
}

} // namespace
