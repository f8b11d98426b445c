// Belot4Players: the computer seat's card in no trumps. A leading plan per seat and deal
// (1: the masters of its longest suit, 2: any master first), drawn at its first lead from a
// score of the hand, and an ordered rule list for each place in the trick.
#include "Belot4Players.h"

#include "Trace.h"

#include <algorithm>

int Belot4Players::IntelectBezKoz(int seat) {
    if (!ValidSeat(seat) || KoiENaRed != seat) {
        TRACE("\n IntelectBezKoz: seat %d is not on turn", seat);
        return MinCard(seat);
    }
    const auto p = std::size_t(seat);
    const int next = NextSeat(seat), partner = Partner(seat), previous = PreviousSeat(seat);
    const int place = TrickPlace(seat);
    const int l1 = ParviPuska, c2 = VtoriPuska, c3 = TretiPuska;
    auto own = [&](int suit) { return CountSuit(suit, seat); };
    auto all = [&](int suit) { return CountSuit(suit, 0); };
    const bool pw = IsPartnerWinning(seat);
    auto master = [&](int card) { return card && CheckVlastnaKartaVziatka(card); };
    auto top = [&](int card) { return card && CheckVlastnaKartaAfter(card); };
    auto bid = [&](int s, int b) { return Obiavil[std::size_t(s)][std::size_t(b)] == 1; };
    auto holds = [&](int card) { return HasCard(card, seat, true); };
    auto slotOf = [&](int card) { return card ? PuskCard(card, seat) : 0; };
    auto voidIn = [&](int suit) { Niama[p][std::size_t(suit)] = 1; };
    auto yields = [](int slot) { return slot > 0; };
    // No card of the suit between the two is left in any hand.
    auto touching = [&](int low, int high) {
        for (int code = low + 1; code < high; ++code)
            if (IsCardInHands(code)) return false;
        return true;
    };
    auto firstMaster = [&](int suit) {
        for (int slot = HandFirst(seat); slot <= HandLast(seat); ++slot) {
            const int card = Karti[std::size_t(slot)];
            if ((!suit || PlainSuit(card) == suit) && master(card)) return slot;
        }
        return 0;
    };
    // The highest card of the first suit with two cards left when fewer than four are out.
    auto shortSuitTop = [&]() {
        for (int suit = 1; suit <= 4; ++suit)
            if (own(suit) == 2 && all(suit) < 4) return slotOf(CheckNGCard(seat, suit));
        return 0;
    };

    if (BrVziatki == 0)
        for (int suit = 1; suit <= 4; ++suit)
            InitialSuitCount[p][std::size_t(suit)] = own(suit);

    if (place == 0) {
        int& plan = AiMode[p];
        const bool partnerNoTrumps = bid(partner, kNoTrumps);
        if (partnerNoTrumps && BrVziatki > 3 && RandNumber(100) > 18 * BrVziatki) plan = 1;
        if (!partnerNoTrumps && BrVziatki > 3) plan = 1;
        if (plan == 0 && BrVziatki < 3) {
            int score = 25 * BrVziatki;
            for (int suit = 1; suit <= 4; ++suit) {
                const int base = 10 * suit, n = own(suit);
                if (holds(base + 8) && holds(base + 7)) score += 16 * n;
                if (!IsCardInHands(base + 8) && holds(base + 7)) score += 16 * n;
                if (holds(base + 8) && holds(base + 6)) score += 10 * n;
            }
            if (bid(partner, kAllTrumps)) score -= 20;
            if (bid(next, kAllTrumps)) score += 20;
            if (bid(previous, kAllTrumps)) score += 20;
            for (int suit = 1; suit <= 4; ++suit)
                for (int order = 8; order >= 1 && holds(10 * suit + order); --order)
                    score += 15;
            plan = RandNumber(100) < score ? 1 : 2;
        }
        if (plan == 1) {
            const auto& start = InitialSuitCount[p];
            for (int suit = 1; suit <= 4; ++suit) {
                const bool longest = std::all_of(start.begin() + 1, start.end(), [&](int count) {
                    return start[std::size_t(suit)] >= count;
                });
                const int high = CheckNGCard(seat, suit);
                if (longest && own(suit) > 0 && !bid(next, suit) && !bid(previous, suit) && master(high))
                    return slotOf(high);
            }
            if (const int m = firstMaster(0)) return m;
            plan = 2;
        }
        if (plan == 2) {
            plan = 1;
            if (const int m = firstMaster(0)) return m;
        }
        if (const int m = firstMaster(0)) return m;
        if (const int g = GetPreferredSuitCard(seat, next, partner, previous)) return g;
        return MinCard(seat);
    }

    const int l = PlainSuit(l1);
    if (!l) {
        TRACE("\n IntelectBezKoz: no led card");
        return MinCard(seat);
    }
    const int ownLed = own(l);
    const int high = CheckNGCard(seat, l), low = CheckNMCard(seat, l);
    auto lowestOfLed = [&]() {
        if (low) return slotOf(low);
        voidIn(l);
        return MinCard(seat);
    };

    if (place == 1) {
        if (ownLed > 1)
            if (const int m = firstMaster(l)) return m;
        if (ownLed == 0) {
            voidIn(l);
            if (const int m = PuskDrBMinCard(seat); yields(m)) return m;
        }
        if (bid(previous, kNoTrumps) && ownLed == 2 && holds(10 * l + 7) &&
            HasCard(10 * l + 8, previous, true))
            return slotOf(10 * l + 7);
        return lowestOfLed();
    }

    if (place == 2) {
        if (!pw && ownLed > 1 && master(high)) return slotOf(high);
        if (pw && master(l1)) {
            if (ownLed == 0)
                for (int suit = 1; suit <= 4; ++suit)
                    if (own(suit) == 8 - BrVziatki &&
                        (own(suit) == all(suit) || (PlainSuit(c2) == suit && own(suit) == all(suit) - 1)))
                        return slotOf(CheckNGCard(seat, suit));
            if (ownLed == 2) {
                if (touching(low, high) && high - low <= 6) return slotOf(high);
                return slotOf(top(high) ? low : high);
            }
            if (BrVziatki == 6 && ownLed == 0)
                if (const int m = shortSuitTop()) return m;
            if (ownLed >= 2) {
                if (!top(high) || bid(partner, kNoTrumps) || bid(partner, l) || BrVziatki > 5)
                    return slotOf(high);
                // A card whose next lower card still in play is the seat's own.
                auto touchedBelow = [&](int card) {
                    if (!holds(card)) return false;
                    for (int below = card - 1; below > 10 * l; --below) {
                        if (holds(below)) return true;
                        if (IsCardInHands(below)) return false;
                    }
                    return false;
                };
                for (int order : {7, 6, 5, 4})
                    if (touchedBelow(10 * l + order)) return slotOf(10 * l + order);
            }
        }
        if (ownLed == 0) {
            voidIn(l);
            const int m = master(l1) ? PuskDrBMaxCard(seat) : PuskDrBMinCard(seat);
            if (yields(m)) return m;
        }
        return lowestOfLed();
    }

    if (place != 3) {
        TRACE("\n IntelectBezKoz: seat %d has no place in the trick", seat);
        return MinCard(seat);
    }
    if (pw) {
        if (ownLed == 2) {
            if (!top(high)) return slotOf(high);
            if (low > c2) return slotOf(low);
        }
        if (BrVziatki == 6 && ownLed == 0)
            if (const int m = shortSuitTop()) return m;
    }
    if (!pw && ownLed > 1 && master(high)) {
        const int slot = slotOf(high);
        const int second = Karti[std::size_t(slot - 1)];
        if (second > l1 && (PlainSuit(c3) != l || second > c3) && second < high - 1) return slot - 1;
        return slot;
    }
    if (ownLed == 0) {
        voidIn(l);
        const int m = pw ? PuskDrBMaxCard(seat) : PuskDrBMinCard(seat);
        if (yields(m)) return m;
    }
    return lowestOfLed();
}
