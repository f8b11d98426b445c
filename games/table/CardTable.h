// What the card tables share on the table itself: the tick of the card in flight, and the
// deck stack (a back and up to two more behind it, each 1 pixel left and 2 up).
#pragma once

#include "Main.h"

class CardTable {
  public:
    // Moves the card in flight one step and repaints the places it left and reached.
    static void FlightStep(Main& game, CWnd* view) {
        const POINT from = game.KartiXY[std::size_t(game.MoveSlot)];
        game.MoveCard();
        game.InvalidateCard(view, from);
        game.InvalidateCard(view, game.KartiXY[std::size_t(game.MoveSlot)]);
    }
    // The deck stack at `deck`, `depth` backs deep.
    static void PaintDeck(Main& game, CDC* dc, POINT deck, int depth);
    // The rectangle a full deck stack at `deck` covers.
    static CRect DeckArea(const Main& game, POINT deck);
    // Repaints the deck area; `erase` clears it to the table first.
    static void InvalidateDeck(const Main& game, CWnd* view, POINT deck, bool erase = false);
};
