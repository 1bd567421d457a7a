/*
 * Checks that TransportManager::Save and DecodeTransportableItem carry value trees of every kind
 * through XML and back. Trees are built with the ValueTrees builders, written with Save, read back
 * through decode, and compared with difference, which returns an empty text when the two trees
 * match. Further tests pin down several things: the exact element shape of the written document,
 * the replacement of characters XML cannot carry, which entries the writer leaves out, how loosely
 * the reader accepts names and layouts, and which exception kind each reader or writer failure
 * raises. File values need real files on disk, so those tests first create them with makeFile.
 */
#include "ValueTrees.h"

#include "TransportManager.h"
#include "TransportableArray.h"
#include "TransportableDictionary.h"
#include "TransportableFolderItem.h"

#include "FolderItem.h"
#include "RuntimeException.h"
#include "XmlDocument.h"

#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>

using namespace ValueTrees;

namespace {
// The written text without declaration or indentation, to compare with a compact form.
QString compact(const QString &xml)
{
    QDomDocument document;
    // A parse failure is reported together with the raw text, so a later mismatch in the compact
    // form is not mistaken for the cause.
    EXPECT_TRUE(document.setContent(xml)) << xml.toStdString();
    QString out;
    QTextStream stream(&out);
    // An indent of -1 writes the element and its children with no line breaks or indentation.
    // Saving only the document element leaves out the XML declaration, which gives the one-line
    // form the shape test compares against.
    document.documentElement().save(stream, -1);
    return out;
}

// Writes the item to XML text and reads it straight back, so a test sees only what survives both
// directions.
std::shared_ptr<TransportableItem> roundTrip(const std::shared_ptr<TransportableItem> &item)
{
    return decode(TransportManager::Save(item));
}
}

TEST(TransportManager, EveryKindReadsBackAsWritten)
{
    // Real files are made first because file values are compared by absolute path. The second name
    // has spaces, an ampersand, non-ASCII letters and enough length to stress how the reference is
    // written.
    const QString kept = makeFile("kept.vmark");
    const QString spaced = makeFile("name with spaces & ünïcode, and a long tail to wrap the base64 lines.vmark");
    struct Case
    {
        const char *name;
        std::shared_ptr<TransportableItem> value;
    };
    // Each case covers a boundary of one kind: empty and escaped text, both ends of the 32-bit
    // integer range, both booleans, colours at both extremes, empty and nested collections, and
    // maps whose keys include non-ASCII text.
    const Case cases[] = {
        {"empty text", text("")},
        {"text needing escapes", text("a < b & \"c\" > 'd' — ünïcode")},
        {"text with inner spaces", text(" two  words ")},
        {"Int32 maximum", integer(std::numeric_limits<int32_t>::max())},
        {"Int32 minimum", integer(std::numeric_limits<int32_t>::min())},
        {"negative integer", integer(-42)},
        {"zero", integer(0)},
        {"double", real(-1234.5678e-9)},
        {"True", boolean(true)},
        {"False", boolean(false)},
        {"black", color(0x000000)},
        {"white", color(0xFFFFFF)},
        {"mixed colour", color(0x12AB7F)},
        {"existing file", file(kept)},
        {"file with an awkward long name", file(spaced)},
        {"empty list", list({})},
        {"empty map", map({})},
        {"nested lists", list({text("a"), list({integer(1), list({boolean(true)})}), color(0x010203)})},
        {"nested maps", map({{"MaxRecentFiles", integer(10)},
                             {"RecentItems", list({file(kept), file(spaced)})},
                             {"inner", map({{"deeper", map({{"flag", boolean(false)}})}, {"ä key", text("v")}})}})},
    };
    // A non-empty difference names the first place where the tree read back departs from the one
    // written; the case name tells which value failed.
    for (const auto &c : cases)
        EXPECT_EQ(difference(c.value, roundTrip(c.value)), QString()) << c.name;
}

TEST(TransportManager, FileThatIsGoneReadsAsNoFile)
{
    const QString path = makeFile("gone.vmark");
    const QString xml = TransportManager::Save(list({file(path), text("after")}));
    // The file exists when Save runs and is removed before reading, so the written reference now
    // points nowhere. The reader turns it into a file value holding no file, and the text after it
    // keeps its place in the list.
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(difference(list({noFile(), text("after")}), decode(xml)), QString());
}

TEST(TransportManager, WritesTheDocumentShape)
{
    // Keys are written in the order they were set, not sorted: MaxRecentFiles, c, b, s. A colour
    // is written as decimal parts, so 0x12AB7F becomes 18,171,127; true becomes 1, and an empty
    // text becomes an empty string element.
    const QString xml = TransportManager::Save(
        map({{"MaxRecentFiles", integer(10)}, {"c", color(0x12AB7F)}, {"b", boolean(true)}, {"s", text("")}}));
    EXPECT_EQ(compact(xml), "<TransportableItem><dictionary>"
                            "<item><key>MaxRecentFiles</key><integer>10</integer></item>"
                            "<item><key>c</key><color>18,171,127</color></item>"
                            "<item><key>b</key><boolean>1</boolean></item>"
                            "<item><key>s</key><string/></item>"
                            "</dictionary></TransportableItem>");

    // A file's reference is wrapped into lines no longer than 76 characters.
    const QString path = makeFile(QString(120, QLatin1Char('n')));
    // A name of 120 letters gives a reference long enough that it has to be wrapped over several
    // lines.
    const QString fileXml = TransportManager::Save(file(path));
    const auto match = QRegularExpression("<file>([^<]*)</file>").match(fileXml);
    ASSERT_TRUE(match.hasMatch()) << fileXml.toStdString();
    // The captured text is split both on real line breaks and on an escaped carriage return, so
    // wrapping is detected whichever form the writer uses; empty pieces, such as those from a CR
    // LF pair, are dropped.
    const QStringList lines = match.captured(1).split(QRegularExpression("[\r\n]+|&#xd;"), Qt::SkipEmptyParts);
    // More than one line proves the reference was wrapped at all, rather than merely being short.
    EXPECT_GT(lines.size(), 1);
    for (const QString &line : lines)
        EXPECT_LE(line.size(), 76);
}

TEST(TransportManager, CharactersXmlCannotCarryAreWrittenAsReplacementCharacters)
{
    // These are a high and a low surrogate; kept apart with x between them, neither one forms a
    // pair.
    const QChar lone[] = {QChar(0xD800), QChar(0xDC00)};
    const QString fffd(QChar::ReplacementCharacter);
    const struct
    {
        const char *name;
        QString written, read;
    } cases[] = {
        {"control characters", QStringLiteral("a\x01" "b\x0B\x1F"), "a" + fffd + "b" + fffd + fffd},
        {"not characters", QString(QChar(0xFFFE)) + QChar(0xFFFF), fffd + fffd},
        {"halves of a pair", QString(lone[0]) + "x" + lone[1], fffd + "x" + fffd},
        {"what XML carries", QStringLiteral("tab\tline\n\U0001F389\u00e9\uFFFD"),
         QStringLiteral("tab\tline\n\U0001F389\u00e9\uFFFD")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case is written as a text value and, on the next line, as a dictionary key, because
        // keys travel in their own element. Control characters, the non-characters 0xFFFE and
        // 0xFFFF and lone surrogates each come back as one U+FFFD. Tab, newline, a character
        // beyond the BMP and an existing U+FFFD pass through unchanged.
        EXPECT_EQ(difference(text(c.read), roundTrip(text(c.written))), QString());
        EXPECT_EQ(difference(map({{c.read, integer(1)}}), roundTrip(map({{c.written, integer(1)}}))), QString());
    }
}

TEST(TransportManager, LeavesOutWhatHasNothingToWrite)
{
    // Keys holding none or a file value without a file are not written; nor are such list elements.
    const auto written = roundTrip(map({{"none", nullptr},
                                        {"no file", noFile()},
                                        {"kept", integer(1)},
                                        {"list", list({noFile(), text("x")})}}));
    // The none entry and the file value without a file vanish together with their keys, so the map
    // drops from four entries to two. The list also loses its empty file element, which moves text
    // x to index 0.
    EXPECT_EQ(difference(map({{"kept", integer(1)}, {"list", list({text("x")})}}), written), QString());
}

TEST(TransportManager, ReaderTolerance)
{
    struct Case
    {
        const char *name;
        const char *xml;
        std::shared_ptr<TransportableItem> expected;
    };
    // Each case names one leniency: element names matched in any letter case, a bare value or
    // collection accepted as the root, order and item names inside an item ignored, later values
    // and keys winning, unknown elements kept as none, and anything other than exactly 1 read as
    // false.
    const Case cases[] = {
        {"names in any letter case", "<transportableITEM><STRING>Hi</STRING></transportableITEM>", text("Hi")},
        {"bare value root", "<integer>-7</integer>", integer(-7)},
        {"bare dictionary root, KEY in capitals",
         "<dictionary><item><KEY>a</KEY><Boolean>1</Boolean></item></dictionary>", map({{"a", boolean(true)}})},
        {"value before key", "<dictionary><item><integer>3</integer><key>a</key></item></dictionary>",
         map({{"a", integer(3)}})},
        {"two values: the last counts",
         "<dictionary><item><key>a</key><integer>1</integer><string>x</string></item></dictionary>",
         map({{"a", text("x")}})},
        {"duplicate keys: the later counts",
         "<dictionary><item><key>a</key><integer>1</integer></item><item><key>a</key><integer>2</integer></item>"
         "</dictionary>",
         map({{"a", integer(2)}})},
        {"item's own name not looked at", "<dictionary><entry><key>a</key><integer>5</integer></entry></dictionary>",
         map({{"a", integer(5)}})},
        {"unknown value in a map keeps the key with none", "<dictionary><item><key>a</key><widget/></item></dictionary>",
         map({{"a", nullptr}})},
        {"key without value", "<dictionary><item><key>a</key></item></dictionary>", map({{"a", nullptr}})},
        {"unknown element in a list keeps its place",
         "<array><string>a</string><widget/><integer>2</integer></array>", list({text("a"), nullptr, integer(2)})},
        {"wrapped list element", "<array><TransportableItem><integer>4</integer></TransportableItem></array>",
         list({integer(4)})},
        {"unknown root", "<widget><string>x</string></widget>", nullptr},
        {"wrapper inside a wrapper", "<TransportableItem><TransportableItem><string>x</string></TransportableItem>"
                                     "</TransportableItem>",
         nullptr},
        {"boolean other than 1", "<boolean>true</boolean>", boolean(false)},
        {"colour with four parts", "<color>1,2,3,4</color>", color(0x010203)},
        {"empty elements give zero values",
         "<array><string/><integer/><double/><boolean/><color/><file/></array>",
         list({text(""), integer(0), real(0.0), boolean(false), color(0), noFile()})},
        {"indentation between elements",
         "<?xml version=\"1.0\"?>\n<!-- settings -->\n<TransportableItem>\n  <dictionary>\n    <item>\n"
         "      <key>n</key>\n      <integer>1</integer>\n    </item>\n  </dictionary>\n</TransportableItem>\n",
         map({{"n", integer(1)}})},
    };
    for (const auto &c : cases)
        EXPECT_EQ(difference(c.expected, decode(c.xml)), QString()) << c.name;

    // Given no document at all, the reader returns none rather than raising, unlike the empty
    // document in the next test.
    EXPECT_EQ(TransportManager::DecodeTransportableItem(nullptr), nullptr);
}

TEST(TransportManager, ReaderErrorsRaiseTheirKind)
{
    struct Case
    {
        const char *name;
        const char *xml;
        std::function<void(const QString &)> decodeExpectingError;
    };
    // Each case carries its own check, so one table can expect different exception kinds; the
    // failing XML is printed with any failure.
    const auto outOfBounds = [](const QString &xml) { EXPECT_THROW(decode(xml), OutOfBoundsException) << xml.toStdString(); };
    const auto nilObject = [](const QString &xml) { EXPECT_THROW(decode(xml), NilObjectException) << xml.toStdString(); };
    // A colour needs at least three parts, and the error rises even from deep inside a map and a
    // list. A missing or empty key, stray text between items and a wrapper with no value each
    // raise NilObjectException.
    const Case cases[] = {
        {"colour with two parts", "<color>1,2</color>", outOfBounds},
        {"colour deep in a map", "<dictionary><item><key>c</key><array><color>9</color></array></item></dictionary>",
         outOfBounds},
        {"item without key", "<dictionary><item><integer>1</integer></item></dictionary>", nilObject},
        {"key without text", "<dictionary><item><key/><integer>1</integer></item></dictionary>", nilObject},
        {"text beside the items", "<dictionary>loose<item><key>a</key><integer>1</integer></item></dictionary>",
         nilObject},
        {"empty wrapper", "<TransportableItem/>", nilObject},
    };
    for (const auto &c : cases)
        c.decodeExpectingError(c.xml);

    // An empty document has no root element, and the reader raises here rather than returning none
    // as it does for a null document.
    EXPECT_THROW(TransportManager::DecodeTransportableItem(std::make_shared<XmlDocument>()), NilObjectException);
}

TEST(TransportManager, WriterErrorsRaiseNilObject)
{
    // The writer refuses none at the root, a file value with no file at the root, and a none
    // inside a list, even though inside a map such entries are simply left out.
    EXPECT_THROW(TransportManager::Save(nullptr), NilObjectException);
    EXPECT_THROW(TransportManager::Save(noFile()), NilObjectException);
    EXPECT_THROW(TransportManager::Save(map({{"list", list({text("a"), nullptr})}})), NilObjectException);

    // A list read with an unknown element holds none there, and cannot be written again.
    const auto read = decode("<array><widget/></array>");
    ASSERT_NE(read, nullptr);
    // The none the reader kept for the unknown element makes this list unwritable, so
    // read-then-write is not a round trip for every document the reader accepts.
    EXPECT_THROW(TransportManager::Save(read), NilObjectException);
}
