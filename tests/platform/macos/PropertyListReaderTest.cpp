#include "PropertyListReader.h"

#include <QDateTime>

#include <ctime>

#include <gtest/gtest.h>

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
    const QVariantMap root = ReadPropertyList(xml, &error).toMap();
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(root.value("name").toString(), QStringLiteral("Vellumark & Co"));
    EXPECT_EQ(root.value("count").toLongLong(), -42);
    EXPECT_DOUBLE_EQ(root.value("ratio").toDouble(), 0.5);
    EXPECT_EQ(root.value("on"), QVariant(true));
    EXPECT_EQ(root.value("off"), QVariant(false));
    EXPECT_EQ(root.value("bytes").toByteArray(), QByteArray("hi"));
    EXPECT_EQ(root.value("when").toDateTime(), QDateTime(QDate(2024, 2, 29), QTime(12, 0), Qt::UTC));
    const QVariantList list = root.value("list").toList();
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[1].typeId(), QMetaType::QVariantMap);
    EXPECT_EQ(list[2].typeId(), QMetaType::QVariantList);
}

TEST(PropertyListReader, RefusesWhatIsNoPropertyList)
{
    for (const QByteArray &xml : {QByteArray("not xml"), QByteArray("<dict/>"), QByteArray("<plist><dict><string>x</string></dict></plist>"),
                                  QByteArray("<plist><integer>12x</integer></plist>"), QByteArray("<plist><dict><key>a</key>"),
                                  QByteArray("<plist><unknown/></plist>")}) {
        QString error;
        EXPECT_FALSE(ReadPropertyList(xml, &error).isValid()) << xml.constData();
        EXPECT_FALSE(error.isEmpty()) << xml.constData();
    }
}

TEST(PropertyListReader, NestingIsLimitedTo1024Levels)
{
    const auto nested = [](int levels, const char *open, const char *inner, const char *close) {
        return "<plist>" + QByteArray(open).repeated(levels) + inner + QByteArray(close).repeated(levels) + "</plist>";
    };
    QString error;
    // 40,000 arrays (within the size cap) overflowed the stack when every level was read by recursion.
    for (const int levels : {1025, 40000}) {
        SCOPED_TRACE(levels);
        EXPECT_FALSE(ReadPropertyList(nested(levels, "<array>", "", "</array>"), &error).isValid());
        EXPECT_TRUE(error.contains("1024")) << error.toStdString();
        error.clear();
        EXPECT_FALSE(ReadPropertyList(nested(levels, "<dict><key>k</key>", "<true/>", "</dict>"), &error).isValid());
        EXPECT_TRUE(error.contains("1024")) << error.toStdString();
        error.clear();
    }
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
    const QVariantList list = ReadPropertyList("<?xml version=\"1.0\"?>\n<!-- made by hand -->\n<plist version=\"1.0\">\n"
                                               "<array>\n  <data>\n  aG\n  k=\n  </data>\n  <true></true>\n</array>\n"
                                               "</plist>\n<!-- end -->\n",
                                               &error)
                                  .toList();
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(list, QVariantList({QByteArray("hi"), true}));
}

TEST(PropertyListReader, ADateWithoutAZoneIsInUTC)
{
    const QByteArray old = qgetenv("TZ");
    const bool hadZone = qEnvironmentVariableIsSet("TZ");
    qputenv("TZ", "America/New_York");
    tzset();
    const QVariant date = ReadPropertyList("<plist><date>2024-02-29T12:00:00</date></plist>");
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
    const QByteArray atTheCap = list + QByteArray(kMaximumPropertyListSize - list.size(), ' ');
    QString error;
    EXPECT_EQ(ReadPropertyList(atTheCap, &error), QVariant(QStringLiteral("x")));
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_FALSE(ReadPropertyList(atTheCap + ' ', &error).isValid());
    EXPECT_TRUE(error.contains(QStringLiteral("larger than 1048576 bytes"))) << error.toStdString();
}
