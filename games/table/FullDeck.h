// The 52-card deck of Bridge and Poker: codes suit * 100 + rank (ranks 2..14, ace 14), which
// are also the face ids of the card-art sets; the shuffle into slots 1..52, the faces and
// the back.
#pragma once

#include "Main.h"

class FullDeck {
  public:
    static constexpr int kCards = 52;
    // The code of the v-th card of the deck (v = 1..52): the 2 of clubs to the ace of spades.
    static constexpr int Code(int v) { return 100 * ((v - 1) / 13 + 1) + (v - 1) % 13 + 2; }
    // Index into BmpLice of a card code; -1 for anything that is no card.
    static constexpr int FaceIndex(int code) {
        const int suit = code / 100, rank = code % 100;
        return suit >= 1 && suit <= 4 && rank >= 2 && rank <= 14 ? (suit - 1) * 13 + rank - 2 : -1;
    }

    // Karti[1..52] := the 52 codes in a random order; bitmaps are left alone.
    static void Shuffle(Main& game);
    // The 52 faces into BmpLice[0..51] and the chosen back into BmpGrab (KartiBmp[0]).
    static void LoadArt(Main& game);
    // Each of slots 1..52 that holds a card shows that card's face.
    static void LoadCards(Main& game);
    // The slot's card still lies on the deck (its position equals the deck's in both coordinates).
    static bool OnDeck(const Main& game, int slot) {
        const POINT at = game.KartiXY[std::size_t(slot)], deck = game.ClickXY[0];
        return at.x == deck.x && at.y == deck.y;
    }
};
