#include "Random.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace platform {
std::mt19937_64& RandomGenerator() {
    static std::mt19937_64 generator = [] {
        if (const char* seed = std::getenv("TRUMVALE_SEED"); seed && *seed)
            return std::mt19937_64(std::stoull(seed, nullptr, 0));
        std::random_device device;
        std::seed_seq seq{device(), device(), device(), device()};
        return std::mt19937_64(seq);
    }();
    return generator;
}

void SeedRandom(std::uint64_t seed) {
    RandomGenerator().seed(seed);
}

int RandomBelow(int n) {
    if (n <= 1) return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(RandomGenerator());
}

void Shuffle(std::vector<int>& values) {
    std::shuffle(values.begin(), values.end(), RandomGenerator());
}
} // namespace platform
