/*
 * Builds a Resources folder holding a PNG and a text index of "type number file" lines, then
 * checks that ResourceFork serves a picture by PICT number and a Qt cursor shape by CURS number.
 * Lookups that fail give no picture or the arrow cursor, and a folder that does not exist serves
 * nothing.
 */
#include "Picture.h"
#include "ResourceFork.h"
#include "TestFolders.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

TEST(ResourceForkTest, ServesIndexedPicturesAndCursorsByNumber)
{
    const QString folder = TestFolders::root() + "/Resources";
    QDir().mkpath(folder);
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(qRgba(255, 0, 0, 255));
    image.setPixel(0, 0, qRgba(0, 0, 0, 0));
    ASSERT_TRUE(image.save(folder + "/Red.png"));
    ASSERT_TRUE(image.save(TestFolders::root() + "/Outside.png"));
    QFile index(folder + "/resource-numbers.txt");
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    // 171 names a missing file and 172 a file outside the folder, so neither yields a picture;
    // CURS 172 shares its number with a PICT line without clashing.
    index.write("# comment 1\n"
                "PICT 170 Red.png\n"
                "PICT 171 Missing.png\n"
                "PICT 172 ../Outside.png\n"
                "PICT x Red.png\n"
                "CURS 172 pointing-hand\n"
                "CURS 173 no-such-cursor\n");
    index.close();

    const ResourceFork fork(folder);
    const auto red = fork.GetPicture(170);
    ASSERT_TRUE(red);
    EXPECT_EQ(red->Width(), 3);
    EXPECT_EQ(QColor(red->Image().pixel(1, 1)), QColor(255, 0, 0));
    // Alpha 0 at (0,0) becomes mask grey 255, which is transparent.
    EXPECT_EQ(qRed(red->Mask()->Image().pixel(0, 0)), 255) << "alpha becomes the mask";
    EXPECT_NE(fork.GetPicture(170), red) << "a new picture on every call";
    for (const int number : {171, 172, 169, 0})
        EXPECT_FALSE(fork.GetPicture(number)) << number;
    EXPECT_EQ(fork.GetCursor(172), int(Qt::PointingHandCursor));
    // An unknown cursor name and a number with no CURS line both give the arrow cursor.
    EXPECT_EQ(fork.GetCursor(173), int(Qt::ArrowCursor));
    EXPECT_EQ(fork.GetCursor(1), int(Qt::ArrowCursor));
    EXPECT_FALSE(ResourceFork(TestFolders::root() + "/Nowhere").GetPicture(170));
}
