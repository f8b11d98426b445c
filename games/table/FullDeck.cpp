/*
 * Shuffles the 52 card codes into Karti, loads their faces and the back, and points each slot's
 * KartiBmp at its card's face. LoadArt loads the faces in code order, so FaceIndex(Code(v)) is v -
 * 1: Code(14) is 202, and FaceIndex(202) is 13.
 */
#include "FullDeck.h"

#include "CardArtLoader.h"
#include "Random.h"

#include <vector>

void FullDeck::Shuffle(Main& game) {
    // One buffer for every shuffle of the thread: no allocation per deal.
    thread_local std::vector<int> deck(kCards);
    // Refilled on each call, so every shuffle starts from all 52 values whatever the last one
    // left.
    for (int v = 1; v <= kCards; ++v)
        deck[std::size_t(v - 1)] = v;
    platform::Shuffle(deck);
    for (int i = 1; i <= kCards; ++i)
        game.Karti[std::size_t(i)] = Code(deck[std::size_t(i - 1)]);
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
        const int index = FaceIndex(game.Karti[std::size_t(slot)]);
        if (index >= 0) game.KartiBmp[std::size_t(slot)] = &game.BmpLice[std::size_t(index)];
    }
}
