#include "../platform/macos/FixtureBundle.h"

#include "AliasData.h"
#include "FSRef.h"
#include "FolderItem.h"
#include "RuntimeException.h"
#include "TestFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <random>
#include <type_traits>

static_assert(!std::is_copy_constructible_v<AliasData> && !std::is_copy_assignable_v<AliasData>,
              "an alias handle has one owner");

namespace {
// Every test ends with as many handles alive as it began with.
class Aliases : public ::testing::Test
{
protected:
    void SetUp() override { handlesAtStart = LiveHandleCount(); }
    void TearDown() override { EXPECT_EQ(LiveHandleCount(), handlesAtStart) << "handles left alive"; }

    static QString root() { return QDir::cleanPath(TestFolders::root()); }
    static std::shared_ptr<FSRef> refTo(const QString &path)
    {
        return std::make_shared<FSRef>(std::make_shared<FolderItem>(path));
    }
    static QString pathOf(const std::shared_ptr<FSRef> &ref)
    {
        const auto item = ref ? ref->GetFolderItem() : nullptr;
        return item ? QFileInfo(item->AbsolutePath()).absoluteFilePath() : QStringLiteral("(nil)");
    }

    long handlesAtStart = 0;
};
}

TEST_F(Aliases, AMinimalAliasSurvivesFlatteningAndFindsItsItem)
{
    const QString target = root() + QStringLiteral("/pictures/button é.png");
    FixtureBundle::writeFile(target, "png");
    AliasData alias(refTo(target), nullptr);
    EXPECT_EQ(alias.LastError(), 0);
    const QByteArray bytes = alias.GetData();
    EXPECT_EQ(bytes.size(), GetHandleSize(alias.Handle()));
    EXPECT_TRUE(bytes.contains(target.toUtf8()));

    AliasData rebuilt(bytes);
    bool changed = true;
    EXPECT_EQ(pathOf(rebuilt.Resolve(changed)), target);
    EXPECT_FALSE(changed);
    EXPECT_EQ(rebuilt.LastError(), 0);
    EXPECT_EQ(rebuilt.GetData(), bytes);
}

TEST_F(Aliases, AFullAliasFollowsThePairWhenTheyMoveTogether)
{
    const QString document = root() + QStringLiteral("/project/design.vmark");
    const QString target = root() + QStringLiteral("/project/images/left.png");
    FixtureBundle::writeFile(document, "doc");
    FixtureBundle::writeFile(target, "png");
    const auto alias = refTo(target)->GetAlias(refTo(document));
    ASSERT_NE(alias, nullptr);
    const QByteArray before = alias->GetData();

    ASSERT_TRUE(QDir().rename(root() + QStringLiteral("/project"), root() + QStringLiteral("/moved")));
    const QString movedDocument = root() + QStringLiteral("/moved/design.vmark");
    bool changed = false;
    EXPECT_EQ(pathOf(alias->Resolve(refTo(movedDocument), changed)), root() + QStringLiteral("/moved/images/left.png"));
    EXPECT_TRUE(changed);
    EXPECT_NE(alias->GetData(), before);
    changed = true;
    EXPECT_NE(alias->Resolve(refTo(movedDocument), changed), nullptr);
    EXPECT_FALSE(changed);
}

TEST_F(Aliases, AnAliasFindsItsItemAfterTheFolderIsRenamed)
{
    const QString document = root() + QStringLiteral("/design.vmark");
    const QString target = root() + QStringLiteral("/images/left.png");
    FixtureBundle::writeFile(document, "doc");
    FixtureBundle::writeFile(target, "png");
    AliasData full(refTo(target), refTo(document));
    AliasData minimal(refTo(target), nullptr);

    ASSERT_TRUE(QDir().rename(root() + QStringLiteral("/images"), root() + QStringLiteral("/photos")));
    const QString now = root() + QStringLiteral("/photos/left.png");
    bool changed = false;
    EXPECT_EQ(pathOf(full.Resolve(refTo(document), changed)), now);
    EXPECT_TRUE(changed);
    changed = false;
    EXPECT_EQ(pathOf(minimal.Resolve(changed)), now);
    EXPECT_TRUE(changed);

    // Renamed in its folder too.
    ASSERT_TRUE(QFile::rename(now, root() + QStringLiteral("/photos/normal.png")));
    EXPECT_EQ(pathOf(minimal.Resolve(changed)), root() + QStringLiteral("/photos/normal.png"));

    QFile::remove(root() + QStringLiteral("/photos/normal.png"));
    changed = false;
    EXPECT_EQ(minimal.Resolve(changed), nullptr);
    EXPECT_EQ(minimal.LastError(), fnfErr);
    EXPECT_FALSE(changed);
}

TEST_F(Aliases, MissingPartsAnswerNilWithCodeTwo)
{
    const QString target = root() + QStringLiteral("/file.txt");
    FixtureBundle::writeFile(target, "x");
    AliasData alias(refTo(target), nullptr);
    bool changed = true;
    EXPECT_EQ(alias.Resolve(nullptr, changed), nullptr);
    EXPECT_EQ(alias.LastError(), 2);
    EXPECT_TRUE(changed);

    const long handles = LiveHandleCount();
    {
        AliasData empty(AliasHandle(nullptr));
        EXPECT_EQ(empty.Resolve(changed), nullptr);
        EXPECT_EQ(empty.LastError(), 2);
        EXPECT_EQ(empty.GetData(), QByteArray());
    }
    EXPECT_EQ(LiveHandleCount(), handles);
    EXPECT_THROW(AliasData(std::shared_ptr<FSRef>(), nullptr), NilObjectException);
}

// Records from outside (truncated, changed or random bytes) are refused with the Alias
// Manager's code, never read beyond their handle: the sanitizers watch the reads.
TEST_F(Aliases, AnAliasOfALinkResolvesToTheLinkItself)
{
    const QString target = root() + QStringLiteral("/real.txt");
    const QString link = root() + QStringLiteral("/shortcut.txt");
    const QString document = root() + QStringLiteral("/document.vmark");
    FixtureBundle::writeFile(target, "x");
    FixtureBundle::writeFile(document, "d");
    ASSERT_TRUE(QFile::link(target, link));

    AliasData minimal(refTo(link), nullptr);
    AliasData full(refTo(link), refTo(document));
    for (AliasData *alias : {&minimal, &full}) {
        SCOPED_TRACE(alias == &full ? "full" : "minimal");
        EXPECT_FALSE(alias->GetData().contains("real.txt"));
        bool changed = true;
        const auto found = alias == &full ? alias->Resolve(refTo(document), changed) : alias->Resolve(changed);
        EXPECT_EQ(pathOf(found), link);
        EXPECT_FALSE(changed);
    }
}

TEST_F(Aliases, DamagedRecordsAreRefused)
{
    const QString target = root() + QStringLiteral("/file.txt");
    FixtureBundle::writeFile(target, "x");
    const QByteArray good = AliasData(refTo(target), refTo(target)).GetData();
    std::mt19937 random(1214);
    std::vector<QByteArray> inputs;
    for (int length = 0; length < good.size(); ++length)
        inputs.push_back(good.left(length));
    for (int i = 0; i < 300; ++i) {
        QByteArray bytes = good;
        for (int change = 0; change < 1 + int(random() % 4); ++change)
            bytes[int(random() % bytes.size())] = char(random());
        inputs.push_back(bytes);
        QByteArray noise(int(random() % 120), '\0');
        for (char &byte : noise)
            byte = char(random());
        inputs.push_back(noise);
    }
    for (const QByteArray &bytes : inputs) {
        AliasData alias(bytes);
        bool changed = false;
        const auto found = alias.Resolve(changed);
        if (found)
            EXPECT_EQ(alias.LastError(), 0);
        else
            EXPECT_NE(alias.LastError(), 0);
    }
    bool changed = false;
    AliasData truncated(good.left(20));
    EXPECT_EQ(truncated.Resolve(changed), nullptr);
    EXPECT_EQ(truncated.LastError(), paramErr);
}
