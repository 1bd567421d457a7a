#pragma once

#include <memory>

class Picture;

// The drop shadow done step by step with whole-picture draws, exactly as the algorithm reads.
// The engine's shadow must give the same pictures; the benchmark compares their speed.
namespace ReferenceShadow {
void Brightness(const std::shared_ptr<Picture> &picture, int amount);
std::shared_ptr<Picture> Blur(const std::shared_ptr<Picture> &picture, int radius);
std::shared_ptr<Picture> DropShadow(const std::shared_ptr<Picture> &picture, double angle, int blur, int opacity,
                                    int offset);
}
