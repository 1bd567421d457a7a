/*
 * Checks the numbered control pictures that ProjectPicture reads, all from the resource file. The
 * button slices 170 to 178 are 25 high, 11 wide except the middle tiles 173 to 175, which are at
 * least 5 wide. The arrow pictures come as picture and mask pairs of equal size that fit a
 * 42-pixel pad at their positions, and the named accessors hand back the same pointer as
 * ProjectPicture. Number 211 has no picture, and cursor 172 maps to Qt's pointing hand.
 */
#include "ControlsFixture.h"
#include "ProjectPictures.h"
#include "ResourceFork.h"

using ProjectPicturesTest = ControlsFixture;

TEST_F(ProjectPicturesTest, EveryControlPictureIsInTheResourceFileWithItsMaskOfTheSameSize)
{
    // The slices: caps 11 x 25, a middle tile at least 5 wide.
    for (int number = 170; number <= 178; ++number) {
        SCOPED_TRACE(number);
        const auto picture = ProjectPicture(number);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->Height(), 25);
        if (number < 173 || number > 175)
            EXPECT_EQ(picture->Width(), 11);
        else
            EXPECT_GE(picture->Width(), 5);
    }
    EXPECT_EQ(PBButtonLeft(), ProjectPicture(170)) << "read once, then shared";
    EXPECT_EQ(PBButtonRightPress(), ProjectPicture(178));
    // The arrows: pairs of picture and mask that fit the 42-pixel pad from their places.
    struct Arrow
    {
        int first;
        QPoint at;
    };
    // Each set starts at its first number and holds four pairs, picture at an odd offset and mask
    // right after it, placed at the given point.
    for (const Arrow arrow : {Arrow{179, {5, 20}}, Arrow{187, {1, 6}}, Arrow{195, {20, 6}}, Arrow{203, {6, 1}}}) {
        for (int number = arrow.first; number < arrow.first + 8; number += 2) {
            SCOPED_TRACE(number);
            const auto picture = ProjectPicture(number);
            const auto mask = ProjectPicture(number + 1);
            ASSERT_TRUE(picture && mask);
            EXPECT_EQ(picture->Width(), mask->Width());
            EXPECT_EQ(picture->Height(), mask->Height());
            EXPECT_LE(arrow.at.x() + picture->Width(), 42);
            EXPECT_LE(arrow.at.y() + picture->Height(), 42);
        }
    }
    EXPECT_EQ(DirUpNA(), ProjectPicture(203));
    EXPECT_EQ(DirDownSelectedBlue_mask(), ProjectPicture(186));
    EXPECT_FALSE(ProjectPicture(211));
    EXPECT_EQ(ApplicationResourceFork().GetCursor(172), int(Qt::PointingHandCursor));
}
