#pragma once

#include <memory>

class Picture;

// A soft black shadow behind a rendered button. The result is larger than the input, with
// the input centred in it and the shadow cast at an angle and a distance.
namespace DropShadow {

// A new picture: black pixels with the input on top; its mask holds the shadow and the
// button's shape, framed by a one-pixel opaque ring. angle is in degrees (0 casts to the
// right, 90 below); a larger opacity gives a lighter shadow. The input is not changed.
// None when the shadowed picture is too large to be made.
std::shared_ptr<Picture> DropShadow(const std::shared_ptr<Picture> &picture, double angle, int blur, int opacity,
                                    int offset);

// Adds amount to every channel of every pixel, limited to 0..255; the mask is untouched.
void Brightness(const std::shared_ptr<Picture> &picture, int amount);

// Softens the picture by half-transparent overlays of itself shifted by radius, radius - 1,
// ..., 1 pixels left, right, up and down. A new picture, or the input itself for radius 0.
std::shared_ptr<Picture> Blur(const std::shared_ptr<Picture> &picture, int radius);

}
