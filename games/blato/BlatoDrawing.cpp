// Blato: painting of the table (names, trick counters, the START button, hands, widow, deck,
// arrow and trick), the quota and contract balloons, the card art, and what the game answers
// the view for the cursor, Open Cards and Scoring.
#include "Blato.h"

#include "CardArtLoader.h"
#include "CardTable.h"
#include "SpeechBubble.h"

#include <algorithm>
#include <vector>

namespace {
// The counters per seat: where the number and "p." are written, and the area repainted.
struct CounterPlace {
    POINT number, unit;
    RECT area;
};
// Entry 0 is empty so that seats 1 to 3 index the table directly.
constexpr CounterPlace kCounters[4] = {
    {},
    {{278, 388}, {300, 388}, {278, 388, 310, 410}},
    {{640, 210}, {660, 210}, {640, 210, 690, 230}},
    {{278, 135}, {300, 135}, {278, 135, 310, 155}},
};
} // namespace

// Faces are numbered 13 per suit from rank 2. For example, code 314 maps to 13 * 2 + 12 = 38. A
// code with no plain suit gives -1.
int Blato::FaceIndex(int code) {
    const int suit = PlainSuit(code);
    return suit ? 13 * (suit - 1) + Rank(code) - 2 : -1;
}

void Blato::LoadCardArt() {
    // The ids are built in the same suit and rank order as FaceIndex, so BmpLice[FaceIndex(code)]
    // is that code's face.
    std::vector<UINT> ids;
    for (int suit = 1; suit <= 4; ++suit)
        for (int rank = 2; rank <= 14; ++rank)
            ids.push_back(UINT(100 * suit + rank));
    // If either load fails, the function returns before KartiBmp[0] is set to the back picture.
    if (!CardArtLoader::LoadFaces(ids, BmpLice)) return;
    if (!CardArtLoader::LoadBack(BmpGrab)) return;
    KartiBmp[0] = &BmpGrab;
}

void Blato::LoadCards() {
    for (int j = 1; j <= kWidowLast; ++j) {
        const int index = FaceIndex(Karti[std::size_t(j)]);
        // Slots whose code has no face keep the picture they had.
        if (index >= 0) KartiBmp[std::size_t(j)] = &BmpLice[std::size_t(index)];
    }
}

// The three bitmaps are indexed by m_startState, which Draw clamps to 0..2.
void Blato::PaintStartButtons() {
    // The START button, 40 x 15: raised, raised with the pointer over it, pressed.
    CFont font;
    font.CreateFont(-11, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif");
    for (int state = 0; state < 3; ++state) {
        CBitmap& bitmap = m_startBmp[std::size_t(state)];
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, 40, 15);
        dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, 40, 15, RGB(212, 208, 200));
        const bool pressed = state == 2;
        const COLORREF light = RGB(255, 255, 255), dark = RGB(64, 64, 64);
        CPen top(PS_SOLID, 1, pressed ? dark : light), bottom(PS_SOLID, 1, pressed ? light : dark);
        dc.SelectObject(&top);
        dc.MoveTo(0, 14);
        dc.LineTo(0, 0);
        dc.LineTo(39, 0);
        dc.SelectObject(&bottom);
        dc.MoveTo(39, 0);
        dc.LineTo(39, 14);
        // LineTo leaves out its end point, so the line ends at -1 to include the pixel at x = 0.
        dc.LineTo(-1, 14);
        dc.SelectObject(&font);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(state == 1 ? RGB(0, 0, 160) : RGB(0, 0, 0));
        // The pressed state shifts the caption down and right by one pixel.
        RECT text{pressed ? 1 : 0, pressed ? 1 : 0, 40, 15};
        dc.DrawText("START", &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
}

void Blato::Draw(CDC* dc) {
    dc->SetBkColor(RGB(R[2], G[2], B[2]));
    DrawNames(dc);
    DrawCounters(dc);
    // The START button is shown only while the local dealer (seat 1) exchanges with the widow.
    if (Faza == kPhaseExchange && KoiRazdava == 1) {
        CDC memory;
        memory.CreateCompatibleDC(dc);
        memory.SelectObject(&m_startBmp[std::size_t(std::clamp(m_startState, 0, 2))]);
        dc->BitBlt(m_startXY.x, m_startXY.y, 40, 15, &memory, 0, 0, SRCCOPY);
    }
    const POINT deck = ClickXY[0];
    // A card is painted here only when both of its coordinates differ from the deck's. Cards still
    // on the deck are left to PaintDeck.
    auto away = [&](int j) {
        return KartiXY[std::size_t(j)].x != deck.x && KartiXY[std::size_t(j)].y != deck.y;
    };
    for (int j = 1; j <= 48; ++j) {
        if (Karti[std::size_t(j)] == 0 || !away(j)) continue;
        // Slots 1 to kHandSize are seat 1's hand and always show their faces. The other hands show
        // backs unless OpenCards is 1.
        const CBitmap* picture = j <= kHandSize || OpenCards == 1 ? KartiBmp[std::size_t(j)] : KartiBmp[0];
        PaintCard(dc, picture, KartiXY[std::size_t(j)]);
    }
    for (int j = kWidowFirst; j <= kWidowLast; ++j) {
        if (!away(j)) continue;
        // Widow faces show only during the exchange, and the selected widow card is drawn marked.
        PaintCard(dc, m_exchanging == 1 ? KartiBmp[std::size_t(j)] : KartiBmp[0], KartiXY[std::size_t(j)],
                  j == m_selectedWidow);
    }
    if (Razdavane == 1) CardTable::PaintDeck(*this, dc, KartiXY[0], DeckDepth);
    if (StrelkaKam > 0) DrawStrelka(dc, StrelkaKam);
    for (int seat = 1; seat <= 3; ++seat)
        if (MasaKarta[std::size_t(seat)] > 0)
            PaintCard(dc, KartiBmp[std::size_t(TableSlot(seat))], KartiXY[std::size_t(TableSlot(seat))]);
}

void Blato::DrawNames(CDC* dc) {
    dc->SetBkColor(RGB(R[2], G[2], B[2]));
    // The loop bound is clamped to Name's last index, so a large BrIgrachi cannot read past Name.
    for (int seat = 1; seat <= std::clamp(BrIgrachi, 0, int(Name.size()) - 1); ++seat) {
        const POINT at = NameXY[std::size_t(seat)];
        dc->TextOut(at.x, at.y, LanguageText(Name[std::size_t(seat)]));
    }
}

void Blato::DrawCounters(CDC* dc) {
    dc->SetBkColor(RGB(R[2], G[2], B[2]));
    for (int seat = 1; seat <= 3; ++seat) {
        const CounterPlace& place = kCounters[seat];
        dc->TextOut(place.number.x, place.number.y, IntToString(DealResult[std::size_t(seat)]));
        dc->TextOut(place.unit.x, place.unit.y, LanguageText("p."));
    }
}

void Blato::InvalidateCounters(CWnd* view) {
    for (int seat = 1; seat <= 3; ++seat) {
        const CRect area(kCounters[seat].area);
        view->InvalidateRect(&area, FALSE);
    }
}

void Blato::DrawBalloon(CDC* dc, POINT at, const CString& text) {
    dc->SelectObject(&BrushWhite);
    dc->SetBkColor(RGB(255, 255, 255));
    // The balloon's outline is sized from the text length, with the text written inside at a fixed
    // offset.
    const auto outline = SpeechBubble::Outline(at.x, at.y, text.GetLength());
    dc->Polygon(outline.data(), int(outline.size()));
    dc->TextOut(at.x + 15, at.y + 2, text);
}

void Blato::Obiaviavane(CWnd* view, int seat, int contract) {
    if (contract <= 0) return; // a pass shows no balloon
    CClientDC dc(view);
    DrawBubble(&dc, seat, contract);
}

void Blato::DrawBubble(CDC* dc, int seat, int contract) {
    // Balloons exist only for the computer seats 2 and 3 and for contract codes 0 to 9.
    if (seat < 2 || seat > 3 || contract < 0 || contract > 9) return;
    DrawBalloon(dc, m_bubbleXY[std::size_t(seat)], GetBidName(contract));
}

void Blato::DrawTargetBubbles(CDC* dc) {
    const int d = KoiRazdava;
    if (d < 1 || d > 3) return;
    // The quotas go round from the dealer: the next seat must take 3 tricks, the one after it 5,
    // and the dealer 8. The balloon positions are indexed by seat - 1.
    const int next = NextSeat(d), last = NextSeat(next);
    DrawBalloon(dc, m_targetBalloonXY[std::size_t(next - 1)], "3 " + LanguageText("Hands"));
    DrawBalloon(dc, m_targetBalloonXY[std::size_t(last - 1)], "5 " + LanguageText("Hands"));
    DrawBalloon(dc, m_targetBalloonXY[std::size_t(d - 1)], "8 " + LanguageText("Hands"));
}

// --- What the game answers the view

HCURSOR Blato::ChooseCursor(POINT point, const Main& shell) const {
    if (Faza <= kPhaseExchange) return shell.CursorNormal;
    // n is the rightmost card of seat 1's hand, matched by its full card rectangle. The other
    // cards use m_handRects.
    const int n = kHandSize - BrVziatki;
    if (n < 1) return shell.CursorNormal;
    if (InsideCardRect(n, point) && Karti[std::size_t(n)] != 0) return CardCursor(n, shell);
    for (int k = 1; k < n; ++k) {
        const CRect& r = m_handRects[std::size_t(k)];
        const bool inside = point.x >= r.left && point.x < r.right && point.y >= r.top && point.y < r.bottom;
        if (inside && Karti[std::size_t(k)] != 0) return CardCursor(k, shell);
    }
    return shell.CursorNormal;
}

void Blato::ToggleOpenCards(CWnd* view) {
    // Flips the faces of seats 2 and 3's slots, from the first of seat 2 to the last of seat 3.
    FlipOpenCards(view, HandFirst(2), HandFirst(3) + kHandSize - 1);
}

void Blato::ShowScoring() {
    DlgORezultat& sheet = m_dlgORezultat;
    // The sheet is not opened a second time while it is already open.
    if (sheet.IsModalRunning()) return;
    for (std::size_t seat = 1; seat <= 3; ++seat)
        sheet.m_names[seat] = Name[seat];
    sheet.m_brIgrachi = kSeats;
    const std::array<int, 4> totals = Totals();
    sheet.m_total1 = totals[1];
    sheet.m_total2 = totals[2];
    sheet.m_total3 = totals[3];
    sheet.DoModal();
}
