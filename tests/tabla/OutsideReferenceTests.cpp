// The moves the program allows the local player, compared with GNU Backgammon's legal plays
// over sampled positions and every roll.
//
// gnubg lists whole plays of a roll under the standard rules, which make a player use both
// dice when possible (and the larger when only one can be played); this game has no such
// duty. So the positions reached with one die are compared wherever the standard play is a
// single die or nothing: there both rules agree on what one die reaches. Where the standard
// plays use two or more dice the sets are not compared (this game allows more, such as one
// die alone), but each standard play must be one this game takes die by die. The smaller
// die's moves are not compared where the standard rules demand the larger. Player 2 is not
// compared: it bears off with a larger die from any of its points, which the standard rules
// do not allow.
#include "GnubgLink.h"
#include "TablaFixture.h"

#include <iostream>
#include <random>

namespace {
using namespace tabla_test;
using tabla_gnubg::Play;

struct Position {
    std::map<int, int> p1, p2;
};

// Player 1 (to move) and player 2 laid out without sharing a point. Three kinds, for rolls
// where only one die can be played: anywhere on the board; held behind a wall of player 2's
// points, often from the bar; bearing off its last checkers past player 2's points.
Position Sample(std::mt19937& random, int kind) {
    Position pos;
    std::array<int, 24> owner{};
    auto roll = [&](int lo, int hi) { return lo + int(random() % unsigned(hi - lo + 1)); };
    auto put = [&](std::map<int, int>& side, int who, int point, int n, int& left) {
        if (owner[std::size_t(point)] && owner[std::size_t(point)] != who) return;
        owner[std::size_t(point)] = who;
        n = std::min(n, left);
        side[point] += n, left -= n;
    };
    int left1 = 15, left2 = 15;
    if (kind == 0) {
        left1 -= random() % 4 == 0 ? roll(0, 9) : 0;
        left2 -= random() % 4 == 0 ? roll(0, 9) : 0;
        if (random() % 4 == 0) pos.p1[Tabla::kBar1] = roll(1, 2), left1 -= pos.p1[Tabla::kBar1];
        for (int tries = 0; tries < 200 && (left1 > 0 || left2 > 0); ++tries) {
            put(pos.p1, 1, roll(0, 23), roll(1, 3), left1);
            put(pos.p2, 2, roll(0, 23), roll(1, 3), left2);
        }
    } else if (kind == 1) {
        const int wall = roll(0, 10);
        for (int p = wall; p < wall + 8; ++p)
            if (random() % 4 != 0) put(pos.p2, 2, p, roll(2, 3), left2);
        if (random() % 2 == 0) pos.p1[Tabla::kBar1] = roll(1, 3), left1 -= pos.p1[Tabla::kBar1];
        left1 -= roll(0, 8); // borne off already, or never there: the rest lies behind the wall
        for (int tries = 0; tries < 200 && left1 > 0; ++tries)
            put(pos.p1, 1, wall > 0 && random() % 3 != 0 ? roll(0, wall - 1) : roll(0, 23), roll(1, 2),
                left1);
        for (int tries = 0; tries < 200 && left2 > 0; ++tries)
            put(pos.p2, 2, roll(0, 23), roll(1, 3), left2);
    } else {
        for (int p = 18; p < 24; ++p)
            if (random() % 3 == 0) put(pos.p2, 2, p, roll(2, 3), left2);
        left1 = roll(1, 5);
        for (int tries = 0; tries < 200 && left1 > 0; ++tries)
            put(pos.p1, 1, roll(18, 23), 1, left1);
        for (int tries = 0; tries < 200 && left2 > 0; ++tries)
            put(pos.p2, 2, roll(0, 17), roll(1, 3), left2);
    }
    return pos;
}

TEST_F(TablaTest, OneDieMovesAgreeWithGnuBackgammon) {
    const std::string program = tabla_gnubg::FindProgram();
    if (program.empty()) GTEST_SKIP() << "GNU Backgammon (gnubg) is not installed; scripts/setup installs it";
    kit::TempDir folder;
    tabla_gnubg::Link gnubg(program, folder.Path());
    ASSERT_TRUE(gnubg.Running()) << gnubg.Diagnosis();

    std::mt19937 random(kit::kSeed);
    int positions = 0, rolls = 0, noPlay = 0, oneDie = 0, equal = 0, largerOnly = 0, severalDice = 0;
    int playsTried = 0, playsThrough = 0;
    // Player 1's checker dropped on a point or on its bear-off area, as the computer drops.
    const tabla_gnubg::MoveChecker drop = [&](int from, int to) {
        const POINT at = TablaTestProbe::DropPoint(game, to == Tabla::kTray1 ? 24 : to);
        return TablaTestProbe::MovePool(game, game.GetRectPool(from, 1), at.x, at.y);
    };
    for (int sample = 0; sample < 240; ++sample) {
        const Position pos = Sample(random, sample % 3);
        SetPosition(game, pos.p1, pos.p2);
        const Counts start = Read(game);
        std::array<std::set<Counts>, 7> ours;
        for (int d = 1; d <= 6; ++d)
            ours[std::size_t(d)] = Allowed(game, 1, d);
        ASSERT_EQ(Read(game), start);
        ++positions;
        for (int a = 1; a <= 6; ++a)
            for (int b = a; b <= 6; ++b) {
                const auto plays = gnubg.LegalPlays(start, 1, a, b);
                ASSERT_TRUE(plays) << gnubg.Diagnosis();
                ++rolls;
                bool single = true;
                std::set<Counts> theirs;
                for (const Play& play : *plays) {
                    single = single && tabla_gnubg::DiceUsed(play, a, b) == 1;
                    theirs.insert(tabla_gnubg::Apply(start, 1, play));
                }
                // gnubg lists each resulting position once.
                ASSERT_EQ(theirs.size(), plays->size()) << "sample " << sample << " roll " << a << b;
                const auto& larger = ours[std::size_t(b)];
                const auto& smaller = ours[std::size_t(a)];
                const std::string where = "sample " + std::to_string(sample) + " roll " + std::to_string(a) +
                                          "-" + std::to_string(b);
                if (plays->empty()) {
                    // Neither die can be played.
                    ++noPlay;
                    EXPECT_TRUE(larger.empty()) << where;
                    EXPECT_TRUE(smaller.empty()) << where;
                    equal += larger.empty() && smaller.empty();
                } else if (single) {
                    // The larger die when it can be played, else the smaller: compared whole.
                    ++oneDie;
                    const auto& expected = larger.empty() ? smaller : larger;
                    EXPECT_EQ(expected, theirs) << where;
                    equal += expected == theirs;
                    largerOnly += a != b && !larger.empty() && !smaller.empty();
                } else {
                    // Each standard play of the roll is one this game takes too, die by die.
                    ++severalDice;
                    for (const Play& play : *plays) {
                        TablaTestProbe::SetDice(game, a, b);
                        game.KoiENaRed = 1;
                        const bool through = tabla_gnubg::PlayThrough(game, 1, play, drop);
                        EXPECT_TRUE(through) << where << " play " << ::testing::PrintToString(play);
                        playsThrough += through;
                        ++playsTried;
                        SetPosition(game, pos.p1, pos.p2);
                    }
                }
            }
    }
    const int compared = noPlay + oneDie;
    std::cout << "gnubg: " << positions << " positions, " << rolls << " rolls; one-die sets compared for "
              << compared << " (" << noPlay << " with no play, " << oneDie << " with one die), " << equal
              << " equal, in " << largerOnly << " of them the smaller die's moves (allowed here) left out; "
              << severalDice << " rolls whose standard plays use several dice: " << playsThrough << " of "
              << playsTried << " such plays taken here die by die\n";
    RecordProperty("compared", compared);
    RecordProperty("equal", equal);
    // The samples reach every kind of comparison often enough to mean something.
    EXPECT_GT(noPlay, 100);
    EXPECT_GT(oneDie, 300);
    EXPECT_EQ(equal, compared);
    EXPECT_EQ(playsThrough, playsTried);
}
} // namespace
