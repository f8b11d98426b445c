// Belot: the card rules the computer players of several Belote games share. Each rule list
// takes the first rule that applies and tries the suits clubs, diamonds, hearts, spades.
#include "Belot.h"

#include <initializer_list>
#include <span>

namespace {
// Every suit loop runs in this order and takes the first suit that fits, so on a tie the lower
// suit number wins.
constexpr int kSuits[] = {1, 2, 3, 4};
// For example, suit 3 and order 8 give 38.
constexpr int CodeOf(int suit, int order) {
    return 10 * suit + order;
}
// Seats run from 1 to 4 and wrap, so 4 is followed by 1.
int Next(int p) {
    return p % 4 + 1;
}
// The seat two places on: 1 and 3 pair up, as do 2 and 4.
int Partner(int p) {
    return (p + 1) % 4 + 1;
}
// The seat before p: 1 gives 4, and 2 gives 1.
int Previous(int p) {
    return (p + 2) % 4 + 1;
}
} // namespace

// Picks the trump to ruff with as a code, or 0 when the seat is invalid, the contract is not a
// suit, or no pattern fits.
int Belot::Cakane(int player) const {
    if (!ValidSeat(player) || !IsSuitContract(Naddavane)) return 0;
    const int n = CountSuit(Naddavane, player);
    const int top = CheckNGCard(player, Naddavane);
    auto holds = [&](int trump) { return HasCard(trump, player, true); };
    auto gone = [&](std::initializer_list<int> trumps) {
        for (int t : trumps)
            if (IsCardInHands(t)) return false;
        return true;
    };
    // A single trump is always the ruff.
    if (n == 1) return top;
    // Of two trumps, the high one ruffs unless it is master, in which case it is kept and 0
    // returned.
    if (n == 2) return CheckVlastnaKartaVziatka(top) ? 0 : top;
    // Only an empty trump suit is left here.
    if (n < 3) return 0;
    // Trump order: 101 = 7, 102 = 8, 103 = Q, 104 = K, 105 = 10, 106 = A, 107 = 9, 108 = J.
    if (holds(107) && !holds(108) &&
        (holds(106) || (holds(105) && gone({106})) || (holds(104) && gone({106, 105})) ||
         (holds(103) && gone({106, 105, 104})) || (holds(102) && gone({106, 105, 104, 103}))))
        return 107;
    // The ace ruffs when the seat also holds the ten, or a lower trump with every trump between it
    // and the ace gone. For example, the ace and king with the ten out of play give 106.
    if (holds(106) && (holds(105) || (holds(104) && gone({105})) || (holds(103) && gone({105, 104})) ||
                       (holds(102) && gone({105, 104, 103}))))
        return 106;
    if (holds(105) && (holds(104) || (holds(103) && gone({104})) || (holds(102) && gone({104, 103}))))
        return 105;
    // The king ruffs only beside the queen or eight.
    if (holds(104) && (holds(103) || holds(102))) return 104;
    return 0;
}

// The discard for four players, returned through PuskCard, or 0 when no rule fits. The rule list
// depends on the contract, and every rule gives the lowest card of the suit it picks.
int Belot::PuskDrBMinCard(int player) const {
    if (BrIgrachi != 4 || !ValidSeat(player)) return 0;
    enum Kind { Top, TopNotMaster, TopNotMasterLongFirst, AceHighLowBelow };
    struct Rule {
        Kind kind;
        int order;
    };
    // The list used when the contract is not a suit.
    static constexpr Rule kPlain[] = {
        {TopNotMaster, 1},    {TopNotMaster, 2},          {AceHighLowBelow, 3}, {TopNotMaster, 3},
        {AceHighLowBelow, 4}, {TopNotMaster, 4},          {AceHighLowBelow, 5}, {TopNotMaster, 5},
        {AceHighLowBelow, 6}, {TopNotMasterLongFirst, 6}, {AceHighLowBelow, 7}, {TopNotMasterLongFirst, 7},
        {AceHighLowBelow, 8},
    };
    static constexpr Rule kSuit[] = {
        {Top, 1},          {Top, 2},
        {Top, 3},          {AceHighLowBelow, 4},
        {Top, 4},          {AceHighLowBelow, 5},
        {Top, 5},          {AceHighLowBelow, 6},
        {TopNotMaster, 6}, {AceHighLowBelow, 7},
        {TopNotMaster, 7}, {AceHighLowBelow, 8},
    };
    const bool suitContract = IsSuitContract(Naddavane);
    auto lowest = [&](int suit) { return PuskCard(CheckNMCard(player, suit), player); };
    // True when the seat's highest card of suit is exactly that order; notMaster also requires it
    // not to be master.
    auto top = [&](int suit, int order, bool notMaster) {
        const int high = CheckNGCard(player, suit);
        return high == CodeOf(suit, order) && (!notMaster || !CheckVlastnaKartaVziatka(high));
    };
    for (const Rule& rule : suitContract ? std::span<const Rule>(kSuit) : std::span<const Rule>(kPlain)) {
        // An AceHighLowBelow rule picks a suit whose highest card held is order 8 and whose lowest
        // lies below the rule's order. Suits in which the seat has no cards give 0 from
        // CheckNGCard and never match.
        if (rule.kind == AceHighLowBelow) {
            for (int s : kSuits)
                if (CheckNGCard(player, s) == CodeOf(s, 8) && CheckNMCard(player, s) < CodeOf(s, rule.order))
                    return lowest(s);
            continue;
        }
        // Suits with more than two cards are tried first, and then the general loop runs with the
        // master check.
        if (rule.kind == TopNotMasterLongFirst)
            for (int s : kSuits)
                if (CountSuit(s, player) > 2 && top(s, rule.order, true)) return lowest(s);
        for (int s : kSuits)
            if (top(s, rule.order, rule.kind != Top)) return lowest(s);
    }
    return 0;
}

// The card given to a partner's trick, through PuskCard, or 0 when no rule fits.
int Belot::PuskDrBMaxCard(int player) const {
    if (BrIgrachi != 4 || !ValidSeat(player)) return 0;
    auto holds = [&](int card) { return HasCard(card, player, true); };
    auto slot = [&](int card) { return PuskCard(card, player); };
    if (!IsSuitContract(Naddavane)) {
        // Outside a suit contract, the seat gives a singleton of order 7 down to 3 that is not
        // master.
        for (int order : {7, 6, 5, 4, 3})
            for (int s : kSuits)
                if (CountSuit(s, player) == 1 && holds(CodeOf(s, order)) &&
                    !CheckVlastnaKartaVziatka(CodeOf(s, order)))
                    return slot(CodeOf(s, order));
        return 0;
    }
    // The highest card of s below `order` that is still in play: 0 when none.
    auto nextBelow = [&](int s, int order) {
        // The highest card of s below order still in play, or 0.
        for (int r = order - 1; r >= 1; --r)
            if (IsCardInHands(CodeOf(s, r))) return CodeOf(s, r);
        return 0;
    };
    auto higherInPlay = [&](int s, int order) {
        for (int r = order + 1; r <= 8; ++r)
            if (IsCardInHands(CodeOf(s, r))) return true;
        return false;
    };
    // A singleton of order 7 is given while order 8 of its suit is still in play.
    for (int s : kSuits)
        if (CountSuit(s, player) == 1 && holds(CodeOf(s, 7)) && IsCardInHands(CodeOf(s, 8)))
            return slot(CodeOf(s, 7));
    const int next = Next(player), previous = Previous(player);
    // When either opponent has a nonzero Obiavil entry for trumps, or more than five tricks are
    // played, order 8 is given if the seat also holds the next card below it still in play.
    if (Obiavil[std::size_t(next)][std::size_t(Naddavane)] ||
        Obiavil[std::size_t(previous)][std::size_t(Naddavane)] || BrVziatki > 5)
        for (int s : kSuits) {
            const int below = nextBelow(s, 8);
            if (holds(CodeOf(s, 8)) && below && holds(below)) return slot(CodeOf(s, 8));
        }
    for (int order : {6, 5, 4})
        for (int s : kSuits)
            if (CountSuit(s, player) == 1 && holds(CodeOf(s, order)) && higherInPlay(s, order))
                return slot(CodeOf(s, order));
    // From a suit of two or more, an order goes when the seat also holds the next card below still
    // in play, or, for orders 5 and 4, when nothing below is in play.
    for (int order : {7, 6, 5, 4})
        for (int s : kSuits) {
            if (CountSuit(s, player) < 2 || !holds(CodeOf(s, order))) continue;
            const int below = nextBelow(s, order);
            if ((below && holds(below)) || (!below && (order == 5 || order == 4)))
                return slot(CodeOf(s, order));
        }
    // With no master card to play, the seat gives the highest card of the first suit other than
    // Naddavane in which it holds cards.
    if (PuskVlastnaKarta(player, next, Partner(player), previous) == 0)
        for (int s : kSuits)
            if (s != Naddavane && CountSuit(s, player) > 0) return slot(CheckNGCard(player, s));
    return 0;
}

// Returns a master card, or any card of order 8, through PuskCard, or 0. Outside a suit contract
// it always returns 0.
int Belot::PuskVlastnaKarta(int player, int next, int partner, int previous) const {
    (void)partner; // the partner plays no part
    if (!ValidSeat(player) || !IsSuitContract(Naddavane)) return 0;
    auto holds = [&](int card) { return HasCard(card, player, true); };
    auto winnerOrAce = [&](int card, int order) { return order == 8 || CheckVlastnaKartaVziatka(card); };
    auto couldRuff = [&](int seat, int s) {
        // Reads CountSuit, not the Niama flags.
        return CountSuit(s, seat) == 0 && CountSuit(Naddavane, seat) >= 1;
    };
    if (KoiPuskaParvi == player) {
        // The leader tries orders from 8 down, across every suit but trumps, and skips suits
        // either opponent could ruff.
        for (int order = 8; order >= 1; --order)
            for (int s : kSuits) {
                if (s == Naddavane) continue;
                const int card = CodeOf(s, order);
                if (holds(card) && winnerOrAce(card, order) && !couldRuff(next, s) && !couldRuff(previous, s))
                    return PuskCard(card, player);
            }
        return 0;
    }
    const bool second = KoiPuskaParvi == previous;
    // The partner led, and the second card is no trump (code below 100).
    const bool third = KoiPuskaParvi == Partner(player) && VtoriPuska < 100;
    const bool fourth = KoiPuskaParvi == next && ParviPuska < 100 && TretiPuska < 100;
    if (!second && !third && !fourth) return 0;
    if (ParviPuska > 100) return 0; // a trump was led
    // The led suit from a plain code: 37 gives 3.
    const int s = ParviPuska / 10;
    if (s < 1 || s > 4) return 0;
    const bool nextMayRuff = ValidSeat(next) && Niama[std::size_t(next)][std::size_t(s)] &&
                             !Niama[std::size_t(next)][std::size_t(Naddavane)];
    for (int order = 8; order >= 2; --order) {
        // In second or third place, orders 5 and up are held back when the next seat is marked
        // void in the led suit but not in trumps.
        if ((second || third) && order >= 5 && nextMayRuff) continue;
        const int card = CodeOf(s, order);
        if (holds(card) && winnerOrAce(card, order)) return PuskCard(card, player);
    }
    return 0;
}

int Belot::CheckIzbivane(int player, int partner) {
    // Only in four-player all-trumps games; otherwise the result is 0.
    if (BrIgrachi != 4 || Naddavane != kAllTrumps || !ValidSeat(player) || !ValidSeat(partner)) return 0;
    // All-trumps orders: 3 = Q, 4 = K, 5 = 10, 6 = A, 7 = 9, 8 = J.
    auto holds = [&](int card) { return HasCard(card, player, true); };
    auto elsewhere = [&](int card) { return IsCardInHands(card) && !holds(card); };
    // p's lowest card of s when it lies below `order`, else 0.
    auto lowestBelow = [&](int s, int order) {
        const int low = CheckNMCard(player, s);
        return low && low < CodeOf(s, order) ? low : 0;
    };
    // Every card chosen sets the seat's Signal flag for that suit before being returned.
    auto decide = [&](int s, int card) {
        Signal[std::size_t(player)][std::size_t(s)] = 1;
        return PuskCard(card, player);
    };
    // Only suits the partner's SuitMark leaves at 0 are considered.
    auto free = [&](int s) { return SuitMark[std::size_t(partner)][std::size_t(s)] == 0; };
    for (int s : kSuits)
        if (free(s) && holds(CodeOf(s, 7)) && CountSuit(s, player) >= 3 && elsewhere(CodeOf(s, 8)))
            return decide(s,
                          holds(CodeOf(s, 3)) && holds(CodeOf(s, 4)) ? CodeOf(s, 3) : CheckNMCard(player, s));
    for (int s : kSuits)
        if (free(s) && holds(CodeOf(s, 7)) && elsewhere(CodeOf(s, 8)))
            if (int card = lowestBelow(s, 7)) return decide(s, card);
    for (int s : kSuits)
        if (free(s) && holds(CodeOf(s, 6)) && !holds(CodeOf(s, 8)) && !holds(CodeOf(s, 7)) &&
            (IsCardInHands(CodeOf(s, 8)) || IsCardInHands(CodeOf(s, 7))))
            if (int card = lowestBelow(s, 6)) return decide(s, card);
    // Suits of three or four cards are tried before suits of two. Each needs the jack, no nine,
    // and more than six cards of s counted by CountSuit with seat 0.
    for (bool twoCards : {false, true})
        for (int s : kSuits) {
            const int count = CountSuit(s, player);
            const bool length = twoCards ? count == 2 : (count == 3 || count == 4);
            if (free(s) && holds(CodeOf(s, 8)) && !holds(CodeOf(s, 7)) && length && CountSuit(s, 0) > 6)
                if (int card = lowestBelow(s, 6)) return decide(s, card);
        }
    for (int s : kSuits)
        if (free(s) && holds(CodeOf(s, 5)) && !holds(CodeOf(s, 8)) && !holds(CodeOf(s, 7)) &&
            !holds(CodeOf(s, 6)) &&
            (IsCardInHands(CodeOf(s, 8)) || IsCardInHands(CodeOf(s, 7)) || IsCardInHands(CodeOf(s, 6))))
            if (int card = lowestBelow(s, 5)) return decide(s, card);
    // No rule fits, and no Signal flag is set.
    return 0;
}
