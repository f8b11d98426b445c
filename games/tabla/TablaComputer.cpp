// The computer player (player 2): a fixed list of rules tried in order, one move per call;
// the first try that MovePool accepts ends the call. No search and no evaluation.
#include "Tabla.h"

namespace {
// Filters applied by AnchorMatches: a lone own checker with an enemy ahead, any lone own checker,
// or every checker.
enum Anchor { kExposedBlot, kBlot, kAnyChecker };
// Count filters applied by SourceMatches to the number of own checkers on a source point.
enum Source { kExactlyOne, kAtLeastOne, kAtLeastThree };
// The other move of the pair that move k belongs to.
int PairSum(const std::array<int, 4>& m, int k) {
    // Returns that pair's total, the distance covered by playing both moves. With moves {3, 5, 0,
    // 0}, k = 0 or 1 gives 8; with a double {4, 4, 4, 4}, any k gives 8.
    return k < 2 ? m[0] + m[1] : m[2] + m[3];
}
} // namespace

POINT Tabla::DropPoint(int point) const {
    const CRect& r = m_rects[std::size_t(point)];
    // Point 12, for example, gives (602, 271).
    return {r.left + 1, r.top + 1};
}

// The computer plays by simulating a drop through MovePool, so its moves pass the same checks as
// the mouse's. Only points 0-23 are accepted as targets, and a negative pool is refused before
// MovePool is called.
bool Tabla::TryMove(int pool, int point) {
    if (pool < 0 || point < 0 || point > 23) return false;
    const POINT p = DropPoint(point);
    return MovePool(pool, p.x, p.y);
}

bool Tabla::TryBearOff(int pool) {
    if (pool < 0) return false;
    const POINT p = DropPoint(25);
    return MovePool(pool, p.x, p.y);
}

// Every own checker is a candidate with its place: a point, the bar (25) or borne off (-1).
// A borne-off anchor only ever matters to the two-step cover, which moves a checker toward
// it; the one-die cover would drop onto it, which TryMove refuses.
bool Tabla::AnchorMatches(int anchor, int p) const {
    if (p < -1 || p > kBar2) return false;
    switch (anchor) {
    case kExposedBlot:
        return CountPools(p, 2) == 1 && EnemyAhead(2, p);
    case kBlot:
        return CountPools(p, 2) == 1;
    default:
        return true;
    }
}

bool Tabla::SourceMatches(int source, int count) const {
    switch (source) {
    case kExactlyOne:
        return count == 1;
    case kAtLeastOne:
        return count >= 1;
    default:
        return count >= 3;
    }
}

// Player 2 moves toward 0, so a cover comes from one move farther back, at p + move. For example,
// with a blot on 8 and moves {3, 5}, sources on 11 and 13 are tried, each only if its own-checker
// count passes the source filter.
bool Tabla::CoverOne(int anchor, int source) {
    for (int pool = 15; pool < kPools; ++pool) {
        const int p = GetPoolRect(pool);
        if (!AnchorMatches(anchor, p)) continue;
        for (int k = 0; k < 4; ++k) {
            const int s = p + m_moves[std::size_t(k)];
            if (m_moves[std::size_t(k)] < 1 || s >= 25 || !SourceMatches(source, CountPools(s, 2))) continue;
            if (TryMove(GetRectPool(s, 2), p)) return true;
        }
    }
    return false;
}

// The source sits at p + GetDiceSum(), and only the first step is played; the follow-up is left to
// a later call. For example, with anchor 6, moves {2, 3, 0, 0} and a dice sum of 5, a checker on
// 11 steps to 9 (k = 0) or 8 (k = 1), provided that point and the anchor 6 are open.
bool Tabla::CoverTwo(int anchor, int source) {
    if (GetMovesLeft() < 2) return false;
    for (int pool = 15; pool < kPools; ++pool) {
        const int p = GetPoolRect(pool);
        if (!AnchorMatches(anchor, p)) continue;
        for (int k = 0; k < 3; ++k) {
            const int d = m_moves[std::size_t(k)];
            const int s = p + GetDiceSum();
            if (d < 1 || s >= 25 || !SourceMatches(source, CountPools(s, 2))) continue;
            const int first = GetRectPool(s, 2);
            if (first < 0) continue;
            const int t = GetPoolRect(first);
            if (IsRectOpen(t - d, 2) && IsRectOpen(t - PairSum(m_moves, k), 2) && TryMove(first, t - d))
                return true;
        }
    }
    return false;
}

// Scans points from high down to low for a single player-1 checker, then looks for an own checker
// exactly one move behind it, at q + move, to land on it.
bool Tabla::Hit(int high, int low) {
    for (int q = high; q >= low; --q) {
        if (CountPools(q, 1) != 1) continue;
        for (int k = 0; k < 4; ++k) {
            const int s = q + m_moves[std::size_t(k)];
            if (m_moves[std::size_t(k)] < 1 || s >= 24 || CountPools(s, 2) < 1) continue;
            if (TryMove(GetRectPool(s, 2), q)) return true;
        }
    }
    return false;
}

// Moves an anchor checker forward by one move onto a point that already holds own checkers. Point
// 0 is never a target here.
bool Tabla::RunOne(int anchor) {
    for (int pool = 15; pool < kPools; ++pool) {
        const int p = GetPoolRect(pool);
        if (!AnchorMatches(anchor, p)) continue;
        for (int k = 0; k < 4; ++k) {
            const int t = p - m_moves[std::size_t(k)];
            if (m_moves[std::size_t(k)] < 1 || t < 1 || CountPools(t, 2) < 1) continue;
            if (TryMove(pool, t)) return true;
        }
    }
    return false;
}

// A two-step run whose end point already holds own checkers; the middle point and the end must
// both be open. Only the first step is played now.
bool Tabla::RunTwo(int anchor) {
    if (GetMovesLeft() < 2) return false;
    for (int pool = 15; pool < kPools; ++pool) {
        const int p = GetPoolRect(pool);
        if (!AnchorMatches(anchor, p)) continue;
        for (int k = 0; k < 3; ++k) {
            const int d = m_moves[std::size_t(k)];
            const int end = p - GetDiceSum();
            if (d < 1 || end < 1 || CountPools(end, 2) < 1) continue;
            if (IsRectOpen(p - d, 2) && IsRectOpen(p - PairSum(m_moves, k), 2) && TryMove(pool, p - d))
                return true;
        }
    }
    return false;
}

bool Tabla::ContactBlock() {
    if (CoverTwo(kExposedBlot, kExactlyOne) || CoverOne(kExposedBlot, kExactlyOne) || Hit(23, 12) ||
        CoverTwo(kExposedBlot, kAtLeastThree) || CoverOne(kExposedBlot, kAtLeastThree) ||
        CoverOne(kAnyChecker, kExactlyOne) || CoverTwo(kAnyChecker, kExactlyOne))
        return true;
    // Rule 8: enter from the bar with a hit.
    if (HaveKiledPool(2))
        for (int q = 23; q >= 18; --q) {
            if (CountPools(q, 1) != 1) continue;
            for (int k = 0; k < 2; ++k)
                if (m_moves[std::size_t(k)] >= 1 && q + m_moves[std::size_t(k)] == 24 &&
                    TryMove(GetRectPool(kBar2, 2), q))
                    return true;
        }
    if (Hit(23, 12)) return true;
    const auto& m = m_moves;
    // Rule 10: the first move of a non-double roll makes a point with both dice.
    if (m[0] >= 1 && m[1] >= 1 && m[2] == 0 && m[3] == 0)
        for (int i = 1; i <= 23; ++i) {
            // Example: moves {3, 5} and i = 10 give target 7 and other 12. If 10 and 12 each hold
            // three or more own checkers and 7 is open, one checker goes 10 to 7. The 5 from 12
            // can then also reach 7 and make the point.
            const int target = i - m[0], other = i - m[0] + m[1];
            if (CountPools(i, 2) >= 3 && target >= 0 && other < 24 && CountPools(other, 2) >= 3 &&
                IsRectOpen(target, 2) && TryMove(GetRectPool(i, 2), target))
                return true;
        }
    // Rules 11-13: the first move of a double.
    if (m[0] >= 1 && m[1] >= 1 && m[2] >= 1 && m[3] >= 1) {
        // Tries points from 23 down to 2 with the first die. The condition tiers are checked in
        // order: five or more checkers, then exactly two, then two or more.
        auto firstOfDouble = [&](auto condition) {
            for (int i = 23; i >= 2; --i) {
                const int target = i - m[0];
                if (condition(CountPools(i, 2)) && target >= 0 && IsRectOpen(target, 2) &&
                    TryMove(GetRectPool(i, 2), target))
                    return true;
            }
            return false;
        };
        if (firstOfDouble([](int n) { return n >= 5; }) || firstOfDouble([](int n) { return n == 2; }) ||
            firstOfDouble([](int n) { return n >= 2; }))
            return true;
    }
    return CoverOne(kAnyChecker, kAtLeastThree) || CoverTwo(kAnyChecker, kAtLeastThree) || Hit(11, 6);
}

// When there is no contact and not all checkers are home, checkers are brought to point 5 first
// and then to point 4. A checker already on 0-5, or any checker when one move is left, must land
// there with one move. Otherwise a checker whose two-step total reaches the aim plays its first
// step.
bool Tabla::RaceBlock() {
    for (int aim : {5, 4})
        for (int pool = 15; pool < kPools; ++pool) {
            const int p = GetPoolRect(pool);
            if (p < 0 || p > 23) continue;
            if (GetMovesLeft() <= 1 || p <= 5) {
                for (int k = 0; k < 4; ++k)
                    if (m_moves[std::size_t(k)] >= 1 && p - m_moves[std::size_t(k)] == aim &&
                        TryMove(pool, aim))
                        return true;
            } else {
                for (int k = 0; k < 3; ++k)
                    if (m_moves[std::size_t(k)] >= 1 && p - GetDiceSum() == aim &&
                        TryMove(pool, p - m_moves[std::size_t(k)]))
                        return true;
            }
        }
    return false;
}

bool Tabla::BearOffBlock() {
    // Rule 19: the exact die.
    for (int pool = 15; pool < kPools; ++pool) {
        const int p = GetPoolRect(pool);
        if (p < 0 || p > 23) continue;
        const int r = GetSourceRect(pool);
        // The break limits each checker to one bear-off try, even if two moves match.
        for (int d : m_moves)
            if (d >= 1 && r + 1 == d) {
                if (TryBearOff(pool)) return true;
                break;
            }
    }
    // Rule 20: two steps.
    if (GetMovesLeft() >= 2)
        for (int k = 0; k < 3; ++k)
            for (int pool = 15; pool < kPools; ++pool) {
                const int p = GetPoolRect(pool);
                const int d = m_moves[std::size_t(k)];
                if (p < 0 || p > 23 || d < 1 || p != GetDiceSum() - 1 || !IsRectOpen(p - d, 2)) continue;
                if (TryMove(pool, p - d)) return true;
            }
    // Rule 21: a larger die from the highest point.
    for (int m = 2; m <= 5; ++m)
        for (int pool = 15; pool < kPools; ++pool) {
            const int p = GetPoolRect(pool);
            if (p < 0 || p > 23) continue;
            for (int d : m_moves)
                if (d >= 1 && p == d - m && GetMaxRectPool(2) < d && TryBearOff(pool)) return true;
        }
    return false;
}

// Tried only when there is contact and ContactBlock played nothing. Covers and runs for exposed
// blots come first, then covers for any blot, then runs for any checker.
bool Tabla::FallbackBlock() {
    return CoverTwo(kExposedBlot, kAtLeastOne) || CoverOne(kExposedBlot, kAtLeastOne) ||
           RunTwo(kExposedBlot) || RunOne(kExposedBlot) || CoverTwo(kBlot, kAtLeastOne) ||
           CoverOne(kBlot, kAtLeastOne) || RunTwo(kAnyChecker) || RunOne(kAnyChecker);
}

bool Tabla::LastResorts() {
    // Rule 30: the rearmost checker.
    const int rear = GetMaxRectPool(2);
    for (int d : m_moves)
        if (d >= 1 && rear - d >= 1 && TryMove(GetRectPool(rear, 2), rear - d)) return true;
    // Rule 31: any move on the board.
    for (int pool = 15; pool < kPools; ++pool) {
        if (GetPoolRect(pool) == -1) continue;
        // Tries every board target for every checker still on the board, leaving the legality
        // decisions to MovePool.
        for (int t = 0; t <= 23; ++t)
            if (TryMove(pool, t)) return true;
    }
    // Rule 32: bearing off.
    if (CheckReadyToExit(2))
        for (int pool = 15; pool < kPools; ++pool)
            if (GetPoolRect(pool) != -1 && TryBearOff(pool)) return true;
    return false;
}

// Plays at most one move per call. If HaveMove reports a move but every block fails, the turn
// still passes to player 1.
void Tabla::ComputerMove() {
    if (m_gameOver) return;
    if (!HaveMove(2)) {
        PassTurn(1);
        return;
    }
    const bool ready = CheckReadyToExit(2);
    const bool contact = HaveEnemy(2);
    // Short-circuit order: the situation blocks first, then FallbackBlock only with contact, then
    // LastResorts in every case.
    const bool moved = (contact && ContactBlock()) || (!contact && !ready && RaceBlock()) ||
                       (ready && BearOffBlock()) || (contact && FallbackBlock()) || LastResorts();
    if (!moved) {
        PassTurn(1);
        return;
    }
    // Checked after each single move, so the game can end in the middle of a roll.
    if (HaveWon(2)) GameOver();
}
