#include "EngineFixtures.h"

#include "Graphics.h"
#include "Picture.h"
#include "RGBSurface.h"
#include "cButton.h"

#include <gtest/gtest.h>

using namespace EngineFixtures;

namespace {

// A 150 x 30 button whose states differ in colour and in mask grey, with a caption.
void threeStates(cButton &button)
{
    button.LeftButtonPicture = button.MiddleButtonPicture = button.RightButtonPicture = solid(10, 30, RGB(10, 10, 10), 0);
    button.ButtonOnLeft = button.ButtonOnMiddle = button.ButtonOnRight = solid(10, 30, RGB(20, 20, 20), 40);
    button.ButtonDownLeft = button.ButtonDownMiddle = button.ButtonDownRight = solid(10, 30, RGB(30, 30, 30), 80);
    button.Caption = QStringLiteral("Click Here!");
    button.TextFont = QStringLiteral("Arial");
    button.TextSize = 14;
    button.Align = 2;
    button.TextColor = button.MOTextColor = button.MDTextColor = RGB(255, 255, 255);
    button.DrawButton();
}

// The cell of the sprite as a picture of its own, mask included.
std::shared_ptr<Picture> cell(Picture &sprite, int index, int width)
{
    std::shared_ptr<Picture> part = Picture::NewPicture(width, sprite.Height(), 32);
    part->Image() = sprite.Image().copy(index * width, 0, width, sprite.Height());
    part->SetMask(nullptr);
    part->Mask()->Image() = sprite.Mask()->Image().copy(index * width, 0, width, sprite.Height());
    return part;
}

}

TEST(ExportPictures, SpriteHoldsTheThreeStatesSideBySide)
{
    cButton button;
    threeStates(button);
    button.MouseOver = true;
    const std::shared_ptr<Picture> sprite = button.OutCSSGetButton(true);
    ASSERT_EQ(sprite->Width(), 450);
    ASSERT_EQ(sprite->Height(), 30);
    // Each cell is its state's render as it stands, pixels and mask: a partly transparent
    // state keeps its own colour, not one mixed with the white of the new picture.
    for (int i = 0; i < 3; ++i) {
        cButton state;
        threeStates(state);
        state.Caption.clear();
        state.MouseOver = i == 1;
        state.MouseDown = i == 2;
        state.DrawButton();
        EXPECT_EQ(difference(*state.FinalButtonPicture, *cell(*sprite, i, 150)), QString()) << "cell " << i;
    }
    // The caption was left out and is back; the flags are clear; the last render is mouse-down.
    EXPECT_EQ(button.Caption, QStringLiteral("Click Here!"));
    EXPECT_FALSE(button.MouseOver);
    EXPECT_FALSE(button.MouseDown);
    EXPECT_EQ(button.FinalButtonPicture->Mask()->Image().constScanLine(15)[75], 80);

    cButton blank;
    threeStates(blank);
    blank.Caption.clear();
    const std::shared_ptr<Picture> background = blank.OutCSSGetButton(false);
    EXPECT_EQ(difference(*background, *sprite), QString());
}

TEST(ExportPictures, SinglePictureIsTheFirstCellWithCaption)
{
    cButton button;
    threeStates(button);
    button.MouseDown = true;
    button.DrawButton();
    const std::shared_ptr<Picture> single = button.OutHTMLGetButton();
    ASSERT_EQ(single->Width(), 150);
    ASSERT_EQ(single->Height(), 30);
    EXPECT_FALSE(button.MouseDown);
    EXPECT_FALSE(button.MouseOver);
    EXPECT_EQ(difference(*button.FinalButtonPicture, *single), QString()) << "the normal state, rendered last";

    const std::shared_ptr<Picture> sprite = button.OutCSSGetButton(false);
    EXPECT_EQ(difference(*cell(*sprite, 0, 150), *single), QString());
    const std::shared_ptr<Picture> background = button.OutCSSGetButton(true);
    EXPECT_NE(difference(*cell(*background, 0, 150), *single), QString()) << "the caption shows only with it";
}

TEST(ExportPictures, NeverRenderedButtonGivesNoPicture)
{
    cButton button;
    EXPECT_EQ(button.OutHTMLGetButton(), nullptr);
    EXPECT_EQ(button.OutCSSGetButton(true), nullptr);

    // With pieces but no earlier render there is no size yet either; the render still happens.
    cButton fresh;
    setPieces(fresh, solid(10, 30, RGB(1, 1, 1)), solid(1, 30, RGB(1, 1, 1)), solid(10, 30, RGB(1, 1, 1)));
    EXPECT_EQ(fresh.OutCSSGetButton(true), nullptr);
    EXPECT_EQ(fresh.GetWidth(), 150);
    EXPECT_NE(fresh.OutCSSGetButton(true), nullptr);
}
