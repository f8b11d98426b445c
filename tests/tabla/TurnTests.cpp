// Turn control on timer 3, the computer's choices from fixed positions, and the game end.
#include "TablaFixture.h"

#include "Profile.h"

#include <set>

namespace {
using namespace tabla_test;

int Occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

TEST_F(TablaTest, ALocalTurnWithoutMovesPassesOnTheNextTick) {
    SetPosition(game, {{Tabla::kBar1, 1}, {10, 14}},
                {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {20, 3}});
    game.KoiENaRed = 1;
    game.m_rolled = false;
    game.m_moves = {3, 5, 0, 0}; // stale: nothing passes before the roll
    game.OnTimer3(&view);
    EXPECT_EQ(game.KoiENaRed, 1);
    TablaTestProbe::SetDice(game, 3, 5);
    game.OnTimer3(&view);
    EXPECT_EQ(game.KoiENaRed, 2);
    EXPECT_FALSE(game.m_rolled);
    EXPECT_EQ(game.m_moves, (std::array<int, 4>{}));
    EXPECT_EQ(game.m_dice[0], 3); // the dice stay shown
}

// A checker held while the turn passes goes back to its point when it is released.
TEST_F(TablaTest, AHeldCheckerReturnsWhenTheTurnPassed) {
    SetPosition(game, {{Tabla::kBar1, 1}, {10, 14}},
                {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {20, 3}});
    SetTurn(game, 1, {3, 5, 0, 0});
    const int pool = game.GetRectPool(10, 1);
    game.OnLButtonDown(&view, game.m_poolPos[std::size_t(pool)].x, game.m_poolPos[std::size_t(pool)].y);
    const int held = TablaTestProbe::m_dragPool(game);
    ASSERT_GE(held, 0);
    game.OnMouseMove(&view, At(14).x, At(14).y);
    game.OnTimer3(&view);
    ASSERT_EQ(game.KoiENaRed, 2);
    game.OnLButtonUp(&view, At(14).x, At(14).y);
    EXPECT_EQ(TablaTestProbe::m_dragPool(game), -1);
    EXPECT_EQ(game.m_poolPos[std::size_t(held)].x, TablaTestProbe::m_poolRest(game)[std::size_t(held)].x);
    EXPECT_EQ(game.m_poolPos[std::size_t(held)].y, TablaTestProbe::m_poolRest(game)[std::size_t(held)].y);
}

TEST_F(TablaTest, TheComputerRollsAndPlaysOneMovePerTick) {
    SetPosition(game, {{0, 15}}, {{23, 15}});
    game.KoiENaRed = 2;
    game.m_rolled = false;
    game.OnTimer3(&view);
    EXPECT_TRUE(game.m_rolled || game.KoiENaRed == 1);
    const int pipsAfterOne = 15 * 24 - [&] {
        int s = 0;
        for (int p = 0; p < 24; ++p)
            s += game.CountPools(p, 2) * (p + 1);
        return s;
    }();
    EXPECT_GT(pipsAfterOne, 0);
    for (int i = 0; i < 4 && game.KoiENaRed == 2; ++i)
        game.OnTimer3(&view);
    EXPECT_EQ(game.KoiENaRed, 1);
    EXPECT_FALSE(game.m_rolled);
}

// The computer's choice from fixed positions: the place it leaves and the place it reaches.
struct ComputerCase {
    const char* name;
    std::map<int, int> p1, p2;
    std::array<int, 4> moves;
    int from, to;
};
class Computer : public TablaTest, public ::testing::WithParamInterface<ComputerCase> {};

TEST_P(Computer, PlaysTheFirstRuleThatApplies) {
    const ComputerCase& c = GetParam();
    SetPosition(game, c.p1, c.p2);
    SetTurn(game, 2, c.moves);
    const Counts before = Read(game);
    TablaTestProbe::ComputerMove(game);
    const Counts after = Read(game);
    EXPECT_EQ(after.p2[std::size_t(c.from)], before.p2[std::size_t(c.from)] - 1);
    EXPECT_EQ(after.p2[std::size_t(c.to)], before.p2[std::size_t(c.to)] + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Computer,
    ::testing::Values(
        // Rule 8: entering with a hit on the highest entry point holding a lone enemy checker.
        ComputerCase{"EntersWithAHit",
                     {{20, 1}, {22, 1}, {0, 13}},
                     {{Tabla::kBar2, 1}, {5, 14}},
                     {2, 4, 0, 0},
                     Tabla::kBar2,
                     22},
        // Rule 19: the exact die bears a checker off first.
        ComputerCase{"BearsOffExactly", {{23, 15}}, {{2, 5}, {4, 5}}, {3, 6, 0, 0}, 2, Tabla::kTray2},
        // Rule 2: a lone exposed checker is covered from a point holding exactly one.
        ComputerCase{"CoversAnExposedBlot", {{0, 15}}, {{8, 1}, {11, 1}, {5, 13}}, {3, 5, 0, 0}, 11, 8},
        // Rule 11: the first move of a double from the highest point with five or more.
        ComputerCase{"DoubleFromAFivePoint", {{0, 15}}, {{12, 5}, {5, 10}}, {2, 2, 2, 2}, 12, 10},
        // The bar is the place of a checker there. Rule 24: a lone exposed checker on the bar
        // runs in two steps (first the larger die from the bar, landing one pip in).
        ComputerCase{"RunsALoneBarCheckerInTwoSteps",
                     {{3, 1}, {4, 2}, {5, 1}, {10, 1}, {11, 1}, {14, 1}, {19, 3}, {20, 2}, {21, 3}},
                     {{Tabla::kBar2, 1}, {0, 1}, {6, 2}, {8, 1}, {15, 1}, {16, 1}, {17, 1}, {22, 5}, {23, 2}},
                     {1, 2, 0, 0},
                     Tabla::kBar2,
                     23},
        // Rule 25: one die, onto a point of its own.
        ComputerCase{"RunsALoneBarCheckerWithOneDie",
                     {{0, 2}, {3, 3}, {10, 3}, {15, 3}, {19, 4}},
                     {{Tabla::kBar2, 1}, {22, 2}, {6, 5}, {12, 4}, {8, 3}},
                     {2, 3, 0, 0},
                     Tabla::kBar2,
                     22},
        // Rules 28 and 29: two on the bar are no blot; they run as any checker does.
        ComputerCase{"RunsFromTheBarInTwoSteps",
                     {{0, 2}, {3, 3}, {10, 3}, {15, 3}, {19, 4}},
                     {{Tabla::kBar2, 2}, {22, 3}, {6, 5}, {12, 5}},
                     {1, 2, 0, 0},
                     Tabla::kBar2,
                     23},
        ComputerCase{"RunsFromTheBarWithOneDie",
                     {{0, 2}, {3, 3}, {10, 3}, {15, 3}, {19, 4}},
                     {{Tabla::kBar2, 2}, {22, 3}, {6, 5}, {12, 5}},
                     {2, 3, 0, 0},
                     Tabla::kBar2,
                     22},
        // Rules 7 and 15: a borne-off checker is an anchor for the two-step cover, which then
        // starts the checker standing the pip sum short of it (one, or three or more there).
        ComputerCase{"CoversTowardABorneOffCheckerFromABlot",
                     {{10, 2}, {16, 3}, {18, 4}, {20, 3}, {23, 3}},
                     {{4, 1}, {5, 4}, {8, 3}, {13, 3}},
                     {2, 3, 0, 0},
                     4,
                     2},
        ComputerCase{"CoversTowardABorneOffCheckerFromAPoint",
                     {{10, 3}, {16, 4}, {18, 4}, {22, 4}},
                     {{4, 3}, {13, 3}, {20, 2}},
                     {2, 3, 0, 0},
                     4,
                     2}),
    [](const ::testing::TestParamInfo<ComputerCase>& info) { return std::string(info.param.name); });

TEST_F(TablaTest, TheStarterIsAlwaysOneOfTheTwoSides) {
    std::set<int> starters;
    for (int i = 0; i < 300; ++i) {
        game.InitGame();
        starters.insert(game.KoiENaRed);
    }
    EXPECT_EQ(starters, (std::set<int>{1, 2}));
}

TEST_F(TablaTest, TheLocalWinIsRecordedOnceAndEndsTheGame) {
    platform::WriteProfileString("Options", "Name[1]", "Player1");
    game.InitSp();
    game.SetView(&view);
    game.Zvuk = 0;
    ui.messageBoxAnswer = IDNO;
    SetPosition(game, {{23, 1}}, {{0, 15}});
    SetTurn(game, 1, {1, 0, 0, 0});
    Drag(game.GetRectPool(23, 1), kOff1);
    ASSERT_TRUE(game.HaveWon(1));
    EXPECT_TRUE(game.IsGameOver());
    const CString history = platform::GetProfileString("Options", "Tabla", "");
    EXPECT_TRUE(history.ToUtf8().ends_with("> Player1 against Computer2 scoring : 1-0w;"))
        << history.ToUtf8();
    EXPECT_EQ(history.ToUtf8().front(), '<');
    ASSERT_EQ(ui.messageBoxes.size(), 2u);
    EXPECT_EQ(ui.messageBoxes[0], CString("The match is won by Player1"));
    EXPECT_EQ(ui.messageBoxes[1], CString("New Game?"));
    // Nobody gets another turn.
    for (int i = 0; i < 5; ++i)
        game.OnTimer3(&view);
    game.KoiENaRed = 1;
    game.OnLButtonDown(&view, game.m_dicePos[0].x, game.m_dicePos[0].y);
    EXPECT_FALSE(game.m_rolled);
    EXPECT_EQ(platform::GetProfileString("Options", "Tabla", ""), history);
}

TEST_F(TablaTest, TheComputersWinIsALossAndYesStartsAgain) {
    ui.messageBoxAnswer = IDYES;
    for (int round = 0; round < 2; ++round) {
        SetPosition(game, {{0, 15}}, {{0, 1}});
        SetTurn(game, 2, {1, 0, 0, 0});
        game.OnTimer3(&view);
        EXPECT_FALSE(game.IsGameOver()); // a new game began
        EXPECT_EQ(game.CountPools(0, 1), 2);
    }
    const std::string history = platform::GetProfileString("Options", "Tabla", "").ToUtf8();
    EXPECT_EQ(Occurrences(history, "against Computer2 scoring : 0-1l;"), 2);
    EXPECT_TRUE(history.ends_with("0-1l;"));
    ASSERT_EQ(ui.messageBoxes.size(), 4u);
    EXPECT_EQ(ui.messageBoxes[0], CString("The match is won by Computer2"));
}
} // namespace

namespace {
using namespace tabla_test;

TEST_F(TablaTest, TheCursorFollowsTheTurnTheDiceAndTheDrag) {
    Main shell;
    shell.InitMain();
    SetPosition(game, {{0, 15}}, {{23, 15}});
    const POINT checker = game.m_poolPos[0], die = game.m_dicePos[1];
    struct Case {
        int turn;
        bool rolled;
        int drag;
        POINT at;
        HCURSOR expected;
    };
    const Case cases[] = {
        {1, false, -1, {die.x + 7, die.y - 7}, shell.CursorPlay},
        {1, false, -1, {die.x + 8, die.y}, shell.CursorNormal},
        {1, false, -1, checker, shell.CursorNormal},
        {1, true, -1, {checker.x + 14, checker.y}, shell.CursorPlay},
        {1, true, -1, {checker.x + 15, checker.y}, shell.CursorNormal},
        {1, true, 0, checker, TablaTestProbe::m_cursor(game)},
        {1, true, -1, die, shell.CursorNormal},
        {2, true, -1, checker, shell.CursorNormal},
        {2, false, -1, die, shell.CursorNormal},
    };
    for (const Case& c : cases) {
        game.KoiENaRed = c.turn;
        game.m_rolled = c.rolled;
        TablaTestProbe::m_dragPool(game) = c.drag;
        EXPECT_EQ(game.ChooseCursor(c.at, shell), c.expected) << c.at.x << "," << c.at.y;
    }
    EXPECT_NE(TablaTestProbe::m_cursor(game), shell.CursorPlay);
}
} // namespace
