// Blato: the computer seats: the dealer's contract, its exchange with the widow, and the
// card a seat plays, by fixed rules that read every hand. The hand queries scan the seat's
// block in slot order (its cards are sorted and packed from the first slot).
#include "Blato.h"

#include "Trace.h"

#include <algorithm>

namespace {
// Contract points of a card by rank (2..14) for its own suit, and for no trump.
constexpr int kSuitPoints[15] = {0, 0, 9, 10, 11, 12, 13, 14, 15, 16, 18, 20, 25, 30, 40};
// Only the jack to the ace (ranks 11..14) count toward no trump. For example, an ace and a king of
// one suit give 60 + 30 = 90 here, and 40 + 30 = 70 plus the length bonus toward that suit.
constexpr int kNoTrumpPoints[15] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 20, 30, 60};
// The bonus for the length of a suit.
int LengthBonus(int cards) {
    // Any length of 8 or more is capped at the same 250, so the table only needs entries for 0..7.
    if (cards >= 8) return 250;
    static constexpr int kBonus[8] = {0, 0, 0, 0, 20, 50, 100, 170};
    // A negative count is read as 0. Lengths 0 to 3 add nothing, and five cards add 50.
    return kBonus[std::max(cards, 0)];
}
} // namespace

// --- Hand queries

bool Blato::OfSuit(int code, int suit) const {
    // An empty slot holds 0 and so belongs to no suit.
    if (code == 0) return false;
    // When the asked suit is the declared trump suit, membership goes through IsTrump instead of
    // the plain suit test.
    if (suit == Naddavane && suit >= kClubs && suit <= kSpades) return IsTrump(code);
    return InSuit(code, suit);
}

// The scan runs from the seat's last slot backward, so in the sorted hand the first match is the
// suit's highest card. It returns 0 when the seat holds none.
int Blato::CheckNGCard(int seat, int suit) const {
    for (int j = HandFirst(seat) + kHandSize - 1; j >= HandFirst(seat); --j)
        if (OfSuit(Karti[std::size_t(j)], suit)) return Karti[std::size_t(j)];
    return 0;
}

// The scan runs forward, so in the sorted hand the first match is the suit's lowest card. It
// returns 0 when the seat holds none.
int Blato::CheckNMCard(int seat, int suit) const {
    for (int j = HandFirst(seat); j < HandFirst(seat) + kHandSize; ++j)
        if (OfSuit(Karti[std::size_t(j)], suit)) return Karti[std::size_t(j)];
    return 0;
}

// Ranks are tried from 2 upward, and at equal rank suit 4 is tried before suit 1. A hand holding
// 402 and 102 therefore gives 402. Only codes of the form 100 * suit + rank can match, and 0 is
// returned if nothing does.
int Blato::GetSmallestCard(int seat) const {
    for (int rank = 2; rank <= 14; ++rank)
        for (int suit = 4; suit >= 1; --suit)
            for (int j = HandFirst(seat); j < HandFirst(seat) + kHandSize; ++j)
                if (Karti[std::size_t(j)] == 100 * suit + rank) return Karti[std::size_t(j)];
    return 0;
}

int Blato::CountSuit(int suit, int seat) const {
    // Seat 0 stands for slots 1 to 48, the hands of all three seats without the widow. N(k) - n(k)
    // in the play rules relies on this to count the cards of a suit held by the other seats.
    const int first = seat == 0 ? 1 : HandFirst(seat);
    const int last = seat == 0 ? 48 : HandFirst(seat) + kHandSize - 1;
    int n = 0;
    for (int j = first; j <= last; ++j)
        n += OfSuit(Karti[std::size_t(j)], suit);
    return n;
}

// A card is a master when no other seat holds a higher code of the same suit, or a higher trump if
// the card is a trump. The comparison works because codes within one suit rise with rank. A code
// with neither a trump nor a plain suit, such as 0, counts as a master.
bool Blato::CheckVlastnaKarta(int card, int seat) const {
    const bool trump = IsTrump(card);
    const int suit = PlainSuit(card);
    if (!trump && !suit) return true;
    for (int other = 1; other <= 3; ++other) {
        if (other == seat) continue;
        for (int j = HandFirst(other); j < HandFirst(other) + kHandSize; ++j) {
            const int c = Karti[std::size_t(j)];
            if (c > card && (trump ? IsTrump(c) : InSuit(c, suit))) return false;
        }
    }
    return true;
}

// The backward scan returns the highest slot's master card. Codes of 1000 and above, the trumps,
// are passed over. It returns 0 when the seat has no master card.
int Blato::GetVlastnaKarta(int seat) const {
    for (int j = HandFirst(seat) + kHandSize - 1; j >= HandFirst(seat); --j) {
        const int c = Karti[std::size_t(j)];
        if (c != 0 && c < 1000 && CheckVlastnaKarta(c, seat)) return c;
    }
    return 0;
}

// The forward scan makes the first match the cheapest card that still beats the given card within
// its suit or among the trumps. It returns 0 when none beats it.
int Blato::GetNextHigherCard(int seat, int card) const {
    const bool trump = IsTrump(card);
    const int suit = PlainSuit(card);
    if (!trump && !suit) return 0;
    for (int j = HandFirst(seat); j < HandFirst(seat) + kHandSize; ++j) {
        const int c = Karti[std::size_t(j)];
        if (c > card && (trump ? IsTrump(c) : InSuit(c, suit))) return c;
    }
    return 0;
}

int Blato::GetNextLowerCard(int seat, int card) const {
    const bool trump = IsTrump(card);
    // The suit is read from the hundreds here. A trump keeps suit 0 and is matched through
    // IsTrump.
    const int suit = trump ? 0 : card / 100;
    if (!trump && (suit < 1 || suit > 4)) return 0;
    for (int j = HandFirst(seat) + kHandSize - 1; j >= HandFirst(seat); --j) {
        const int c = Karti[std::size_t(j)];
        // The c != 0 test is needed because an empty slot would otherwise pass as lower than any
        // card.
        if (c != 0 && c < card && (trump ? IsTrump(c) : InSuit(c, suit))) return c;
    }
    return 0;
}

// Returns the cheapest card that wins the trick so far. The forward scan finds the lowest card
// above the led card, and also above the second card when that card followed suit. For example,
// with 207 led and 210 second, a hand of 209, 211 and 213 gives 211. If the second seat had
// discarded 305 instead, 209 would be returned.
int Blato::GetBigestCard(int seat, int suit, int first, int second) const {
    // On a trump lead, the second card only raises the bar when it is a trump too.
    if (suit == Naddavane && first >= 1000) {
        for (int j = HandFirst(seat); j < HandFirst(seat) + kHandSize; ++j) {
            const int c = Karti[std::size_t(j)];
            if (IsTrump(c) && c > first && (!IsTrump(second) || c > second)) return c;
        }
        return 0;
    }
    // The led card must lie in the asked suit's band of codes, otherwise there is nothing to beat.
    if (first < 100 * suit || first > 100 * suit + 100) return 0;
    if (second >= 1000) return 0; // the trick is already trumped
    const bool followed = second >= 100 * suit && second <= 100 * suit + 100;
    for (int j = HandFirst(seat); j < HandFirst(seat) + kHandSize; ++j) {
        const int c = Karti[std::size_t(j)];
        if (InSuit(c, suit) && c > first && (!followed || c > second)) return c;
    }
    return 0;
}

// Turns a card code into its slot in the seat's hand. When the card is 0 or not found, the seat's
// first slot is returned, so callers always get a slot to play.
int Blato::PuskCard(int card, int seat) const {
    for (int j = HandFirst(seat); j < HandFirst(seat) + kHandSize; ++j)
        if (card != 0 && Karti[std::size_t(j)] == card) return j;
    return HandFirst(seat);
}

// --- The contract

std::array<int, Blato::kOptions> Blato::ContractScores(int seat) const {
    // Index 1..4 totals each suit as trump and kNoTrump totals the high cards. Both are read from
    // the tables above, so a suit's score is the sum of its cards' points plus its length bonus.
    std::array<int, kOptions> score{};
    std::array<int, 5> count{};
    for (int j = HandFirst(seat); j < HandFirst(seat) + kHandSize; ++j) {
        const int c = Karti[std::size_t(j)];
        const int suit = PlainSuit(c);
        // A code for which PlainSuit gives 0 adds nothing and is not counted.
        if (!suit) continue;
        score[std::size_t(suit)] += kSuitPoints[Rank(c)];
        score[std::size_t(kNoTrump)] += kNoTrumpPoints[Rank(c)];
        ++count[std::size_t(suit)];
    }
    for (int suit = 1; suit <= 4; ++suit)
        score[std::size_t(suit)] += LengthBonus(count[std::size_t(suit)]);
    return score; // [0] stays for the pass
}

int Blato::Anonsi(int seat) {
    if (seat < 1 || seat > 3) return kPass;
    std::array<int, kOptions> score = ContractScores(seat);
    const auto& used = m_usedOption[std::size_t(seat)];
    int best = 0;
    for (int o = 1; o < kOptions; ++o) {
        // Options this seat has already named score 0 and so cannot raise best.
        if (used[std::size_t(o)]) score[std::size_t(o)] = 0;
        best = std::max(best, score[std::size_t(o)]);
    }
    // Passing scores 200 minus the best contract, so the pass wins only while best is below 100.
    // With best 90 the pass scores 110 and is chosen. With best 100 the two tie and the later
    // contract wins.
    score[0] = used[0] ? 0 : 200 - best;
    // The last of the options still free with the highest score: a tie goes to the later one.
    // A used option is never named again, even where every score is 0.
    int choice = -1;
    for (int o = 0; o < kOptions; ++o) {
        if (used[std::size_t(o)]) continue;
        if (choice < 0 || score[std::size_t(o)] >= score[std::size_t(choice)]) choice = o;
    }
    // When every option is already used, no trump is named regardless.
    if (choice < 0) {
        TRACE("\n Anonsi: every option used");
        choice = kNoTrump;
    }
    // A pass leaves Naddavane as it was and changes no title.
    if (choice != kPass) {
        SetTitleBar(LanguageText("A game of") + " " + GetBidName(choice) + " " + LanguageText("declared by") +
                        " " + LanguageText(Name[std::size_t(seat)]),
                    Title2);
        Naddavane = choice;
    }
    // The choice is marked used for this seat even when it is the pass.
    m_usedOption[std::size_t(seat)][std::size_t(choice)] = 1;
    return choice;
}

// --- The exchange with the widow

void Blato::CHANGECARDS(int seat) {
    if (seat < 1 || seat > 3) return;
    const int c = Naddavane;
    const bool suitContract = c >= kClubs && c <= kSpades;
    // Each widow slot is handled in turn, and the seat's lowest card per suit is read afresh for
    // it because the earlier swaps change the hand.
    for (int w = kWidowFirst; w <= kWidowLast; ++w) {
        std::array<int, 5> low{};
        for (int k = 1; k <= 4; ++k)
            low[std::size_t(k)] = CheckNMCard(seat, k);
        // Only a suit contract has trumps to take. A suit is picked when its lowest card ranks no
        // higher than the lowest of every other non-trump suit, so a tie in rank lets more than
        // one suit pass.
        if (suitContract && IsTrump(Karti[std::size_t(w)])) {
            // A widow trump for one of the lowest-ranked plain cards.
            for (int k = 1; k <= 4; ++k) {
                if (k == c || low[std::size_t(k)] <= 0) continue;
                bool lowest = true;
                for (int j = 1; j <= 4; ++j)
                    if (j != k && j != c && low[std::size_t(j)] > 0 &&
                        Rank(low[std::size_t(k)]) > Rank(low[std::size_t(j)]))
                        lowest = false;
                if (!lowest) continue;
                Swap(w, PuskCard(low[std::size_t(k)], seat));
                // After a swap the widow slot holds the plain card just given up, and this suit's
                // lowest card is read again.
                low[std::size_t(k)] = CheckNMCard(seat, k);
            }
        }
        // A plain widow card for a lower card of its suit.
        for (int k = 1; k <= 4; ++k) {
            const int card = Karti[std::size_t(w)];
            // The first suit that holds the widow card ends the loop, whether or not a swap
            // happened. For example, widow 312 against a seat's lowest 305 of suit 3 puts 305 into
            // the widow and 312 into the hand. A seat with none of that suit keeps its hand.
            if (!InSuit(card, k)) continue;
            if (low[std::size_t(k)] > 0 && low[std::size_t(k)] < card)
                Swap(w, PuskCard(low[std::size_t(k)], seat));
            break;
        }
    }
}

// --- The card a seat plays

void Blato::PuskaneNaKarttaComputer(CWnd* view, int seat) {
    PlayCard(view, seat, ChooseCard(seat));
}

int Blato::ChooseCard(int seat) const {
    // A no trump contract uses its own rule, and every suit contract uses the trump rule.
    const int slot = Naddavane == kNoTrump ? IntelectBe1BezKoz(seat) : IntelectBe1(seat);
    if (IsLegal(seat, SeatCard(slot))) return slot;
    // A rule named a card the seat may not play: its first legal card instead.
    TRACE("\n ChooseCard: seat %d's rule named %d", seat, SeatCard(slot));
    // Scans for the first non-empty slot that IsLegal accepts. If none is legal, the rule's own
    // slot is returned anyway.
    for (int j = HandFirst(seat); j < HandFirst(seat) + kHandSize; ++j)
        if (Karti[std::size_t(j)] != 0 && IsLegal(seat, Karti[std::size_t(j)])) return j;
    return slot;
}

int Blato::IntelectBe1BezKoz(int seat) const {
    const int leader = KoiPuskaParvi;
    const int S = GetSmallestCard(seat);
    auto L = [&](int k) { return CheckNMCard(seat, k); };
    auto H = [&](int k) { return CheckNGCard(seat, k); };
    auto n = [&](int k) { return CountSuit(k, seat); };
    auto N = [&](int k) { return CountSuit(k, 0); };
    auto play = [&](int card) { return PuskCard(card, seat); };
    // A high card that is not yet a master: lead the suit's best card below the 10 instead.
    auto underlead = [&](int k) {
        const int h = H(k);
        // The underlead applies only to a highest card of queen to ace that is not a master. The
        // seat must also hold more than two of the suit, and the other seats at least two. It then
        // leads the highest card below the 10. For example, a hand of 313, 309 and 304 with 313
        // not a master leads 309.
        if (CheckVlastnaKarta(h, seat) || h < 100 * k + 12 || h > 100 * k + 14) return 0;
        if (n(k) <= 2 || N(k) - n(k) <= 1) return 0;
        return GetNextLowerCard(seat, 100 * k + 10);
    };

    if (leader == seat) {
        // A suit no other seat holds (n equals N) is led from its lowest card. The L(k) > 0 test
        // skips suits nobody holds.
        for (int k = 1; k <= 4; ++k)
            if (n(k) == N(k) && L(k) > 0) return play(L(k));
        bool allLong = true;
        for (int k = 1; k <= 4; ++k)
            allLong = allLong && n(k) > 1;
        // Before the third trick, and only when every suit has at least two cards, the underlead
        // comes ahead of cashing a master.
        if (BrVziatki < 3 && allLong)
            for (int k = 1; k <= 4; ++k)
                if (const int x = underlead(k)) return play(x);
        if (const int m = GetVlastnaKarta(seat)) return play(m);
        for (int k = 1; k <= 4; ++k)
            if (const int x = underlead(k)) return play(x);
        if (S > 0) return play(S);
    } else {
        const int led = ParviPuska;
        const int k = PlainSuit(led);
        // The seat right after the leader takes the trick only with a master that beats the led
        // card. Otherwise it follows low, or discards its smallest card.
        if (k && NextSeat(leader) == seat) {
            if (CheckVlastnaKarta(H(k), seat) && H(k) > led) return play(H(k));
            if (L(k) > 0) return play(L(k));
            if (S > 0) return play(S);
        } else if (k) {
            if (const int x = GetBigestCard(seat, k, ParviPuska, VtoriPuska)) return play(x);
            if (L(k) > 0) return play(L(k));
            if (S > 0) return play(S);
        }
    }
    // This is reached when no rule played a card, including a lead that has no plain suit.
    return S > 0 ? play(S) : HandFirst(seat);
}

int Blato::IntelectBe1(int seat) const {
    const int leader = KoiPuskaParvi;
    const int c = Naddavane;
    const int S = GetSmallestCard(seat);
    // These are the seat's lowest and highest trumps and its trump count, read through OfSuit's
    // trump branch.
    const int LT = CheckNMCard(seat, c), HT = CheckNGCard(seat, c), nT = CountSuit(c, seat);
    auto L = [&](int k) { return CheckNMCard(seat, k); };
    auto H = [&](int k) { return CheckNGCard(seat, k); };
    auto n = [&](int k) { return CountSuit(k, seat); };
    auto N = [&](int k) { return CountSuit(k, 0); };
    auto master = [&](int card) { return CheckVlastnaKarta(card, seat); };
    auto play = [&](int card) { return PuskCard(card, seat); };
    auto opponents = [&](auto test) {
        for (int o = 1; o <= 3; ++o)
            if (o != seat && test(o)) return true;
        return false;
    };
    // An opponent void in suit k and not known to be void in trumps may trump it.
    auto threatened = [&](int k) {
        return opponents([&](int o) {
            return Niama[std::size_t(o)][std::size_t(k)] == 1 && Niama[std::size_t(o)][std::size_t(c)] != 1;
        });
    };

    if (leader == seat) {
        const int M = GetVlastnaKarta(seat);
        // GetVlastnaKarta never gives a trump, so M has a plain suit. The master is held back when
        // an opponent may ruff that suit.
        if (M > 0 && !threatened(PlainSuit(M))) return play(M);
        for (int k = 1; k <= 4; ++k) {
            const int h = H(k);
            if (master(h) || h < 100 * k + 12 || h > 100 * k + 14) continue;
            if (n(k) <= 2 || N(k) - n(k) <= 1) continue;
            if (const int x = GetNextLowerCard(seat, 100 * k + 10)) return play(x);
        }
        // When some opponent is known to be void in a plain suit, a card of 10 or lower of that
        // suit is led from its lowest.
        for (int k = 1; k <= 4; ++k) {
            if (k == c) continue;
            const bool voidSeen =
                opponents([&](int o) { return Niama[std::size_t(o)][std::size_t(k)] == 1; });
            if (voidSeen && L(k) > 0 && L(k) <= 100 * k + 10) return play(L(k));
        }
        // When every card left in the hand is a trump (the count equals the cards not yet played)
        // and the top trump is a master, it is led.
        if (nT == kHandSize - BrVziatki && master(HT)) return play(HT);
        if (S > 0) return play(S);
    } else {
        const int led = ParviPuska;
        const bool second = NextSeat(leader) == seat;
        if (IsTrump(led)) {
            // On a trump lead the second seat wins only with a master trump. The third seat
            // overtrumps as cheaply as it can.
            if (second) {
                if (master(HT) && HT > led) return play(HT);
            } else if (const int x = GetBigestCard(seat, c, ParviPuska, VtoriPuska)) {
                return play(x);
            }
            if (LT > 0) return play(LT);
            if (S > 0) return play(S);
        } else if (const int k = PlainSuit(led)) {
            if (second) {
                if (master(H(k)) && H(k) > led) return play(H(k));
                if (L(k) > 0) return play(L(k));
                // With no card of the suit the seat ruffs low. A lone trump that is a master is
                // kept back.
                if ((nT > 1 || !master(HT)) && LT > 0) return play(LT);
            } else {
                if (const int x = GetBigestCard(seat, k, ParviPuska, VtoriPuska)) return play(x);
                if (L(k) > 0) return play(L(k));
                // When the second card is no trump, the seat ruffs with its lowest trump, unless
                // that trump is a master. When the second seat has trumped, the seat overtrumps
                // with the next higher trump only if that trump is not a master.
                if (VtoriPuska < 1000) {
                    if (LT > 0 && !master(LT)) return play(LT);
                } else if (const int y = GetNextHigherCard(seat, VtoriPuska); y > 0 && !master(y)) {
                    return play(y);
                }
            }
            if (S > 0) return play(S);
        }
    }
    return S > 0 ? play(S) : HandFirst(seat);
}
