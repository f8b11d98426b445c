// The one random generator of the process, seeded once from the system's entropy
// source, or from TRUMVALE_SEED when that is set (tests): an unsigned 64-bit decimal
// number; set but empty counts as not set.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace platform {
// False, after a message on stderr, when TRUMVALE_SEED holds anything but a seed.
bool CheckSeedSetting();
std::mt19937_64& RandomGenerator();
// Re-seeds the generator (tests only).
void SeedRandom(std::uint64_t seed);
// A uniform number 0..n-1 (n >= 1).
int RandomBelow(int n);
// Shuffles the numbers in place, uniformly.
void Shuffle(std::vector<int>& values);
} // namespace platform
