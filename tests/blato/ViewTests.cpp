// Sergeant Major inside the real window: started from the game selection, driven by the
// view's timers, keys and commands, with pictures of the table, the contract dialog and the
// widow exchange.
#include "Blato.h"
#include "BlatoDescription.h"
#include "BlatoTestProbe.h"
#include "IgraBlatoDlg.h"
#include "Profile.h"
#include "Resources.h"
#include "TestKit.h"
#include "TestShell.h"

#include <gtest/gtest.h>

namespace {
class InView : public ::testing::Test {
  protected:
    void SetUp() override {
        ui.dialogScript = [this](CDialog& d) {
            if (dynamic_cast<IzborNaIgra*>(&d)) d.ClickButton(BlatoDescription::kButton);
            if (dynamic_cast<IgraBlatoDlg*>(&d)) d.ClickButton(IgraBlatoDlg::kLocalGame);
            if (auto* contract = dynamic_cast<DlgObiaviavaneBla*>(&d)) {
                if (++contractShows == 1) return IDCANCEL; // Esc: it is asked again at once
                if (!contractShot) contractShot = !kit::SaveBuffer(&d, "blato_contract").empty();
                contract->ClickButton(DlgObiaviavaneBla::kHeart);
            }
            return IDOK;
        };
        shell.view->OnKeyDown(VK_F2, 1, 0);
    }
    Blato& game() { return *shell.view->ActiveGameAs<Blato>(); }
    void Tick(UINT id) { shell.view->OnTimer(id); }
    template <class Condition> bool TickUntil(Condition done) { return shell.TickUntil(done); }
    std::string Shot(const std::string& name) {
        shell.view->Invalidate();
        shell.view->UpdateWindow();
        return kit::SaveBuffer(shell.view, name);
    }

    kit::TempProfile profile;
    kit::ScriptedUi ui;
    TestShell shell;
    bool contractShot = false;
    int contractShows = 0;
};

TEST_F(InView, StartsFromTheSelectionExchangesAndPlays) {
    ASSERT_EQ(shell.view->m_igra, CString("Blato"));
    ASSERT_NE(shell.view->ActiveGameAs<Blato>(), nullptr);
    EXPECT_EQ(platform::GetProfileInt("Options", "igriblato", 0), 1);
    // The local player deals the next deal.
    game().KoiRazdava = 3;
    BlatoTestProbe::m_dealNo(game()) = 0;
    BlatoTestProbe::InitGame(game(), false);
    ASSERT_TRUE(TickUntil([&] { return game().Faza == Blato::kPhaseTargets; }));
    // The balloons are drawn straight onto the painted table; a repaint takes them away.
    shell.view->UpdateWindow();
    Tick(CTrumvaleView::kTimerBidding);
    ASSERT_EQ(BlatoTestProbe::m_contractStep(game()), Blato::kStepBalloons);
    EXPECT_FALSE(kit::SaveBuffer(shell.view, "blato_quotas").empty());
    ASSERT_TRUE(TickUntil([&] { return game().Faza == Blato::kPhaseExchange; }));
    EXPECT_TRUE(contractShot);
    EXPECT_EQ(contractShows, 2);
    // Pick the second widow card, and look.
    game().OnLButtonDown(shell.view, 45, 150);
    game().OnLButtonUp(shell.view, 45, 150);
    EXPECT_EQ(BlatoTestProbe::m_selectedWidow(game()), 50);
    EXPECT_FALSE(Shot("blato_exchange").empty());
    const POINT start = game().m_startXY;
    shell.view->OnLButtonDown(0, CPoint(start.x + 20, start.y + 7));
    shell.view->OnLButtonUp(0, CPoint(start.x + 20, start.y + 7));
    ASSERT_EQ(game().Faza, Blato::kPhasePlay);

    // The player leads: digit key 1 plays the first card.
    const int card = game().Karti[1];
    shell.view->OnKeyDown(UINT('1'), 1, 0);
    EXPECT_EQ(game().MasaKarta[1], card);
    ASSERT_TRUE(TickUntil([&] { return game().StrelkaKam > 0; }));
    EXPECT_FALSE(Shot("blato_table").empty());
}

TEST_F(InView, OpenCardsAndScoring) {
    ASSERT_NE(shell.view->ActiveGameAs<Blato>(), nullptr);
    shell.view->OnKeyDown(VK_F3, 1, 0);
    EXPECT_EQ(game().OpenCards, 1);
    shell.view->OnCommand(res::ID_OPEN_CARDS);
    EXPECT_EQ(game().OpenCards, 0);
    int sheets = 0;
    ui.dialogScript = [&](CDialog& d) {
        if (auto* sheet = dynamic_cast<DlgORezultat*>(&d)) {
            ++sheets;
            EXPECT_EQ(sheet->m_brIgrachi, 3);
            EXPECT_EQ(sheet->m_names[3], CString("Computer3"));
        }
        return IDOK;
    };
    shell.view->OnKeyDown(VK_F4, 1, 0);
    EXPECT_EQ(sheets, 1);
}
} // namespace
