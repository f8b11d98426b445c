// The trick rules of Belote for two, three and four seats, written apart from the game's
// own code and working on face codes (suit * 10 + rank, 7 8 9 10 J Q K A = 1..8), so that
// the sweeps can check every card the game lets through. Contracts: 1..4 a trump suit,
// 5 no trumps, 6 all trumps.
#pragma once

#include <algorithm>
#include <vector>

namespace belot_reference {
inline int SuitOfFace(int face) {
    return face / 10;
}
inline int Rank(int face) {
    return face % 10;
}
inline bool TrumpOf(int face, int contract) {
    return contract == 6 || SuitOfFace(face) == contract;
}
// Strength within a suit: trumps 7 8 Q K 10 A 9 J, otherwise 7 8 9 J Q K 10 A.
inline int Strength(int face, int contract) {
    static const int plain[9] = {0, 1, 2, 3, 7, 4, 5, 6, 8};
    static const int trump[9] = {0, 1, 2, 7, 5, 8, 3, 4, 6};
    return TrumpOf(face, contract) ? trump[Rank(face)] : plain[Rank(face)];
}
inline int Points(int face, int contract) {
    static const int plain[9] = {0, 0, 0, 0, 10, 2, 3, 4, 11};
    static const int trump[9] = {0, 0, 0, 14, 10, 20, 3, 4, 11};
    if (contract == 5) return 2 * plain[Rank(face)];
    return TrumpOf(face, contract) ? trump[Rank(face)] : plain[Rank(face)];
}
// Does `card` beat `best` (the card taking the trick so far)?
inline bool Beats(int card, int best, int contract) {
    if (contract <= 4 && TrumpOf(card, contract) != TrumpOf(best, contract)) return TrumpOf(card, contract);
    return SuitOfFace(card) == SuitOfFace(best) && Strength(card, contract) > Strength(best, contract);
}
// The place (0 = the lead) in the trick of the card taking it so far.
inline int WinningPlace(const std::vector<int>& trick, int contract) {
    int best = 0;
    for (std::size_t i = 1; i < trick.size(); ++i)
        if (Beats(trick[i], trick[std::size_t(best)], contract)) best = int(i);
    return best;
}
// May a seat holding `hand` play `card` on the trick so far (the lead first), at a table of
// `seats` players?
inline bool Legal(const std::vector<int>& hand, const std::vector<int>& trick, int card, int contract, int seats) {
    if (trick.empty()) return true;
    auto any = [&](auto pred) { return std::any_of(hand.begin(), hand.end(), pred); };
    const int s = SuitOfFace(trick[0]);
    const int best = trick[std::size_t(WinningPlace(trick, contract))];
    const bool suitContract = contract <= 4;
    if (any([&](int f) { return SuitOfFace(f) == s; })) {
        if (SuitOfFace(card) != s) return false;
        // All trumps, or trumps led: above the best card of the suit when possible.
        if (contract == 6 || (suitContract && TrumpOf(trick[0], contract)))
            return Beats(card, best, contract) ||
                   !any([&](int f) { return SuitOfFace(f) == s && Beats(f, best, contract); });
        return true;
    }
    if (!suitContract || TrumpOf(card, contract)) return true;
    // Four seats: a partner taking the trick frees the seat from trumping.
    if (seats == 4 && trick.size() >= 2 && WinningPlace(trick, contract) == int(trick.size()) - 2) return true;
    // A plain discard: never while a trump could beat a trump on the table; otherwise only
    // without trumps, or as the third of three seats on an untrumped trick.
    if (TrumpOf(best, contract))
        return !any([&](int f) { return TrumpOf(f, contract) && Beats(f, best, contract); });
    return !any([&](int f) { return TrumpOf(f, contract); }) || (seats == 3 && trick.size() == 2);
}
} // namespace belot_reference
