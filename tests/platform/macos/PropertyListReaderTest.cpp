#include "PropertyListReader.h"

#include <QDateTime>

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
    // 50,000 arrays overflowed the stack when every level was read by recursion.
    for (const int levels : {1025, 50000}) {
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
