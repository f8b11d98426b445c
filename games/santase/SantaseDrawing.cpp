// Santase: painting of the table (names, deal points, hands, talon, trump card, arrow,
// trick, marriage label and the hint over the trump card), the card art, and what the game
// answers the view for the cursor, Open Cards and Scoring.
#include "Santase.h"

#include "CardArtLoader.h"
#include "SpeechBubble.h"

#include <algorithm>
#include <vector>

// Requests the 24 faces suit by suit, ranks ascending, as ids 100*suit+rank (suit 2, rank 11 gives
// 211), then the back; a failed load returns before slot 0 gets the back.
void Santase::LoadCardArt() {
    std::vector<UINT> ids;
    for (int suit = 1; suit <= 4; ++suit)
        for (int rank = 9; rank <= 14; ++rank)
            ids.push_back(UINT(100 * suit + rank));
    if (!CardArtLoader::LoadFaces(ids, BmpLice)) return;
    if (!CardArtLoader::LoadBack(BmpGrab)) return;
    KartiBmp[0] = &BmpGrab;
}

// Points each slot holding a dealt code at its face: the tens digit picks the suit's block of six
// and the units the card in it, so code 23 gives (2-1)*6+3-1 = 8. Other slots keep their bitmap.
void Santase::LoadCards() {
    for (int j = 1; j <= kTrumpSlot; ++j) {
        const int code = Karti[std::size_t(j)];
        if (IsDealtCode(code))
            KartiBmp[std::size_t(j)] = &BmpLice[std::size_t((code / 10 - 1) * 6 + code % 10 - 1)];
    }
}

void Santase::Draw(CDC* dc) {
    dc->SetBkColor(RGB(R[2], G[2], B[2]));
    if (m_marriageBy > 0) PaintMarriage(dc, false, 0);
    DrawNames(dc);
    DrawDealPoints(dc);
    if (!m_dealOver) {
        const POINT deck = ClickXY[0];
        for (int j = 1; j <= HandLast(2); ++j) {
            const POINT at = KartiXY[std::size_t(j)];
            // Empty slots and cards lying in the deck's column or row are skipped.
            if (Karti[std::size_t(j)] == 0 || at.x == deck.x || at.y == deck.y) continue;
            // Slots up to kHandSize are the local hand and show their faces; the rest show the
            // back unless OpenCards is 1.
            const bool shown = j <= kHandSize || OpenCards == 1;
            PaintCard(dc, shown ? KartiBmp[std::size_t(j)] : KartiBmp[0], at);
        }
        // The deck's back stays while fewer than six tricks are taken, or after a closing.
        if (BrVziatki < 6 || m_closer > 0) PaintCard(dc, KartiBmp[0], KartiXY[0]);
        // From the sixth trick on, the trump card shows only while a draw is under way, until
        // DrawStep hands it out.
        if (BrVziatki < 7 && !Razdavane && (BrVziatki < 6 || (m_talonDraw > 0 && m_talonDraw < 10)) &&
            Karti[kTrumpSlot] != 0)
            PaintCard(dc, KartiBmp[kTrumpSlot], KartiXY[kTrumpSlot]);
        if (StrelkaKam > 0) DrawStrelka(dc, StrelkaKam);
        for (int p = 1; p <= 2; ++p)
            if (MasaKarta[std::size_t(p)] != 0)
                PaintCard(dc, KartiBmp[std::size_t(TableSlot(p))], KartiXY[std::size_t(TableSlot(p))]);
    }
    if (!m_statusText.IsEmpty()) {
        dc->SelectObject(&BrushWhite);
        dc->SetBkColor(RGB(255, 255, 231));
        CBrush balloon;
        balloon.CreateSolidBrush(RGB(255, 255, 231));
        dc->SelectObject(&balloon);
        const auto outline = SpeechBubble::Outline(m_statusX, m_statusY, m_statusText.GetLength());
        dc->Polygon(outline.data(), int(outline.size()));
        dc->TextOut(m_statusX + 15, m_statusY + 2, m_statusText);
        // The white brush is selected again so the local balloon brush is not left in the DC when
        // it is destroyed at the end of the block.
        dc->SelectObject(&BrushWhite);
        dc->SetBkColor(RGB(R[2], G[2], B[2]));
    }
}

void Santase::DrawNames(CDC* dc) {
    dc->SetBkColor(RGB(R[2], G[2], B[2]));
    for (int p = 1; p <= 2; ++p) {
        const POINT at = NameXY[std::size_t(p)];
        dc->TextOut(at.x, at.y, LanguageText(Name[std::size_t(p)]));
    }
}

void Santase::DrawDealPoints(CDC* dc) {
    dc->SetBkColor(RGB(R[2], G[2], B[2]));
    dc->TextOut(660, 430, IntToString(DealPoints[1]));
    dc->TextOut(685, 430, LanguageText("p."));
    dc->TextOut(660, 75, IntToString(DealPoints[2]));
    dc->TextOut(685, 75, LanguageText("p."));
}

// The two rectangles cover the texts DrawDealPoints writes at 660,430 and 660,75; FALSE keeps the
// background unerased.
void Santase::InvalidateDealPoints(CWnd* view) {
    const CRect bottom(660, 430, 695, 450), top(660, 75, 695, 95);
    view->InvalidateRect(&bottom, FALSE);
    view->InvalidateRect(&top, FALSE);
}

void Santase::PaintMarriage(CDC* dc, bool withSound, int player) {
    if (m_dealOver || m_marriageBy < 1 || m_marriageBy > 2) return;
    dc->SelectObject(&BrushWhite);
    dc->SetBkColor(RGB(255, 255, 255));
    const CString text = LanguageText(m_marriageKind == 2 ? "40" : "20");
    const POINT at = m_marriageXY[std::size_t(m_marriageBy)];
    const auto outline = SpeechBubble::Outline(at.x, at.y, text.GetLength());
    dc->Polygon(outline.data(), int(outline.size()));
    dc->TextOut(at.x + 15, at.y + 2, text);
    dc->SetBkColor(RGB(R[2], G[2], B[2]));
    // Draw repaints the label without sound; only callers passing withSound and a valid player
    // hear 22 for a 40 or 21 for a 20.
    if (withSound && Zvuk == 1 && player >= 1 && player <= 2)
        Sound.Play(m_marriageKind == 2 ? 22 : 21, "center", Stereo, Glas[std::size_t(player)]);
}

void Santase::OnMouseMove(CWnd* view, int x, int y) {
    const POINT trump = KartiXY[kTrumpSlot];
    const bool over = x >= trump.x && x < trump.x + CardWidth && y >= trump.y && y < trump.y + CardHeight;
    // Hovering the trump card offers "Change" when player 1 holds the trump nine and "Close"
    // otherwise, only in the open phase, with player 1 leading and one to four tricks taken; a
    // bubble already shown is not shown again.
    if (over) {
        m_statusX = 150;
        m_statusY = 170;
        if (!m_statusText.IsEmpty() || m_dealOver || Faza != kPhaseOpen || KoiPuskaParvi != 1 ||
            BrVziatki < 1 || BrVziatki > 4)
            return;
        const bool nine = HoldsTrumpNine(1);
        // With the nine, the offer waits until player 1 has no card on the table.
        if (nine && MasaKarta[1] != 0) return;
        m_statusText = LanguageText(nine ? "Change" : "Close");
        InvalidateStatus(view, m_statusText.GetLength());
        if (Zvuk == 1) Sound.Play(nine ? 19 : 20, "center", Stereo, Glas[1]);
        return;
    }
    if (m_statusText.IsEmpty()) return;
    // The old length is kept so the invalidated area covers the whole bubble that goes away.
    const int length = m_statusText.GetLength();
    m_statusText = "";
    InvalidateStatus(view, length);
}

// --- What the game answers the view

HCURSOR Santase::ChooseCursor(POINT point, const Main& shell) const {
    if (Faza < kPhaseOpen || m_dealOver) return shell.CursorNormal;
    // Over the trump card: exchanging or closing now, or else a refusal (also once the talon
    // is used up and the card is gone).
    if (Faza == kPhaseOpen && InsideCard(kTrumpSlot, point))
        return Karti[kTrumpSlot] != 0 && CanPlayCard(kTrumpSlot) ? shell.CursorPlay : shell.CursorNo;
    // Only player 1's filled slots, up to the cards now in hand, are hit-tested.
    for (int slot = 1; slot <= std::min(m_cardsInHand, kHandSize); ++slot)
        if (InsideCard(slot, point) && Karti[std::size_t(slot)] != 0) return CardCursor(slot, shell);
    return shell.CursorNormal;
}

void Santase::ToggleOpenCards(CWnd* view) {
    FlipOpenCards(view, HandFirst(2), HandLast(2));
}

void Santase::ShowScoring() {
    if (m_dlgRezultat.IsModalRunning()) return;
    FillResultDialog();
    m_dlgRezultat.DoModal();
}
