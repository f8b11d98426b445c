// The move rules and the local player's hand on the board: rolling, picking, dragging and
// dropping a checker, and MovePool, the one path of every move.
#include "Tabla.h"

#include <cstdlib>
#include <cstring>

namespace {
bool Same(POINT a, POINT b) {
    return a.x == b.x && a.y == b.y;
}
} // namespace

// --- Dice

void Tabla::RollDice() {
    // For an r from 0 to 35, each die is 1 to 6 and all 36 pairs are distinct; r = 17 gives 3 and
    // 6.
    const int r = RandNumber(36);
    ShowRoll(r / 6 + 1, r % 6 + 1);
}

void Tabla::ShowRoll(int die1, int die2) {
    if (Zvuk == 1) Sound.Play(1111, "center", 0, 0);
    SetDice(die1, die2);
}

void Tabla::SetDice(int die1, int die2) {
    m_dice = {die1, die2};
    // Doubles give four moves. Otherwise the smaller die comes first, so 5 and 2 give {2, 5, 0,
    // 0}, and CheckMove, which takes the first die that fits, spends the smaller one when both
    // fit. A zero marks a move already used.
    if (die1 == die2)
        m_moves = {die1, die1, die1, die1};
    else
        m_moves = {std::min(die1, die2), std::max(die1, die2), 0, 0};
    m_rolled = true;
    InvalidateDice();
}

// --- Mouse

void Tabla::OnLButtonDown(CWnd* view, int x, int y) {
    m_view = view;
    if (KoiENaRed != 1 || m_gameOver) return;
    if (m_rolled) {
        // The loop does not stop at a hit, so where the hit boxes of checkers 0-14 overlap, the
        // highest-numbered one is picked up.
        for (int pool = 0; pool < 15; ++pool) {
            const POINT c = m_poolPos[std::size_t(pool)];
            if (std::abs(x - c.x) < 15 && std::abs(y - c.y) < 15) m_dragPool = pool;
        }
        return;
    }
    for (const POINT& d : m_dicePos)
        if (std::abs(x - d.x) < 8 && std::abs(y - d.y) < 8) {
            RollDice();
            SendRoll();
            return;
        }
}

void Tabla::OnMouseMove(CWnd* view, int x, int y) {
    m_view = view;
    if (m_dragPool < 0 || m_dragPool >= kPools) return;
    const POINT p{x, y};
    // The checker follows the mouse only inside the drag area, or over player 1's tray rectangle
    // once bearing off is allowed.
    if (!m_dragArea.PtInRect(p) && !(m_rects[24].PtInRect(p) && CheckReadyToExit(1))) return;
    Invalidate34(m_poolPos[std::size_t(m_dragPool)]);
    m_poolPos[std::size_t(m_dragPool)] = p;
    Invalidate34(p);
}

void Tabla::OnLButtonUp(CWnd* view, int x, int y) {
    m_view = view;
    if (m_rolled && m_dragPool >= 0 && m_dragPool < kPools) {
        const int pool = m_dragPool;
        CRect client(0, 0, 1 << 20, 1 << 20);
        if (view && view->GetSafeHwnd()) view->GetClientRect(&client);
        if (client.PtInRect(POINT{x, y})) {
            const POINT drop = m_poolPos[std::size_t(pool)];
            m_dragPool = -1;
            // The source is read before MovePool changes the rest position. After success
            // GetPoolRect gives the destination, so the message carries both ends, and SendMove
            // encodes negative ends as the bar-or-tray code.
            const int from = GetSourceRect(pool);
            if (MovePool(pool, drop.x, drop.y)) SendMove(from, GetPoolRect(pool));
        } else {
            // Released outside the window: the checker goes back to its point.
            m_dragPool = -1;
            Invalidate34(m_poolPos[std::size_t(pool)]);
            m_poolPos[std::size_t(pool)] = m_poolRest[std::size_t(pool)];
            Invalidate34(m_poolRest[std::size_t(pool)]);
        }
        // Checked after every release, including a refused one, so bearing off the last checker
        // ends the game at once.
        if (!m_gameOver && HaveWon(1)) GameOver();
    } else if (m_dragPool >= 0 && m_dragPool < kPools) {
        // The turn passed while the checker was held: it goes back to its point.
        const int pool = m_dragPool;
        m_dragPool = -1;
        Invalidate34(m_poolPos[std::size_t(pool)]);
        m_poolPos[std::size_t(pool)] = m_poolRest[std::size_t(pool)];
        Invalidate34(m_poolRest[std::size_t(pool)]);
    }
    // Redraws the hint dots with the dark pen, covering those a right click painted.
    ShowHints(0);
}

void Tabla::OnRButtonDown(CWnd* view, int, int) {
    m_view = view;
    ShowHints(1);
}

// --- MovePool and its validation

bool Tabla::MovePool(int pool, int x, int y) {
    // CheckMove must accept the drop, which spends the matching die. The drop then picks a slot on
    // a tray or a point, a lone opposing checker there goes to the bar, and the source point is
    // compacted. A refused drop returns the checker to its rest slot.
    if (pool < 0 || pool >= kPools) return false;
    const int player = PlayerOf(pool);
    const int source = GetPoolRect(pool);
    const POINT drop{x, y};
    const POINT oldPos = m_poolPos[std::size_t(pool)];
    POINT slot{};
    bool found = false;
    if (!m_gameOver && CheckMove(pool, x, y)) {
        // Rectangle 24 is player 1's tray and 25 is player 2's, so a drop there is a bear-off.
        if ((player == 1 && m_rects[24].PtInRect(drop)) || (player == 2 && m_rects[25].PtInRect(drop))) {
            slot = FreeSlot(player == 1 ? kTray1 : kTray2, player);
            found = true;
        } else {
            for (int point = 0; point < 24 && !found; ++point)
                if (m_rects[std::size_t(point)].PtInRect(drop)) {
                    slot = FreeSlot(point, player);
                    // FreeSlot looks only at the mover's own checkers, so on a hit it can return
                    // the blot's slot; KillPool then moves the blot to its bar.
                    KillPool(point, player);
                    found = true;
                }
        }
    }
    if (!found) {
        m_poolPos[std::size_t(pool)] = m_poolRest[std::size_t(pool)];
        Invalidate34(oldPos);
        Invalidate34(drop);
        Invalidate34(m_poolRest[std::size_t(pool)]);
        return false;
    }
    const POINT oldRest = m_poolRest[std::size_t(pool)];
    m_poolPos[std::size_t(pool)] = m_poolRest[std::size_t(pool)] = slot;
    Invalidate34(drop);
    Invalidate34(oldPos);
    Invalidate34(oldRest);
    Invalidate34(slot);
    CheckEndOfTurn(player);
    if (Zvuk == 1) Sound.Play(0, "center", 0, 0);
    // source was read before the move, so the gap is closed on the point the checker left.
    CompactRect(source);
    return true;
}

// Player 1 moves from low to high points and bears off to 24; player 2 moves from high to low and
// bears off to -1. From 21, player 1 bears off with a 3, or with a larger die only if 21 is its
// rearmost point. For player 2 from point 2, from - to = 3, so dice 3 to 6 fit.
bool Tabla::Fits(int player, int from, int to, int d) const {
    if (d <= 0 || from == kOff || to == kNoTarget) return false;
    if (player == 1) {
        if (to != 24) return to - from == d;
        if (!CheckReadyToExit(1)) return false;
        const int rear = GetMinRectPool(1);
        return 24 - from == d || (24 - rear < d && from == rear);
    }
    if (to != -1) return from - to == d;
    // Player 2 bears off with the exact die or any larger one, from any of its points.
    return CheckReadyToExit(2) && from - to <= d && to != from;
}

bool Tabla::CheckMove(int pool, int x, int y) {
    if (pool < 0 || pool >= kPools) return false;
    const int player = PlayerOf(pool);
    const int from = GetSourceRect(pool);
    const int to = GetTargetRect(pool, x, y);
    const int bar = player == 1 ? -1 : 24;
    // A side with a checker on the bar must bring it in first. The bar is -1 for player 1 and 24
    // for player 2, as GetSourceRect reports them.
    if (HaveKiledPool(player) && from != bar) return false;
    for (int& d : m_moves) {
        // The first unused die that fits is zeroed: with {2, 5} and a 5-point move, the 2 stays.
        if (d != 0 && Fits(player, from, to, d)) {
            d = 0;
            return true;
        }
    }
    return false;
}

void Tabla::CheckEndOfTurn(int player) {
    for (int d : m_moves)
        if (d != 0) return;
    KoiENaRed = player == 1 ? 2 : 1;
    m_rolled = false;
}

bool Tabla::IsRectOpen(int point, int player) const {
    if (point == -1 || point == 24 || point == 25 || point == 26) return true;
    if (point < 0 || point > 27) return false;
    const int other = player == 1 ? 2 : 1;
    const int first = other == 1 ? 0 : 15;
    int count = 0;
    // Counts opposing checkers on the first two layer-0 slots. CompactRect keeps slots filled from
    // slot 0, so two there means a blocked point, while a single checker (a blot) leaves it open.
    for (int pool = first; pool < first + 15; ++pool)
        for (int s = 0; s < 2; ++s)
            if (Same(m_poolRest[std::size_t(pool)], m_slots[std::size_t(point)][std::size_t(s)][0])) ++count;
    return count < 2;
}

// Tests the 24 point rectangles first, then the tray. A checker on neither is on the bar, given as
// -1 or 24 so that from + d or from - d lands on the entry point; player 1 enters on point 2 with
// a 3.
int Tabla::GetSourceRect(int pool) const {
    const POINT rest = m_poolRest[std::size_t(pool)];
    for (int point = 0; point < 24; ++point)
        if (m_rects[std::size_t(point)].PtInRect(rest)) return point;
    const int player = PlayerOf(pool);
    // A borne-off checker never moves again, whatever happens to the other checkers.
    if (RestsOn(pool, player == 1 ? kTray1 : kTray2)) return kOff;
    return player == 1 ? -1 : 24; // on the bar
}

// A point counts only when it is open to this player. A tray rectangle overrides it, giving 24 or
// -1 to match Fits.
int Tabla::GetTargetRect(int pool, int x, int y) const {
    const int player = PlayerOf(pool);
    const POINT p{x, y};
    int target = kNoTarget;
    for (int point = 0; point < 24; ++point)
        if (m_rects[std::size_t(point)].PtInRect(p) && IsRectOpen(point, player)) target = point;
    if (player == 1 && m_rects[24].PtInRect(p)) target = 24;
    if (player == 2 && m_rects[25].PtInRect(p)) target = -1;
    return target;
}

// Player 1 may bear off only with nothing on slot 0 of points 0-17 or its bar; player 2 only with
// nothing on points 6-23 or its bar. Checking slot 0 alone relies on each point filling from
// there.
bool Tabla::CheckReadyToExit(int player) const {
    const int first = player == 1 ? 0 : 15;
    for (int pool = first; pool < first + 15; ++pool) {
        const POINT rest = m_poolRest[std::size_t(pool)];
        if (player == 1) {
            for (int place = 0; place <= 17; ++place)
                if (Same(rest, m_slots[std::size_t(place)][0][0])) return false;
            if (Same(rest, m_slots[kBar1][0][0])) return false;
        } else {
            for (int place = 6; place <= 23; ++place)
                if (Same(rest, m_slots[std::size_t(place)][0][0])) return false;
            if (Same(rest, m_slots[kBar2][0][0])) return false;
        }
    }
    return true;
}

// Example: (203, 96) gives y - 42 = 54, which is slot 2, and x - 164 = 39, which is point 1. It is
// returned only if m_slots[1][2][0] is exactly that position. Layer 1 is the grid shifted 2 pixels
// up and left.
int Tabla::PlaceAt(POINT p) const {
    // The slot rows and columns of the board: a position names its place by arithmetic,
    // confirmed against the slot table. Trays are points negated.
    for (int sign : {1, -1}) {
        for (int layer = 0; layer < 2; ++layer) {
            const int x = sign * p.x + 2 * layer, y = sign * p.y + 2 * layer;
            int place = -1, slot = 0;
            // Top row: slots step 27 pixels down from y = 42, with the bar at x = 114 and points
            // 0-11 in 39-pixel columns from left to right.
            if (y >= 42 && y <= 42 + 27 * 7 && (y - 42) % 27 == 0) {
                slot = (y - 42) / 27;
                if (x == 114)
                    place = kBar1;
                else if (x >= 164 && x <= 359 && (x - 164) % 39 == 0)
                    place = (x - 164) / 39;
                else if (x >= 426 && x <= 621 && (x - 426) % 39 == 0)
                    place = 6 + (x - 426) / 39;
            } else if (y <= 476 && y >= 476 - 27 * 7 && (476 - y) % 27 == 0) {
                // Bottom row: slots step up from y = 476, with points 12-23 counted from right to
                // left.
                slot = (476 - y) / 27;
                if (x == 114)
                    place = kBar2;
                else if (x >= 426 && x <= 621 && (621 - x) % 39 == 0)
                    place = 12 + (621 - x) / 39;
                else if (x >= 164 && x <= 359 && (359 - x) % 39 == 0)
                    place = 18 + (359 - x) / 39;
            }
            if (place < 0) continue;
            if (sign == -1) {
                // On the negated grid, only the columns of points 23 and 0 hold tray slots, for
                // player 1 and player 2.
                if (place != 23 && place != 0) continue;
                place = place == 23 ? kTray1 : kTray2;
            }
            const POINT at = m_slots[std::size_t(place)][std::size_t(slot)][std::size_t(layer)];
            if (Same(at, p)) return place;
        }
    }
    return -1;
}

void Tabla::RefreshPlaces() const {
    // A bytewise compare against the copy from the last refresh skips the work while no rest
    // position changed, so callers never invalidate the cache themselves.
    if (m_placesKnown && std::memcmp(m_placesFrom.data(), m_poolRest.data(), sizeof m_poolRest) == 0) return;
    m_placesFrom = m_poolRest;
    for (auto& counts : m_placeCounts)
        counts.fill(0);
    for (int pool = 0; pool < kPools; ++pool) {
        const int place = PlaceAt(m_poolRest[std::size_t(pool)]);
        m_places[std::size_t(pool)] = place;
        // Counts are kept per side (index 0 for checkers 0-14, index 1 for 15-29). Unmatched
        // positions are not counted.
        if (place >= 0) ++m_placeCounts[pool < 15 ? 0 : 1][std::size_t(place)];
    }
    m_placesKnown = true;
}

bool Tabla::RestsOn(int pool, int place) const {
    RefreshPlaces();
    return m_places[std::size_t(pool)] == place;
}

int Tabla::GetPoolRect(int pool) const {
    if (pool < 0 || pool >= kPools) return -1;
    RefreshPlaces();
    const int place = m_places[std::size_t(pool)];
    // Places above kBar2 come back as -1, like an unmatched position, so trays are tested through
    // RestsOn.
    return place <= kBar2 ? place : -1;
}

int Tabla::CountPools(int point, int player) const {
    if (point < 0 || point > 27) return 0;
    RefreshPlaces();
    return m_placeCounts[player == 1 ? 0 : 1][std::size_t(point)];
}

bool Tabla::IsBlot(int point, int player) const {
    // Counts the other side: true when exactly one opposing checker sits on the point.
    return CountPools(point, player == 1 ? 2 : 1) == 1;
}

// Returns the first slot in fill order (layer 0 slots 0-7, then layer 1) that none of this side's
// checkers rests on.
POINT Tabla::FreeSlot(int place, int player) const {
    const int first = player == 1 ? 0 : 15;
    for (int layer = 0; layer < 2; ++layer)
        for (int s = 0; s < 8; ++s) {
            const POINT slot = m_slots[std::size_t(place)][std::size_t(s)][std::size_t(layer)];
            bool taken = false;
            for (int pool = first; pool < first + 15 && !taken; ++pool)
                taken = Same(m_poolRest[std::size_t(pool)], slot);
            if (!taken) return slot;
        }
    // Sixteen slots hold every checker of a side: unreachable with fifteen.
    return m_slots[std::size_t(place)][7][1];
}

void Tabla::KillPool(int point, int player) {
    if (!IsBlot(point, player)) return;
    const int other = player == 1 ? 2 : 1;
    const int first = other == 1 ? 0 : 15;
    for (int pool = first; pool < first + 15; ++pool) {
        if (!RestsOn(pool, point)) continue;
        const POINT old = m_poolRest[std::size_t(pool)];
        const POINT slot = FreeSlot(other == 1 ? kBar1 : kBar2, other);
        m_poolPos[std::size_t(pool)] = m_poolRest[std::size_t(pool)] = slot;
        Invalidate34(old);
        Invalidate34(slot);
        return;
    }
}

// Slides the remaining checkers down so the point fills from slot 0. Example: with checkers in
// slots 0, 1 and 2, the one in slot 1 leaves. Slot 0 is counted, slot 1 takes the checker from
// slot 2, and met reaches the total of 2.
void Tabla::CompactRect(int point) {
    if (point < 0 || point >= kPlaces) return;
    const int total = CountPools(point, 1) + CountPools(point, 2);
    if (total == 0) return;
    // The slots in fill order: layer 0 slots 0-7, then layer 1.
    auto slotAt = [&](int i) { return m_slots[std::size_t(point)][std::size_t(i % 8)][std::size_t(i / 8)]; };
    auto occupant = [&](int i) {
        for (int pool = 0; pool < kPools; ++pool)
            if (Same(m_poolRest[std::size_t(pool)], slotAt(i))) return pool;
        return -1;
    };
    int met = 0;
    for (int i = 0; i < 16 && met < total; ++i) {
        if (occupant(i) >= 0) {
            ++met;
            continue;
        }
        for (int j = i + 1; j < 16; ++j) {
            const int pool = occupant(j);
            if (pool < 0) continue;
            m_poolRest[std::size_t(pool)] = slotAt(i);
            // A held checker keeps its drawn position under the mouse; only its rest slot moves.
            if (pool != m_dragPool) m_poolPos[std::size_t(pool)] = slotAt(i);
            ++met;
            break;
        }
    }
    InvalidatePlace(point);
}

bool Tabla::HaveKiledPool(int player) const {
    const int first = player == 1 ? 0 : 15;
    for (int pool = first; pool < first + 15; ++pool) {
        const int place = GetPoolRect(pool);
        if (place == kBar1 || place == kBar2) return true;
    }
    return false;
}

bool Tabla::HaveWon(int player) const {
    return CountPools(player == 1 ? kTray1 : kTray2, player) == 15;
}

// Follows CheckMove's tests without spending a die: each unused die is tried for an open point and
// for a bear-off.
bool Tabla::CanMovePool(int pool) const {
    if (pool < 0 || pool >= kPools) return false;
    const int player = PlayerOf(pool);
    const int from = GetSourceRect(pool);
    if (from == kOff) return false;
    const int bar = player == 1 ? -1 : 24;
    if (HaveKiledPool(player) && from != bar) return false;
    for (int d : m_moves) {
        if (d == 0) continue;
        const int to = player == 1 ? from + d : from - d;
        if (to >= 0 && to <= 23 && IsRectOpen(to, player) && Fits(player, from, to, d)) return true;
        if (Fits(player, from, player == 1 ? 24 : -1, d)) return true;
    }
    return false;
}

bool Tabla::HaveMove(int player) const {
    const int first = player == 1 ? 0 : 15;
    for (int pool = first; pool < first + 15; ++pool)
        if (CanMovePool(pool)) return true;
    return false;
}
