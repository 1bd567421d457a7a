#include "EditorFixture.h"

#include "ButtonExport.h"
#include "FolderItem.h"
#include "TestFolders.h"
#include "cButton.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// The exported CSS button in a real browser: under the pointer the sprite moves one button
// width to the left, pressed two.
TEST(BrowserTest, HoverAndPressShiftTheSpriteByOneAndTwoButtonWidths)
{
    EditorFixture::MakeBundle({"Plain"});
    auto button = EditorFixture::NewButton();
    const QString site = EditorFixture::NewFolder("site");
    ButtonExport exporter(button, std::make_shared<FolderItem>(site), ButtonExport::CSSButton, ButtonExport::PNG);
    ASSERT_TRUE(exporter.Run()) << exporter.ErrorMessage().toStdString();

    QProcess driver;
    driver.start("python3", {TestFolders::sourceDir() + "/editor/css_hover.py", site + "/TOLV Button/index.html"});
    ASSERT_TRUE(driver.waitForFinished(90000));
    const QByteArray errors = driver.readAllStandardError();
    ASSERT_EQ(driver.exitCode(), 0) << "headless chromium (scripts/setup installs it): " << errors.toStdString();
    const QJsonObject report = QJsonDocument::fromJson(driver.readAllStandardOutput()).object();

    EXPECT_EQ(report["width"].toDouble(), 150);
    EXPECT_EQ(report["height"].toDouble(), EditorFixture::kHeight);
    EXPECT_EQ(report["rest"].toString(), "0% 0%");
    EXPECT_EQ(report["hover"].toString(), "-150px 0px");
    EXPECT_EQ(report["active"].toString(), "-300px 0px");
}

}
