// The six back groups: name, designs and design names. The back plug-in picks its group by
// number at build time; the art generator draws as many designs as the group names.
#pragma once

#include <array>
#include <cstddef>

namespace cardart {

constexpr std::size_t kMaxDesigns = 8;

struct BackGroup {
    const char* name;
    int count;
    std::array<const char*, kMaxDesigns> designs;
};

constexpr std::array<BackGroup, 6> kBackGroups{{
    {"Default", 2, {"Default", "Joker"}},
    {"Windows", 6, {"Rose", "Solitaire1", "Castle", "Solitaire2", "Poker", "Beach"}},
    {"Erotic", 8, {"Girl1", "Girl2", "Girl3", "Girl4", "Girl5", "Girl6", "Girl7", "Girl8"}},
    {"Cars",
     8,
     {"Mercedes", "Jaguar", "Lamborghini1", "Lamborghini2", "MacLaren", "BMW", "Porsche1", "Porsche2"}},
    {"Stars", 8, {"Milky Way", "Orion", "Big Dipper", "Comet", "Nebula", "Polaris", "Meteors", "Galaxy"}},
    {"Movies",
     8,
     {"American Pie", "Bad Boys", "Fast and Furios", "Karibsk Pirati", "Lord of The Rings", "Men in Black",
      "The Matrix", "Tomb Raider"}},
}};

} // namespace cardart
