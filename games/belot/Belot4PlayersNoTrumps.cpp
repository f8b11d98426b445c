// Belot4Players: the computer seat's card in no trumps. A leading plan per seat and deal
// (1: the masters of its longest suit, 2: any master first), drawn at its first lead from a
// score of the hand, and an ordered rule list for each place in the trick.
#include "Belot4Players.h"

#include "Trace.h"

#include <algorithm>

// Plays for the seat on turn and returns a slot. It records suit counts at the first trick, then
// dispatches by TrickPlace: 0 leads, 1..3 follow. A seat not on turn, a missing led card or a
// place out of range gets MinCard.
int Belot4Players::IntelectBezKoz(int seat) {
    if (!ValidSeat(seat) || KoiENaRed != seat) {
        TRACE("\n IntelectBezKoz: seat %d is not on turn", seat);
        return MinCard(seat);
    }
    const int place = TrickPlace(seat);
    // Rewritten on each call during the first trick, so later tricks keep the first-trick counts
    // that NoTrumpsLead uses to find the longest suit.
    if (BrVziatki == 0)
        for (int suit = 1; suit <= 4; ++suit)
            InitialSuitCount[std::size_t(seat)][std::size_t(suit)] = CountSuit(suit, seat);
    if (place == 0) return NoTrumpsLead(seat);
    if (!PlainSuit(ParviPuska)) {
        TRACE("\n IntelectBezKoz: no led card");
        return MinCard(seat);
    }
    switch (place) {
    case 1:
        return NoTrumpsSecond(seat);
    case 2:
        return NoTrumpsThird(seat);
    case 3:
        return NoTrumpsFourth(seat);
    default:
        TRACE("\n IntelectBezKoz: seat %d has no place in the trick", seat);
        return MinCard(seat);
    }
}

// AiMode[seat] holds the plan: 0 undrawn, 1 or 2. From the fifth trick on it can be forced to 1. A
// fresh draw happens only during the first three tricks while the plan is still 0.
void Belot4Players::NoTrumpsLeadPlan(int seat) {
    const int next = NextSeat(seat), partner = Partner(seat), previous = PreviousSeat(seat);
    auto bid = [&](int s, int b) { return Obiavil[std::size_t(s)][std::size_t(b)] == 1; };
    auto holds = [&](int card) { return HasCard(card, seat, true); };
    int& plan = AiMode[std::size_t(seat)];
    const bool partnerNoTrumps = bid(partner, kNoTrumps);
    // Example: partner bid no trumps and this is the fifth trick (BrVziatki 4). The plan becomes 1
    // only if RandNumber(100) exceeds 72.
    if (partnerNoTrumps && BrVziatki > 3 && RandNumber(100) > 18 * BrVziatki) plan = 1;
    if (!partnerNoTrumps && BrVziatki > 3) plan = 1;
    if (plan != 0 || BrVziatki >= 3) return;
    // The hand's score: the higher, the likelier the plan of leading its longest suit.
    int score = 25 * BrVziatki;
    for (int suit = 1; suit <= 4; ++suit) {
        const int base = 10 * suit, n = CountSuit(suit, seat);
        if (holds(base + 8) && holds(base + 7)) score += 16 * n;
        if (!IsCardInHands(base + 8) && holds(base + 7)) score += 16 * n;
        if (holds(base + 8) && holds(base + 6)) score += 10 * n;
    }
    if (bid(partner, kAllTrumps)) score -= 20;
    if (bid(next, kAllTrumps)) score += 20;
    if (bid(previous, kAllTrumps)) score += 20;
    // Adds 15 for each card of the unbroken run down from order 8. Holding orders 8, 7 and 5 of a
    // suit adds 30.
    for (int suit = 1; suit <= 4; ++suit)
        for (int order = 8; order >= 1 && holds(10 * suit + order); --order)
            score += 15;
    // The score acts as the chance, out of 100, of plan 1.
    plan = RandNumber(100) < score ? 1 : 2;
}

// Plan 1 leads the top card of a longest first-trick suit that neither opponent bid, when that
// card takes the trick; failing that, any master. Plan 2 resets the plan to 1 and leads a master.
// With no master, it leads a preferred-suit card or the lowest card.
int Belot4Players::NoTrumpsLead(int seat) {
    const auto p = std::size_t(seat);
    const int next = NextSeat(seat), partner = Partner(seat), previous = PreviousSeat(seat);
    auto bid = [&](int s, int b) { return Obiavil[std::size_t(s)][std::size_t(b)] == 1; };
    NoTrumpsLeadPlan(seat);
    int& plan = AiMode[p];
    if (plan == 1) {
        const auto& start = InitialSuitCount[p];
        for (int suit = 1; suit <= 4; ++suit) {
            // A suit counts as longest when its first-trick count ties or beats every count, so
            // several suits can qualify. The lowest-numbered one with a winning top card is led.
            const bool longest = std::all_of(start.begin() + 1, start.end(),
                                             [&](int count) { return start[std::size_t(suit)] >= count; });
            const int high = CheckNGCard(seat, suit);
            if (longest && CountSuit(suit, seat) > 0 && !bid(next, suit) && !bid(previous, suit) && high &&
                CheckVlastnaKartaVziatka(high))
                return SlotOfCard(high, seat);
        }
        if (const int m = FirstMaster(seat, 0)) return m;
        // Setting 2 sends control into the next block, which sets the plan back to 1.
        plan = 2;
    }
    if (plan == 2) {
        plan = 1;
        if (const int m = FirstMaster(seat, 0)) return m;
    }
    if (const int m = FirstMaster(seat, 0)) return m;
    if (const int g = GetPreferredSuitCard(seat, next, partner, previous)) return g;
    return MinCard(seat);
}

// Second in the trick. With two or more of the led suit, it plays a master. When void, it marks
// the void and discards through PuskDrBMinCard. Otherwise it plays the lowest of the led suit,
// except for the order-7 case below.
int Belot4Players::NoTrumpsSecond(int seat) {
    const int previous = PreviousSeat(seat);
    const int l = PlainSuit(ParviPuska), ownLed = CountSuit(l, seat);
    if (ownLed > 1)
        if (const int m = FirstMaster(seat, l)) return m;
    if (ownLed == 0) {
        MarkVoid(seat, l);
        // A result of 0 or less falls through to the later rules.
        if (const int m = PuskDrBMinCard(seat); m > 0) return m;
    }
    // With exactly two of the led suit including order 7, while the previous seat bid no trumps
    // and holds order 8, it plays the order-7 card.
    if (Obiavil[std::size_t(previous)][std::size_t(kNoTrumps)] == 1 && ownLed == 2 &&
        HasCard(10 * l + 7, seat, true) && HasCard(10 * l + 8, previous, true))
        return SlotOfCard(10 * l + 7, seat);
    return LowestOfLed(seat, l);
}

// Third, after the partner led (ParviPuska) and an opponent played second (VtoriPuska). Rules run
// in order, and the first that yields a card wins.
int Belot4Players::NoTrumpsThird(int seat) {
    const int partner = Partner(seat);
    const int l1 = ParviPuska, c2 = VtoriPuska, l = PlainSuit(l1);
    const int ownLed = CountSuit(l, seat);
    const int high = CheckNGCard(seat, l), low = CheckNMCard(seat, l);
    const bool pw = IsPartnerWinning(seat);
    auto own = [&](int suit) { return CountSuit(suit, seat); };
    auto all = [&](int suit) { return CountSuit(suit, 0); };
    auto master = [&](int card) { return card && CheckVlastnaKartaVziatka(card); };
    auto top = [&](int card) { return card && CheckVlastnaKartaAfter(card); };
    auto bid = [&](int b) { return Obiavil[std::size_t(partner)][std::size_t(b)] == 1; };
    auto holds = [&](int card) { return HasCard(card, seat, true); };

    // The opponent is ahead and the seat's top card of the led suit will take the trick, so it
    // takes it.
    if (!pw && ownLed > 1 && master(high)) return SlotOfCard(high, seat);
    if (pw && master(l1)) {
        if (ownLed == 0)
            for (int suit = 1; suit <= 4; ++suit)
                if (own(suit) == 8 - BrVziatki &&
                    (own(suit) == all(suit) || (PlainSuit(c2) == suit && own(suit) == all(suit) - 1)))
                    return SlotOfCard(CheckNGCard(seat, suit), seat);
        if (ownLed == 2) {
            // No card of the suit between the two is left in any hand.
            bool touching = true;
            // Example: holding codes 23 and 25 with 24 already out of every hand, the cards touch
            // and 25 is played.
            for (int code = low + 1; code < high && touching; ++code)
                touching = !IsCardInHands(code);
            if (touching && high - low <= 6) return SlotOfCard(high, seat);
            // Otherwise it keeps a card that stays top after this trick and plays the low one, or
            // else plays the high one.
            return SlotOfCard(top(high) ? low : high, seat);
        }
        if (BrVziatki == 6 && ownLed == 0)
            if (const int m = ShortSuitTop(seat)) return m;
        if (ownLed >= 2) {
            // It plays the high card unless that card stays top, the partner has not bid no trumps
            // or the led suit, and at most six tricks are done.
            if (!top(high) || bid(kNoTrumps) || bid(l) || BrVziatki > 5) return SlotOfCard(high, seat);
            // A card whose next lower card still in play is the seat's own.
            auto touchedBelow = [&](int card) {
                if (!holds(card)) return false;
                // Walks down through the suit's lower codes. Holding 36 and 34 with 35 out of
                // play, the call for 36 returns true.
                for (int below = card - 1; below > 10 * l; --below) {
                    if (holds(below)) return true;
                    if (IsCardInHands(below)) return false;
                }
                return false;
            };
            for (int order : {7, 6, 5, 4})
                if (touchedBelow(10 * l + order)) return SlotOfCard(10 * l + order, seat);
        }
    }
    if (ownLed == 0) {
        MarkVoid(seat, l);
        // When void, it discards high when the partner's lead is a master and low otherwise.
        const int m = master(l1) ? PuskDrBMaxCard(seat) : PuskDrBMinCard(seat);
        if (m > 0) return m;
    }
    return LowestOfLed(seat, l);
}

// Fourth: the partner played second.
int Belot4Players::NoTrumpsFourth(int seat) {
    // pw means the partner, who played second, is ahead.
    const int l1 = ParviPuska, c2 = VtoriPuska, c3 = TretiPuska, l = PlainSuit(l1);
    const int ownLed = CountSuit(l, seat);
    const int high = CheckNGCard(seat, l), low = CheckNMCard(seat, l);
    const bool pw = IsPartnerWinning(seat);
    auto top = [&](int card) { return card && CheckVlastnaKartaAfter(card); };

    if (pw) {
        if (ownLed == 2) {
            if (!top(high)) return SlotOfCard(high, seat);
            // With two of the led suit and a high card that stays top, it plays the low card when
            // its code is above the partner's card.
            if (low > c2) return SlotOfCard(low, seat);
        }
        if (BrVziatki == 6 && ownLed == 0)
            if (const int m = ShortSuitTop(seat)) return m;
    }
    // When the opponents are ahead and the high card takes the trick, it may play the card in the
    // slot before it instead. That card must be above the lead, above the third card when that
    // card is of the led suit, and more than one below high. Example: lead 33, third card 35, own
    // 36 and 38 in consecutive slots: 36 is played.
    if (!pw && ownLed > 1 && high && CheckVlastnaKartaVziatka(high)) {
        const int slot = SlotOfCard(high, seat);
        const int second = Karti[std::size_t(slot - 1)];
        if (second > l1 && (PlainSuit(c3) != l || second > c3) && second < high - 1) return slot - 1;
        return slot;
    }
    if (ownLed == 0) {
        MarkVoid(seat, l);
        // When void, it discards high while the partner is ahead and low otherwise.
        const int m = pw ? PuskDrBMaxCard(seat) : PuskDrBMinCard(seat);
        if (m > 0) return m;
    }
    return LowestOfLed(seat, l);
}
