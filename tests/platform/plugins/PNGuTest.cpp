/*
 * Checks PNG saving and loading through PNGu, and JPEG saving through SaveAsJPEGMBS, for pictures
 * whose transparency is a separate grey mask: grey 0 is opaque and 255 is transparent. Helper
 * functions place files under the test root and build a 3 x 2 picture with six mask levels. The
 * tests round-trip the mask through the PNG alpha channel and check the written file with an
 * outside python3 script. They also check that bad files, missing files, folders and nil arguments
 * give nil or false, and that JPEG output is flattened over white and shrinks at low quality.
 */
#include "FolderItem.h"
#include "Graphics.h"
#include "MBSKit.h"
#include "PNGu.h"
#include "Picture.h"
#include "RGBSurface.h"
#include "TestFolders.h"

#include <QFile>
#include <QImageReader>
#include <QProcess>

#include <gtest/gtest.h>

namespace {
std::shared_ptr<FolderItem> fileNamed(const QString &name)
{
    return std::make_shared<FolderItem>(TestFolders::root() + QLatin1Char('/') + name);
}

// 3 x 2: colours with masks 0 (opaque), 100, 200 and 255 (transparent).
std::shared_ptr<Picture> partlyTransparent()
{
    auto p = Picture::NewPicture(3, 2);
    const Color colours[] = {RGB(255, 0, 0), RGB(0, 128, 255), RGB(10, 20, 30), RGB(200, 200, 0), RGB(1, 2, 3), RGB(0, 0, 0)};
    const int greys[] = {0, 100, 200, 255, 0, 50};
    // Pixel i goes to column i % 3 and row i / 3, so i = 4 lands at (1, 1); each mask pixel has
    // equal red, green and blue.
    for (int i = 0; i < 6; ++i) {
        p->RGBSurface()->SetPixel(i % 3, i / 3, colours[i]);
        p->Mask()->RGBSurface()->SetPixel(i % 3, i / 3, RGB(greys[i], greys[i], greys[i]));
    }
    return p;
}

// Reads the mask's red channel as its grey level, which holds because the mask is written with
// equal components.
int grey(const std::shared_ptr<Picture> &p, int x, int y)
{
    return p->Mask()->RGBSurface()->Pixel(x, y).Red();
}
}

TEST(PNGu, WritesAlphaFromTheMaskAndReadsItBack)
{
    auto source = partlyTransparent();
    auto file = fileNamed(QStringLiteral("button.png"));
    ASSERT_TRUE(PNGu::SavePicture(file, source, -1.0f));
    EXPECT_EQ(file->LastErrorCode(), 0);

    auto read = PNGu::OpenAsPictureWithMask(file, -1.0f);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->Width(), 3);
    ASSERT_EQ(read->Height(), 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(grey(read, x, y), grey(source, x, y)) << x << "," << y;
            // Colour is compared only where the mask is below 255; a fully transparent pixel has
            // alpha 0 in the file, so its colour is not checked.
            if (grey(source, x, y) < 255)
                EXPECT_EQ(read->RGBSurface()->Pixel(x, y), source->RGBSurface()->Pixel(x, y)) << x << "," << y;
        }
}

TEST(PNGu, WrittenFileIsAcceptedByAnIndependentDecoder)
{
    auto file = fileNamed(QStringLiteral("check.png"));
    ASSERT_TRUE(PNGu::SavePicture(file, partlyTransparent(), -1.0f));
    QProcess python;
    // The script is expected to print the size, then r,g,b,a for each pixel in row order. Alpha is
    // 255 minus the mask grey, so greys 0, 100, 200 and 50 give 255, 155, 55 and 205.
    python.start(QStringLiteral("python3"), {TestFolders::sourceDir() + QStringLiteral("/platform/plugins/png_pixels.py"),
                                             file->AbsolutePath()});
    // Waits up to 30 seconds; the exit code must be 0, and the script's error output is shown on
    // failure.
    ASSERT_TRUE(python.waitForFinished(30000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QStringList lines = QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0], QStringLiteral("3 2"));
    EXPECT_EQ(lines[1], QStringLiteral("255,0,0,255"));
    EXPECT_EQ(lines[2], QStringLiteral("0,128,255,155"));
    EXPECT_EQ(lines[3], QStringLiteral("10,20,30,55"));
    // Pixel (0, 1) has mask 255, so only its alpha of 0 is checked.
    EXPECT_TRUE(lines[4].endsWith(QStringLiteral(",0")));
    EXPECT_EQ(lines[6], QStringLiteral("0,0,0,205"));
}

TEST(PNGu, UnreadableFilesGiveNil)
{
    auto notPng = fileNamed(QStringLiteral("fake.png"));
    QFile file(notPng->AbsolutePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("GIF89a not a png at all");
    file.close();
    EXPECT_EQ(PNGu::OpenAsPictureWithMask(notPng, -1.0f), nullptr);
    EXPECT_EQ(PNGu::OpenAsPictureWithMask(fileNamed(QStringLiteral("missing.png")), -1.0f), nullptr);
    // A nil file and a folder both give nullptr, just as a missing file or a file that is not a
    // PNG does.
    EXPECT_EQ(PNGu::OpenAsPictureWithMask(nullptr, -1.0f), nullptr);
    EXPECT_EQ(PNGu::OpenAsPictureWithMask(std::make_shared<FolderItem>(TestFolders::root()), -1.0f), nullptr);

    // A truncated PNG: the first half of a real one.
    auto whole = fileNamed(QStringLiteral("whole.png"));
    // A filled 64 x 64 oval gives a file of real size, so keeping half of its bytes leaves the
    // image data incomplete.
    auto big = Picture::NewPicture(64, 64);
    big->Graphics()->ForeColor = RGB(1, 2, 3);
    big->Graphics()->FillOval(0, 0, 64, 64);
    ASSERT_TRUE(PNGu::SavePicture(whole, big, -1.0f));
    const QByteArray bytes = whole->ReadAll();
    auto truncated = fileNamed(QStringLiteral("truncated.png"));
    ASSERT_TRUE(truncated->WriteAll(bytes.left(bytes.size() / 2)));
    EXPECT_EQ(PNGu::OpenAsPictureWithMask(truncated, -1.0f), nullptr);

    // Saving fails into a folder that does not exist and for a nil picture.
    EXPECT_FALSE(PNGu::SavePicture(fileNamed(QStringLiteral("no/such/folder.png")), big, -1.0f));
    EXPECT_FALSE(PNGu::SavePicture(whole, nullptr, -1.0f));
}

TEST(PNGu, AnOpaquePictureGetsAnOpaqueMask)
{
    auto file = fileNamed(QStringLiteral("opaque.png"));
    // Qt writes this file as plain RGB with no alpha channel; the reader must give it a mask of
    // grey 0, fully opaque.
    QImage rgb(2, 2, QImage::Format_RGB888);
    rgb.fill(QColor(9, 8, 7));
    ASSERT_TRUE(rgb.save(file->AbsolutePath(), "png"));
    auto read = PNGu::OpenAsPictureWithMask(file, -1.0f);
    ASSERT_TRUE(read);
    EXPECT_EQ(grey(read, 1, 1), 0);
    EXPECT_EQ(read->RGBSurface()->Pixel(1, 1), RGB(9, 8, 7));
}

TEST(MBSKit, JpegIsFlattenedOverWhiteAtTheGivenQuality)
{
    // Noise compresses differently at each quality.
    auto picture = Picture::NewPicture(64, 32);
    // Mixing x and y with different multipliers gives a pattern with little repetition, so the two
    // qualities give clearly different file sizes.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            picture->RGBSurface()->SetPixel(x, y, RGB((x * 37 + y * 11) % 256, (x * y) % 256, (x + y * 53) % 256));
    picture->Mask()->Graphics()->ForeColor = RGB(255, 255, 255);
    // Columns 48 to 63 get mask 255, fully transparent; pixel (60, 16) lies in that band.
    picture->Mask()->Graphics()->FillRect(48, 0, 16, 32);

    auto low = fileNamed(QStringLiteral("low.jpg"));
    auto high = fileNamed(QStringLiteral("high.jpg"));
    ASSERT_TRUE(SaveAsJPEGMBS(low, picture, 10));
    ASSERT_TRUE(SaveAsJPEGMBS(high, picture, 100));
    // Quality 10 must give less than half the bytes of quality 100.
    EXPECT_LT(low->Length() * 2, high->Length());

    QImageReader reader(high->AbsolutePath());
    // format() looks at the file's contents, so this checks that the data is JPEG, whatever the
    // name says.
    EXPECT_EQ(reader.format(), QByteArray("jpeg"));
    const QImage decoded = reader.read();
    ASSERT_FALSE(decoded.isNull());
    EXPECT_EQ(decoded.size(), QSize(64, 32));
    const QColor corner = decoded.pixelColor(60, 16);
    // The check asks for near-white, not exact 255, since JPEG compression shifts values slightly.
    EXPECT_GT(corner.red(), 245) << "transparent parts come out white";
    EXPECT_GT(corner.blue(), 245);

    EXPECT_FALSE(SaveAsJPEGMBS(fileNamed(QStringLiteral("missing/x.jpg")), picture, 100));
    EXPECT_FALSE(SaveAsJPEGMBS(high, nullptr, 100));
    EXPECT_EQ(ApplicationNameMBS(), QStringLiteral("Vellumark"));
}
