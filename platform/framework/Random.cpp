/*
 * Wraps a Mersenne Twister engine. A process-wide optional default seed, when it is set, makes
 * every new Random repeat the same sequence.
 */
#include "Random.h"

#include <optional>
#include <utility>

namespace {
// A function-local static, so the seed exists before any Random is built.
std::optional<uint32_t> &defaultSeed()
{
    static std::optional<uint32_t> seed;
    return seed;
}
}

Random::Random()
{
    if (defaultSeed())
        engine.seed(*defaultSeed());
    else
        engine.seed(std::random_device{}());
}

Random::Random(uint32_t seed) : engine(seed) {}

void Random::SetSeed(uint32_t seed)
{
    engine.seed(seed);
}

int Random::InRange(int low, int high)
{
    // Reversed bounds are swapped: InRange(6, 1) draws from 1..6.
    if (low > high)
        std::swap(low, high);
    return std::uniform_int_distribution<int>(low, high)(engine);
}

double Random::Number()
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
}

void Random::SetDefaultSeed(uint32_t seed)
{
    defaultSeed() = seed;
}

void Random::ClearDefaultSeed()
{
    defaultSeed().reset();
}
