/*
 * Checks which cursor the view picks over the table during a two-player Belot game. The fixture
 * installs a Belot2Players as the active game and resets it to the play phase. In that state seat
 * 1 is to move and to lead, and it holds two cards at known click positions. Each table case
 * changes that state, points at one spot and compares the cursor the view chooses.
 */
#include "Belot2Players.h"
#include "TestKit.h"
#include "TestShell.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {
struct CursorTest : ::testing::Test {
    void SetUp() override {
        auto owned = std::make_unique<Belot2Players>();
        game = owned.get();
        shell.view->SetActiveGame("Belot2", std::move(owned));
        Reset();
    }
    void Reset() {
        game->MasaKarta = {};
        game->ParviPuska = 0;
        for (int k = 1; k <= 8; ++k)
            game->ClickXY[std::size_t(k)] = {100 + 71 * (k - 1), 400};
        game->Karti = {};
        game->Karti[1] = 11; // 7 of clubs
        game->Karti[2] = 24; // J of diamonds
        game->Faza = 5;
        game->Naddavane = 5; // no trumps
        game->KoiENaRed = 1;
        game->KoiPuskaParvi = 1;
    }
    HCURSOR At(int x, int y) { return shell.view->ChooseCursor({x, y}); }

    kit::TempProfile profile;
    TestShell shell;
    Belot2Players* game = nullptr;
};
} // namespace

TEST_F(CursorTest, ChoiceByPointAndGameState) {
    Main& m = shell.view->m_main;
    struct Case {
        const char* what;
        std::function<void(Belot2Players&)> state;
        POINT point;
        HCURSOR expected;
    };
    // x 140 falls in slot 1 and x 200 in slot 2; x 400 is in slot 5, which holds no card; a point
    // exactly on the left or top edge counts as outside.
    const Case cases[] = {
        {"leading: any card", [](Belot2Players&) {}, {140, 450}, m.CursorPlay},
        {"the card's left edge is outside", [](Belot2Players&) {}, {100, 450}, m.CursorNormal},
        {"the card's top edge is outside", [](Belot2Players&) {}, {140, 400}, m.CursorNormal},
        {"an empty slot", [](Belot2Players&) {}, {400, 450}, m.CursorNormal},
        {"before the play", [](Belot2Players& g) { g.Faza = 4; }, {140, 450}, m.CursorNormal},
        {"the other seat's turn", [](Belot2Players& g) { g.KoiENaRed = 2; }, {140, 450}, m.CursorWait},
        {"a diamond on a club lead",
         [](Belot2Players& g) {
             // Seat 2 has led card 15, a club like card 11, so only the club may follow and the
             // diamond 24 is refused.
             g.KoiPuskaParvi = 2;
             g.ParviPuska = 15;
             g.MasaKarta[2] = 15;
         },
         {200, 450},
         m.CursorNo},
        {"the club on a club lead",
         [](Belot2Players& g) {
             g.KoiPuskaParvi = 2;
             g.ParviPuska = 15;
             g.MasaKarta[2] = 15;
         },
         {140, 450},
         m.CursorPlay},
    };
    for (const Case& c : cases) {
        // The game is reset before each case, so one case's changes do not carry into the next.
        Reset();
        c.state(*game);
        EXPECT_EQ(At(c.point.x, c.point.y), c.expected) << c.what;
    }
    // With no active game the view falls back to the normal cursor wherever the pointer is.
    shell.view->EndActiveGame();
    EXPECT_EQ(At(140, 450), m.CursorNormal) << "no game";
}
