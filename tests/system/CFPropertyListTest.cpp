/*
 * Checks how XML property lists are read through CFData::CreateObjectFromPropertyList. canonical
 * turns a parsed tree into a deterministic text form, which is compared line by line with what a
 * Python peer script prints for trees it wrote itself. A fixed sample is read and its shape
 * checked, and then several malformed documents must give nil with a non-empty reason. Last,
 * thousands of prefixes, random buffers and random edits of the sample must either parse into a
 * tree of known kinds from well-formed XML, or fail with a reason.
 */
#include "../platform/macos/LiveObjectTest.h"

#include "CFArray.h"
#include "CFBoolean.h"
#include "CFData.h"
#include "CFDate.h"
#include "CFDictionary.h"
#include "CFNumber.h"
#include "CFString.h"
#include "Date.h"
#include "TestFolders.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstring>
#include <random>

namespace {
class PropertyLists : public LiveObjectTest
{
protected:
    // The bytes go into a temporary CFData. On failure the result is nil and error holds the
    // reason; on success the tests expect error to come back empty.
    static std::shared_ptr<CFObject> parse(const QByteArray &bytes, QString &error)
    {
        return CFData(bytes).CreateObjectFromPropertyList(error);
    }
};

// The tree that a wrapped value holds, in the peer's canonical form (plist_peer.py).
QString canonical(const std::shared_ptr<CFObject> &object)
{
    // Pairs are sorted by their canonical text, so the order from GetKeysAndValues does not
    // matter. For example, {b: 1, a: true} gives d{s61:b1,s62:i1}.
    if (const auto dictionary = std::dynamic_pointer_cast<CFDictionary>(object)) {
        std::vector<std::shared_ptr<CFObject>> keys, values;
        dictionary->GetKeysAndValues(keys, values);
        std::vector<std::pair<QString, QString>> pairs;
        for (size_t i = 0; i < keys.size(); ++i)
            pairs.emplace_back(canonical(keys[i]), canonical(values[i]));
        std::sort(pairs.begin(), pairs.end());
        QStringList joined;
        for (const auto &[key, value] : pairs)
            joined << key + u':' + value;
        return QStringLiteral("d{") + joined.join(u',') + u'}';
    }
    // Arrays keep their element order.
    if (const auto array = std::dynamic_pointer_cast<CFArray>(object)) {
        QStringList elements;
        for (const auto &element : array->Values(0, array->Count()))
            elements << canonical(element);
        return QStringLiteral("a[") + elements.join(u',') + u']';
    }
    if (const auto boolean = std::dynamic_pointer_cast<CFBoolean>(object))
        return boolean->Value() ? QStringLiteral("b1") : QStringLiteral("b0");
    if (const auto number = std::dynamic_pointer_cast<CFNumber>(object)) {
        const double value = number->Value();
        // Integer kinds print in decimal after i, for example i1.
        if (!number->IsFloatType())
            return u'i' + QString::number(qint64(value));
        // Reals print as their raw IEEE bits in 16 hex digits, so 2.5 gives r4004000000000000 and
        // compares exactly.
        quint64 bits;
        std::memcpy(&bits, &value, sizeof bits);
        return u'r' + QStringLiteral("%1").arg(bits, 16, 16, QChar(u'0'));
    }
    // Strings print as the hex of their UTF-8 bytes, so "é" gives sc3a9.
    if (const auto string = std::dynamic_pointer_cast<CFString>(object))
        return u's' + QString::fromLatin1(string->Value().toUtf8().toHex());
    if (const auto data = std::dynamic_pointer_cast<CFData>(object))
        return u'x' + QString::fromLatin1(data->GetBytesAsString().toHex());
    // Dates print as whole seconds since the Unix epoch, so 2001-01-02T00:00:00Z gives t978393600.
    if (const auto date = std::dynamic_pointer_cast<CFDate>(object))
        return u't' + QString::number(date->Operator_Convert().ToQDateTime().toSecsSinceEpoch());
    // Any other kind gives "?", which the damaged-input test treats as a failure.
    return QStringLiteral("?");
}

// Four top-level keys, covering every value kind that canonical knows.
const char kSample[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
  <key>name</key><string>Vellumark é</string>
  <key>list</key><array><integer>1</integer><real>2.5</real><true/><false/><data>AAEC</data></array>
  <key>when</key><date>2001-01-02T00:00:00Z</date>
  <key>nested</key><dict><key>x</key><array><dict/><array/></array></dict>
</dict>
</plist>
)";
}

TEST_F(PropertyLists, TreesWrittenByPlistlibReadTheSame)
{
    const QString folder = TestFolders::root() + QStringLiteral("/plists");
    ASSERT_TRUE(QDir().mkpath(folder));
    QProcess python;
    // The peer writes index.xml and index.bin files into the folder and prints one
    // "index<TAB>canonical" line per tree.
    python.start(QStringLiteral("python3"), {TestFolders::sourceDir() + QStringLiteral("/system/peers/plist_peer.py"),
                                             folder, QStringLiteral("40"), QStringLiteral("2026")});
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QStringList lines = QString::fromUtf8(python.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    // One line for each of the 40 trees asked for in the arguments.
    ASSERT_EQ(lines.size(), 40);
    for (const QString &line : lines) {
        const QString index = line.section(u'\t', 0, 0);
        SCOPED_TRACE(index.toStdString());
        QFile xml(folder + u'/' + index + QStringLiteral(".xml"));
        ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
        // Preset to non-empty, so the check below proves that a successful parse clears it.
        QString error = QStringLiteral("left over");
        const auto root = parse(xml.readAll(), error);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        EXPECT_EQ(canonical(root).toStdString(), line.section(u'\t', 1).toStdString());

        // The binary form is no XML property list: this system reads only the XML form.
        QFile binary(folder + u'/' + index + QStringLiteral(".bin"));
        ASSERT_TRUE(binary.open(QIODevice::ReadOnly));
        // error still holds whatever the XML parse left, so the non-empty check that follows only
        // counts because that parse left it empty.
        EXPECT_EQ(parse(binary.readAll(), error), nullptr);
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST_F(PropertyLists, BytesThatAreNoPropertyListGiveNilAndTheReason)
{
    QString error;
    const auto root = std::dynamic_pointer_cast<CFDictionary>(parse(kSample, error));
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(error.isEmpty());
    // name, list, when and nested.
    EXPECT_EQ(root->Count(), 4);
    // The caller owns the root alone.
    EXPECT_EQ(root->GetRetainCount(), 1);

    const char *const broken[] = {"", "plain text", "<plist/>", "<plist><dict><key>a</key></dict></plist>",
                                  "<plist><integer>x</integer></plist>", "<plist><unknown/></plist>",
                                  "<plist><array><string>open</array></plist>", "\xff\xfe\x00<"};
    for (const char *bytes : broken) {
        SCOPED_TRACE(bytes);
        // Cleared so that each row has to produce a reason of its own.
        error.clear();
        EXPECT_EQ(parse(QByteArray(bytes), error), nullptr);
        EXPECT_FALSE(error.isEmpty());
    }
}

// Damaged lists (random bytes, every truncation of a good one, random changes to it) give a
// wrapper or nil with a reason, never a read out of range: the sanitizers watch the reads.
TEST_F(PropertyLists, DamagedInputIsRefusedCleanly)
{
    // A fixed seed keeps the input set the same on every run.
    std::mt19937 random(20261214);
    const QByteArray sample(kSample);
    std::vector<QByteArray> inputs;
    // Every proper prefix, from empty to one byte short, so none is a whole document.
    for (int length = 0; length < sample.size(); ++length)
        inputs.push_back(sample.left(length));
    // 400 buffers of 0 to 199 random bytes.
    for (int i = 0; i < 400; ++i) {
        QByteArray bytes(int(random() % 200), '\0');
        for (char &byte : bytes)
            byte = char(random());
        inputs.push_back(bytes);
    }
    const QByteArray pieces[] = {"<dict>", "</dict>", "<array>", "</array>", "<key>k</key>", "<integer>",
                                 "<real>", "<date>", "<data>", "&amp;", "&#0;", "<!DOCTYPE x [<!ENTITY e \"e\">]>"};
    // Each of 600 copies of the sample gets at least one edit: a byte overwritten, up to 11 bytes
    // removed, or a markup piece inserted.
    for (int i = 0; i < 600; ++i) {
        QByteArray bytes = sample;
        for (int change = 0; change < 1 + int(random() % 3); ++change) {
            const int at = int(random() % bytes.size());
            switch (random() % 3) {
            case 0:
                bytes[at] = char(random());
                break;
            case 1:
                bytes.remove(at, int(random() % 12));
                break;
            default:
                bytes.insert(at, pieces[random() % std::size(pieces)]);
            }
        }
        inputs.push_back(bytes);
    }
    int parsed = 0;
    for (const QByteArray &bytes : inputs) {
        QString error;
        const auto root = parse(bytes, error);
        // An accepted input must be well-formed XML as a whole, and every node must map to a known
        // kind.
        if (root) {
            ++parsed;
            EXPECT_TRUE(error.isEmpty());
            // Only a whole, well-formed document is read, and each value in it as its kind.
            QXmlStreamReader whole(bytes);
            while (!whole.atEnd())
                whole.readNext();
            EXPECT_FALSE(whole.hasError()) << bytes.toStdString();
            EXPECT_FALSE(canonical(root).contains(u'?')) << bytes.toStdString();
        } else {
            EXPECT_FALSE(error.isEmpty()) << bytes.toStdString();
        }
    }
    // Shows that the checks for accepted inputs ran at least once.
    EXPECT_GT(parsed, 0);
}
