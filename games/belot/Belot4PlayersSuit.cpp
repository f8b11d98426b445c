// Belot4Players: the computer seat's card in a suit contract, an ordered rule list for each
// place in the trick (leading, second, third, fourth); the first rule that names a card
// decides. No random draw.
#include "Belot4Players.h"

#include "Trace.h"

#include <initializer_list>

namespace {
// Trump codes rise with their strength in a suit contract, from the seven (101) to the jack (108),
// so a plain > between two trump codes tells which trump wins, and every trump code is above every
// plain card code.
constexpr int kSeven = 101, kEight = 102, kQueen = 103, kKing = 104, kTen = 105, kAce = 106, kNine = 107,
              kJack = 108;

// A row of the opponents' table: the seat's two trumps, whether the higher must be a master,
// and the trump it plays.
struct TwoTrumps {
    // The seat's highest and lowest trump, as CheckNGCard and CheckNMCard return them; with
    // exactly two trumps these are the seat's two trumps.
    int high, low;
    // When set, the rule applies only if CheckVlastnaKartaVziatka reports the high trump as
    // master.
    bool highMaster;
    // The trump code OpponentsTrumps returns when the rule matches.
    int play;
};
// One row for each trump an opponent may have on the table; its rules are tried in order and the
// first match wins.
struct OpponentsRow {
    // Matched against the first and third cards of the trick.
    int tableTrump;
    // An initializer_list of a static aggregate, so its rules stay valid for the whole program.
    std::initializer_list<TwoTrumps> rules;
};
// Rows are tried from ten down to seven, so the highest of these trumps on the table picks the
// row. Within a row, a rule with highMaster set comes before its plain twin. For example, with the
// king on the table and the nine and ten in hand, a master nine makes the seat play the ten, and
// otherwise the nine.
const OpponentsRow kOpponentsTable[] = {
    {kTen, {{kJack, kAce, false, kAce}, {kNine, kAce, false, kNine}}},
    {kKing,
     {{kJack, kAce, false, kAce},
      {kJack, kTen, false, kTen},
      {kNine, kAce, false, kNine},
      {kNine, kTen, true, kTen},
      {kNine, kTen, false, kNine},
      {kAce, kTen, false, kAce}}},
    {kQueen,
     {{kJack, kAce, false, kAce},
      {kJack, kTen, false, kTen},
      {kJack, kKing, false, kKing},
      {kNine, kAce, false, kNine},
      {kNine, kTen, true, kTen},
      {kNine, kKing, true, kKing},
      {kNine, kTen, false, kNine},
      {kNine, kKing, false, kNine},
      {kAce, kTen, false, kAce},
      {kAce, kKing, true, kKing}}},
    {kEight,
     {{kJack, kAce, false, kAce},
      {kJack, kTen, false, kTen},
      {kJack, kKing, false, kKing},
      {kJack, kQueen, false, kQueen},
      {kNine, kAce, false, kNine},
      {kNine, kTen, true, kTen},
      {kNine, kKing, true, kKing},
      {kNine, kQueen, true, kQueen},
      {kAce, kTen, false, kAce},
      {kAce, kKing, true, kKing},
      {kAce, kQueen, true, kQueen},
      {kTen, kKing, false, kTen},
      {kTen, kQueen, true, kQueen},
      {kKing, kQueen, false, kKing}}},
    {kSeven, {{kJack, kAce, false, kAce},     {kJack, kTen, false, kTen},     {kJack, kKing, false, kKing},
              {kJack, kQueen, false, kQueen}, {kJack, kEight, false, kEight}, {kNine, kAce, false, kNine},
              {kNine, kTen, true, kTen},      {kNine, kKing, true, kKing},    {kNine, kQueen, true, kQueen},
              {kNine, kEight, true, kEight},  {kAce, kTen, false, kAce},      {kAce, kKing, true, kKing},
              {kAce, kQueen, true, kQueen},   {kAce, kEight, true, kEight},   {kTen, kKing, false, kTen},
              {kTen, kQueen, true, kQueen},   {kTen, kEight, true, kEight},   {kKing, kQueen, false, kKing},
              {kKing, kEight, true, kEight},  {kQueen, kEight, false, kQueen}}},
};

// The outcome of a trump table: a trump to play, or where the rule list goes on.
constexpr int kFinalRules = -1, kTail = 0;
} // namespace

// Returns either a trump code from kOpponentsTable or kFinalRules, never kTail. Only SuitFourth
// calls it, once the seat holds exactly two trumps and neither the jack, nine nor ace of trumps
// lies on the table.
int Belot4Players::OpponentsTrumps(int seat) const {
    // The highest of 10, K, Q, 8, 7 that an opponent has on the table picks the row.
    auto onTable = [&](int code) { return ParviPuska == code || TretiPuska == code; };
    // Both are read from the trump suit Naddavane, so high and low are the seat's two trumps.
    const int high = CheckNGCard(seat, Naddavane), low = CheckNMCard(seat, Naddavane);
    for (const OpponentsRow& row : kOpponentsTable) {
        // The jack, nine and ace have no row, so a table holding only those would fall through to
        // the final return.
        if (!onTable(row.tableTrump)) continue;
        for (const TwoTrumps& rule : row.rules)
            if (rule.high == high && rule.low == low && (!rule.highMaster || CheckVlastnaKartaVziatka(high)))
                return rule.play;
        // Once a row's trump is on the table, no lower row is tried, even when none of its rules
        // matched.
        return kFinalRules;
    }
    // Neither the first nor the third card is one of the table's trumps.
    return kFinalRules;
}

// Fourth place in a trump trick that the partner, who played second, is winning, with the seat
// holding two trumps. The trump is chosen from the partner's card and returned as a code.
// kFinalRules sends SuitFourth to SuitFinalRules, and kTail lets it go on to its tail.
int Belot4Players::PartnerWinningTrumps(int seat) const {
    // The third HasCard argument is passed as true, as everywhere in these rules.
    auto holds = [&](int code) { return HasCard(code, seat, true); };
    // The lower of the seat's two trumps.
    const int low = CheckNMCard(seat, Naddavane);
    // No trump between the seat's two is left in any hand.
    auto touching = [&](int high) {
        // Only the codes strictly between the two are scanned. For example, with the eight (102)
        // and the king (104), only the queen (103) is checked; if the queen is still in a hand,
        // the two trumps do not touch.
        for (int code = low + 1; code < high; ++code)
            if (IsCardInHands(code)) return false;
        return true;
    };
    // The first held of the list, played when it touches the lower trump.
    auto firstTouching = [&](std::initializer_list<int> list) {
        for (int code : list)
            if (holds(code)) return touching(code) ? code : kFinalRules;
        // No card of the list is held, so the choice goes to SuitFourth's tail.
        return kTail;
    };
    switch (VtoriPuska) {
    case kJack:
        // The list runs below the jack in trump strength, so the first card held is the seat's
        // higher trump.
        return firstTouching({kNine, kAce, kTen, kKing, kQueen});
    case kNine:
        if (holds(kJack)) return kJack;
        return firstTouching({kAce, kTen, kKing, kQueen});
    case kAce:
        if (holds(kJack)) return kJack;
        if (holds(kNine)) return kNine;
        return firstTouching({kTen, kKing, kQueen});
    case kTen:
        // Beside the partner's ten, the ace is given before the jack.
        if (holds(kJack)) return holds(kAce) ? kAce : kJack;
        if (holds(kNine)) return kNine;
        if (holds(kAce)) return kAce;
        return firstTouching({kKing, kQueen});
    case kKing:
        if (holds(kJack)) return holds(kTen) ? kTen : holds(kAce) ? kAce : kJack;
        if (holds(kNine)) {
            // The seat lacks the jack here, so a jack still in play leaves the choice to the final
            // rules.
            if (IsCardInHands(kJack)) return kFinalRules;
            return holds(kTen) ? kTen : holds(kAce) ? kAce : kNine;
        }
        if (holds(kAce)) return kAce;
        if (holds(kTen)) return kTen;
        // Only the queen can lie between the king and a lower trump.
        return firstTouching({kQueen});
    case kQueen:
        if (holds(kJack)) return holds(kKing) ? kKing : holds(kTen) ? kTen : holds(kAce) ? kAce : kJack;
        if (holds(kNine)) {
            if (IsCardInHands(kJack)) return kFinalRules;
            return holds(kAce) ? kAce : holds(kTen) ? kTen : kNine;
        }
        if (holds(kAce)) return kAce;
        if (holds(kTen)) return kTen;
        if (holds(kKing)) return kKing;
        // With the partner's queen and nothing above it held, the tail decides.
        return kTail;
    default:
        return kTail;
    }
}

// The fallback for fourth place, reached from SuitFourth and its two trump tables, once all three
// cards lie on the table.
int Belot4Players::SuitFinalRules(int seat, bool partnerWinning) {
    const int t = Naddavane, l1 = ParviPuska, c2 = VtoriPuska, c3 = TretiPuska;
    // k is nonzero when a plain suit was led.
    if (const int k = PlainSuit(l1)) {
        // The seat follows suit with its lowest card of k; SlotOfCard turns the code into the
        // seat's hand slot.
        if (const int low = CheckNMCard(seat, k)) return SlotOfCard(low, seat);
        MarkVoid(seat, k);
        // With the partner winning, the seat gives its cheapest card rather than a trump.
        if (partnerWinning) return MinCard(seat);
        // Cakane's trump is used only when its code beats the third card, so it must be a higher
        // trump when the third card is one.
        if (const int ruff = Cakane(seat); ruff && ruff > c3) return SlotOfCard(ruff, seat);
        if (IsTrump(c3)) {
            // LowestTrumpAbove already returns a slot, so its result is passed on without
            // SlotOfCard.
            const int over = LowestTrumpAbove(seat, c3);
            return over ? over : MinCard(seat);
        }
        // The third card is no trump and Cakane gave nothing that beats it, so the lowest trump
        // held is played.
        if (const int low = CheckNMCard(seat, t)) return SlotOfCard(low, seat);
        MarkVoid(seat, t);
        return MinCard(seat);
    }
    // A trump was led. Since trump codes exceed plain codes, the maximum of the three cards is the
    // best trump on the table, and the seat overtrumps it when it can.
    if (const int over = LowestTrumpAbove(seat, std::max({l1, c2, c3}))) return over;
    if (const int low = CheckNMCard(seat, t)) return SlotOfCard(low, seat);
    MarkVoid(seat, t);
    return MinCard(seat);
}

// The entry point for a suit contract. A seat that is invalid or not on turn (KoiENaRed), or a
// contract that is not a suit, gets MinCard and a trace line. Otherwise TrickPlace's 0 to 3 picks
// the rule list for leading, second, third or fourth.
int Belot4Players::IntelectBoia(int seat) {
    if (!ValidSeat(seat) || KoiENaRed != seat || !IsSuitContract(Naddavane)) {
        TRACE("\n IntelectBoia: seat %d is not on turn", seat);
        return MinCard(seat);
    }
    switch (TrickPlace(seat)) {
    case 0:
        return SuitLead(seat);
    case 1:
        return SuitSecond(seat);
    case 2:
        return SuitThird(seat);
    case 3:
        return SuitFourth(seat);
    default:
        TRACE("\n IntelectBoia: seat %d has no place in the trick", seat);
        return MinCard(seat);
    }
}

int Belot4Players::SuitLead(int seat) {
    const int t = Naddavane, next = NextSeat(seat), partner = Partner(seat), previous = PreviousSeat(seat);
    // CountSuit with seat 0 gives the total that the rules below use, through allTrumps -
    // ownTrumps, as the trumps outside this seat.
    const int ownTrumps = CountSuit(t, seat), allTrumps = CountSuit(t, 0);
    // A seat counts as bidder when its Obiavil entry for the trump suit is 1.
    auto bid = [&](int s) { return Obiavil[std::size_t(s)][std::size_t(t)] == 1; };
    // Niama flags a seat as having no card of a suit.
    auto marked = [&](int s, int suit) { return Niama[std::size_t(s)][std::size_t(suit)] == 1; };
    // A zero card is never master, so an empty trump suit does not reach CheckVlastnaKartaVziatka.
    auto master = [&](int card) { return card && CheckVlastnaKartaVziatka(card); };
    auto highTrump = [&] { return CheckNGCard(seat, t); };

    // Any nonzero result of GetPreferredSuitCard is taken as it stands, before every other rule.
    if (const int g = GetPreferredSuitCard(seat, next, partner, previous)) return g;
    bool aceOrTen = false;
    // True when the seat holds any of the eight listed codes.
    for (int card : {18, 28, 38, 48, 17, 27, 37, 47})
        aceOrTen = aceOrTen || HasCard(card, seat, true);
    const bool opponentsTrump = CountSuit(t, next) > 0 || CountSuit(t, previous) > 0;
    // The seat's own contract: draw the opponents' trumps.
    if (bid(seat) && BrVziatki < 6 && ownTrumps >= 2 && opponentsTrump && aceOrTen) {
        // A master high trump draws trumps at once.
        if (master(highTrump())) return SlotOfCard(highTrump(), seat);
        // Otherwise the lowest trump is led: with three or more trumps on the first trick, with
        // exactly two after it, or when fewer than three trumps lie outside the seat.
        if ((ownTrumps > 2 && BrVziatki == 0) || (ownTrumps == 2 && BrVziatki >= 1) ||
            allTrumps - ownTrumps < 3)
            return SlotOfCard(CheckNMCard(seat, t), seat);
    }
    // The partner's contract: a trump towards the partner.
    if (bid(partner) && BrVziatki < 6 && ownTrumps >= 1 && opponentsTrump && aceOrTen)
        for (int card : {kTen, kAce, kKing, kNine, kQueen, kEight, kSeven, kJack})
            if (HasCard(card, seat, true)) return SlotOfCard(card, seat);
    // Only trumps left.
    if (ownTrumps == 8 - BrVziatki && !marked(next, t) && !marked(previous, t) && !marked(partner, t) &&
        allTrumps - ownTrumps < 4 && master(highTrump()))
        return SlotOfCard(highTrump(), seat);
    // The helpers return a slot, or 0 when they chose nothing, so only a positive result ends the
    // search.
    if (const int m = PuskVlastnaKarta(seat, next, partner, previous); m > 0) return m;
    // The seat leads its lowest card of the first suit, counting from 1, in which the next seat is
    // marked void and the seat still holds cards.
    for (int suit = 1; suit <= 4; ++suit)
        if (marked(next, suit) && CountSuit(suit, seat) > 0) return SlotOfCard(CheckNMCard(seat, suit), seat);
    if (const int m = PuskDrBMinCard(seat); m > 0) return m;
    return MinCard(seat);
}

int Belot4Players::SuitSecond(int seat) {
    const int t = Naddavane, next = NextSeat(seat), partner = Partner(seat), previous = PreviousSeat(seat);
    const int l1 = ParviPuska, k = PlainSuit(l1); // k: the led plain suit, 0 when a trump was led
    const int ownTrumps = CountSuit(t, seat);
    auto highTrump = [&] { return CheckNGCard(seat, t); };
    auto master = [&](int card) { return card && CheckVlastnaKartaVziatka(card); };

    // A master card comes first, ahead of any following or ruffing.
    if (const int m = PuskVlastnaKarta(seat, next, partner, previous); m > 0) return m;
    if (k && CountSuit(k, seat) == 0) {
        MarkVoid(seat, k);
        // With two trumps and a high trump that is not master, the seat ruffs with the high one.
        if (ownTrumps == 2 && !master(highTrump())) return SlotOfCard(highTrump(), seat);
        if (ownTrumps == 0) {
            // If PuskDrBMinCard chooses nothing, control falls through to the following block,
            // which ends in MinCard.
            if (const int m = PuskDrBMinCard(seat); m > 0) return m;
        } else if (const int ruff = Cakane(seat)) {
            return SlotOfCard(ruff, seat);
        }
    }
    if (!k) {
        if (ownTrumps == 0) {
            MarkVoid(seat, t);
            if (const int m = PuskDrBMinCard(seat); m > 0) return m;
        } else if (Obiavil[std::size_t(previous)][std::size_t(t)] == 1 && ownTrumps == 2 &&
                   HasCard(kNine, seat, true) && HasCard(kJack, previous, true)) {
            return SlotOfCard(kNine, seat);
        }
    }
    if (k) {
        // Void again after the blocks above still ends in a ruff, the lowest trump, or MinCard, in
        // that order.
        if (const int low = CheckNMCard(seat, k)) return SlotOfCard(low, seat);
        MarkVoid(seat, k);
        if (const int ruff = Cakane(seat)) return SlotOfCard(ruff, seat);
        if (const int low = CheckNMCard(seat, t)) return SlotOfCard(low, seat);
        MarkVoid(seat, t);
        return MinCard(seat);
    }
    // A trump was led, and the seat beats it with the lowest trump above it when it can.
    if (const int over = LowestTrumpAbove(seat, l1)) return over;
    if (const int low = CheckNMCard(seat, t)) return SlotOfCard(low, seat);
    MarkVoid(seat, t);
    return MinCard(seat);
}

int Belot4Players::SuitThird(int seat) {
    const int t = Naddavane, next = NextSeat(seat), partner = Partner(seat), previous = PreviousSeat(seat);
    const int l1 = ParviPuska, c2 = VtoriPuska, k = PlainSuit(l1);
    const int ownTrumps = CountSuit(t, seat);
    // pw is worked out once and steers every rule below.
    const bool pw = IsPartnerWinning(seat);
    auto master = [&](int card) { return card && CheckVlastnaKartaVziatka(card); };
    auto marked = [&](int s, int suit) { return Niama[std::size_t(s)][std::size_t(suit)] == 1; };
    auto highTrump = [&] { return CheckNGCard(seat, t); };
    // A zero card never counts as top.
    auto top = [&](int card) { return card && CheckVlastnaKartaAfter(card); };
    auto lowTrump = [&] { return CheckNMCard(seat, t); };

    if (const int m = PuskVlastnaKarta(seat, next, partner, previous); m > 0) return m;
    // The partner led and holds the trick with a master card. The seat adds its highest card of k
    // when it holds two or more of them and the next seat is marked void in trumps or not marked
    // void in k.
    if (pw && master(l1)) {
        if (k && CountSuit(k, seat) >= 2 && (marked(next, t) || !marked(next, k)))
            return SlotOfCard(CheckNGCard(seat, k), seat);
        if (!k && ownTrumps == 2) {
            // Over the partner's jack, a held nine is kept and the low trump given; if the nine is
            // in another hand, the high trump goes.
            if (l1 == kJack) {
                if (HasCard(kNine, seat, true)) return SlotOfCard(lowTrump(), seat);
                if (IsCardInHands(kNine)) return SlotOfCard(highTrump(), seat);
            }
            // A high trump that CheckVlastnaKartaAfter does not report as top is given to the
            // partner's trick.
            if (!top(highTrump())) return SlotOfCard(highTrump(), seat);
        }
    }
    if (k && CountSuit(k, seat) == 0) {
        MarkVoid(seat, k);
        if (!pw && ownTrumps == 0) {
            MarkVoid(seat, t);
            if (const int m = PuskDrBMinCard(seat); m > 0) return m;
        }
        // The ruff must beat the second card, which may be an opponent's trump.
        if (!pw && ownTrumps > 0)
            if (const int ruff = Cakane(seat); ruff && ruff > c2) return SlotOfCard(ruff, seat);
        // PuskDrBMaxCard is used here only if the next seat is marked void in trumps or still
        // counted as holding one.
        if (pw && master(l1) && (marked(next, t) || CountSuit(t, next) > 0))
            if (const int m = PuskDrBMaxCard(seat); m > 0) return m;
    }
    if (!k && ownTrumps == 0) {
        MarkVoid(seat, t);
        if (!pw)
            if (const int m = PuskDrBMinCard(seat); m > 0) return m;
        if (pw && master(l1))
            if (const int m = PuskDrBMaxCard(seat); m > 0) return m;
    }
    if (k) {
        if (const int low = CheckNMCard(seat, k)) return SlotOfCard(low, seat);
        MarkVoid(seat, k);
        // Cakane is called even when the partner is winning, but its trump is used only when the
        // partner is not.
        if (const int ruff = Cakane(seat); !pw && ruff && ruff > c2) return SlotOfCard(ruff, seat);
        // The second card is no trump. The lowest trump is played only against the opponents; with
        // the partner winning, the cheapest card goes.
        if (!IsTrump(c2)) {
            if (!pw) {
                if (const int low = lowTrump()) return SlotOfCard(low, seat);
                MarkVoid(seat, t);
            }
            return MinCard(seat);
        }
        // The second card is a trump, so the seat overtrumps whether or not the partner is
        // winning.
        if (const int over = LowestTrumpAbove(seat, c2)) return over;
        return MinCard(seat);
    }
    // The seat must beat the higher of the two trumps on the table.
    if (const int over = LowestTrumpAbove(seat, std::max(l1, c2))) return over;
    if (const int low = lowTrump()) return SlotOfCard(low, seat);
    MarkVoid(seat, t);
    return MinCard(seat);
}

// Fourth: the partner played second.
int Belot4Players::SuitFourth(int seat) {
    const int t = Naddavane, next = NextSeat(seat), partner = Partner(seat), previous = PreviousSeat(seat);
    const int l1 = ParviPuska, c2 = VtoriPuska, c3 = TretiPuska, k = PlainSuit(l1);
    const int ownTrumps = CountSuit(t, seat);
    const bool pw = IsPartnerWinning(seat);
    auto highTrump = [&] { return CheckNGCard(seat, t); };
    auto top = [&](int card) { return card && CheckVlastnaKartaAfter(card); };

    // The partner played second and holds the trick.
    if (pw) {
        // The seat follows with its highest card of the led suit.
        if (k && CountSuit(k, seat) > 0) return SlotOfCard(CheckNGCard(seat, k), seat);
        // All three cards count here as trumps, with the partner's the highest code. The seat adds
        // its high trump unless it is top.
        if (!k && ownTrumps == 2 && c2 > l1 && c2 > c3 && !top(highTrump()))
            return SlotOfCard(highTrump(), seat);
        if (k && CountSuit(k, seat) == 0) {
            MarkVoid(seat, k);
            if (const int m = PuskDrBMaxCard(seat); m > 0) return m;
        }
        if (!k && ownTrumps == 0) {
            MarkVoid(seat, t);
            if (const int m = PuskDrBMaxCard(seat); m > 0) return m;
        }
        if (!k && ownTrumps == 2) {
            const int choice = PartnerWinningTrumps(seat);
            // A positive result is a trump code; kTail falls through to the tail.
            if (choice > 0) return SlotOfCard(choice, seat);
            if (choice == kFinalRules) return SuitFinalRules(seat, pw);
        }
    } else {
        if (k && CountSuit(k, seat) == 0) {
            MarkVoid(seat, k);
            if (ownTrumps == 0) {
                if (const int m = PuskDrBMinCard(seat); m > 0) return m;
            } else if (const int ruff = Cakane(seat); ruff && ruff > c3) {
                return SlotOfCard(ruff, seat);
            }
        }
        if (!k && ownTrumps == 0) {
            MarkVoid(seat, t);
            if (const int m = PuskDrBMinCard(seat); m > 0) return m;
        }
        // The opponents are winning. The seat's highest card of k is played only when it beats the
        // lead, and also the third card when that card is of k.
        if (k && CountSuit(k, seat) >= 2 && !IsTrump(c3)) {
            const int high = CheckNGCard(seat, k);
            if (high > l1 && (PlainSuit(c3) != k || high > c3)) return SlotOfCard(high, seat);
        }
        if (!k && ownTrumps == 2) {
            // An opponent's jack, nine or ace of trumps has no row in kOpponentsTable, so the
            // final rules decide.
            for (int card : {kJack, kNine, kAce})
                if (l1 == card || c3 == card) return SuitFinalRules(seat, pw);
            const int choice = OpponentsTrumps(seat);
            // OpponentsTrumps gives either a trump code or kFinalRules.
            return choice > 0 ? SlotOfCard(choice, seat) : SuitFinalRules(seat, pw);
        }
    }
    // The tail of the fourth place.
    if (const int m = PuskVlastnaKarta(seat, next, partner, previous); m > 0) return m;
    return SuitFinalRules(seat, pw);
}

// Returns a hand slot, not a code, or 0 when none is found. The first slot from HandFirst to
// HandLast holding a trump with a higher code than card is taken.
int Belot4Players::LowestTrumpAbove(int seat, int card) const {
    for (int slot = HandFirst(seat); slot <= HandLast(seat); ++slot)
        if (IsTrump(Karti[std::size_t(slot)]) && Karti[std::size_t(slot)] > card) return slot;
    return 0;
}
