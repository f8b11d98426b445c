// A deal's course on the timers: dealing, the quota balloons, the local dealer's contract
// through its dialog, the exchange with the widow and START, the computer dealer's contract,
// and the local player's cards by click and digit key.
#include "BlatoFixture.h"

#include "UiScript.h"

#include <algorithm>
#include <set>

namespace {
using namespace blato_test;

class Flow : public BlatoTest {
  protected:
    // A fresh deal with the given dealer, run on the timers to the contract step.
    void DealTo(int dealer, int phase) {
        game.KoiRazdava = dealer;
        BlatoTestProbe::InitGame(game, true);
        ASSERT_TRUE(TickUntil([&] { return game.Faza >= phase && !game.MoveFlag; }));
    }
    void Click(POINT p) {
        game.OnLButtonDown(&view, p.x, p.y);
        game.OnLButtonUp(&view, p.x, p.y);
    }
    POINT StartPoint() const { return {game.m_startXY.x + 20, game.m_startXY.y + 7}; }
    int shown = 0;
};

TEST_F(Flow, DealingSortsTheHandsAndShowsTheQuotas) {
    DealTo(2, Blato::kPhaseTargets);
    for (int seat = 1; seat <= 3; ++seat) {
        std::vector<int> hand(game.Karti.begin() + Blato::HandFirst(seat),
                              game.Karti.begin() + Blato::HandFirst(seat) + 16);
        EXPECT_TRUE(std::is_sorted(hand.begin(), hand.end())) << "seat " << seat;
        EXPECT_EQ(std::count(hand.begin(), hand.end(), 0), 0);
        for (int j = Blato::HandFirst(seat); j < Blato::HandFirst(seat) + 16; ++j)
            EXPECT_EQ(game.KartiXY[std::size_t(j)].x, game.ClickXY[std::size_t(j)].x);
    }
    EXPECT_EQ(BlatoTestProbe::Razdavane(game), 0);
    game.OnTimer2(&view);
    EXPECT_EQ(BlatoTestProbe::m_contractStep(game), Blato::kStepBalloons);
    game.OnTimer2(&view);
    EXPECT_EQ(game.Faza, Blato::kPhaseContract);
}

TEST_F(Flow, TheLocalDealerChoosesThroughTheDialogAndExchanges) {
    std::array<BYTE, 6> offered{};
    ui.dialogScript = [&](CDialog& d) {
        auto* contract = dynamic_cast<DlgObiaviavaneBla*>(&d);
        if (!contract) return IDOK;
        ++shown;
        EXPECT_EQ(BlatoTestProbe::m_contractStep(game), Blato::kStepChoosing)
            << "the ticks wait while it is open";
        game.OnTimer2(&view); // a tick inside the dialog finds nothing to do
        EXPECT_EQ(game.Faza, Blato::kPhaseContract);
        offered = contract->m_usedOption;
        if (shown == 1) return IDCANCEL; // closed without a choice: asked again
        contract->ClickButton(DlgObiaviavaneBla::kHeart);
        return IDOK;
    };
    BlatoTestProbe::m_usedOption(game)[1][2] = 1; // diamonds used before
    DealTo(1, Blato::kPhaseContract);
    ASSERT_TRUE(TickUntil([&] { return shown == 2; }));
    EXPECT_EQ(offered[2], 1);
    EXPECT_EQ(game.Naddavane, kHearts);
    EXPECT_EQ(BlatoTestProbe::m_usedOption(game)[1][kHearts], 1);
    EXPECT_EQ(BlatoTestProbe::m_contractStep(game), Blato::kStepChosen);
    for (int j = 1; j <= 52; ++j)
        EXPECT_FALSE(Blato::InSuit(game.Karti[std::size_t(j)], kHeart)) << "every heart is a trump now";
    game.OnTimer2(&view);
    ASSERT_EQ(game.Faza, Blato::kPhaseExchange);
    EXPECT_EQ(BlatoTestProbe::m_exchanging(game), 1);

    // Pick widow card 2, pick it again (no longer picked), pick 4 and swap it with hand card 3.
    const int widowCard = game.Karti[52], handCard = game.Karti[3];
    Click({BlatoTestProbe::m_widowRects(game)[2].left + 1, 150});
    EXPECT_EQ(BlatoTestProbe::m_selectedWidow(game), 50);
    Click({BlatoTestProbe::m_widowRects(game)[2].left + 1, 150});
    EXPECT_EQ(BlatoTestProbe::m_selectedWidow(game), 0);
    Click({BlatoTestProbe::m_widowRects(game)[4].left + 30, 150});
    EXPECT_EQ(BlatoTestProbe::m_selectedWidow(game), 52);
    Click({game.m_handRects[3].left + 1, 450});
    EXPECT_EQ(game.Karti[3], widowCard);
    EXPECT_EQ(game.Karti[52], handCard);
    EXPECT_EQ(BlatoTestProbe::m_selectedWidow(game), 0);

    // Pressed on START, released elsewhere: nothing. Pressed elsewhere, released on START: play.
    game.OnLButtonDown(&view, StartPoint().x, StartPoint().y);
    EXPECT_EQ(BlatoTestProbe::m_startState(game), 2);
    game.OnMouseMove(&view, 10, 10);
    EXPECT_EQ(BlatoTestProbe::m_startState(game), 0);
    game.OnLButtonUp(&view, 10, 10);
    EXPECT_EQ(game.Faza, Blato::kPhaseExchange);
    game.OnMouseMove(&view, StartPoint().x, StartPoint().y);
    EXPECT_EQ(BlatoTestProbe::m_startState(game), 1);
    game.OnLButtonDown(&view, 600, 300);
    game.OnLButtonUp(&view, StartPoint().x, StartPoint().y);
    EXPECT_EQ(game.Faza, Blato::kPhasePlay);
    EXPECT_EQ(BlatoTestProbe::m_exchanging(game), 0);
    std::vector<int> hand(game.Karti.begin() + 1, game.Karti.begin() + 17);
    EXPECT_TRUE(std::is_sorted(hand.begin(), hand.end()));
    // START no longer answers.
    game.OnLButtonDown(&view, StartPoint().x, StartPoint().y);
    game.OnLButtonUp(&view, StartPoint().x, StartPoint().y);
    EXPECT_EQ(game.Faza, Blato::kPhasePlay);
    EXPECT_EQ(game.KoiENaRed, 1) << "the dealer leads";
}

TEST_F(Flow, APassDealsAgainWithTheSameDealerOnce) {
    int passes = 0;
    ui.dialogScript = [&](CDialog& d) {
        auto* contract = dynamic_cast<DlgObiaviavaneBla*>(&d);
        if (!contract) return IDOK;
        if (!contract->m_usedOption[0]) {
            ++passes;
            contract->ClickButton(DlgObiaviavaneBla::kPass);
        } else {
            contract->OnOK(); // Enter: no second pass
            EXPECT_TRUE(contract->IsModalRunning());
            contract->ClickButton(DlgObiaviavaneBla::kClub);
        }
        return IDOK;
    };
    DealTo(1, Blato::kPhaseContract);
    const int deal = BlatoTestProbe::m_dealNo(game);
    ASSERT_TRUE(TickUntil([&] { return passes == 1; }));
    EXPECT_EQ(game.Faza, Blato::kPhaseDealing);
    EXPECT_EQ(game.KoiRazdava, 1);
    EXPECT_EQ(BlatoTestProbe::m_dealNo(game), deal);
    EXPECT_EQ(BlatoTestProbe::DealResult(game)[1], -8);
    ASSERT_TRUE(TickUntil([&] { return game.Faza == Blato::kPhaseExchange; }));
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(game.Naddavane, kClubs);
}

TEST_F(Flow, TheComputerDealerNamesExchangesAndLeads) {
    DealTo(3, Blato::kPhaseContract);
    ASSERT_TRUE(TickUntil(
        [&] { return game.Naddavane > 0 && BlatoTestProbe::m_contractStep(game) == Blato::kStepChosen; }));
    EXPECT_EQ(BlatoTestProbe::m_usedOption(game)[3][std::size_t(game.Naddavane)], 1);
    std::set<int> cards(game.Karti.begin() + 1, game.Karti.begin() + 53);
    EXPECT_EQ(cards.size(), 52u);
    EXPECT_FALSE(cards.count(0));
    ASSERT_TRUE(TickUntil([&] { return game.MasaKarta[3] != 0; }));
    EXPECT_EQ(game.KoiPuskaParvi, 3);
}

TEST_F(Flow, CardsArePlayedByClickAndDigitKeyOnlyWhenAllowed) {
    SetUpPlay(game, kSpades, {C(kHeart, 5), C(kClub, A), C(kDiamond, 2), C(kDiamond, 9), C(kHeart, 9)},
              {C(kHeart, 2), C(kClub, 3)}, {C(kHeart, 3), C(kClub, 4)}, 3, 11);
    Lay(game, {C(kHeart, 3)});
    // Hand sorted: C-A? no: 114 < 202 < 209 < 305 < 309.
    EXPECT_EQ(game.Karti[1], C(kClub, A));
    game.PressDigit(&view, 1); // the ace of clubs: hearts must follow
    EXPECT_EQ(game.MasaKarta[1], 0);
    // The last card is hit on its whole width: right of its strip.
    const POINT last = game.ClickXY[5];
    game.OnLButtonDown(&view, last.x + 60, last.y + 50);
    EXPECT_EQ(game.MasaKarta[1], C(kHeart, 9));
    EXPECT_EQ(game.KoiENaRed, 2);
    EXPECT_EQ(game.Karti[5], 0);
    // Not the player's turn now.
    game.MoveFlag = 0;
    game.PressDigit(&view, 4);
    EXPECT_EQ(std::count(game.Karti.begin() + 1, game.Karti.begin() + 17, 0), 12);
}

TEST_F(Flow, TheCursorFollowsTheHandStrips) {
    Main shell;
    shell.CursorNormal = reinterpret_cast<HCURSOR>(1);
    shell.CursorPlay = reinterpret_cast<HCURSOR>(2);
    shell.CursorNo = reinterpret_cast<HCURSOR>(3);
    shell.CursorWait = reinterpret_cast<HCURSOR>(4);
    SetUpPlay(game, kSpades, {C(kHeart, 5), C(kClub, A), C(kDiamond, 2)}, {C(kHeart, 2)}, {C(kHeart, 3)}, 3,
              13);
    Lay(game, {C(kHeart, 3)});
    struct Case {
        POINT at;
        HCURSOR cursor;
    };
    const Case cases[] = {
        {{60, 450}, shell.CursorNo},    // the ace of clubs' strip
        {{95, 450}, shell.CursorNo},    // the two of diamonds' strip
        {{130, 450}, shell.CursorPlay}, // the five of hearts, the last card
        {{190, 450}, shell.CursorPlay}, // its right part
        {{230, 450}, shell.CursorNormal}, {{400, 300}, shell.CursorNormal},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game.ChooseCursor(c.at, shell), c.cursor) << c.at.x;
    game.KoiENaRed = 2;
    EXPECT_EQ(game.ChooseCursor({130, 450}, shell), shell.CursorWait);
    game.Faza = Blato::kPhaseExchange;
    EXPECT_EQ(game.ChooseCursor({130, 450}, shell), shell.CursorNormal);
}
} // namespace
