// Belot2Players: trick play — recoding and sorting the hands for the contract, which card
// the player may play, the click, playing a card, forced cards, the trick's winner and points.
#include "Belot2Players.h"

#include "Trace.h"

#include <utility>

namespace {
bool IsTrump(int code) {
    return code > 100;
}
// The suit of a plain card code (suit * 10 + 1..8); 0 for a trump or no card.
int PlainSuit(int code) {
    return code > 10 && code < 50 && code % 10 != 0 ? code / 10 : 0;
}

// Card points by face (9, 10, J, Q, K, A = faces 3..8).
constexpr int kPlain[9] = {0, 0, 0, 0, 10, 2, 3, 4, 11};
constexpr int kTrump[9] = {0, 0, 0, 14, 10, 20, 3, 4, 11};
constexpr int kNoTrumps[9] = {0, 0, 0, 0, 20, 4, 6, 8, 22};
} // namespace

int Belot2Players::ReturnSortCard(int face) const {
    if (FaceOf(face) < 3 || Naddavane < 1 || Naddavane > 6) {
        TRACE("\n ERROR RETURN SORT CARD");
        return 0;
    }
    return CodeForContract(face, Naddavane);
}

void Belot2Players::SortCards(int mode) {
    auto sort = [this](int first, int last) {
        for (int pass = first; pass < last; ++pass)
            for (int k = first; k < last - (pass - first); ++k) {
                const auto a = std::size_t(k), b = std::size_t(k + 1);
                if (Karti[a] <= Karti[b]) continue;
                std::swap(Karti[a], Karti[b]);
                std::swap(KartiBmp[a], KartiBmp[b]);
            }
    };
    if (mode == 0) {
        sort(1, 5);
        sort(9, 13);
        return;
    }
    for (int slot = 1; slot <= 16; ++slot)
        Karti[std::size_t(slot)] = ReturnSortCard(Karti[std::size_t(slot)]);
    sort(1, 8);
    sort(9, 16);
}

bool Belot2Players::HoldsAbove(int seat, int low, int high, int card) const {
    for (int slot = HandFirst(seat); slot <= HandFirst(seat) + 7; ++slot) {
        const int code = Karti[std::size_t(slot)];
        if (code > low && code < high && code > card) return true;
    }
    return false;
}

bool Belot2Players::IsLegal(int seat, int c) const {
    if (KoiPuskaParvi == seat) return true;
    const int led = ParviPuska, n = Naddavane;
    // A card of the decade above `low` in the seat's hand, higher than `card`.
    auto holds = [&](int low, int high, int card = 0) { return HoldsAbove(seat, low, high, card); };
    if (n >= 1 && n <= 4) {
        if (IsTrump(led)) {
            if (!IsTrump(c) && holds(100, 109)) return false;
            if (IsTrump(c) && c < led && holds(100, 109, led)) return false;
            return true;
        }
        const int s = PlainSuit(led);
        const bool hasSuit = holds(10 * s, 10 * s + 10);
        if (IsTrump(c) && hasSuit) return false;
        if (!IsTrump(c) && PlainSuit(c) != s && (hasSuit || holds(100, 109))) return false;
        return true;
    }
    const int s = PlainSuit(led);
    const bool hasSuit = holds(10 * s, 10 * s + 10);
    if (PlainSuit(c) != s && hasSuit) return false;
    if (n == 6 && PlainSuit(c) == s && c < led && holds(10 * s, 10 * s + 10, led)) return false;
    return true;
}

bool Belot2Players::CanPlayCard(int slot) const {
    if (slot < 1 || slot > 8 || Karti[std::size_t(slot)] == 0) return false;
    if (Faza < 5 || MoveFlag || KoiENaRed != 1) return false;
    // The player's card already lies on the table: the trick waits for its evaluation.
    if (MasaKarta[1] != 0) return false;
    return IsLegal(1, Karti[std::size_t(slot)]);
}

void Belot2Players::OnLButtonDown(CWnd* view, int x, int y) {
    if (!Local || StrelkaKam >= 1) return;
    for (int k = 1; k <= 8; ++k) {
        const POINT at = ClickXY[std::size_t(k)];
        const bool inside = at.x < x && x < at.x + CardWidth && at.y < y && y < at.y + CardHeight;
        if (inside && Karti[std::size_t(k)] != 0 && CanPlayCard(k)) PuskaneNaKartta(k, view);
    }
}

void Belot2Players::RecordPlayed(int card) {
    for (int i = 1; i <= 16; ++i) {
        if (IzigraniKarti[std::size_t(i)] != 0) continue;
        IzigraniKarti[std::size_t(i)] = PlainSortCode(card, Naddavane);
        return;
    }
}

void Belot2Players::PuskaneNaKartta(int slot, CWnd* view) {
    const int c = Karti[std::size_t(slot)];
    RecordPlayed(c);
    {
        CClientDC dc(view);
        if (CheckBelot(c, 1)) {
            ObiaviavaneBelot(1, &dc, true);
            ++BrBelot[1];
        }
        if (BrVziatki == 0) {
            const POINT at = RazdavachXY[std::size_t(KoiRazdava)];
            const CRect dealer(at.x, at.y, at.x + 20, at.y + 20);
            view->InvalidateRect(&dealer, TRUE);
            // The announcements found after the deal are declared by themselves.
            if (Obiava1[1] > 0) ShowAnnouncement(1, Obiava1[1], 0, &dc, true);
            if (Obiava2[1] > 0) ShowAnnouncement(1, Obiava2[1], 1, &dc, true);
        }
    }
    if (KoiPuskaParvi == 1)
        ParviPuska = c;
    else
        VtoriPuska = c;
    MasaKarta[1] = c;
    KartiXY[33] = KartiXY[std::size_t(slot)];
    KartiBmp[33] = KartiBmp[std::size_t(slot)];
    StartCardMove(KartiXY[33], ClickXY[33], 33);
    if (KoiPuskaParvi == 1) KoiENaRed = 2;
    RestartTimer(view, 3, 3, 15);
    const int last = 8 - BrVziatki;
    RemoveFromHand(slot);
    for (int k = 1; k <= last; ++k)
        InvalidateCard(view, ClickXY[std::size_t(k)]);
    // The view chooses the cursor anew: the card under the mouse has changed.
    view->OnSetCursor(view, 0, 0);
}

void Belot2Players::AvtomatichnoPuskane(CWnd* view) {
    if (BrVziatki == 7) {
        PuskaneNaKartta(1, view);
        return;
    }
    if (KoiPuskaParvi != 2) return;
    const int led = ParviPuska, n = Naddavane;
    const bool suitContract = n >= 1 && n <= 4;
    const int s = PlainSuit(led);
    int card = 0;
    if (s && CountSuit(s, 1) == 1) {
        card = CheckNMCard(1, s);
    } else if (suitContract && IsTrump(led) && CountSuit(n, 1) == 1) {
        card = CheckNMCard(1, n);
    } else if (suitContract && s && CountSuit(s, 1) == 0 && CountSuit(n, 1) == 1) {
        card = CheckNMCard(1, n);
    } else if (suitContract && IsTrump(led) && CountSuit(n, 1) > 1) {
        const int high = CheckNGCard(1, n);
        const int below = Karti[std::size_t(PuskCard(high, 1) - 1)];
        if (high > led && !(below > led)) card = high;
    } else if (n == 6 && s && CountSuit(s, 1) > 1) {
        const int high = CheckNGCard(1, s);
        const int slot = PuskCard(high, 1);
        const int below = slot > 1 ? Karti[std::size_t(slot - 1)] : 0;
        if (high > led && !(PlainSuit(below) == s && below > led)) card = high;
    }
    if (card) PuskaneNaKartta(PuskCard(card, 1), view);
}

int Belot2Players::CardPoints(int code) const {
    const int n = Naddavane;
    const int face = FaceOf(FaceCodeOf(code, n));
    if (face < 3) return 0;
    if (n == 5) return kNoTrumps[face];
    if (n == 6 || IsTrump(code)) return kTrump[face];
    return kPlain[face];
}

int Belot2Players::Strelka() {
    ++BrVziatki;
    const int a = MasaKarta[1], b = MasaKarta[2];
    int points = CardPoints(a) + CardPoints(b);
    if (BrVziatki == 8) points += Naddavane == 5 ? 20 : 10;
    int winner = 0;
    if (IsTrump(a) || IsTrump(b)) {
        winner = a > b ? 1 : 2;
    } else if (const int s = PlainSuit(ParviPuska)) {
        for (int code = 10 * s + 8; code > 10 * s && !winner; --code)
            winner = a == code ? 1 : b == code ? 2 : 0;
    }
    if (!winner) {
        TRACE("\n ERROR STRELKA");
        return 1;
    }
    DealPoints(winner) += points;
    return winner;
}

void Belot2Players::InitVziatka() {
    BelotPokazan[1] = BelotPokazan[2] = 0;
    KoiPuskaParvi = StrelkaKam;
    KoiENaRed = KoiPuskaParvi;
    StrelkaKam = 0;
    MasaKarta[1] = MasaKarta[2] = 0;
    ParviPuska = VtoriPuska = 0;
}
