// Bridge: painting of the table.
#include "Bridge.h"

#include "CardTable.h"
#include "FullDeck.h"

void Bridge::Draw(CDC* dc) {
    dc->SetBkColor(RGB(R[2], G[2], B[2]));
    DrawNames(dc);
    const POINT deck = ClickXY[0];
    for (int slot = 1; slot <= 52; ++slot) {
        const auto s = std::size_t(slot);
        // A slot is skipped when it holds no card or its position shares either coordinate with
        // the deck point.
        if (Karti[s] <= 0 || KartiXY[s].x == deck.x || KartiXY[s].y == deck.y) continue;
        // Slots 1..13 are the local player's hand and show their faces; other hands show the back
        // picture in KartiBmp[0] unless Open Cards is on.
        const CBitmap* picture = slot <= kHandSize || OpenCards == 1 ? KartiBmp[s] : KartiBmp[0];
        PaintCard(dc, picture, KartiXY[s]);
    }
    // The deck is drawn only while dealing, after the hands so it lies over them.
    if (Razdavane) CardTable::PaintDeck(*this, dc, KartiXY[0], DeckDepth);
    if (StrelkaKam > 0) DrawStrelka(dc, StrelkaKam);
    for (int seat = 1; seat <= 4; ++seat) {
        const auto table = std::size_t(TableSlot(seat));
        // Table cards are painted last, over the hands, the deck and the arrow.
        if (MasaKarta[std::size_t(seat)] > 0) PaintCard(dc, KartiBmp[table], KartiXY[table]);
    }
}

void Bridge::DrawNames(CDC* dc) {
    dc->SetBkColor(RGB(R[2], G[2], B[2]));
    for (int seat = 1; seat <= 4; ++seat) {
        const POINT at = NameXY[std::size_t(seat)];
        dc->TextOut(at.x, at.y, LanguageText(Name[std::size_t(seat)]));
    }
}
