#include "Random.h"

Random::Random() {}
Random::Random(uint32_t seed) : engine(seed) {}
void Random::SetSeed(uint32_t seed) { engine.seed(seed); }
int Random::InRange(int low, int) { return low; }
double Random::Number() { return 0; }
void Random::SetDefaultSeed(uint32_t) {}
void Random::ClearDefaultSeed() {}
