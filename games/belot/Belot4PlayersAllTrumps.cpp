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

// Any seat other than the one on turn gets MinCard at once. During the first trick the seat's suit
// counts are stored once per call, before it plays, so plan 1 of the lead can later compare the
// suit lengths the seat started with.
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
    // The three following places run only when the led card has a plain suit; otherwise the trace
    // and MinCard follow.
    if (PlainSuit(ParviPuska)) {
        if (place == 1) return AllTrumpsSecond(seat);
        if (place == 2) return AllTrumpsThird(seat);
        if (place == 3) return AllTrumpsFourth(seat);
    }
    TRACE("\n IntelectVsichkoKoz: seat %d has no place in the trick", seat);
    return MinCard(seat);
}

int Belot4Players::AllTrumpsLead(int seat) {
    const auto p = std::size_t(seat);
    const int next = NextSeat(seat), partner = Partner(seat), previous = PreviousSeat(seat);
    auto own = [&](int suit) { return CountSuit(suit, seat); };
    auto bid = [&](int s, int b) { return Obiavil[std::size_t(s)][std::size_t(b)] == 1; };
    auto holds = [&](int card) { return HasCard(card, seat, true); };
    int& plan = AiMode[p];
    const bool partnerAllTrumps = bid(partner, kAllTrumps);
    // From the fourth trick on, the plan turns to 1. If the partner bid all trumps, this happens
    // only on a draw: the number must exceed 72 after four tricks and 90 after five.
    if (partnerAllTrumps && BrVziatki >= 4 && RandNumber(100) > 18 * BrVziatki) plan = 1;
    if (!partnerAllTrumps && BrVziatki >= 4) plan = 1;
    // The plan is drawn once, while it is unset and fewer than three tricks are taken. For
    // example, after one trick with a three-card suit holding J and 9: 25 + 48 = 73. With the A as
    // well, add 30 for J with A and 45 for the run J, 9, A from the top, for 148. The draw below
    // the score gives plan 1, so a score of 100 or more makes plan 1 certain.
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
    // Plan 1 leads the top card of a suit the seat started longest in (ties all count). The card
    // must be a master now, and neither opponent may have bid that suit. Failing that, any master
    // is led. Failing that, the plan falls through to 2 on this same lead.
    if (plan == 1) {
        const auto& start = InitialSuitCount[p];
        for (int suit = 1; suit <= 4; ++suit) {
            const bool longest = std::all_of(start.begin() + 1, start.end(),
                                             [&](int count) { return start[std::size_t(suit)] >= count; });
            const int high = CheckNGCard(seat, suit);
            if (longest && own(suit) >= 1 && !bid(next, suit) && !bid(previous, suit) && high &&
                CheckVlastnaKartaVziatka(high))
                return SlotOfCard(high, seat);
        }
        if (const int m = FirstMaster(seat, 0)) return m;
        plan = 2;
    }
    // Plan 2 leads the top card of a suit the partner signalled. It skips a suit whose top card is
    // the 9, unless the seat bid that suit itself.
    if (plan == 2) {
        for (int suit = 1; suit <= 4; ++suit) {
            const int high = CheckNGCard(seat, suit);
            if (Signal[std::size_t(partner)][std::size_t(suit)] && own(suit) >= 1 &&
                (high != 10 * suit + k9 || bid(seat, suit)))
                return SlotOfCard(high, seat);
        }
        // From the third trick, the plan becomes 1 before CheckIzbivane is tried, so the next lead
        // uses plan 1 even when this one returns the CheckIzbivane card.
        if (BrVziatki >= 3) plan = 1;
        if (const int c = CheckIzbivane(seat, partner); c > 0) return c;
        plan = 1;
        if (const int m = FirstMaster(seat, 0)) return m;
    }
    // Both plans end here when they find no card: GetPreferredSuitCard, then PuskDrBMinCard, then
    // the lowest card.
    if (const int g = GetPreferredSuitCard(seat, next, partner, previous); g > 0) return g;
    if (const int m = PuskDrBMinCard(seat); m > 0) return m;
    return MinCard(seat);
}

// The ranks are tried in the order given, so callers list them from the card they prefer most. All
// candidates are of the led suit.
int Belot4Players::AllTrumpsFirstOf(int seat, std::initializer_list<int> ranks) const {
    const int base = 10 * PlainSuit(ParviPuska);
    for (int rank : ranks)
        if (HasCard(base + rank, seat, true)) return SlotOfCard(base + rank, seat);
    return 0;
}

// Codes in a suit grow with rank (suit * 10 + 1..8), so a larger code of the same suit beats the
// card. The slot returned is the first in hand order that does so.
int Belot4Players::AllTrumpsFirstAbove(int seat, int card) const {
    const int l = PlainSuit(ParviPuska);
    for (int slot = HandFirst(seat); slot <= HandLast(seat); ++slot) {
        const int code = Karti[std::size_t(slot)];
        if (PlainSuit(code) == l && code > card) return slot;
    }
    return 0;
}

int Belot4Players::AllTrumpsSecond(int seat) {
    const int previous = PreviousSeat(seat);
    const int f1 = ParviPuska, l = PlainSuit(f1), base = 10 * l;
    const int ownLed = CountSuit(l, seat);
    // Holding two or more of the led suit, the seat plays a master of that suit first. A void seat
    // is marked and discards with PuskDrBMinCard.
    if (ownLed >= 2)
        if (const int m = FirstMaster(seat, l)) return m;
    if (ownLed == 0) {
        MarkVoid(seat, l);
        if (const int m = PuskDrBMinCard(seat); m > 0) return m;
    }
    // The leader bid all trumps and is known to hold the J, and the seat holds exactly two of the
    // suit, one of them the 9. On a draw above 40, the 9 is played.
    if (Obiavil[std::size_t(previous)][std::size_t(kAllTrumps)] == 1 && ownLed == 2 && RandNumber(100) > 40 &&
        HasCard(base + k9, seat, true) && HasCard(base + kJ, previous, true))
        return SlotOfCard(base + k9, seat);
    if (const int over = AllTrumpsFirstAbove(seat, f1)) return over;
    return LowestOfLed(seat, l);
}

int Belot4Players::AllTrumpsThird(int seat) {
    const int f1 = ParviPuska, f2 = VtoriPuska, l = PlainSuit(f1), base = 10 * l;
    const int ownLed = CountSuit(l, seat);
    auto own = [&](int suit) { return CountSuit(suit, seat); };
    auto all = [&](int suit) { return CountSuit(suit, 0); };
    auto masterNow = [&](int card) { return card && CheckVlastnaKartaVziatka(card); };

    // Third place means the partner led, so a master of the led suit is played first. The
    // following rules apply only when the partner's lead already wins.
    if (const int m = FirstMaster(seat, l)) return m;
    if (masterNow(f1)) {
        // Void in the led suit, the seat looks for a suit that is its whole hand: the count equals
        // the 8 - BrVziatki cards left. It must also hold every card of that suit still in hands,
        // or all but one when the second card was of that suit. The top card of that suit is led.
        if (ownLed == 0)
            for (int suit = 1; suit <= 4; ++suit)
                if (own(suit) == 8 - BrVziatki && own(suit) >= 1 &&
                    (own(suit) == all(suit) || (PlainSuit(f2) == suit && own(suit) == all(suit) - 1)))
                    return SlotOfCard(CheckNGCard(seat, suit), seat);
        // With two of the suit, "touching" means the codes are 1..6 apart and no code between them
        // is still in hands. For example, Q (3) and 10 (5) with the K gone: the 10 is played.
        // Otherwise the low card is played when the high one is a master afterwards, else the high
        // card.
        if (ownLed == 2) {
            const int lo = CheckNMCard(seat, l), hi = CheckNGCard(seat, l);
            bool touching = hi - lo >= 1 && hi - lo <= 6;
            for (int code = lo + 1; code < hi && touching; ++code)
                touching = !IsCardInHands(code);
            if (touching) return SlotOfCard(hi, seat);
            return SlotOfCard(hi && CheckVlastnaKartaAfter(hi) ? lo : hi, seat);
        }
        if (BrVziatki == 6 && ownLed == 0)
            if (const int m = ShortSuitTop(seat)) return m;
        if (ownLed >= 3 && HasCard(base + kQ, seat, true) && HasCard(base + kK, seat, true))
            return SlotOfCard(base + kK, seat);
    }
    if (ownLed == 0) {
        MarkVoid(seat, l);
        // A void seat discards high while the partner's lead wins and low otherwise.
        const int m = masterNow(f1) ? PuskDrBMaxCard(seat) : PuskDrBMinCard(seat);
        if (m > 0) return m;
    }
    // The seat must beat the higher of the first two cards when the second followed suit, else
    // only the led card.
    if (const int over = AllTrumpsFirstAbove(seat, PlainSuit(f2) == l ? std::max(f1, f2) : f1)) return over;
    return LowestOfLed(seat, l);
}

// Fourth: the partner played second.
int Belot4Players::AllTrumpsFourth(int seat) {
    const bool pw = IsPartnerWinning(seat);
    if (pw) {
        if (const int m = AllTrumpsFourthPartnerWinning(seat)) return m;
    } else if (CountSuit(PlainSuit(ParviPuska), seat) >= 2) {
        if (const int m = AllTrumpsFourthOpponentWinning(seat)) return m;
    }
    return AllTrumpsClosingSteps(seat, pw);
}

// The partner wins the trick so far; 0: the closing steps decide.
int Belot4Players::AllTrumpsFourthPartnerWinning(int seat) {
    const int next = NextSeat(seat), partner = Partner(seat), previous = PreviousSeat(seat);
    const int f2 = VtoriPuska, l = PlainSuit(ParviPuska), base = 10 * l;
    const int ownLed = CountSuit(l, seat), allLed = CountSuit(l, 0);
    auto bid = [&](int s) { return Obiavil[std::size_t(s)][std::size_t(l)] == 1; };
    auto holds = [&](int card) { return HasCard(card, seat, true); };
    auto firstOf = [&](std::initializer_list<int> ranks) { return AllTrumpsFirstOf(seat, ranks); };

    // Void while the partner wins, the seat sheds high: ShortSuitTop after six tricks, then
    // PuskDrBMaxCard.
    if (BrVziatki == 6 && ownLed == 0)
        if (const int m = ShortSuitTop(seat)) return m;
    if (ownLed == 0)
        if (const int m = PuskDrBMaxCard(seat); m > 0) return m;
    bool ownMasterInHands = false;
    for (int slot = HandFirst(seat); slot <= HandLast(seat); ++slot) {
        const int card = Karti[std::size_t(slot)];
        if (PlainSuit(card) == l && card && CheckVlastnaKartaAfter(card)) ownMasterInHands = true;
    }
    const bool opponentBid = bid(next) || bid(previous);
    // With two cards, the seat keeps a card that stays master for the closing steps, unless the
    // partner bid the suit. Otherwise it plays its higher card in the list order; holding only the
    // 7 and 8 gives 0.
    if (ownLed == 2) {
        if (ownMasterInHands && !bid(partner)) return 0;
        return firstOf({kJ, k9, kA, k10, kK, kQ});
    }
    if (ownLed < 3) return 0;
    // By the partner's card.
    const int rank = PlainSuit(f2) == l ? f2 % 10 : 0;
    const bool clubs = l == 1;
    // Over the partner's J, a 9 is played at once when the partner bid a suit other than clubs.
    // Otherwise the 9 needs the A beside it, or fewer than two of the suit held by other seats,
    // and no opponent bid of the suit.
    if (rank == kJ) {
        if (clubs && bid(partner))
            if (const int m = firstOf({k9, kA, k10, kK, kQ})) return m;
        if (clubs && opponentBid && ownMasterInHands) return 0;
        if (!clubs && bid(partner) && holds(base + k9)) return SlotOfCard(base + k9, seat);
        if (((holds(base + k9) && holds(base + kA)) || allLed - ownLed < 2) && !opponentBid &&
            holds(base + k9))
            return SlotOfCard(base + k9, seat);
        return firstOf({kA, k10, kK, kQ});
    }
    if (rank == k9) return firstOf({kJ, kA, k10, kK, kQ});
    if (rank == kA) return firstOf({kJ, k9, k10, kK, kQ});
    if (rank == k10) {
        if (clubs && holds(base + kJ) && holds(base + k9)) return SlotOfCard(base + kJ, seat);
        if (clubs && holds(base + kJ) && !holds(base + k9) && IsCardInHands(base + k9))
            if (const int m = firstOf({kA, kJ})) return m;
        return firstOf({k9, kA, kK, kQ});
    }
    if (rank == kK) {
        // jackOut and nineOut mean the card is no longer in any hand. The clubs-only rules below
        // use them to decide between giving the J, the 9 or the A.
        const bool jackOut = !IsCardInHands(base + kJ), nineOut = !IsCardInHands(base + k9);
        if (clubs) {
            if (holds(base + kJ) && holds(base + k9)) return SlotOfCard(base + kJ, seat);
            if (holds(base + kJ) && holds(base + kA) && nineOut) return SlotOfCard(base + kJ, seat);
            if (jackOut && holds(base + k9) && holds(base + kA)) return SlotOfCard(base + k9, seat);
            if (holds(base + kJ) && !holds(base + k9) && !nineOut)
                if (const int m = firstOf({kA, kJ})) return m;
        }
        return firstOf({kJ, k9, kA, k10, kQ});
    }
    if (rank == kQ || rank == k8 || rank == k7) return firstOf({kJ, k9, kA, k10, kK});
    return 0;
}

// The opponents win the trick so far and the seat holds two or more of the led suit: the
// first opponent's card of the led suit picks the rule; 0: the closing steps decide.
int Belot4Players::AllTrumpsFourthOpponentWinning(int seat) {
    const int l = PlainSuit(ParviPuska), base = 10 * l;
    const int ownLed = CountSuit(l, seat), allLed = CountSuit(l, 0);
    auto holds = [&](int card) { return HasCard(card, seat, true); };
    auto firstOf = [&](std::initializer_list<int> ranks) { return AllTrumpsFirstOf(seat, ranks); };
    auto lacksOut = [&](int rank) { return !holds(base + rank) && IsCardInHands(base + rank); };
    auto lacksMaster = [&](int rank) { return !holds(base + rank) && CheckVlastnaKartaVziatka(base + rank); };
    // fewLeft means exactly two held, or fewer than five of the suit still in hands. lacksOut
    // means another hand holds that rank. lacksMaster means the seat lacks that rank and it wins a
    // trick now.
    const bool fewLeft = ownLed == 2 || allLed < 5;
    // Only the first of the two cards that is of the led suit picks the rule. Its result is
    // returned even when it is 0.
    for (int card : {ParviPuska, TretiPuska}) {
        if (PlainSuit(card) != l) continue;
        const int rank = card % 10;
        int m = 0;
        if (rank == kA) m = firstOf({kJ, k9});
        if (rank == k10 && lacksOut(kJ) && holds(base + kA) && holds(base + k9))
            m = SlotOfCard(base + k9, seat);
        // For example, against a led K while another hand holds the J and few of the suit remain,
        // the seat plays its 9, else its A.
        if (rank == kK && lacksOut(kJ) && fewLeft) m = firstOf({k9, kA});
        if (rank == kQ && (lacksOut(kJ) || lacksMaster(k9)) && fewLeft) m = firstOf({k9, kA, k10});
        if (rank == k8 && (lacksOut(kJ) || lacksMaster(k9) || lacksMaster(kA)) && fewLeft)
            m = firstOf({k9, kA, k10, kK});
        if (rank == k7 && (lacksOut(kJ) || lacksMaster(k9) || lacksMaster(kA) || lacksMaster(k10)) && fewLeft)
            m = firstOf({k9, kA, k10, kK, kQ});
        return m;
    }
    return 0;
}

int Belot4Players::AllTrumpsClosingSteps(int seat, bool partnerWinning) {
    const int f1 = ParviPuska, f2 = VtoriPuska, f3 = TretiPuska, l = PlainSuit(f1);
    if (CountSuit(l, seat) == 0) {
        MarkVoid(seat, l);
        // Void while the partner wins, the seat gives a single card of another suit that wins
        // nothing now. It tries 9, A, 10, K, Q across suits, so the highest such card goes first.
        if (partnerWinning) {
            // A single card of another suit that is no master now.
            for (int rank : {k9, kA, k10, kK, kQ})
                for (int suit = 1; suit <= 4; ++suit) {
                    const int card = 10 * suit + rank;
                    if (suit != l && CountSuit(suit, seat) == 1 && HasCard(card, seat, true) &&
                        !CheckVlastnaKartaVziatka(card))
                        return SlotOfCard(card, seat);
                }
        } else if (const int m = PuskDrBMinCard(seat); m > 0) {
            return m;
        }
    }
    const bool f2Led = PlainSuit(f2) == l, f3Led = PlainSuit(f3) == l;
    // The card to beat is the highest led-suit card so far. Cards that did not follow suit count
    // as 0. With nothing above it, LowestOfLed gives the lowest card of the suit.
    const int beat = std::max({f1, f2Led ? f2 : 0, f3Led ? f3 : 0});
    if (const int over = AllTrumpsFirstAbove(seat, beat)) return over;
    return LowestOfLed(seat, l);
}
