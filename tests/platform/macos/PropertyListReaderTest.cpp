/*
 * Checks ReadPropertyList, which turns the bytes of an XML property list into a QVariant tree of
 * maps, lists, strings, integers, reals, booleans, byte arrays and dates, and on failure answers
 * an invalid QVariant with a reason in the error string. The tests feed it hand-written documents:
 * well-formed ones whose values are compared, and malformed or unreadable ones whose result must
 * be invalid and whose reason must name the fault. They also cover nesting depth, integer range,
 * text encodings, date zones and input size. Only the date test changes process state, the TZ
 * variable, and it puts that back before asserting.
 */
#include "PropertyListReader.h"

#include <QDateTime>
#include <QStringEncoder>

#include <ctime>
#include <limits>

#include <gtest/gtest.h>

// One document holds each element kind; the entity &amp; must come out as a plain ampersand, and
// the base64 aGk= as the two bytes the test names.
TEST(PropertyListReader, ReadsEveryKindOfValue)
{
    const QByteArray xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
  <key>name</key><string>Vellumark &amp; Co</string>
  <key>count</key><integer>-42</integer>
  <key>ratio</key><real>0.5</real>
  <key>on</key><true/>
  <key>off</key><false/>
  <key>bytes</key><data>aGk=</data>
  <key>when</key><date>2024-02-29T12:00:00Z</date>
  <key>list</key><array><string>a</string><dict/><array/></array>
</dict>
</plist>)";
    QString error;
    // toMap on an invalid result gives an empty map, so a failed read shows up as the value checks
    // failing, not as a crash.
    const QVariantMap root = ReadPropertyList(xml, &error).toMap();
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(root.value("name").toString(), QStringLiteral("Vellumark & Co"));
    EXPECT_EQ(root.value("count").toLongLong(), -42);
    EXPECT_DOUBLE_EQ(root.value("ratio").toDouble(), 0.5);
    EXPECT_EQ(root.value("on"), QVariant(true));
    EXPECT_EQ(root.value("off"), QVariant(false));
    EXPECT_EQ(root.value("bytes").toByteArray(), QByteArray("hi"));
    // The trailing Z marks UTC, so the date must equal a UTC QDateTime at noon.
    EXPECT_EQ(root.value("when").toDateTime(), QDateTime(QDate(2024, 2, 29), QTime(12, 0), Qt::UTC));
    const QVariantList list = root.value("list").toList();
    ASSERT_EQ(list.size(), 3);
    // An empty <dict/> and an empty <array/> must still keep their container types.
    EXPECT_EQ(list[1].typeId(), QMetaType::QVariantMap);
    EXPECT_EQ(list[2].typeId(), QMetaType::QVariantList);
}

TEST(PropertyListReader, RefusesWhatIsNoPropertyList)
{
    // Each input fails for a different reason: not XML at all, a root that is not plist, a dict
    // value without its key, an integer with trailing letters, a document cut off inside a dict,
    // and an element name the format does not have.
    for (const QByteArray &xml : {QByteArray("not xml"), QByteArray("<dict/>"), QByteArray("<plist><dict><string>x</string></dict></plist>"),
                                  QByteArray("<plist><integer>12x</integer></plist>"), QByteArray("<plist><dict><key>a</key>"),
                                  QByteArray("<plist><unknown/></plist>")}) {
        QString error;
        // Both the invalid result and a non-empty reason are required, so a failure that says
        // nothing is caught.
        EXPECT_FALSE(ReadPropertyList(xml, &error).isValid()) << xml.constData();
        EXPECT_FALSE(error.isEmpty()) << xml.constData();
    }
}

TEST(PropertyListReader, NestingIsLimitedTo1024Levels)
{
    // Wraps inner in levels copies of open and close; for example, 2 levels of <array> give
    // <plist><array><array></array></array></plist>.
    const auto nested = [](int levels, const char *open, const char *inner, const char *close) {
        return "<plist>" + QByteArray(open).repeated(levels) + inner + QByteArray(close).repeated(levels) + "</plist>";
    };
    QString error;
    // 40,000 arrays (within the size cap) overflowed the stack when every level was read by recursion.
    for (const int levels : {1025, 40000}) {
        SCOPED_TRACE(levels);
        EXPECT_FALSE(ReadPropertyList(nested(levels, "<array>", "", "</array>"), &error).isValid());
        EXPECT_TRUE(error.contains("1024")) << error.toStdString();
        // The error string is reused across calls, so it is cleared; otherwise a stale reason
        // containing 1024 would satisfy the next check.
        error.clear();
        // Dicts count toward the same limit as arrays; here each level is a dict whose key k holds
        // the next level.
        EXPECT_FALSE(ReadPropertyList(nested(levels, "<dict><key>k</key>", "<true/>", "</dict>"), &error).isValid());
        EXPECT_TRUE(error.contains("1024")) << error.toStdString();
        error.clear();
    }
    // Exactly 1024 levels are accepted. The loop below unwraps one single-element list per level
    // and must end at the string.
    QVariant value = ReadPropertyList(nested(1024, "<array>", "<string>deep</string>", "</array>"), &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    for (int level = 0; level < 1024; ++level) {
        ASSERT_EQ(value.toList().size(), 1) << level;
        value = value.toList().first();
    }
    EXPECT_EQ(value.toString(), QStringLiteral("deep"));
}

TEST(PropertyListReader, RefusesListsThatAreNotWellFormed)
{
    // Each input is refused as a whole document: the root is unclosed or followed by content, the
    // root holds two values, a boolean is not empty, the base64 holds characters outside its
    // alphabet, an entity would pull in a file from disk, or a string holds markup.
    const std::pair<const char *, QByteArray> cases[] = {
        {"no end of the plist", "<plist><string>x</string>"},
        {"a second plist after it", "<plist><string>x</string></plist><plist/>"},
        {"text after it", "<plist><string>x</string></plist>trailing"},
        {"two values", "<plist><string>first</string><string>second</string></plist>"},
        {"a boolean with an element", "<plist><true><string>x</string></true></plist>"},
        {"a boolean with text", "<plist><false>yes</false></plist>"},
        {"base64 with other characters", "<plist><data>aGk=!*</data></plist>"},
        {"an external entity", "<!DOCTYPE plist [<!ENTITY e SYSTEM \"file:///etc/hostname\">]>"
                               "<plist><string>&e;</string></plist>"},
        {"an element inside a string", "<plist><string>a<b/></string></plist>"},
    };
    for (const auto &[name, xml] : cases) {
        SCOPED_TRACE(name);
        QString error;
        EXPECT_FALSE(ReadPropertyList(xml, &error).isValid());
        EXPECT_FALSE(error.isEmpty());
    }

    // What lists are made of stays readable: white space and comments around the parts, line
    // breaks inside data, a boolean written with an end element.
    QString error;
    // Comments before and after the root and whitespace inside <data> are skipped. The base64
    // split over lines joins into the same two bytes, and <true></true> reads like <true/>.
    const QVariantList list = ReadPropertyList("<?xml version=\"1.0\"?>\n<!-- made by hand -->\n<plist version=\"1.0\">\n"
                                               "<array>\n  <data>\n  aG\n  k=\n  </data>\n  <true></true>\n</array>\n"
                                               "</plist>\n<!-- end -->\n",
                                               &error)
                                  .toList();
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(list, QVariantList({QByteArray("hi"), true}));
}

namespace {
// Encodes text in the given UTF-16 byte order with a byte order mark in front, so the reader must
// work out the encoding from the bytes.
QByteArray utf16(const QString &text, QStringConverter::Encoding encoding)
{
    QStringEncoder encoder(encoding, QStringEncoder::Flag::WriteBom);
    return encoder.encode(text);
}
}

// What a list cannot hold as it is written is refused, and the reason names what is wrong.
TEST(PropertyListReader, RefusesWhatCannotBeReadAsWritten)
{
    const QString list = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?><plist><string>a#</string></plist>");
    QByteArray loneSurrogate = utf16(list, QStringConverter::Utf16LE);
    // Replaces the little-endian bytes of '#' with 00 D8, the little-endian form of the high
    // surrogate U+D800, which has no low surrogate after it.
    loneSurrogate.replace(QByteArray("#\0", 2), QByteArray("\x00\xD8", 2));
    struct Row
    {
        const char *name;
        QByteArray xml;
        const char *reason;
    };
    // Each row pairs a bad input with a phrase its reason must contain. Five base64 characters
    // carry 30 bits: 3 whole bytes and 6 bits that cannot form a fourth byte. AAF carries 18 bits:
    // 2 bytes plus 2 leftover bits that are not zero. An added '\n' leaves UTF-16 with an odd byte
    // count. Integers must fit a signed 64-bit range, so 2^64 - 1 is refused although it fits in
    // an unsigned one.
    const Row rows[] = {
        {"base64 one character past whole bytes", "<plist><data>AAECA</data></plist>", "whole number of bytes"},
        {"base64 of a single character", "<plist><data>A</data></plist>", "whole number of bytes"},
        {"base64 past whole bytes across lines", "<plist><data>AAEC\n  A\n</data></plist>", "whole number of bytes"},
        {"base64 whose last group leaves bits over", "<plist><data>AAF</data></plist>", "bits that no byte takes"},
        {"padded base64 that leaves bits over", "<plist><data>AB==</data></plist>", "bits that no byte takes"},
        {"UTF-16 with a lone surrogate", loneSurrogate, "not valid UTF-16LE"},
        {"UTF-16 with an odd last byte", utf16(list, QStringConverter::Utf16BE) + '\n', "not valid UTF-16BE"},
        {"a byte above 127 in US-ASCII",
         "<?xml version=\"1.0\" encoding=\"US-ASCII\"?><plist><string>caf\xE9</string></plist>", "not valid US-ASCII"},
        {"text in an array", "<plist><array>loose text</array></plist>", "text between elements"},
        {"text after the value", "<plist version=\"1.0\"><string>a</string>text</plist>", "text between elements"},
        {"text before the value", "<plist>text<string>a</string></plist>", "text between elements"},
        {"text between a key and its value", "<plist><dict><key>k</key>text<string>v</string></dict></plist>",
         "text between elements"},
        {"CDATA in an array", "<plist><array><![CDATA[x]]></array></plist>", "text between elements"},
        {"CDATA of blanks in an array", "<plist><array><![CDATA[ ]]></array></plist>", "text between elements"},
        {"a character reference in an array", "<plist><array>&#32;</array></plist>", "text between elements"},
        {"a declared entity", "<!DOCTYPE plist [<!ENTITY e \"text\">]><plist><string>&e;</string></plist>",
         "internal subset"},
        {"an empty internal subset", "<!DOCTYPE plist [ ]><plist><string>a</string></plist>", "internal subset"},
        {"an integer of 2^63", "<plist><integer>9223372036854775808</integer></plist>", "out of range"},
        {"an integer of 2^64 - 1", "<plist><integer>18446744073709551615</integer></plist>", "out of range"},
        {"an integer below -2^63", "<plist><integer>-9223372036854775809</integer></plist>", "out of range"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        QString error;
        EXPECT_FALSE(ReadPropertyList(row.xml, &error).isValid());
        EXPECT_TRUE(error.contains(QLatin1String(row.reason))) << error.toStdString();
    }
}

// Around those cases, what a list may hold reads as before.
TEST(PropertyListReader, ReadsWhatListsAreWrittenWith)
{
    // The string holds a two-byte and a four-byte UTF-8 sequence, so the UTF-16 rows also exercise
    // a surrogate pair.
    const QString text = QString::fromUtf8("<plist><array><string>caf\xC3\xA9 \xF0\x9F\x98\x80</string></array></plist>");
    const QVariant expected = QVariantList{QString::fromUtf8("caf\xC3\xA9 \xF0\x9F\x98\x80")};
    struct Row
    {
        const char *name;
        QByteArray xml;
        QVariant value;
    };
    // These rows are the accepting side of the refusals above. AAE is 18 bits whose 2 leftover
    // bits are zero, giving bytes 00 01. AA== gives one zero byte. The ISO-8859-1 byte E9 must
    // reach the same string as the UTF-8 bytes C3 A9. Both ends of the 64-bit integer range are
    // accepted exactly.
    const Row rows[] = {
        {"unpadded whole base64 groups", "<plist><data>AAE</data></plist>", QByteArray("\x00\x01", 2)},
        {"padded base64 across lines", "<plist><data>\n  AA\n  ==\n</data></plist>", QByteArray(1, '\0')},
        {"UTF-16, little-endian", utf16(text, QStringConverter::Utf16LE), expected},
        {"UTF-16, big-endian", utf16(text, QStringConverter::Utf16BE), expected},
        {"US-ASCII", "<?xml version=\"1.0\" encoding=\"US-ASCII\"?><plist><string>cafe</string></plist>",
         QStringLiteral("cafe")},
        {"ISO-8859-1", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><plist><string>caf\xE9</string></plist>",
         QString::fromUtf8("caf\xC3\xA9")},
        {"blanks, comments and instructions between elements",
         "<plist>\n<!-- a -->\n<dict>\r\n\t<key>k</key> <!-- b --> <?note x?>\n<array> <true/> </array>\n</dict>\n</plist>",
         QVariantMap{{QStringLiteral("k"), QVariantList{true}}}},
        {"CDATA and references in a string", "<plist><string><![CDATA[<a>]]>&#32;&amp;</string></plist>",
         QStringLiteral("<a> &")},
        {"the document type line of written lists",
         "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
         "<plist version=\"1.0\"><string>a</string></plist>",
         QStringLiteral("a")},
        {"the largest integer", "<plist><integer>9223372036854775807</integer></plist>",
         QVariant(std::numeric_limits<qlonglong>::max())},
        {"the smallest integer", "<plist><integer>-9223372036854775808</integer></plist>",
         QVariant(std::numeric_limits<qlonglong>::min())},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        QString error;
        EXPECT_EQ(ReadPropertyList(row.xml, &error), row.value);
        // An empty error is required on success too, so a message left in the string fails the
        // row.
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    }
}

TEST(PropertyListReader, ADateWithoutAZoneIsInUTC)
{
    // The test saves TZ and whether it was set at all, so it can either restore or unset it; tzset
    // makes the C library read the new value.
    const QByteArray old = qgetenv("TZ");
    const bool hadZone = qEnvironmentVariableIsSet("TZ");
    qputenv("TZ", "America/New_York");
    tzset();
    // With a local zone that is not UTC, a date without Z must still read as noon UTC, not as noon
    // local time.
    const QVariant date = ReadPropertyList("<plist><date>2024-02-29T12:00:00</date></plist>");
    // The zone is put back before the check, so later tests see the environment they started with.
    if (hadZone)
        qputenv("TZ", old);
    else
        qunsetenv("TZ");
    tzset();
    EXPECT_EQ(date.toDateTime(), QDateTime(QDate(2024, 2, 29), QTime(12, 0), Qt::UTC));
}

TEST(PropertyListReader, InputBeyondOneMebibyteIsRefusedUnread)
{
    const QByteArray list = "<plist><string>x</string></plist>";
    // Pads a valid list with spaces to exactly kMaximumPropertyListSize bytes; the reason checked
    // below gives that cap as 1048576.
    const QByteArray atTheCap = list + QByteArray(kMaximumPropertyListSize - list.size(), ' ');
    QString error;
    EXPECT_EQ(ReadPropertyList(atTheCap, &error), QVariant(QStringLiteral("x")));
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    // One byte over the cap is refused, and the reason states the cap in bytes.
    EXPECT_FALSE(ReadPropertyList(atTheCap + ' ', &error).isValid());
    EXPECT_TRUE(error.contains(QStringLiteral("larger than 1048576 bytes"))) << error.toStdString();
}
