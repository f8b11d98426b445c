#include "FullDeck.h"

#include "CardArtLoader.h"
#include "Random.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {
// The face indices and the codes in deck order, and per code 0..kMaxCode its face index
// (-1: no card).
constexpr int kMaxCode = FullDeck::Code(FullDeck::kCards);
constexpr std::array<int, FullDeck::kCards> kFaces = [] {
    std::array<int, FullDeck::kCards> faces{};
    for (int v = 1; v <= FullDeck::kCards; ++v)
        faces[std::size_t(v - 1)] = v - 1;
    return faces;
}();
constexpr std::array<int, FullDeck::kCards> kCodes = [] {
    std::array<int, FullDeck::kCards> codes{};
    for (int v = 1; v <= FullDeck::kCards; ++v)
        codes[std::size_t(v - 1)] = FullDeck::Code(v);
    return codes;
}();
constexpr std::array<signed char, kMaxCode + 1> kFaceIndex = [] {
    std::array<signed char, kMaxCode + 1> index{};
    for (int code = 0; code <= kMaxCode; ++code)
        index[std::size_t(code)] = static_cast<signed char>(FullDeck::FaceIndex(code));
    return index;
}();
} // namespace

namespace {
// The 52 face indices in a random order. One buffer for every shuffle of the thread: no
// allocation per deal. The draws move the indices as they would the numbers 1..52.
const std::vector<int>& ShuffledFaces() {
    thread_local std::vector<int> deck(FullDeck::kCards);
    std::copy(kFaces.begin(), kFaces.end(), deck.begin());
    platform::Shuffle(deck);
    return deck;
}
} // namespace

void FullDeck::Shuffle(Main& game) {
    const std::vector<int>& deck = ShuffledFaces();
    for (std::size_t i = 0; i < kCards; ++i)
        game.Karti[i + 1] = kCodes[std::size_t(deck[i])];
}

void FullDeck::ShuffleFaces(Main& game) {
    const std::vector<int>& deck = ShuffledFaces();
    for (std::size_t i = 0; i < kCards; ++i) {
        const auto face = std::size_t(deck[i]);
        game.Karti[i + 1] = kCodes[face];
        game.KartiBmp[i + 1] = &game.BmpLice[face];
    }
}

void FullDeck::LoadArt(Main& game) {
    std::vector<UINT> ids;
    ids.reserve(kCards);
    for (int v = 1; v <= kCards; ++v)
        ids.push_back(UINT(Code(v)));
    if (!CardArtLoader::LoadFaces(ids, game.BmpLice)) return;
    if (!CardArtLoader::LoadBack(game.BmpGrab)) return;
    game.KartiBmp[0] = &game.BmpGrab;
}

void FullDeck::LoadCards(Main& game) {
    for (int slot = 1; slot <= kCards; ++slot) {
        const auto code = unsigned(game.Karti[std::size_t(slot)]);
        const int index = code <= unsigned(kMaxCode) ? kFaceIndex[code] : -1;
        if (index >= 0) game.KartiBmp[std::size_t(slot)] = &game.BmpLice[std::size_t(index)];
    }
}
