// Belot4Players: the computer seat's card in all trumps. Every suit runs 7, 8, Q, K, 10, A,
// 9, J (codes suit * 10 + 1..8). A leading plan per seat and deal (1: from strength, 2: the
// partner's signals or drawing out), and an ordered rule list for each place in the trick.
#include "Belot4Players.h"

#include "Trace.h"

#include <algorithm>
#include <initializer_list>

namespace {
// Ranks within a suit under all trumps.
constexpr int k7 = 1, k8 = 2, kQ = 3, kK = 4, k10 = 5, kA = 6, k9 = 7, kJ = 8;
} // namespace

int Belot4Players::IntelectVsichkoKoz(int seat) {
    if (!ValidSeat(seat) || KoiENaRed != seat) {
        TRACE("\n IntelectVsichkoKoz: seat %d is not on turn", seat);
        return MinCard(seat);
    }
    if (BrVziatki == 0)
        for (int suit = 1; suit <= 4; ++suit)
            InitialSuitCount[std::size_t(seat)][std::size_t(suit)] = CountSuit(suit, seat);
    const int place = TrickPlace(seat);
    if (place == 0) return AllTrumpsLead(seat);
    if (place >= 1 && place <= 3 && PlainSuit(ParviPuska)) return AllTrumpsFollow(seat, place);
    TRACE("\n IntelectVsichkoKoz: seat %d has no place in the trick", seat);
    return MinCard(seat);
}

int Belot4Players::AllTrumpsLead(int seat) {
    const auto p = std::size_t(seat);
    const int next = NextSeat(seat), partner = Partner(seat), previous = PreviousSeat(seat);
    auto own = [&](int suit) { return CountSuit(suit, seat); };
    auto bid = [&](int s, int b) { return Obiavil[std::size_t(s)][std::size_t(b)] == 1; };
    auto holds = [&](int card) { return HasCard(card, seat, true); };
    auto slotOf = [&](int card) { return card ? PuskCard(card, seat) : 0; };
    auto firstMaster = [&]() {
        for (int slot = HandFirst(seat); slot <= HandLast(seat); ++slot)
            if (Karti[std::size_t(slot)] && CheckVlastnaKartaVziatka(Karti[std::size_t(slot)])) return slot;
        return 0;
    };
    int& plan = AiMode[p];
    const bool partnerAllTrumps = bid(partner, kAllTrumps);
    if (partnerAllTrumps && BrVziatki >= 4 && RandNumber(100) > 18 * BrVziatki) plan = 1;
    if (!partnerAllTrumps && BrVziatki >= 4) plan = 1;
    if (plan == 0 && BrVziatki < 3) {
        int score = 25 * BrVziatki;
        for (int suit = 1; suit <= 4; ++suit) {
            const int base = 10 * suit, n = own(suit);
            if (holds(base + kJ) && holds(base + k9)) score += 16 * n;
            if (!IsCardInHands(base + kJ) && holds(base + k9)) score += 16 * n;
            if (holds(base + kJ) && holds(base + kA)) score += 10 * n;
        }
        if (partnerAllTrumps) score -= 20;
        if (bid(next, kAllTrumps)) score += 20;
        if (bid(previous, kAllTrumps)) score += 20;
        for (int suit = 1; suit <= 4; ++suit)
            for (int rank = kJ; rank >= k7 && holds(10 * suit + rank); --rank)
                score += 15;
        plan = RandNumber(100) < score ? 1 : 2;
    }
    if (plan == 1) {
        const auto& start = InitialSuitCount[p];
        for (int suit = 1; suit <= 4; ++suit) {
            const bool longest = std::all_of(start.begin() + 1, start.end(),
                                             [&](int count) { return start[std::size_t(suit)] >= count; });
            const int high = CheckNGCard(seat, suit);
            if (longest && own(suit) >= 1 && !bid(next, suit) && !bid(previous, suit) && high &&
                CheckVlastnaKartaVziatka(high))
                return slotOf(high);
        }
        if (const int m = firstMaster()) return m;
        plan = 2;
    }
    if (plan == 2) {
        for (int suit = 1; suit <= 4; ++suit) {
            const int high = CheckNGCard(seat, suit);
            if (Signal[std::size_t(partner)][std::size_t(suit)] && own(suit) >= 1 &&
                (high != 10 * suit + k9 || bid(seat, suit)))
                return slotOf(high);
        }
        if (BrVziatki >= 3) plan = 1;
        if (const int c = CheckIzbivane(seat, partner); c > 0) return c;
        plan = 1;
        if (const int m = firstMaster()) return m;
    }
    if (const int g = GetPreferredSuitCard(seat, next, partner, previous); g > 0) return g;
    if (const int m = PuskDrBMinCard(seat); m > 0) return m;
    return MinCard(seat);
}

int Belot4Players::AllTrumpsFollow(int seat, int place) {
    const auto p = std::size_t(seat);
    const int next = NextSeat(seat), partner = Partner(seat), previous = PreviousSeat(seat);
    const int f1 = ParviPuska, f2 = VtoriPuska, f3 = TretiPuska;
    const int l = PlainSuit(f1), base = 10 * l;
    auto own = [&](int suit) { return CountSuit(suit, seat); };
    auto all = [&](int suit) { return CountSuit(suit, 0); };
    const int ownLed = own(l), allLed = all(l);
    const bool pw = IsPartnerWinning(seat);
    auto bid = [&](int s, int b) { return Obiavil[std::size_t(s)][std::size_t(b)] == 1; };
    auto holds = [&](int card) { return HasCard(card, seat, true); };
    auto slotOf = [&](int card) { return card ? PuskCard(card, seat) : 0; };
    auto masterNow = [&](int card) { return card && CheckVlastnaKartaVziatka(card); };
    auto masterInHands = [&](int card) { return card && CheckVlastnaKartaAfter(card); };
    auto markVoid = [&]() { Niama[p][std::size_t(l)] = 1; };
    // The first held card of the led suit among the ranks, in their order; 0 for none.
    auto firstOf = [&](std::initializer_list<int> ranks) {
        for (int rank : ranks)
            if (holds(base + rank)) return slotOf(base + rank);
        return 0;
    };
    // The seat's first card of the led suit above the card; 0 for none.
    auto firstAbove = [&](int card) {
        for (int slot = HandFirst(seat); slot <= HandLast(seat); ++slot) {
            const int code = Karti[std::size_t(slot)];
            if (PlainSuit(code) == l && code > card) return slot;
        }
        return 0;
    };
    auto firstOfLed = [&]() {
        if (const int low = CheckNMCard(seat, l)) return slotOf(low);
        markVoid();
        return MinCard(seat);
    };
    auto shortSuitTop = [&]() {
        for (int suit = 1; suit <= 4; ++suit)
            if (own(suit) == 2 && all(suit) < 4) return slotOf(CheckNGCard(seat, suit));
        return 0;
    };

    if (place == 1) {
        if (ownLed >= 2)
            for (int slot = HandFirst(seat); slot <= HandLast(seat); ++slot)
                if (PlainSuit(Karti[std::size_t(slot)]) == l && masterNow(Karti[std::size_t(slot)]))
                    return slot;
        if (ownLed == 0) {
            markVoid();
            if (const int m = PuskDrBMinCard(seat); m > 0) return m;
        }
        if (bid(previous, kAllTrumps) && ownLed == 2 && RandNumber(100) > 40 && holds(base + k9) &&
            HasCard(base + kJ, previous, true))
            return slotOf(base + k9);
        if (const int over = firstAbove(f1)) return over;
        return firstOfLed();
    }

    if (place == 2) {
        for (int slot = HandFirst(seat); slot <= HandLast(seat); ++slot)
            if (PlainSuit(Karti[std::size_t(slot)]) == l && masterNow(Karti[std::size_t(slot)])) return slot;
        if (masterNow(f1)) {
            if (ownLed == 0)
                for (int suit = 1; suit <= 4; ++suit)
                    if (own(suit) == 8 - BrVziatki && own(suit) >= 1 &&
                        (own(suit) == all(suit) || (PlainSuit(f2) == suit && own(suit) == all(suit) - 1)))
                        return slotOf(CheckNGCard(seat, suit));
            if (ownLed == 2) {
                const int lo = CheckNMCard(seat, l), hi = CheckNGCard(seat, l);
                bool touching = hi - lo >= 1 && hi - lo <= 6;
                for (int code = lo + 1; code < hi && touching; ++code)
                    touching = !IsCardInHands(code);
                if (touching) return slotOf(hi);
                return slotOf(masterInHands(hi) ? lo : hi);
            }
            if (BrVziatki == 6 && ownLed == 0)
                if (const int m = shortSuitTop()) return m;
            if (ownLed >= 3 && holds(base + kQ) && holds(base + kK)) return slotOf(base + kK);
        }
        if (ownLed == 0) {
            markVoid();
            const int m = masterNow(f1) ? PuskDrBMaxCard(seat) : PuskDrBMinCard(seat);
            if (m > 0) return m;
        }
        if (const int over = firstAbove(PlainSuit(f2) == l ? std::max(f1, f2) : f1)) return over;
        return firstOfLed();
    }

    // Fourth: the partner played second.
    bool closing = false;
    if (pw) {
        if (BrVziatki == 6 && ownLed == 0)
            if (const int m = shortSuitTop()) return m;
        if (ownLed == 0)
            if (const int m = PuskDrBMaxCard(seat); m > 0) return m;
        bool ownMasterInHands = false;
        for (int slot = HandFirst(seat); slot <= HandLast(seat); ++slot)
            if (PlainSuit(Karti[std::size_t(slot)]) == l && masterInHands(Karti[std::size_t(slot)]))
                ownMasterInHands = true;
        const bool opponentBid = bid(next, l) || bid(previous, l);
        if (ownLed == 2) {
            if (ownMasterInHands && !bid(partner, l))
                closing = true;
            else if (const int m = firstOf({kJ, k9, kA, k10, kK, kQ}))
                return m;
        }
        if (ownLed >= 3 && !closing) {
            const int rank = PlainSuit(f2) == l ? f2 % 10 : 0;
            const bool clubs = l == 1;
            if (rank == kJ) {
                if (clubs && bid(partner, l))
                    if (const int m = firstOf({k9, kA, k10, kK, kQ})) return m;
                if (clubs && opponentBid && ownMasterInHands) closing = true;
                if (!clubs && bid(partner, l) && holds(base + k9)) return slotOf(base + k9);
                if (!closing) {
                    if (((holds(base + k9) && holds(base + kA)) || allLed - ownLed < 2) && !opponentBid &&
                        holds(base + k9))
                        return slotOf(base + k9);
                    if (const int m = firstOf({kA, k10, kK, kQ})) return m;
                }
            } else if (rank == k9) {
                if (const int m = firstOf({kJ, kA, k10, kK, kQ})) return m;
            } else if (rank == kA) {
                if (const int m = firstOf({kJ, k9, k10, kK, kQ})) return m;
            } else if (rank == k10) {
                if (clubs && holds(base + kJ) && holds(base + k9)) return slotOf(base + kJ);
                if (clubs && holds(base + kJ) && !holds(base + k9) && IsCardInHands(base + k9))
                    if (const int m = firstOf({kA, kJ})) return m;
                if (const int m = firstOf({k9, kA, kK, kQ})) return m;
            } else if (rank == kK) {
                const bool jackOut = !IsCardInHands(base + kJ), nineOut = !IsCardInHands(base + k9);
                if (clubs) {
                    if (holds(base + kJ) && holds(base + k9)) return slotOf(base + kJ);
                    if (holds(base + kJ) && holds(base + kA) && nineOut) return slotOf(base + kJ);
                    if (jackOut && holds(base + k9) && holds(base + kA)) return slotOf(base + k9);
                    if (holds(base + kJ) && !holds(base + k9) && !nineOut)
                        if (const int m = firstOf({kA, kJ})) return m;
                }
                if (const int m = firstOf({kJ, k9, kA, k10, kQ})) return m;
            } else if (rank == kQ || rank == k8 || rank == k7) {
                if (const int m = firstOf({kJ, k9, kA, k10, kK})) return m;
            }
        }
    } else if (ownLed >= 2) {
        auto lacksOut = [&](int rank) { return !holds(base + rank) && IsCardInHands(base + rank); };
        auto lacksMaster = [&](int rank) { return !holds(base + rank) && masterNow(base + rank); };
        const bool fewLeft = ownLed == 2 || allLed < 5;
        for (int card : {f1, f3}) {
            if (PlainSuit(card) != l) continue;
            const int rank = card % 10;
            int m = 0;
            if (rank == kA) m = firstOf({kJ, k9});
            if (rank == k10 && lacksOut(kJ) && holds(base + kA) && holds(base + k9)) m = slotOf(base + k9);
            if (rank == kK && lacksOut(kJ) && fewLeft) m = firstOf({k9, kA});
            if (rank == kQ && (lacksOut(kJ) || lacksMaster(k9)) && fewLeft) m = firstOf({k9, kA, k10});
            if (rank == k8 && (lacksOut(kJ) || lacksMaster(k9) || lacksMaster(kA)) && fewLeft)
                m = firstOf({k9, kA, k10, kK});
            if (rank == k7 && (lacksOut(kJ) || lacksMaster(k9) || lacksMaster(kA) || lacksMaster(k10)) &&
                fewLeft)
                m = firstOf({k9, kA, k10, kK, kQ});
            if (m) return m;
            break; // the first of the opponents' cards of the led suit decides
        }
    }

    // Closing steps.
    if (ownLed == 0) {
        markVoid();
        if (pw) {
            for (int rank : {k9, kA, k10, kK, kQ})
                for (int suit = 1; suit <= 4; ++suit) {
                    const int card = 10 * suit + rank;
                    if (suit != l && own(suit) == 1 && holds(card) && !masterNow(card)) return slotOf(card);
                }
        } else if (const int m = PuskDrBMinCard(seat); m > 0) {
            return m;
        }
    }
    const bool f2Led = PlainSuit(f2) == l, f3Led = PlainSuit(f3) == l;
    const int beat = std::max({f1, f2Led ? f2 : 0, f3Led ? f3 : 0});
    if (const int over = firstAbove(beat)) return over;
    return firstOfLed();
}
