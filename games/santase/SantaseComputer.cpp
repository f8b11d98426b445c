// Santase: the computer player, a fixed list of rules read from the top, with the queries it
// asks. It sees every card: the other hand and the talon included.
#include "Santase.h"

#include "Trace.h"

namespace {
constexpr bool IsQueen(int c) {
    return c % 10 == 3;
}
constexpr bool IsKing(int c) {
    return c % 10 == 4;
}
} // namespace

// True when no higher card of the same suit is in the other hand or, with the talon open, in slots
// 13..23. For example, king 14 loses that standing while 15 or 16 is there. Outside the play
// phases, and for codes that fit neither range, it answers true.
bool Santase::CheckVlastnaKarta(int card, int player) const {
    if (Faza != kPhaseOpen && Faza != kPhaseClosed) return true;
    int low = 0, high = 0;
    if (card > 100) {
        low = 101;
        high = 199;
    } else if (card >= 11 && card <= 49 && card % 10 != 0) {
        low = card / 10 * 10 + 1;
        high = card / 10 * 10 + 9;
    } else {
        return true;
    }
    auto beats = [&](int c) { return c > card && c >= low && c <= high; };
    const int other = Other(player);
    for (int j = HandFirst(other); j <= HandLast(other); ++j)
        if (beats(Karti[std::size_t(j)])) return false;
    if (Faza == kPhaseOpen)
        for (int j = kTalonFirst; j <= kTalonLast; ++j)
            if (beats(Karti[std::size_t(j)])) return false;
    return true;
}

int Santase::GetMarriageQueen(int player) const {
    // No marriage counts before the first trick is complete. The trump queen is tried first, so a
    // 40 comes before any 20.
    if (BrVziatki == 0) return 0;
    static constexpr int kQueens[5] = {103, 13, 23, 33, 43};
    for (int q : kQueens)
        if (HasCard(q, player) && HasCard(q + 1, player)) return q;
    return 0;
}

int Santase::GetLowPlainCard(int player) const {
    // Nines, then jacks, queens, kings and tens, alternating the suit order; aces and trumps are
    // never chosen here.
    static constexpr int kOrder[20] = {41, 31, 21, 11, 12, 22, 32, 42, 43, 33,
                                       23, 13, 14, 24, 34, 44, 45, 35, 25, 15};
    for (int c : kOrder)
        if (HasCard(c, player)) return c;
    return 0;
}

// Starts at the highest trump, only when that trump is master, and walks down at most five codes.
// Every held card adds its points. The run may jump one card that is already gone, and after that
// only one more card lengthens it.
Santase::TrumpRun Santase::GetTrumpRun(int player) const {
    TrumpRun run;
    const int top = CheckNGCard(player, Naddavane);
    if (top == 0 || !CheckVlastnaKarta(top, player)) return run;
    run.points = CardPoints(top);
    run.length = 1;
    bool skipped = false, countedAfterSkip = false;
    // For example, holding 106, 105 and 103 with 104 gone gives points 24 and length 3; a held 102
    // would then add 2 points but no length.
    for (int c = top - 1; c >= top - 5 && c > 100; --c) {
        if (HasCard(c, player)) {
            run.points += CardPoints(c);
            if (!skipped) {
                ++run.length;
            } else if (!countedAfterSkip) {
                ++run.length;
                countedAfterSkip = true;
            }
        } else if (!skipped && Gone(c)) {
            skipped = true; // a played card does not break the run, once
        } else {
            break;
        }
    }
    return run;
}

// Works out the shared values once, then picks a rule block by whether P leads and by the phase.
// The result is always a hand slot.
int Santase::Intelect(int P) const {
    if (P < 1 || P > 2) return 1;
    IntelectValues v;
    v.P = P;
    v.O = Other(P);
    v.first = HandFirst(P);
    v.t = Naddavane;
    v.T = CheckNGCard(P, v.t);
    v.LT = CheckNMCard(P, v.t);
    v.nT = CountSuit(v.t, P);
    v.nO = CountSuit(v.t, v.O);
    v.Q = GetMarriageQueen(P);
    v.M = v.Q == 0 ? 0 : IsTrump(v.Q) ? 40 : 20;
    v.LP = GetLowPlainCard(P);
    v.DP = DealPoints[2];
    v.run = GetTrumpRun(P);
    const bool leads = KoiPuskaParvi == P;

    if (leads && Faza == kPhaseOpen) return IntelectLeadOpen(v);
    if (leads && Faza == kPhaseClosed) return IntelectLeadClosed(v);
    const int C = ParviPuska;
    // With no led card, or outside the play phases, it plays the first slot.
    if (leads || C == 0) return v.first;
    if (Faza == kPhaseOpen) {
        // When a trump is led with the talon open, the computer throws its low plain card if its
        // best trump (possibly none) is lower; otherwise it plays the first slot.
        if (IsTrump(C)) return v.T < C && v.LP ? PuskCard(v.LP, P) : v.first; // D
        return IntelectFollowOpen(v);
    }
    if (Faza == kPhaseClosed) return IntelectFollowClosed(v);
    return v.first;
}

// A: on lead, talon open.
int Santase::IntelectLeadOpen(const IntelectValues& v) const {
    const int P = v.P, T = v.T, LP = v.LP;
    auto play = [&](int c) { return PuskCard(c, P); };
    auto has = [&](int c) { return HasCard(c, P); };
    // A.1: the trumps from the top reach 66.
    if (T && CheckVlastnaKarta(T, P) && v.DP + v.M + v.run.points >= 66) return play(T);
    if (v.Q) return play(v.Q); // A.2: the marriage
    // With no plain card left, it plays the first slot.
    if (!LP) return v.first;
    // The low plain card is a queen whose king is also held. The tries come from the other three
    // suits, picked by the low card's suit.
    if (IsQueen(LP) && has(LP + 1)) {
        // A.3.1: keep the marriage; lead a queen or king whose partner is gone.
        struct Tries {
            int queens[3], kings[3];
        };
        static constexpr Tries kTries[5] = {{},
                                            {{23, 33, 43}, {24, 34, 44}},
                                            {{13, 33, 43}, {14, 34, 44}},
                                            {{23, 13, 43}, {24, 14, 44}},
                                            {{23, 33, 13}, {24, 34, 14}}};
        const Tries& tries = kTries[LP / 10];
        for (int x : tries.queens)
            if (has(x) && Gone(x + 1)) return play(x);
        for (int y : tries.kings)
            if (has(y) && Gone(y - 1)) return play(y);
        // Before the second trick it leads an ace rather than break the marriage.
        if (BrVziatki < 2)
            for (int ace : {16, 26, 36, 46})
                if (has(ace)) return play(ace);
    }
    return play(LP);
}

// B: on lead, talon closed or exhausted.
int Santase::IntelectLeadClosed(const IntelectValues& v) const {
    const int P = v.P, O = v.O, t = v.t, T = v.T;
    auto play = [&](int c) { return PuskCard(c, P); };
    auto master = [&](int c) { return CheckVlastnaKarta(c, P); };
    // B.1: the trumps from the top reach 66.
    if (T && master(T) && v.DP + v.M + v.run.points >= 66) return play(T);
    if (v.Q) return play(v.Q); // B.2: the marriage
    // B.3: enough trumps to draw the opponent's, and a master plain suit behind them.
    if (v.nO > 0 && v.nO <= v.run.length && master(T)) {
        for (int s = 1; s <= 4; ++s)
            if (s != t && master(CheckNGCard(P, s))) return play(T);
    }
    // B.4: a master card from the jack up in a suit the opponent must follow.
    for (int s = 1; s <= 4; ++s) {
        // Suits the opponent cannot follow are skipped, since a master card there could be
        // trumped.
        if (s == t || CountSuit(s, O) == 0) continue;
        for (int c = s * 10 + 2; c <= s * 10 + 6; ++c)
            if (HasCard(c, P) && master(c)) return play(CheckNGCard(P, s));
    }
    if (v.LP) return play(v.LP);
    return v.first;
}

// C: following a plain card, talon open.
int Santase::IntelectFollowOpen(const IntelectValues& v) const {
    const int P = v.P, T = v.T, LP = v.LP, DP = v.DP, M = v.M;
    const int C = ParviPuska, pv = CardPoints(C);
    auto play = [&](int c) { return PuskCard(c, P); };
    auto has = [&](int c) { return HasCard(c, P); };
    const int s = C / 10;
    const int H = CheckNGCard(P, s);
    // C.1 - C.3: taking the trick reaches 66.
    if (T && DP + M + pv + CardPoints(T) >= 66) return play(T);
    if (H > C && DP + M + pv + CardPoints(H) >= 66) return play(H);
    if (CheckVlastnaKarta(T, P) && H > C && DP + M + pv + CardPoints(H) + CardPoints(T) >= 66) return play(T);
    // C.4: clubs.
    if (s == 1 && H > C) {
        if (!IsQueen(H) && !IsKing(H)) return play(H);
        if (has(12) && C == 11) return play(12);
        if (H == 13 && Gone(14)) return play(H);
        if (H == 14 && Gone(13)) return play(H);
    }
    // C.5: a ten or an ace is taken with a trump.
    if (Strength(C) == 5 || Strength(C) == 6)
        if (const int c = IntelectTrumpForTenOrAce(v)) return play(c);
    if (H < C && LP) return play(LP); // C.6
    if (H > C) {                      // C.7
        if (!IsQueen(H) && !IsKing(H)) return play(H);
        if (has(s * 10 + 2) && C == s * 10 + 1)
            return Gone(s * 10 + 3) || Gone(s * 10 + 4) ? play(H) : play(s * 10 + 2);
        const bool partnerGone = IsQueen(H) ? Gone(H + 1) : Gone(H - 1);
        // Suits 1 and 3 take the trick with a queen or king whose partner is still around; the
        // other suits do so when the partner is gone.
        if ((s == 1 || s == 3) ? !partnerGone : partnerGone) return play(H);
        if (IsQueen(H) ? HasCard(H + 1, v.O) : HasCard(H - 1, v.O)) return play(H);
        static constexpr int kLists[5][6] = {{},
                                             {23, 33, 43, 24, 34, 44},
                                             {13, 33, 43, 14, 34, 44},
                                             {13, 23, 43, 14, 24, 44},
                                             {13, 33, 23, 14, 34, 24}};
        // If the low plain card is a queen or king from another suit whose partner is in the talon
        // or in hand, the trick is taken with H to keep that marriage alive.
        for (int x : kLists[s]) {
            const int partner = IsQueen(x) ? x + 1 : x - 1;
            if (LP == x && (InTalon(partner) || has(partner))) return play(H);
        }
    }
    return v.first;
}

// C.5: the trump that takes a led ten or ace; 0 for none.
int Santase::IntelectTrumpForTenOrAce(const IntelectValues& v) const {
    const int P = v.P, T = v.T, DP = v.DP, pv = CardPoints(ParviPuska);
    auto has = [&](int c) { return HasCard(c, P); };
    // The nine is spent when the face-up trump card is the jack, or when the trick reaches 66. It
    // is also spent when the trump queen is held, its king is not gone, and the points pass 23.
    if (Karti[kTrumpSlot] == 102 && has(101)) return 101;
    if (DP + pv >= 66 && has(101)) return 101;
    if (has(103) && !Gone(104) && DP + pv > 23 && has(101)) return 101;
    if (has(103) && !Gone(104) && CheckVlastnaKarta(T, P) && DP + pv + CardPoints(T) > 23 && has(101))
        return 101;
    // Otherwise it plays the jack, ace or ten, in that order, then a king or queen whose partner
    // is gone.
    for (int c : {102, 106, 105})
        if (has(c)) return c;
    if (has(104) && Gone(103)) return 104;
    if (has(103) && Gone(104)) return 103;
    return 0;
}

// E: following, talon closed or exhausted.
int Santase::IntelectFollowClosed(const IntelectValues& v) const {
    const int P = v.P, T = v.T, LT = v.LT;
    const int C = ParviPuska, pv = CardPoints(C);
    auto play = [&](int c) { return PuskCard(c, P); };
    auto master = [&](int c) { return CheckVlastnaKarta(c, P); };
    if (!IsTrump(C)) { // E.1
        const int s = C / 10;
        const int H = CheckNGCard(P, s);
        // With no card of the led suit it trumps. It plays the top trump to reach 66, or when it
        // holds exactly two trumps and the top one is not master, outside suit 4. Otherwise it
        // plays the lowest trump; with none, PuskCard falls back to the first slot.
        if (H == 0) {
            if (T && v.DP + CardPoints(T) + pv >= 66) return play(T);
            if (s != 4 && v.nT == 2 && !master(T)) return play(T);
            return play(LT);
        }
        if (H > C) return play(H);
        return play(CheckNMCard(P, s));
    }
    // E.2: a trump was led.
    if (T == 0) return play(v.LP);
    // Under a led trump it follows with the lowest trump when its top trump is master and the low
    // one still wins, or when it cannot beat the led trump; otherwise it plays the top trump.
    if (master(T) && LT > C) return play(LT);
    if (T < C) return play(LT);
    return play(T);
}
