#pragma once

#include <cstdint>
#include <random>

// A source of random numbers. A new Random is seeded from the system; tests may seed it.
class Random
{
public:
    Random();
    explicit Random(uint32_t seed);

    void SetSeed(uint32_t seed);
    // A whole number from low to high inclusive (the two are swapped when reversed).
    int InRange(int low, int high);
    // A real number in [0, 1).
    double Number();

    // When set (tests), every new Random starts from this seed.
    static void SetDefaultSeed(uint32_t seed);
    static void ClearDefaultSeed();

private:
    std::mt19937 engine;
};
