/*
 * Paints a deck as up to three stacked card backs and repaints the area such a stack covers, so
 * that area includes the offset backs.
 */
#include "CardTable.h"

void CardTable::PaintDeck(Main& game, CDC* dc, POINT deck, int depth) {
    game.PaintCard(dc, game.KartiBmp[0], deck);
    if (depth > 1) game.PaintCard(dc, game.KartiBmp[0], {deck.x - 1, deck.y - 2});
    if (depth > 2) game.PaintCard(dc, game.KartiBmp[0], {deck.x - 2, deck.y - 4});
}

CRect CardTable::DeckArea(const Main& game, POINT deck) {
    // The left and top edges reach 2 and 4 pixels out, to the farthest back, and the size comes
    // from the front card.
    return CRect(deck.x - 2, deck.y - 4, deck.x + game.CardWidth, deck.y + game.CardHeight);
}

void CardTable::InvalidateDeck(const Main& game, CWnd* view, POINT deck, bool erase) {
    const CRect area = DeckArea(game, deck);
    view->InvalidateRect(&area, erase ? TRUE : FALSE);
}
