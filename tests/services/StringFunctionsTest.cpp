/*
 * Table-driven checks of three string helpers: trimming, escaping text for mailto addresses, and
 * turning every line break into CRLF.
 */
#include "StringFunctions.h"

#include <gtest/gtest.h>

TEST(StringFunctions, TrimWhiteSpacesStripsOnlySpaceTabCarriageReturnAndLineFeed)
{
    const struct
    {
        QString in;
        QString out;
    } cases[] = {
        {"", ""},
        {" \t\r\n \r\n", ""},
        {"\r\n1\r\n", "1"},
        {"  a b  c \t", "a b  c"},
        {"\fx ", "\fx"},
        {"\u00a0x\u00a0", "\u00a0x\u00a0"},
        {"\x0bx", "\x0bx"},
    };
    // Form feed, no-break space and vertical tab survive; inner runs of spaces are kept.
    for (const auto &c : cases)
        EXPECT_EQ(StringFunctions::TrimWhiteSpaces(c.in), c.out) << c.in.toStdString();
}

TEST(StringFunctions, EncodeURLLetsOnlyLettersAndDigitsThrough)
{
    const struct
    {
        QString in;
        QString out;
    } cases[] = {
        {"", ""},
        {"AZaz09", "AZaz09"},
        {QString(QChar(0)), "%00"},
        {"\t", "%09"},
        {QString(QChar(15)), "%0F"},
        {QString(QChar(16)), "%10"},
        {QString(QChar(127)), "%7F"},
        {"two words", "two%20words"},
        {"-._~@?&=/+%", "%2D%2E%5F%7E%40%3F%26%3D%2F%2B%25"},
        {"\r\n", "%0D%0A"},
        {"support@example.com", "support%40example%2Ecom"},
        // Beyond ASCII: the UTF-8 bytes, as mail programs decode them.
        {"\u00e9", "%C3%A9"},
        {"\u00ff", "%C3%BF"},
        {"\u20ac", "%E2%82%AC"},
        {"\U0001F600", "%F0%9F%98%80"},
    };
    // Every character except an ASCII letter or digit becomes %XX with upper-case hex, including
    // '-' and '~'. Beyond ASCII there is one escape for each UTF-8 byte, which gives four for the
    // emoji.
    for (const auto &c : cases)
        EXPECT_EQ(StringFunctions::EncodeURL(c.in), c.out) << c.in.toStdString();
}

TEST(StringFunctions, MailLineBreaksAreCarriageReturnLineFeed)
{
    // A lone CR, a lone LF and a CRLF each become one CRLF. \n\r counts as two breaks, hence the
    // blank line before e.
    EXPECT_EQ(StringFunctions::MailLineBreaks("a\rb\nc\r\nd\n\re"), "a\r\nb\r\nc\r\nd\r\n\r\ne");
    EXPECT_EQ(StringFunctions::MailLineBreaks("none"), "none");
}
