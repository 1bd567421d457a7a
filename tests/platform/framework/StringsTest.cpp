/*
 * Checks text and number helpers that count positions from 1. Val reads the longest number at the
 * start of a text and gives 0 when there is none, and ValInteger rounds and clamps that result.
 * TextEquals, InStr and ReplaceAll ignore case, while the B variants do not. The file also covers
 * Format patterns, Base64 with line breaks, and Color with its RGB and HSV builders.
 */
#include "Base64.h"
#include "Color.h"
#include "Strings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(Strings, StrAndValConvertNumbers)
{
    EXPECT_EQ(Str(0), QStringLiteral("0"));
    EXPECT_EQ(Str(-42), QStringLiteral("-42"));
    // The lowest int32 prints without overflowing.
    EXPECT_EQ(Str(std::numeric_limits<int32_t>::min()), QStringLiteral("-2147483648"));

    // Val skips leading whitespace, takes a sign only directly before the digits, and stops at the
    // first character that cannot continue the number: "0x10" gives 0, "1,5" gives 1, "2.5.1"
    // gives 2.5 and "- 1" gives 0; &h reads hexadecimal and &b binary.
    struct Case {
        const char *text;
        double value;
    } cases[] = {
        {"12", 12},      {"  -3.5xyz", -3.5}, {"+7", 7},    {".5", 0.5},   {"1e3", 1000},
        {"abc", 0},      {"", 0},             {"- 1", 0},   {"&hFF", 255}, {"&b101", 5},
        {"2.5.1", 2.5},  {"0x10", 0},         {"1,5", 1},   {"true", 0},   {"\t4", 4},
        // Sixteen hexadecimal digits fill 64 bits without overflowing; a seventeenth is not read.
        {"&hFFFFFFFFFFFFFFFF", 18446744073709551615.0}, {"&h8000000000000000F", 9223372036854775808.0},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.text)), c.value) << c.text;

    for (double d : {0.1, -2.5, 1.0 / 3.0, 1e300, 123456789.125})
        EXPECT_EQ(Val(Str(d)), d) << "Str of a double reads back exactly";
    // ValInteger rounds 28.5 up to 29 and clamps to the int32 range, so an eleven-digit number and
    // 2^64 - 1 both give 2147483647.
    EXPECT_EQ(ValInteger(QStringLiteral("28.5")), 29);
    EXPECT_EQ(ValInteger(QStringLiteral("99999999999")), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(ValInteger(QStringLiteral("&hFFFFFFFFFFFFFFFF")), std::numeric_limits<int32_t>::max());
}

TEST(Strings, FormatByPattern)
{
    // "0" forces a digit, "#" shows one only when needed ("1.5" from "0.0#", ".25" from "#.##"),
    // "," groups thousands, "%" multiplies by 100 and other characters are copied; -0.001 rounds
    // to zero and loses its sign.
    struct Case {
        double value;
        const char *pattern;
        const char *expected;
    } cases[] = {
        {1, "0.00", "1.00"},      {1.5, "0.0#", "1.5"},    {0.25, "#.##", ".25"},  {1234567, "#,##0", "1,234,567"},
        {-2.345, "0.00", "-2.35"}, {-0.001, "0.00", "0.00"}, {0.5, "0%", "50%"},   {3, "x#", "x3"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Format(c.value, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.expected)) << c.pattern;
}

TEST(Strings, TextHelpersCountFromOneAndIgnoreCase)
{
    // Trim removes tabs and newlines as well as spaces.
    EXPECT_EQ(Trim(QStringLiteral("  a b \t\n")), QStringLiteral("a b"));
    EXPECT_EQ(LTrim(QStringLiteral("  a ")), QStringLiteral("a "));
    EXPECT_EQ(RTrim(QStringLiteral("  a ")), QStringLiteral("  a"));
    EXPECT_EQ(Lowercase(QStringLiteral("Click Here!")), QStringLiteral("click here!"));
    EXPECT_EQ(Left(QStringLiteral("abc"), 2), QStringLiteral("ab"));
    EXPECT_EQ(Left(QStringLiteral("abc"), 9), QStringLiteral("abc"));
    // A length past the end is cut to the string, and a negative length gives an empty string.
    EXPECT_EQ(Left(QStringLiteral("abc"), -1), QString());
    EXPECT_EQ(Right(QStringLiteral("abc"), 2), QStringLiteral("bc"));
    // Mid counts from 1: start 2 and length 3 of "abcdef" give "bcd", and a start past the end
    // gives an empty string.
    EXPECT_EQ(Mid(QStringLiteral("abcdef"), 2, 3), QStringLiteral("bcd"));
    EXPECT_EQ(Mid(QStringLiteral("abcdef"), 5), QStringLiteral("ef"));
    EXPECT_EQ(Mid(QStringLiteral("abc"), 7, 2), QString());
    EXPECT_EQ(Len(QStringLiteral("h\u00e9")), 2);
    // Len counts characters and LenB counts UTF-8 bytes; é takes two bytes, so "hé" gives 3.
    EXPECT_EQ(LenB(QStringLiteral("h\u00e9")), 3);

    // Replace changes only the first match, and an empty search text leaves the string unchanged.
    EXPECT_EQ(Replace(QStringLiteral("Error ^0 and ^0"), QStringLiteral("^0"), QStringLiteral("'x'")),
              QStringLiteral("Error 'x' and ^0"));
    EXPECT_EQ(ReplaceAll(QStringLiteral("a b  c"), QStringLiteral(" "), QStringLiteral("_")), QStringLiteral("a_b__c"));
    // ReplaceAll ignores case, and the "aa" case shows that inserted text is not searched again;
    // ReplaceAllB matches case exactly.
    EXPECT_EQ(ReplaceAll(QStringLiteral("<BODY> <body>"), QStringLiteral("<body>"), QStringLiteral("x")), QStringLiteral("x x"));
    EXPECT_EQ(ReplaceAll(QStringLiteral("aa"), QStringLiteral("a"), QStringLiteral("aa")), QStringLiteral("aaaa"));
    EXPECT_EQ(ReplaceAllB(QStringLiteral("Aa"), QStringLiteral("a"), QStringLiteral("b")), QStringLiteral("Ab"));
    EXPECT_EQ(Replace(QStringLiteral("abc"), QString(), QStringLiteral("x")), QStringLiteral("abc"));

    // InStr returns a position counted from 1, or 0 when not found, and a start of 4 begins the
    // search at the fourth character; InStrB matches case, so "LL" is not found in "Hello".
    EXPECT_EQ(InStr(QStringLiteral("Hello"), QStringLiteral("LL")), 3);
    EXPECT_EQ(InStr(4, QStringLiteral("abcabc"), QStringLiteral("a")), 4);
    EXPECT_EQ(InStr(QStringLiteral("abc"), QStringLiteral("z")), 0);
    EXPECT_EQ(InStrB(1, QStringLiteral("Hello"), QStringLiteral("LL")), 0);
    EXPECT_EQ(CountFields(QStringLiteral("255,0,128"), QStringLiteral(",")), 3);
    EXPECT_EQ(NthField(QStringLiteral("255,0,128"), QStringLiteral(","), 3), QStringLiteral("128"));
    EXPECT_EQ(NthField(QStringLiteral("255,0,128"), QStringLiteral(","), 4), QString());

    EXPECT_TRUE(TextEquals(QStringLiteral("FileSave"), QStringLiteral("filesave")));
    EXPECT_FALSE(TextEquals(QStringLiteral("a"), QStringLiteral("a ")));
    // Mode 1 ignores case, so "a" sorts before "B"; mode 0 compares code points, and 'a' (97) lies
    // above 'B' (66).
    EXPECT_EQ(StrComp(QStringLiteral("a"), QStringLiteral("B"), 1), -1);
    EXPECT_EQ(StrComp(QStringLiteral("a"), QStringLiteral("B"), 0), 1);
    EXPECT_EQ(StrComp(QStringLiteral("x"), QStringLiteral("X"), 1), 0);

    EXPECT_EQ(Chr(13), QStringLiteral("\r"));
    // A code point above U+FFFF becomes a UTF-16 surrogate pair of two units, and Asc joins the
    // pair back; a lone surrogate such as 0xD800 gives an empty string.
    EXPECT_EQ(Chr(0x1F600).size(), 2);
    EXPECT_EQ(Asc(Chr(0x1F600)), 0x1F600u);
    EXPECT_EQ(Chr(0xD800), QString());
    EXPECT_EQ(Asc(QString()), 0u);
    EXPECT_EQ(EndOfLine(), QStringLiteral("\n"));
}

TEST(Strings, Base64BreaksLinesAndTheDecoderSkipsThem)
{
    EXPECT_EQ(EncodeBase64(QString(), 76), QString());
    EXPECT_EQ(EncodeBase64(QStringLiteral("Click Here!"), 76), QStringLiteral("Q2xpY2sgSGVyZSE="));
    EXPECT_EQ(DecodeBase64(QStringLiteral("Q2xp\r\nY2sg SGVy\nZSE=")), QStringLiteral("Click Here!"));

    const QString long100 = QString(100, QLatin1Char('x'));
    // 100 bytes encode to 136 characters, so a line length of 76 splits them into lines of 76 and
    // 60.
    const QString encoded = EncodeBase64(long100, 76);
    const QStringList lines = encoded.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].size(), 76);
    EXPECT_EQ(DecodeBase64(encoded), long100);
    // A line length of 0 adds no breaks, and text outside Latin-1 survives the round trip.
    EXPECT_EQ(DecodeBase64(EncodeBase64(QStringLiteral("h\u00e9 \u4e2d"), 0)), QStringLiteral("h\u00e9 \u4e2d"));
    // DecodeBase64Bytes returns raw bytes, a zero byte included.
    EXPECT_EQ(DecodeBase64Bytes(QStringLiteral("AP8=")), QByteArray("\x00\xff", 2));
}

TEST(Color, ChannelsAndIntegerForm)
{
    const Color c = RGB(0, 128, 255);
    // ToInteger packs the channels as 0xRRGGBB, so 0, 128 and 255 give 0x0080FF.
    EXPECT_EQ(c.ToInteger(), 0x0080FF);
    EXPECT_EQ(c.Red(), 0);
    EXPECT_EQ(c.Green(), 128);
    EXPECT_EQ(c.Blue(), 255);
    // Channels outside 0 to 255 are clamped.
    EXPECT_EQ(RGB(300, -5, 7), RGB(255, 0, 7));
    EXPECT_EQ(Color(0x7F123456).Red(), 0x12) << "the top byte plays no part in the channels";

    // Hue runs from 0 to 1 around the circle, so 1/3 is green and 1 is red again, and saturation
    // and value are clamped to 0 to 1; a channel is 255 * v rounded, so 0.94 gives 239.7, which
    // becomes 240, and 0.5 gives 127.5, which becomes 128.
    struct Case {
        double h, s, v;
        Color expected;
    } cases[] = {
        {0, 0, 0.94, RGB(240, 240, 240)}, {0, 0, 1.1, RGB(255, 255, 255)}, {0, 0, -1, RGB(0, 0, 0)},
        {0, 1, 1, RGB(255, 0, 0)},        {1.0 / 3, 1, 1, RGB(0, 255, 0)}, {2.0 / 3, 1, 0.5, RGB(0, 0, 128)},
        {1, 1, 1, RGB(255, 0, 0)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(HSV(c.h, c.s, c.v), c.expected) << c.h << " " << c.s << " " << c.v;
}
