#pragma once

#include "BevelButton.h"
#include "Color.h"

#include <memory>

class Picture;

// A bevel button that shows a colour as a swatch in its icon; a click opens the colour picker.
// The holder hears ColorChanged only when the user picks a colour other than the one shown;
// a colour set by code is shown without an event.
class SelectColorBevel : public BevelButton
{
public:
    explicit SelectColorBevel(Window &parent);

    // The swatch is this many pixels smaller than the button on every side.
    static constexpr int kSwatchInset = 6;

    Color ButtonColor;
    // The picture the swatch is drawn in; none until drawn, and none while the button is too
    // small to hold one.
    std::shared_ptr<Picture> Scrap;

    Color GetColor() const;
    // Stores and shows the colour; no event.
    void SetColor(Color c);
    // Reads "&h" and two hexadecimal digits each for red, green and blue (the first two
    // characters are not looked at); a shorter text leaves the colour as it is.
    void SetColorFromString(const QString &text);
    // "&h" and red, green and blue as two upper-case hexadecimal digits each.
    QString GetColorAsString() const;
    // Each component of c multiplied by factor, converted back to an integer.
    static void DarkenColorByPercent(double factor, Color &c);
    // A copy of the picture (kept in memory).
    static std::shared_ptr<Picture> SaveTempPicture(const std::shared_ptr<Picture> &p);
    // Draws the swatch and makes it the icon.
    void DisplayColorRect();
    // Makes sure Scrap has the button's size less the insets, and clears it.
    void CheckScrap();

    std::function<void()> OnColorChanged;

    // The framework's events, handled here.
    void Open() override;
    void Action() override;
};
