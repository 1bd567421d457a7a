/*
 * Table-driven tests of the text conversions used for document values: colours to and from
 * "#RRGGBB" text, flags to and from "1" and "0", and four-character codes to 32-bit integers. Each
 * failing row streams its input text, so the report names the case.
 */
#include "mColor.h"
#include "mFunctions.h"

#include <gtest/gtest.h>

TEST(ColourText, ToHexWritesSixUpperCaseDigitsAndIgnoresTheTopByte)
{
    const struct {
        int32_t word;
        const char *text;
    } cases[] = {
        {0x000000, "#000000"},
        {0xFFFFFF, "#FFFFFF"},
        {0x0080FF, "#0080FF"},
        {0x0A0B0C, "#0A0B0C"},
        {static_cast<int32_t>(0xFF0080FFu), "#0080FF"},
    };
    // The last row sets the top byte as well; ToHex keeps only the low 24 bits, so its text equals
    // that of 0x0080FF.
    for (const auto &c : cases)
        EXPECT_EQ(mColor::ToHex(Color(c.word)), QString::fromLatin1(c.text)) << c.text;
}

TEST(ColourText, HexToColorReadsDigitsAndTheSixteenNames)
{
    const struct {
        const char *text;
        int32_t word;
    } cases[] = {
        {"#FF0000", 0xFF0000}, {"FF0000", 0xFF0000},   {"##FF0000", 0xFF0000}, {"red", 0xFF0000},
        {"#red", 0xFF0000},    {"Navy", 0x000080},     {"navy", 0x000080},     {"NAVY", 0x000080},
        {"#C0C0C0FF", 0xC0C0C0}, {"#8080", 0x808000},  {"", 0x000000},         {"fuchsia", 0xFF00FF},
        {"aqua", 0x00FFFF},    {"gray", 0x808080},     {"teal", 0x008080},     {"olive", 0x808000},
        // Only the whole text is a name; other spellings are no names.
        {"navy blue", 0x000000},
    };
    // The cases fix what the parser is expected to do: one or two leading '#' are skipped, names
    // match in any letter case even after '#', eight digits keep the first six, "#8080" gives
    // 0x808000, and empty text gives black.
    for (const auto &c : cases)
        EXPECT_EQ(mColor::HexToColor(QString::fromLatin1(c.text)).ToInteger(), c.word) << c.text;
}

TEST(ColourText, RoundTripClearsTheTopByte)
{
    // 0x7F0080FF comes back as 0x0080FF because the top byte is never written, so the expected
    // value is masked to 24 bits.
    for (const int32_t word : {0x000000, 0x123456, 0xFEDCBA, static_cast<int32_t>(0x7F0080FF)})
        EXPECT_EQ(mColor::HexToColor(mColor::ToHex(Color(word))).ToInteger(), word & 0xFFFFFF);
}

TEST(FlagText, StringToBoolIsTrueForALeadingNumberAboveZero)
{
    const struct {
        const char *text;
        bool flag;
    } cases[] = {
        {"1", true},  {"0", false},  {"", false},    {"0.5", true},  {"-3", false}, {"True", false},
        {"yes", false}, {"2", true}, {" 7", true},   {"3abc", true}, {"-0.1", false}, {".5", true},
        // The number ends at a second decimal point.
        {"1.2.3", true}, {"0.5.1", true}, {"1..", true}, {"0.0.1", false}, {"-1.5.2", false}, {".", false},
    };
    // Only the leading number counts: " 7" skips the space, "3abc" reads 3, and "-0.1", ".",
    // "True" and "yes" are not above zero.
    for (const auto &c : cases)
        EXPECT_EQ(mFunctions::StringToBool(QString::fromLatin1(c.text)), c.flag) << c.text;
    // Whatever BoolToString writes must read back as the same flag.
    for (const bool flag : {true, false})
        EXPECT_EQ(mFunctions::StringToBool(mFunctions::BoolToString(flag)), flag);
    EXPECT_EQ(mFunctions::BoolToString(true), QStringLiteral("1"));
    EXPECT_EQ(mFunctions::BoolToString(false), QStringLiteral("0"));
}

TEST(FourCharacterCodes, FirstCharacterIsTheMostSignificantByte)
{
    EXPECT_EQ(mFunctions::OSTypeToUInt(QStringLiteral("tbar")), 0x74626172u);
    EXPECT_EQ(mFunctions::OSTypeToUInt(QStringLiteral("tbit")), 0x74626974u);
    EXPECT_EQ(mFunctions::OSTypeToUInt(QStringLiteral("cfma")), 0x63666D61u);
}
