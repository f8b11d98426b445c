// The board model and the move rules from fixed positions and dice, and the moves the
// program allows with one die compared over sampled positions with rules written here on
// their own, as sets of resulting positions.
#include "TablaFixture.h"

#include <random>
#include <set>
#include <string>

namespace {
using namespace tabla_test;

// The side to move may be either player, so only its range is checked; the dice start at 6-6, no
// checker is being dragged, and no moves are left.
TEST_F(TablaTest, StartsInTheStandardPosition) {
    const Counts c = Read(game);
    // Player 2's layout mirrors player 1's: each pair of places adds up to 23 (0 and 23, 11 and
    // 12, 16 and 7, 18 and 5), and each side's counts add up to 15.
    const std::map<int, int> p1 = {{0, 2}, {11, 5}, {16, 3}, {18, 5}},
                             p2 = {{23, 2}, {12, 5}, {7, 3}, {5, 5}};
    // The loop runs over every place, not just points, so a place missing from a map must hold
    // zero; this also makes the bars and trays start empty.
    for (int place = 0; place < Tabla::kPlaces; ++place) {
        EXPECT_EQ(c.p1[std::size_t(place)], p1.count(place) ? p1.at(place) : 0) << place;
        EXPECT_EQ(c.p2[std::size_t(place)], p2.count(place) ? p2.at(place) : 0) << place;
    }
    EXPECT_EQ(game.m_dice[0], 6);
    EXPECT_EQ(game.m_dice[1], 6);
    EXPECT_EQ(TablaTestProbe::m_dragPool(game), -1);
    EXPECT_FALSE(game.m_rolled);
    EXPECT_TRUE(game.KoiENaRed == 1 || game.KoiENaRed == 2);
    EXPECT_EQ(game.m_moves, (std::array<int, 4>{}));
}

// Pins pixel positions: slots are indexed by place, slot and layer. Places 11 and 12 share x 621
// at the top and bottom edges, and rectangles 5 and 6 leave a 28-pixel gap between x 378 and 406.
TEST_F(TablaTest, GeometryFollowsTheBoardTables) {
    struct Slot {
        int place, slot, layer, x, y;
    };
    for (const Slot& s : {Slot{11, 0, 0, 621, 42}, Slot{12, 0, 0, 621, 476}, Slot{18, 4, 0, 359, 368},
                          Slot{23, 7, 1, 162, 285}, Slot{Tabla::kTray1, 0, 0, -164, -476},
                          Slot{Tabla::kTray2, 0, 0, -164, -42}, Slot{Tabla::kBar1, 1, 0, 114, 69}}) {
        const POINT p = game.m_slots[std::size_t(s.place)][std::size_t(s.slot)][std::size_t(s.layer)];
        EXPECT_EQ(p.x, s.x) << s.place;
        EXPECT_EQ(p.y, s.y) << s.place;
    }
    EXPECT_EQ(game.m_rects[5], CRect(339, 30, 378, 245));
    EXPECT_EQ(game.m_rects[6], CRect(406, 30, 445, 245));
    EXPECT_EQ(game.m_rects[12], CRect(601, 270, 640, 488));
    EXPECT_EQ(game.m_rects[23], CRect(144, 270, 183, 488));
}

// SetDice stores the smaller die first (6-2 gives 2, 6), and a double gives four moves.
TEST_F(TablaTest, DiceGiveTheMovesInOrder) {
    struct Roll {
        int a, b;
        std::array<int, 4> moves;
    };
    for (const Roll& r : {Roll{3, 5, {3, 5, 0, 0}}, Roll{4, 4, {4, 4, 4, 4}}, Roll{6, 2, {2, 6, 0, 0}}}) {
        TablaTestProbe::SetDice(game, r.a, r.b);
        EXPECT_EQ(game.m_moves, r.moves);
        EXPECT_TRUE(game.m_rolled);
    }
    std::set<int> seen;
    // A key of first die times ten plus second gives each ordered pair its own value (3 then 5
    // gives 35), so 36 distinct keys mean every ordered roll came up in 400 throws.
    for (int i = 0; i < 400; ++i) {
        TablaTestProbe::RollDice(game);
        ASSERT_GE(game.m_dice[0], 1);
        ASSERT_LE(game.m_dice[1], 6);
        seen.insert(game.m_dice[0] * 10 + game.m_dice[1]);
    }
    EXPECT_EQ(seen.size(), 36u);
}

// One move tried from fixed positions: who moves which checker (the first on a place) to
// a point (or -1: off the board), with which moves left.
struct MoveCase {
    std::string name;
    std::map<int, int> p1, p2;
    int player;
    std::array<int, 4> moves;
    // `to` is a point, or -1 for bearing off to the player's tray.
    int from, to;
    bool accepted;
};

class Moves : public TablaTest, public ::testing::WithParamInterface<MoveCase> {};

// Drops the first checker on `from` at the target's drop point, which for bearing off is place 24
// for player 1 and 25 for player 2. A refused move must leave the board and the moves unchanged;
// an accepted one moves exactly one checker and uses exactly one move.
TEST_P(Moves, AreAcceptedOrRefusedByTheRules) {
    const MoveCase& m = GetParam();
    SetPosition(game, m.p1, m.p2);
    SetTurn(game, m.player, m.moves);
    const Counts before = Read(game);
    const int pool = m.player == 1 ? game.GetRectPool(m.from, 1) : game.GetRectPool(m.from, 2);
    ASSERT_GE(pool, 0);
    const POINT drop = m.to >= 0 ? TablaTestProbe::DropPoint(game, m.to)
                                 : TablaTestProbe::DropPoint(game, m.player == 1 ? 24 : 25);
    EXPECT_EQ(TablaTestProbe::MovePool(game, pool, drop.x, drop.y), m.accepted);
    const Counts after = Read(game);
    int used = 0;
    // Counts the move entries that differ from those the turn began with; using one die clears one
    // entry.
    for (std::size_t k = 0; k < 4; ++k)
        used += game.m_moves[k] != m.moves[k];
    if (!m.accepted) {
        EXPECT_EQ(after, before);
        EXPECT_EQ(used, 0);
        return;
    }
    EXPECT_EQ(used, 1);
    const auto& mine = m.player == 1 ? after.p1 : after.p2;
    const auto& mineBefore = m.player == 1 ? before.p1 : before.p2;
    // A bear-off case (-1) lands on the player's tray place.
    const int to = m.to >= 0 ? m.to : (m.player == 1 ? Tabla::kTray1 : Tabla::kTray2);
    EXPECT_EQ(mine[std::size_t(to)], mineBefore[std::size_t(to)] + 1);
    EXPECT_EQ(mine[std::size_t(m.from)], mineBefore[std::size_t(m.from)] - 1);
}

// All 15 of player 1's checkers lie in 18 to 23, so it may bear off; from 20 a 4 reaches 24,
// exactly off.
const std::map<int, int> kHome1 = {{20, 5}, {22, 5}, {23, 5}};
// The cases show the directions: player 1 moves up (0 to 5 with a 5) and enters on die minus one
// (a 3 enters on 2); player 2 moves down and enters on 24 minus the die (a 4 enters on 20). The
// bear-off cases show that player 1 bears off with a larger die only from its rearmost checker,
// while player 2 may use a 6 from point 1 even though point 4 is occupied.
INSTANTIATE_TEST_SUITE_P(
    Table, Moves,
    ::testing::Values(
        MoveCase{"EntersFromTheBar",
                 {{Tabla::kBar1, 1}, {0, 14}},
                 {{5, 15}},
                 1,
                 {3, 5, 0, 0},
                 Tabla::kBar1,
                 2,
                 true},
        MoveCase{"OtherCheckerWhileOnTheBar",
                 {{Tabla::kBar1, 1}, {0, 14}},
                 {{5, 15}},
                 1,
                 {3, 5, 0, 0},
                 0,
                 3,
                 false},
        MoveCase{"EntryOnAClosedPoint",
                 {{Tabla::kBar1, 1}, {0, 14}},
                 {{2, 2}, {5, 13}},
                 1,
                 {3, 0, 0, 0},
                 Tabla::kBar1,
                 2,
                 false},
        MoveCase{"EntryOnABlot",
                 {{Tabla::kBar1, 1}, {0, 14}},
                 {{2, 1}, {5, 14}},
                 1,
                 {3, 0, 0, 0},
                 Tabla::kBar1,
                 2,
                 true},
        MoveCase{"WrongDistance", {{0, 15}}, {{23, 15}}, 1, {3, 5, 0, 0}, 0, 4, false},
        MoveCase{"EitherDie", {{0, 15}}, {{23, 15}}, 1, {3, 5, 0, 0}, 0, 5, true},
        MoveCase{"ClosedPoint", {{0, 15}}, {{3, 2}, {23, 13}}, 1, {3, 0, 0, 0}, 0, 3, false},
        MoveCase{"BearOffExact", kHome1, {{0, 15}}, 1, {4, 0, 0, 0}, 20, -1, true},
        MoveCase{"BearOffLargerFromTheRear", {{20, 1}, {22, 1}}, {{0, 15}}, 1, {1, 6, 0, 0}, 20, -1, true},
        MoveCase{"BearOffLargerNotTheRear", {{20, 1}, {22, 1}}, {{0, 15}}, 1, {6, 0, 0, 0}, 22, -1, false},
        MoveCase{"InsideHomeWithTheSmaller", {{20, 1}, {22, 1}}, {{0, 15}}, 1, {1, 6, 0, 0}, 22, 23, true},
        MoveCase{"BearOffBeforeHome", {{17, 1}, {20, 14}}, {{0, 15}}, 1, {4, 0, 0, 0}, 20, -1, false},
        MoveCase{"Player2BearOffBeforeHome", {{23, 15}}, {{6, 1}, {3, 14}}, 2, {6, 0, 0, 0}, 3, -1, false},
        MoveCase{"Player2BearOffExact", {{23, 15}}, {{1, 5}, {4, 5}}, 2, {2, 0, 0, 0}, 1, -1, true},
        MoveCase{"Player2BearOffLargerAnyPoint", {{23, 15}}, {{1, 5}, {4, 5}}, 2, {6, 0, 0, 0}, 1, -1, true},
        MoveCase{"Player2EntersAt24MinusDie",
                 {{0, 15}},
                 {{Tabla::kBar2, 1}, {5, 14}},
                 2,
                 {4, 0, 0, 0},
                 Tabla::kBar2,
                 20,
                 true},
        MoveCase{"Player2HitsABlot", {{10, 1}, {0, 14}}, {{12, 15}}, 2, {2, 0, 0, 0}, 12, 10, true}),
    [](const ::testing::TestParamInfo<MoveCase>& info) { return info.param.name; });

// Player 1 uses the 3 to go from 5 to 8 and hits player 2's lone checker there. Player 2 then
// cannot move from 20 to 18 with its 2 while it has a checker on the bar, but that 2 enters from
// the bar on 22 (24 minus 2).
TEST_F(TablaTest, AHitCheckerGoesToItsBarAndMustEnterFirst) {
    SetPosition(game, {{5, 2}, {0, 13}}, {{8, 1}, {20, 14}});
    SetTurn(game, 1, {3, 4, 0, 0});
    const POINT drop = TablaTestProbe::DropPoint(game, 8);
    ASSERT_TRUE(TablaTestProbe::MovePool(game, game.GetRectPool(5, 1), drop.x, drop.y));
    EXPECT_EQ(game.CountPools(8, 2), 0);
    EXPECT_EQ(game.CountPools(Tabla::kBar2, 2), 1);
    EXPECT_TRUE(TablaTestProbe::HaveKiledPool(game, 2));
    SetTurn(game, 2, {2, 5, 0, 0});
    const POINT elsewhere = TablaTestProbe::DropPoint(game, 18);
    EXPECT_FALSE(TablaTestProbe::MovePool(game, game.GetRectPool(20, 2), elsewhere.x, elsewhere.y));
    const POINT entry = TablaTestProbe::DropPoint(game, 22);
    EXPECT_TRUE(TablaTestProbe::MovePool(game, game.GetRectPool(Tabla::kBar2, 2), entry.x, entry.y));
}

// Checkers already borne off never count as checkers on the bar: they never move again.
TEST_F(TablaTest, BorneOffCheckersNeverReturn) {
    SetPosition(game, {{0, 15}}, {{Tabla::kBar2, 1}, {2, 4}}); // ten of player 2 are off
    SetTurn(game, 2, {1, 0, 0, 0});
    // Point 23 is closed: the bar checker cannot enter, and nothing else may move.
    SetPosition(game, {{23, 2}, {0, 13}}, {{Tabla::kBar2, 1}, {2, 4}});
    // Player 1 holds place 23 with two checkers, which is exactly where a 1 enters for player 2
    // (24 minus 1), so player 2 has no move.
    EXPECT_FALSE(game.HaveMove(2));
    // Pools 15 to 29 are player 2's checkers; a pool with no rectangle is borne off, and it must
    // report kOff and be refused on every point.
    for (int pool = 15; pool < 30; ++pool) {
        if (game.GetPoolRect(pool) != -1) continue;
        EXPECT_EQ(game.GetSourceRect(pool), Tabla::kOff);
        for (int t = 0; t < 24; ++t) {
            const POINT drop = TablaTestProbe::DropPoint(game, t);
            EXPECT_FALSE(TablaTestProbe::MovePool(game, pool, drop.x, drop.y));
        }
    }
    // With nothing to play, the computer's tick hands the turn to player 1 and clears the moves.
    game.OnTimer3(&view); // the computer finds nothing and passes
    EXPECT_EQ(game.KoiENaRed, 1);
    EXPECT_EQ(game.m_moves, (std::array<int, 4>{}));
}

// The same for the local side: a checker sent to the bar after ten were borne off does not
// make the borne-off ones bar checkers; with the entry closed the turn passes on the next tick.
TEST_F(TablaTest, TheLocalSidesBorneOffCheckersNeverReturnAndTheTurnPasses) {
    // Player 2 holds each of places 0 to 5 with two checkers, so no entry is open to player 1;
    // with 3-5, entering on 2 or 4 is closed.
    SetPosition(game, {{Tabla::kBar1, 1}, {20, 4}}, // ten of player 1 are off
                {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {10, 3}});
    SetTurn(game, 1, {3, 5, 0, 0});
    EXPECT_FALSE(game.HaveMove(1));
    int off = 0;
    for (int pool = 0; pool < 15; ++pool) {
        if (game.GetPoolRect(pool) != -1) continue;
        ++off;
        EXPECT_EQ(game.GetSourceRect(pool), Tabla::kOff);
        for (int t = 0; t < 24; ++t) {
            const POINT drop = TablaTestProbe::DropPoint(game, t);
            EXPECT_FALSE(TablaTestProbe::MovePool(game, pool, drop.x, drop.y)) << t;
        }
    }
    // 15 checkers minus the one on the bar and the four on 20 leaves ten off.
    EXPECT_EQ(off, 10);
    // The same tick passes the local side's turn when it has no move.
    game.OnTimer3(&view);
    EXPECT_EQ(game.KoiENaRed, 2);
    EXPECT_EQ(game.m_moves, (std::array<int, 4>{}));
}

// After one of nine checkers leaves place 18, the remaining eight must fill slots 0 to 7 of layer
// 0 with no gap: each slot needs some checker resting exactly on it.
TEST_F(TablaTest, RemovingFromANinePointFillsTheSlotsInOrder) {
    SetPosition(game, {{18, 9}, {0, 6}}, {{5, 15}});
    SetTurn(game, 1, {1, 0, 0, 0});
    const int pool = game.GetRectPool(18, 1);
    const POINT drop = TablaTestProbe::DropPoint(game, 19);
    ASSERT_TRUE(TablaTestProbe::MovePool(game, pool, drop.x, drop.y));
    EXPECT_EQ(game.CountPools(18, 1), 8);
    for (int s = 0; s < 8; ++s) {
        bool taken = false;
        for (int p = 0; p < 15; ++p)
            taken = taken || (TablaTestProbe::m_poolRest(game)[std::size_t(p)].x ==
                                  game.m_slots[18][std::size_t(s)][0].x &&
                              TablaTestProbe::m_poolRest(game)[std::size_t(p)].y ==
                                  game.m_slots[18][std::size_t(s)][0].y);
        EXPECT_TRUE(taken) << "slot " << s;
    }
}

// The offsets are checked per axis, not by distance: (7,-7) lies about 9.9 pixels from the die yet
// rolls, while (8,0) does not; likewise (14,-14) picks a checker and (15,0) does not.
TEST_F(TablaTest, PressesPickWithinFifteenPixelsAndRollWithinEight) {
    game.KoiENaRed = 1;
    game.m_rolled = false;
    const POINT die = game.m_dicePos[0];
    game.OnLButtonDown(&view, die.x + 8, die.y);
    EXPECT_FALSE(game.m_rolled);
    game.OnLButtonDown(&view, die.x + 7, die.y - 7);
    EXPECT_TRUE(game.m_rolled);
    const POINT c = game.m_poolPos[0];
    game.OnLButtonDown(&view, c.x + 15, c.y);
    EXPECT_EQ(TablaTestProbe::m_dragPool(game), -1);
    game.OnLButtonDown(&view, c.x + 14, c.y - 14);
    EXPECT_GE(TablaTestProbe::m_dragPool(game), 0);
    EXPECT_LT(TablaTestProbe::m_dragPool(game), 15);
}

// With player 2 to move, presses on the die and on a player 1 checker are both ignored.
TEST_F(TablaTest, ClicksOnTheOtherSidesTurnDoNothing) {
    game.KoiENaRed = 2;
    game.m_rolled = false;
    game.OnLButtonDown(&view, game.m_dicePos[0].x, game.m_dicePos[0].y);
    EXPECT_FALSE(game.m_rolled);
    game.m_rolled = true;
    game.OnLButtonDown(&view, game.m_poolPos[0].x, game.m_poolPos[0].y);
    EXPECT_EQ(TablaTestProbe::m_dragPool(game), -1);
}

// Releasing outside the board drops the checker where the drag last stood. That uses the only
// move, so the turn goes to player 2, which has not rolled yet.
TEST_F(TablaTest, ADragOutsideTheAreaStopsAtItsLastPlace) {
    SetPosition(game, {{0, 15}}, {{23, 15}});
    SetTurn(game, 1, {2, 0, 0, 0});
    const int pool = game.GetRectPool(0, 1);
    game.OnLButtonDown(&view, game.m_poolPos[std::size_t(pool)].x, game.m_poolPos[std::size_t(pool)].y);
    ASSERT_GE(TablaTestProbe::m_dragPool(game), 0);
    const int dragged = TablaTestProbe::m_dragPool(game);
    game.OnMouseMove(&view, At(2).x, At(2).y);
    game.OnMouseMove(&view, 20, 20); // outside: it stays on point 2
    EXPECT_EQ(game.m_poolPos[std::size_t(dragged)].x, At(2).x);
    game.OnLButtonUp(&view, 20, 20);
    EXPECT_EQ(game.CountPools(2, 1), 1);
    EXPECT_EQ(TablaTestProbe::m_dragPool(game), -1);
    EXPECT_EQ(game.KoiENaRed, 2);
    EXPECT_FALSE(game.m_rolled);
}

// --- One die: the positions the program reaches against rules written here.

TEST_F(TablaTest, OneDieReachesTheSamePositionsAsTheReferenceRules) {
    std::mt19937 random(kit::kSeed);
    int compared = 0, withMoves = 0, bearOff = 0;
    // Each of the 300 samples is compared for both players and every die, so `compared` ends at
    // 3600.
    for (int sample = 0; sample < 300; ++sample) {
        // A random legal position: home-only sides now and then, blots, bars and trays.
        std::map<int, int> p1, p2;
        std::array<int, 24> owner{};
        auto scatter = [&](std::map<int, int>& side, int who, int lo, int hi, int bar, int barChance) {
            // One time in four, up to nine checkers are left out, as if already borne off.
            int left = 15 - int(random() % 4 == 0 ? random() % 10 : 0);
            // The bar gets one or two checkers; a chance of 1 in 1000 keeps home-only sides almost
            // always off the bar.
            if (random() % barChance == 0 && left > 0) side[bar] = 1 + int(random() % 2), left -= side[bar];
            for (int tries = 0; left > 0 && tries < 200; ++tries) {
                const int p = lo + int(random() % unsigned(hi - lo + 1));
                // A point already taken by the other side is skipped. Whatever is still left after
                // 200 tries is not placed, so a side may hold fewer checkers.
                if (owner[std::size_t(p)] && owner[std::size_t(p)] != who) continue;
                owner[std::size_t(p)] = who;
                const int n = std::min(left, 1 + int(random() % 3));
                side[p] += n, left -= n;
            }
        };
        // A home-only side keeps player 1 within 18 to 23 or player 2 within 0 to 5, which makes
        // bearing off possible.
        const bool home1 = random() % 3 == 0, home2 = random() % 3 == 0;
        scatter(p1, 1, home1 ? 18 : 0, 23, Tabla::kBar1, home1 ? 1000 : 4);
        scatter(p2, 2, 0, home2 ? 5 : 23, Tabla::kBar2, home2 ? 1000 : 4);
        SetPosition(game, p1, p2);
        const Counts start = Read(game);
        for (int player = 1; player <= 2; ++player)
            for (int d = 1; d <= 6; ++d) {
                const std::set<Counts> expected = Reference(start, player, d);
                const std::set<Counts> allowed = Allowed(game, player, d);
                // Finding the allowed moves must leave the game's board as it was.
                ASSERT_EQ(Read(game), start);
                EXPECT_EQ(allowed, expected) << "sample " << sample << " player " << player << " die " << d;
                SetTurn(game, player, {d, 0, 0, 0});
                // HaveMove must agree with whether the reference rules find any move for that die.
                EXPECT_EQ(game.HaveMove(player), !expected.empty());
                ++compared;
                withMoves += !expected.empty();
                // A result counts as a bear-off when the mover's tray holds more checkers than at
                // the start.
                for (const Counts& c : expected)
                    bearOff += (player == 1 ? c.p1[Tabla::kTray1] > start.p1[Tabla::kTray1]
                                            : c.p2[Tabla::kTray2] > start.p2[Tabla::kTray2]);
            }
    }
    // These bounds make sure most comparisons have moves to compare and that bearing off is tested
    // often.
    EXPECT_GT(withMoves, compared / 2);
    EXPECT_GT(bearOff, 50);
    RecordProperty("compared", compared);
}
} // namespace
