// Belot: the rules of a trick for two, three or four seats — the codes a contract gives
// the hands and their order, which card a seat may play, card points, the trick's winner —
// and the one way a card reaches the table, whoever plays it.
#include "Belot.h"

#include "Settings.h"
#include "Trace.h"

#include <algorithm>
#include <utility>

namespace {
// Card points by face (9, 10, J, Q, K, A = faces 3..8).
constexpr int kPlainPoints[9] = {0, 0, 0, 0, 10, 2, 3, 4, 11};
constexpr int kTrumpPoints[9] = {0, 0, 0, 14, 10, 20, 3, 4, 11};
constexpr int kNoTrumpsPoints[9] = {0, 0, 0, 0, 20, 4, 6, 8, 22};
} // namespace

// --- Codes and order

int Belot::ReturnSortCard(int faceCode) const {
    if (!SuitOf(faceCode) || Naddavane < kClubs || Naddavane > kAllTrumps) {
        TRACE("\n ERROR RETURN SORT CARD");
        return 0;
    }
    return CodeForContract(faceCode, Naddavane);
}

void Belot::SortCards(int mode) {
    // Ascending codes: clubs to spades, each from its weakest card, the trumps last.
    auto sort = [this](int first, int last) {
        for (int pass = first; pass < last; ++pass)
            for (int k = first; k < last - (pass - first); ++k) {
                const auto a = std::size_t(k), b = std::size_t(k + 1);
                if (Karti[a] <= Karti[b]) continue;
                std::swap(Karti[a], Karti[b]);
                std::swap(KartiBmp[a], KartiBmp[b]);
            }
    };
    for (int seat = 1; seat <= std::min(BrIgrachi, 4); ++seat) {
        const int first = HandFirst(seat);
        if (mode == 0) { // the first round: five cards each, still FaceCodes
            sort(first, first + 4);
            continue;
        }
        for (int slot = first; slot <= first + 7; ++slot)
            Karti[std::size_t(slot)] = ReturnSortCard(Karti[std::size_t(slot)]);
        sort(first, first + 7);
    }
}

// --- The trick so far

int Belot::TrickPlace(int seat) const {
    if (BrIgrachi < 2 || !ValidSeat(KoiPuskaParvi)) return 0;
    return ((seat - KoiPuskaParvi) % BrIgrachi + BrIgrachi) % BrIgrachi;
}

int& Belot::TrickCard(int place) {
    switch (place) {
    case 0:
        return ParviPuska;
    case 1:
        return VtoriPuska;
    case 2:
        return TretiPuska;
    default:
        return ChetvartiPuska;
    }
}

bool Belot::TrickComplete() const {
    for (int seat = 1; seat <= BrIgrachi; ++seat)
        if (MasaKarta[std::size_t(seat)] == 0) return false;
    return BrIgrachi > 0;
}

int Belot::TableHighest(bool trumps, int suit) const {
    int best = 0;
    for (int seat = 1; seat <= std::min(BrIgrachi, 4); ++seat) {
        const int code = MasaKarta[std::size_t(seat)];
        const bool counts = trumps ? IsTrump(code) : suit && PlainSuit(code) == suit;
        if (counts) best = std::max(best, code);
    }
    return best;
}

int Belot::TrickWinner() const {
    // With a trump on the table the highest trump takes it, else the highest of the led suit.
    const bool trumped = TableHighest(true, 0) != 0;
    const int best = trumped ? TableHighest(true, 0) : TableHighest(false, PlainSuit(ParviPuska));
    for (int seat = 1; seat <= std::min(BrIgrachi, 4); ++seat)
        if (best && MasaKarta[std::size_t(seat)] == best) return seat;
    return 0;
}

bool Belot::IsPartnerWinning(int seat) const {
    if (BrIgrachi != 4 || !ValidSeat(seat)) return false;
    if (TrickPlace(seat) == 0) return true;
    return TrickWinner() == (seat + 1) % 4 + 1;
}

// --- Legality

bool Belot::HoldsAbove(int seat, int low, int high, int card) const {
    for (int slot = HandFirst(seat); slot <= HandFirst(seat) + 7; ++slot) {
        const int code = Card(slot);
        if (code > low && code < high && code > card) return true;
    }
    return false;
}

bool Belot::IsLegal(int seat, int card) const {
    if (!ValidSeat(seat)) return false;
    const int place = TrickPlace(seat);
    if (place == 0) return true;
    const int led = ParviPuska, suit = PlainSuit(led);
    const bool suitContract = IsSuitContract(Naddavane);
    auto holdsTrumpAbove = [&](int code) { return HoldsAbove(seat, 100, 109, code); };

    if (suitContract && IsTrump(led)) {
        // Trumps led: follow with a trump, above the best one on the table when possible.
        if (!IsTrump(card)) return !holdsTrumpAbove(0);
        const int top = TableHighest(true, 0);
        return !(card < top && holdsTrumpAbove(top));
    }
    const bool holdsSuit = HoldsAbove(seat, 10 * suit, 10 * suit + 10, 0);
    if (PlainSuit(card) == suit) {
        // In all trumps a card of the led suit must go above the best one when it can.
        if (Naddavane != kAllTrumps) return true;
        const int top = TableHighest(false, suit);
        return !(card < top && HoldsAbove(seat, 10 * suit, 10 * suit + 10, top));
    }
    if (holdsSuit) return false;
    // Void in the led suit: any card without trumps, and any trump (undertrumping included).
    if (!suitContract || IsTrump(card)) return true;
    // A plain discard: free while the partner holds the trick; otherwise it must not beat
    // a trump on the table when it could, nor skip trumping an untrumped trick. In three-player
    // Belote the third seat may discard on an untrumped trick.
    if (IsPartnerWinning(seat)) return true;
    if (const int top = TableHighest(true, 0)) return !holdsTrumpAbove(top);
    if (BrIgrachi == 3 && place == 2) return true;
    return !holdsTrumpAbove(0);
}

// --- Points and the trick's end

int Belot::CardPoints(int code) const {
    const int face = FaceOf(FaceCodeOf(code, Naddavane));
    if (face < 3) return 0;
    if (Naddavane == kNoTrumps) return kNoTrumpsPoints[face];
    if (Naddavane == kAllTrumps || IsTrump(code)) return kTrumpPoints[face];
    return kPlainPoints[face];
}

int Belot::Strelka() {
    ++BrVziatki;
    int points = 0;
    for (int seat = 1; seat <= std::min(BrIgrachi, 4); ++seat)
        points += CardPoints(MasaKarta[std::size_t(seat)]);
    if (BrVziatki == 8) points += Naddavane == kNoTrumps ? 20 : 10;
    const int winner = TrickWinner();
    if (!winner) {
        TRACE("\n ERROR STRELKA");
        return 1;
    }
    DealPoints[std::size_t(Side(winner))] += points;
    return winner;
}

void Belot::InitVziatka() {
    BelotPokazan.fill(0);
    KoiPuskaParvi = StrelkaKam;
    KoiENaRed = KoiPuskaParvi;
    StrelkaKam = 0;
    MasaKarta.fill(0);
    ParviPuska = VtoriPuska = TretiPuska = ChetvartiPuska = 0;
}

// --- Playing a card

void Belot::RecordPlayed(int card) {
    for (int i = 1; i <= 8 * std::min(BrIgrachi, 4); ++i) {
        if (IzigraniKarti[std::size_t(i)] != 0) continue;
        IzigraniKarti[std::size_t(i)] = PlainSortCode(card, Naddavane);
        return;
    }
}

void Belot::PlayCard(CWnd* view, int seat, int slot) {
    if (!ValidSeat(seat) || slot < HandFirst(seat) || slot > HandFirst(seat) + 7 || Card(slot) == 0) {
        TRACE("\n PlayCard: seat %d has no card in slot %d", seat, slot);
        return;
    }
    const int c = Card(slot);
    RecordPlayed(c);
    {
        CClientDC dc(view);
        if (CheckBelot(c, seat) && DeclaresBelote(seat)) {
            ObiaviavaneBelot(seat, &dc, true);
            ++BrBelot[std::size_t(seat)];
        }
        if (BrVziatki == 0) {
            // The local player's first card takes the dealer mark away.
            if (seat == 1) InvalidateDealerMark(view);
            // The announcements found after the deal are declared with the first card.
            DeclareAnnouncements(seat, &dc);
        }
    }
    TrickCard(TrickPlace(seat)) = c;
    MasaKarta[std::size_t(seat)] = c;
    CardPlayed(seat, slot);
    const auto table = std::size_t(TableSlot(seat));
    KartiXY[table] = KartiXY[std::size_t(slot)];
    KartiBmp[table] = KartiBmp[std::size_t(slot)];
    StartCardMove(KartiXY[table], ClickXY[table], int(table));
    // A complete trick keeps the turn until it is evaluated.
    if (!TrickComplete()) KoiENaRed = seat % BrIgrachi + 1;
    RestartTimer(view, 3, 3, 15);
    const int held = 8 - std::clamp(BrVziatki, 0, 8);
    RemoveFromHand(slot);
    for (int k = HandFirst(seat); k < HandFirst(seat) + held; ++k)
        InvalidateCard(view, ClickXY[std::size_t(k)]);
    // The card under the mouse has changed: the view chooses the cursor anew.
    view->OnSetCursor(view, 0, 0);
}

void Belot::DeclareAnnouncements(int seat, CDC* dc) {
    if (Obiava1[std::size_t(seat)] > 0) ShowAnnouncement(seat, Obiava1[std::size_t(seat)], 0, dc, true);
    if (Obiava2[std::size_t(seat)] > 0) ShowAnnouncement(seat, Obiava2[std::size_t(seat)], 1, dc, true);
}

void Belot::InvalidateDealerMark(CWnd* view) {
    const POINT at = RazdavachXY[std::size_t(std::clamp(KoiRazdava, 0, 10))];
    const CRect dealer(at.x, at.y, at.x + 20, at.y + 20);
    view->InvalidateRect(&dealer, TRUE);
}

// --- The deal's result on the score sheet

void Belot::RecordDealOnSheet() {
    DlgORezultat& sheet = m_dlgORezultat;
    const int sides = BrIgrachi == 3 ? 3 : 2;
    for (int row = 0; row < DlgORezultat::kRows; ++row) {
        if (sheet.m_history[0][std::size_t(row)] != DlgORezultat::kEmpty) continue;
        for (int side = 1; side <= sides; ++side)
            sheet.m_history[std::size_t(side - 1)][std::size_t(row)] = GamePoints[std::size_t(side)];
        break;
    }
    for (int side = 1; side <= sides; ++side)
        MatchTotal[std::size_t(side)] += GamePoints[std::size_t(side)];
    int* const totals[DlgORezultat::kColumns] = {&sheet.m_total1, &sheet.m_total2, &sheet.m_total3};
    for (int side = 1; side <= sides; ++side) {
        int& total = *totals[side - 1];
        total = 0;
        for (const int cell : sheet.m_history[std::size_t(side - 1)])
            if (cell > DlgORezultat::kEmpty) total += cell;
    }
}
