// Many seeded games played to the end: the local side by random legal drags through the
// mouse handlers, the computer through timer 3. Every step keeps fifteen checkers a side on
// valid slots; every move is one die of the roll under the rules; every game ends once and
// records one result.
#include "TablaFixture.h"

#include "Profile.h"

#include <algorithm>
#include <random>
#include <set>

namespace {
using namespace tabla_test;

class Sweep : public TablaTest {
  protected:
    void CheckBoard() {
        const Counts c = Read(game);
        int n1 = 0, n2 = 0;
        for (int place = 0; place < Tabla::kPlaces; ++place) {
            n1 += c.p1[std::size_t(place)];
            n2 += c.p2[std::size_t(place)];
            if (place < 24) {
                ASSERT_FALSE(c.p1[std::size_t(place)] && c.p2[std::size_t(place)]) << "point " << place;
            }
        }
        ASSERT_EQ(n1, 15);
        ASSERT_EQ(n2, 15);
        for (int a = 0; a < 30; ++a)
            for (int b = a + 1; b < 30; ++b)
                ASSERT_FALSE(TablaTestProbe::m_poolRest(game)[std::size_t(a)].x ==
                                 TablaTestProbe::m_poolRest(game)[std::size_t(b)].x &&
                             TablaTestProbe::m_poolRest(game)[std::size_t(a)].y ==
                                 TablaTestProbe::m_poolRest(game)[std::size_t(b)].y)
                    << a << " and " << b << " share a slot";
        for (int d : game.m_moves)
            ASSERT_TRUE(d >= 0 && d <= 6);
    }
    // The move just played used one die of `before` and reached a position that die allows.
    void CheckMoveMade(const Counts& from, const std::array<int, 4>& before, int player) {
        const Counts to = Read(game);
        if (to == from) return;
        bool explained = false;
        for (int d : before)
            if (d > 0 && Reference(from, player, d).count(to)) explained = true;
        ASSERT_TRUE(explained) << "player " << player << " made a move no die allows";
        ++moves;
    }

    // The local side: a random checker that the hints call movable, dragged to a random
    // target among those its dice could reach.
    void LocalStep(std::mt19937& random) {
        if (!game.m_rolled) {
            game.OnLButtonDown(&view, game.m_dicePos[1].x, game.m_dicePos[1].y);
            ASSERT_TRUE(game.m_rolled);
            return;
        }
        std::vector<int> movable;
        for (int pool = 0; pool < 15; ++pool)
            if (game.CanMovePool(pool)) movable.push_back(pool);
        if (movable.empty()) {
            game.OnTimer3(&view);
            ASSERT_EQ(game.KoiENaRed, 2) << "a turn with no legal move passes";
            return;
        }
        const int pool = movable[random() % movable.size()];
        const int from = game.GetSourceRect(pool);
        std::vector<POINT> targets;
        for (int d : game.m_moves)
            if (d > 0) targets.push_back(from + d <= 23 ? At(from + d) : kOff1);
        std::shuffle(targets.begin(), targets.end(), random);
        const Counts before = Read(game);
        const auto moves = game.m_moves;
        for (const POINT& t : targets) {
            Drag(pool, t);
            if (!(Read(game) == before)) break;
        }
        ASSERT_FALSE(Read(game) == before) << "a movable checker found no move";
        CheckMoveMade(before, moves, 1);
    }

    void ComputerStep() {
        const Counts before = Read(game);
        const bool rolled = game.m_rolled;
        auto moves = game.m_moves;
        game.OnTimer3(&view);
        if (!rolled) {
            const int a = game.m_dice[0], b = game.m_dice[1];
            moves = a == b ? std::array<int, 4>{a, a, a, a}
                           : std::array<int, 4>{std::min(a, b), std::max(a, b), 0, 0};
        }
        CheckMoveMade(before, moves, 2);
    }

    long moves = 0;
};

TEST_F(Sweep, TwoThousandGamesEndOnceWithOneResult) {
    std::mt19937 random(kit::kSeed);
    ui.messageBoxAnswer = IDNO;
    int wins1 = 0, wins2 = 0;
    for (int g = 0; g < 2000; ++g) {
        ui.messageBoxes.clear();
        game.InitGame();
        ASSERT_TRUE(game.KoiENaRed == 1 || game.KoiENaRed == 2);
        int steps = 0;
        for (; !game.IsGameOver() && steps < 20000; ++steps) {
            if (game.KoiENaRed == 1)
                LocalStep(random);
            else
                ComputerStep();
            CheckBoard();
            if (HasFatalFailure()) return;
        }
        ASSERT_TRUE(game.IsGameOver()) << "game " << g << " did not end";
        ASSERT_NE(game.HaveWon(1), game.HaveWon(2));
        (game.HaveWon(1) ? wins1 : wins2)++;
        // Ticks after the end change nothing and record nothing.
        const Counts end = Read(game);
        for (int i = 0; i < 3; ++i)
            game.OnTimer3(&view);
        ASSERT_EQ(Read(game), end);
        const std::string history = platform::GetProfileString("Options", "Tabla", "").ToUtf8();
        ASSERT_EQ(std::count(history.begin(), history.end(), ';'), g + 1) << "one record per game";
        ASSERT_TRUE(history.ends_with(game.HaveWon(1) ? "1-0w;" : "0-1l;"));
        ASSERT_EQ(ui.messageBoxes.size(), 2u);
    }
    EXPECT_EQ(wins1 + wins2, 2000);
    EXPECT_GT(wins2, wins1) << "the computer's rules beat random moves";
    RecordProperty("computer_wins", wins2);
    RecordProperty("moves", int(moves));
}
} // namespace
