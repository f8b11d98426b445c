/*
 * Supplies the program's single shared 64-bit Mersenne Twister. It is seeded on first use from
 * TRUMVALE_SEED when that holds a valid decimal number, and from std::random_device otherwise.
 * CheckSeedSetting lets start-up report a bad setting, which RandomGenerator silently passes over.
 * SeedRandom reseeds the same generator, and RandomBelow and Shuffle draw from it.
 */
#include "Random.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {
constexpr const char* kSeedVariable = "TRUMVALE_SEED";

// TRUMVALE_SEED's value when it is set and not empty.
std::optional<std::string_view> SeedSetting() {
    const char* value = std::getenv(kSeedVariable);
    // An empty value counts as unset, the same as a missing variable.
    if (!value || !*value) return std::nullopt;
    return std::string_view(value);
}

// An unsigned 64-bit decimal number, digits only; nothing for anything else.
std::optional<std::uint64_t> ParseSeed(std::string_view text) {
    std::uint64_t seed = 0;
    // The digit check turns away signs, spaces and an empty string; "007" passes and gives 7.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    // A value above UINT64_MAX, such as 18446744073709551616, fails here with result_out_of_range.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return seed;
}
} // namespace

namespace platform {
bool CheckSeedSetting() {
    const auto setting = SeedSetting();
    if (!setting || ParseSeed(*setting)) return true;
    std::fprintf(stderr, "Trumvale: %s=\"%.*s\" is not a seed; give a whole number from 0 to %llu.\n",
                 kSeedVariable, int(setting->size()), setting->data(),
                 static_cast<unsigned long long>(UINT64_MAX));
    return false;
}

std::mt19937_64& RandomGenerator() {
    static std::mt19937_64 generator = [] {
        if (const auto setting = SeedSetting())
            if (const auto seed = ParseSeed(*setting)) return std::mt19937_64(*seed);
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
    // Zero and negative n give 0 without drawing; n = 6 gives 0 to 5.
    if (n <= 1) return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(RandomGenerator());
}

void Shuffle(std::vector<int>& values) {
    std::shuffle(values.begin(), values.end(), RandomGenerator());
}
} // namespace platform
