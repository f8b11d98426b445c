// Belot3Players: the player's side of trick play — which card may be played, the click, the
// cards that play themselves — the turn timer, and what every played card tells: the
// announcements declared with it and the voids it reveals.
#include "Belot3Players.h"

#include "Trace.h"

bool Belot3Players::CanPlayCard(int slot) const {
    if (slot < 1 || slot > 8 || Karti[std::size_t(slot)] == 0) return false;
    if (Faza < kPhasePlay || MoveFlag || KoiENaRed != 1 || BrVziatki >= 8) return false;
    // The player's card already lies on the table: the trick waits for its evaluation.
    if (MasaKarta[1] != 0) return false;
    return IsLegal(1, Karti[std::size_t(slot)]);
}

void Belot3Players::OnLButtonDown(CWnd* view, int x, int y) {
    if (!Local || StrelkaKam >= 1) return;
    for (int k = 1; k <= 8; ++k)
        if (InsideCard(k, {x, y}) && CanPlayCard(k)) {
            PlayCard(view, 1, k);
            return;
        }
}

void Belot3Players::OnTimer3(CWnd* view) {
    if (!Local) return;
    if (Faza < kPhasePlay || StrelkaKam >= 1 || BrVziatki >= 8) return;
    // Nothing while a card is still in flight: one flight at a time.
    if (MoveFlag) return;
    const int seat = KoiENaRed;
    if (seat == 2 || seat == 3) {
        if (MasaKarta[std::size_t(seat)]) return; // the trick is complete and waits for evaluation
        PuskaneNaKarttaComputer(seat, view);
    } else if (seat == 1 && MasaKarta[1] == 0 && AutomaticRelease) {
        AvtomatichnoPuskane(view);
    }
}

void Belot3Players::AvtomatichnoPuskane(CWnd* view) {
    if (BrVziatki == 7) {
        TRACE("\n AvtomatichnoPuskane: the last card");
        PlayCard(view, 1, 1);
        return;
    }
    const int place = TrickPlace(1);
    if (place == 0) return;
    const int led = ParviPuska, second = VtoriPuska, n = Naddavane;
    const bool suitContract = IsSuitContract(n);
    const int x = PlainSuit(led);
    auto count = [this](int suit) { return CountSuit(suit, 1); };
    auto top = [this](int suit) { return CheckNGCard(1, suit); };
    // The next lower card of the suit: the card just left of its highest in the sorted hand.
    auto below = [this](int suit) {
        const int slot = PuskCard(CheckNGCard(1, suit), 1);
        return slot > 1 ? Karti[std::size_t(slot - 1)] : 0;
    };
    const int trumps = suitContract ? count(n) : 0;

    int card = 0;
    if (x && count(x) == 1) {
        card = top(x);
    } else if (suitContract && IsTrump(led) && trumps == 1) {
        card = top(n);
    } else if (place == 1 && suitContract && x && count(x) == 0 && trumps == 1) {
        card = top(n);
    } else if (place == 1 && suitContract && IsTrump(led) && trumps > 1 && top(n) > led && below(n) < led) {
        card = top(n);
    } else if (place == 1 && n == kAllTrumps && count(x) > 1 && top(x) > led && below(x) < led) {
        card = top(x);
    } else if (place == 2 && suitContract && x && count(x) == 0) {
        if (IsTrump(second) && trumps == 1 && top(n) > second)
            card = top(n);
        else if (IsTrump(second) && trumps > 1 && top(n) > second && below(n) < second)
            card = top(n);
        else if (!IsTrump(second) && trumps == 1)
            card = top(n);
    } else if (place == 2 && suitContract && IsTrump(led) && trumps > 1) {
        const int high = top(n), next = below(n);
        if (high > led && high > second && next < led && next < second) card = high;
    } else if (place == 2 && n == kAllTrumps && count(x) > 1 && top(x) > second && below(x) < second) {
        card = top(x);
    }
    if (!card) return;
    TRACE("\n AvtomatichnoPuskane: %d", card);
    PlayCard(view, 1, PuskCard(card, 1));
}

void Belot3Players::CardPlayed(int seat, int slot) {
    if (seat < 1 || seat > 3) return;
    const int card = Card(slot);
    // Every announcement found after the deal is declared with the seat's first card, so the
    // table keeps its bubbles through the first trick.
    if (BrVziatki == 0) {
        const auto s = std::size_t(seat);
        ObiavaKazana[s] = {BYTE(Obiava1[s] > 0), BYTE(Obiava2[s] > 0)};
    }
    if (TrickPlace(seat) == 0) return;
    const int led = ParviPuska, n = Naddavane;
    auto& voids = Niama[std::size_t(seat)];
    if (const int x = PlainSuit(led); x && PlainSuit(card) != x) voids[std::size_t(x)] = 1;
    if (IsSuitContract(n) && IsTrump(led) && !IsTrump(card)) voids[std::size_t(n)] = 1;
    // Second to a trump lead, under it with the queen of trumps, while every lower trump is
    // gone: no trump was left above the lead, so none is left at all.
    if (IsSuitContract(n) && TrickPlace(seat) == 1 && IsTrump(led) && IsTrump(card) && card < led &&
        led <= 104) {
        bool lowerGone = true;
        for (int trump = 101; trump < led; ++trump)
            if (trump != card && IsCardInHands(trump)) lowerGone = false;
        if (lowerGone) voids[std::size_t(n)] = 1;
    }
}
