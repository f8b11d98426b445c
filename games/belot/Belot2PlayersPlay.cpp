// Belot2Players: the player's side of trick play — which card may be played, the click,
// and the cards that play themselves.
#include "Belot2Players.h"

bool Belot2Players::CanPlayCard(int slot) const {
    // Only the player's slots 1 to 8 qualify, and only while the player is on turn in play with no
    // card in flight.
    if (slot < 1 || slot > 8 || Karti[std::size_t(slot)] == 0) return false;
    if (Faza < kPhasePlay || MoveFlag || KoiENaRed != 1) return false;
    // The player's card already lies on the table: the trick waits for its evaluation.
    if (MasaKarta[1] != 0) return false;
    return IsLegal(1, Karti[std::size_t(slot)]);
}

void Belot2Players::OnLButtonDown(CWnd* view, int x, int y) {
    // Clicks are ignored while StrelkaKam marks a trick's winner.
    if (!Local || StrelkaKam >= 1) return;
    for (int k = 1; k <= 8; ++k)
        if (InsideCard(k, {x, y}) && CanPlayCard(k)) PlayCard(view, 1, k);
}

void Belot2Players::AvtomatichnoPuskane(CWnd* view) {
    // At BrVziatki 7 the card in slot 1 is played without any check.
    if (BrVziatki == 7) {
        PlayCard(view, 1, 1);
        return;
    }
    // Forced cards are found only when the computer led and the player follows.
    if (KoiPuskaParvi != 2) return;
    const int led = ParviPuska, n = Naddavane;
    const bool suitContract = IsSuitContract(n);
    const int s = PlainSuit(led);
    int card = 0;
    if (s && CountSuit(s, 1) == 1) {
        card = CheckNMCard(1, s);
    } else if (suitContract && IsTrump(led) && CountSuit(n, 1) == 1) {
        card = CheckNMCard(1, n);
    } else if (suitContract && s && CountSuit(s, 1) == 0 && CountSuit(n, 1) == 1) {
        card = CheckNMCard(1, n);
    } else if (suitContract && IsTrump(led) && CountSuit(n, 1) > 1) {
        // With several trumps the highest plays only when it beats the led card and the next lower
        // slot's card does not, so it is the only overtaking trump.
        const int high = CheckNGCard(1, n);
        const int below = Karti[std::size_t(PuskCard(high, 1) - 1)];
        if (high > led && !(below > led)) card = high;
    } else if (n == kAllTrumps && s && CountSuit(s, 1) > 1) {
        const int high = CheckNGCard(1, s);
        const int slot = PuskCard(high, 1);
        const int below = slot > 1 ? Karti[std::size_t(slot - 1)] : 0;
        if (high > led && !(PlainSuit(below) == s && below > led)) card = high;
    }
    if (card) PlayCard(view, 1, PuskCard(card, 1));
}
