// Belot4Players: the computer seat's bid. It values the six slots of its hand for every
// contract, corrects the values by its announcement, by who leads the first trick and by
// what the others bid, then bids by fixed thresholds, doubles or redoubles. No draw: the
// same hand and auction always give the same bid.
#include "Belot4Players.h"

#include <algorithm>

namespace {
using Values = std::array<int, 7>;

// Face orders 1..8 within a suit. Card codes elsewhere are 10 * suit + order, so with these orders
// the ace of suit 2 is 28.
constexpr int kNine = 3, kTen = 4, kJack = 5, kKing = 7, kAce = 8;

// A card of the trump suit, by face 1..8.
constexpr int kTrumpValue[9] = {0, 20, 25, 80, 50, 120, 30, 40, 70};
// These three tables are indexed by contract 1..6, and index 0 is unused. ChooseBid names contract
// c only when its value passes kThreshold[c]. It doubles or redoubles the current contract when
// that contract's value passes kDoubleValue or kRedoubleValue.
constexpr Values kThreshold = {0, 225, 230, 235, 240, 255, 245};
constexpr Values kDoubleValue = {0, 240, 245, 250, 255, 275, 265};
constexpr Values kRedoubleValue = {0, 260, 265, 270, 275, 275, 265};

// The match standing that makes a double or redouble unconditional (after a pass).
struct Standing {
    // Both bounds are inclusive: standing() in ChooseBid tests opposing >= opposingAtLeast and own
    // <= ownAtMost.
    int opposingAtLeast, ownAtMost;
};
constexpr Standing kDoubleStanding[3] = {{141, 134}, {138, 124}, {136, 120}}; // suit, no trumps, all trumps
constexpr Standing kRedoubleStanding[3] = {{119, 117}, {99, 97}, {95, 93}};
// Returns the row of the standing tables: contracts 1..4 give row 0, contract 5 row 1, and
// anything above 5 row 2.
int Kind(int contract) {
    return contract <= 4 ? 0 : contract == 5 ? 1 : 2;
}
} // namespace

// Builds one value per contract 1..6 from the seat's hand, and index 0 stays 0. Card points go
// only to contracts not below the current bid Naddavane. The lead and auction corrections below
// are added to every contract.
std::array<int, 7> Belot4Players::BidValues(int seat) const {
    Values v{};
    const int n = Naddavane;
    // The seat's first six slots, the cards it holds during the auction. Seat 2, for example,
    // reads slots 9..14.
    for (int slot = 8 * seat - 7; slot <= 8 * seat - 2; ++slot) {
        const int card = Karti[std::size_t(slot)];
        const int suit = SuitOf(card), face = FaceOf(card);
        // An empty slot, with suit 0, adds nothing.
        if (!suit) continue;
        for (int c = 1; c <= 4; ++c) {
            // A suit contract lower than the current bid gets no card points. Example: when the
            // trump suit is c, the jack adds 120 and the nine 80. An ace of another suit adds 60
            // and a ten 30.
            if (n > c) continue;
            int& value = v[std::size_t(c)];
            if (suit == c)
                value += kTrumpValue[face];
            else
                value += face == kAce ? 60 : face == kTen ? 30 : 0;
        }
        // No trumps counts aces 90, tens 60 and kings 20. All trumps, on the next line, counts
        // jacks 90, nines 60 and aces 20.
        if (n <= 5) v[5] += face == kAce ? 90 : face == kTen ? 60 : face == kKing ? 20 : 0;
        if (n <= 6) v[6] += face == kJack ? 90 : face == kNine ? 60 : face == kAce ? 20 : 0;
    }

    const int own = GamePoints[std::size_t(Team(seat))], opposing = GamePoints[std::size_t(3 - Team(seat))];
    // The announcement bonus is left out only when the opponents have at least 145 and lead by 12
    // or more. Opposing 150 against own 137 leaves it out; against own 140 it is added.
    if (!(opposing >= 145 && opposing - own >= 12)) {
        // DetectAnnouncements only reads the hand when it is not asked to store.
        const Values bonus = BiddingBonus(const_cast<Belot4Players*>(this)->DetectAnnouncements(false, seat));
        for (std::size_t c = 1; c <= 6; ++c)
            v[c] += bonus[c];
    }

    const int leader = KoiPuskaParvi;
    // 0 when the seat leads the first trick, 1 when its partner does, 2 when an opponent does.
    // Leading itself adds 20 to each suit and 40 to no trumps and all trumps. An opponent's lead
    // takes 10 and 30 off instead.
    const int lead = leader == seat ? 0 : leader == Partner(seat) ? 1 : 2;
    constexpr int kSuitLead[3] = {20, 10, -10}, kOtherLead[3] = {40, 30, -30};
    for (std::size_t c = 1; c <= 4; ++c)
        v[c] += kSuitLead[lead];
    v[5] += kOtherLead[lead];
    v[6] += kOtherLead[lead];

    // Corrections by who named the current contract n, where Obiavil[s][n] == 1 means seat s bid
    // n. The partner branch runs only when neither opponent named n.
    if (n >= 1 && n <= 6) {
        const auto named = [&](int s) { return Obiavil[std::size_t(s)][std::size_t(n)] == 1; };
        if (named(NextSeat(seat)) || named(PreviousSeat(seat))) {
            if (n <= 4) {
                v[6] -= 20;
                // Example: an opponent bid suit 2 and this seat values suit 2 at 70, which is
                // below 80. Suits 3 and 4 and no trumps each gain 20. Above 120 they would each
                // lose 20.
                const int shift = v[std::size_t(n)] < 80 ? 20 : v[std::size_t(n)] > 120 ? -20 : 0;
                for (int c = n + 1; c <= 5; ++c)
                    v[std::size_t(c)] += shift;
            } else if (n == 5) {
                if (v[5] < 100) v[6] += 30;
                if (v[5] > 150) v[6] -= 30;
            }
        } else if (named(Partner(seat))) {
            if (n <= 4) {
                if (v[std::size_t(n)] > 50) {
                    for (int c = n + 1; c <= 4; ++c)
                        v[std::size_t(c)] -= 20;
                    v[5] -= 50;
                }
                v[6] += seat == 4 ? 40 : 50;
            } else if (n == 5) {
                v[6] -= 30;
                if (v[5] > 50) v[6] -= 20;
            }
        }
    }
    return v;
}

// Takes the highest contract c that passes kThreshold[c], is above the current bid and beats the
// value of every lower contract; 0 is a pass. Example with n = 0 and v = {0,230,0,0,0,260,250}:
// contract 1 (230 > 225) is taken, then 5 (260 > 255 and above all lower values). Contract 6
// passes 245 but not 260, so the bid stays 5.
int Belot4Players::ChooseBid(int seat, const std::array<int, 7>& v) const {
    const int n = Naddavane;
    int bid = 0;
    for (int c = 1; c <= 6; ++c) {
        bool best = v[std::size_t(c)] > kThreshold[std::size_t(c)] && n < c;
        for (int lower = 1; lower < c && best; ++lower)
            best = v[std::size_t(c)] > v[std::size_t(lower)];
        if (best) bid = c;
    }
    // With no standing contract, only the contract choice counts.
    if (n < 1 || n > 6) return bid;
    const int own = GamePoints[std::size_t(Team(seat))], opposing = GamePoints[std::size_t(3 - Team(seat))];
    const auto standing = [&](const Standing& s) {
        // An unconditional double or redouble also needs at least one pass since the last bid.
        return opposing >= s.opposingAtLeast && own <= s.ownAtMost && BrPas >= 1;
    };
    const auto nu = std::size_t(n);
    const bool byOpponent =
        Obiavil[std::size_t(NextSeat(seat))][nu] || Obiavil[std::size_t(PreviousSeat(seat))][nu];
    // Doubles only an undoubled contract an opponent named, and redoubles only an opponent's
    // double. Either one replaces any contract picked above.
    if (Kontra == 0 && Rekontra == 0 && byOpponent) {
        if (v[nu] > kDoubleValue[nu] || standing(kDoubleStanding[Kind(n)])) bid = kDouble;
    } else if (Kontra == NextSeat(seat) || Kontra == PreviousSeat(seat)) {
        int limit = kRedoubleValue[nu];
        // Seat 3 needs more to redouble no trumps (290) and all trumps (285) than the table gives.
        if (seat == 3 && n == 5) limit = 290;
        if (seat == 3 && n == 6) limit = 285;
        if (v[nu] > limit || standing(kRedoubleStanding[Kind(n)])) bid = kRedouble;
    }
    return bid;
}

// Only seats 2..4 bid here; any other seat gets 0. A contract resets both doubles and the pass
// count and records Obiavil[seat][bid]. A pass only raises BrPas, which OnTimer2 reads to end the
// auction at 3 passes after a contract or at 4.
int Belot4Players::Anonsi(int seat) {
    if (seat < 2 || seat > 4) return 0;
    const int bid = ChooseBid(seat, BidValues(seat));
    if (bid >= 1 && bid <= 6) {
        // Signal is set only for suit contracts 1..4.
        if (bid <= 4) Signal[std::size_t(seat)][std::size_t(bid)] = 1;
        Kontra = Rekontra = 0;
        SetBidTitle(seat, bid, true);
        Naddavane = bid;
        BrPas = 0;
        Obiavil[std::size_t(seat)][std::size_t(bid)] = 1;
    } else if (bid == kDouble) {
        Kontra = seat;
        SetBidTitle(seat, bid, true);
        BrPas = 0;
    } else if (bid == kRedouble) {
        Kontra = 0;
        Rekontra = seat;
        SetBidTitle(seat, bid, true);
        BrPas = 0;
    } else {
        ++BrPas;
    }
    return bid;
}
