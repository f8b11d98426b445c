// Scoring against the quotas, the score table, the end of the game after fifteen deals with
// its history record and winner message, and a new game.
#include "BlatoFixture.h"

#include "Profile.h"
#include "ScoreHistory.h"
#include "UiScript.h"

namespace {
using namespace blato_test;

// Adds a helper that ends a deal at chosen trick counts. It also holds the texts of the message
// boxes the tests collect.
class Scoring : public BlatoTest {
  protected:
    // Ends the deal as if seats 1..3 had taken these tricks.
    void EndDeal(CWnd* window, int t1, int t2, int t3) {
        // Indexed by seat; entry 0 is unused.
        const int took[4] = {0, t1, t2, t3};
        // Sets the counter to the value the tricks would have left, tricks less quota, so the
        // result dialogs see a finished deal.
        for (int seat = 1; seat <= 3; ++seat)
            BlatoTestProbe::DealResult(game)[std::size_t(seat)] =
                took[seat] - BlatoTestProbe::m_target(game)[std::size_t(seat)];
        // The deal's result dialog first, then the running table in the given window. The table
        // step goes on to the next deal or to the end of the game.
        BlatoTestProbe::InitRezDlg(game);
        BlatoTestProbe::InitORezDlg(game, window);
    }
    std::vector<CString> boxes;
    int newGameAnswer = IDNO;
};

TEST_F(Scoring, ADealScoresTricksLessTheQuota) {
    std::vector<int> shown;
    // Every dialog is answered OK. The deal's result and the table are checked inside the script
    // while they are shown.
    ui.dialogScript = [&](CDialog& d) {
        if (auto* r = dynamic_cast<DlgRezultatBlato*>(&d)) {
            shown = {r->m_result1, r->m_result2, r->m_result3};
            EXPECT_EQ(r->GetDlgItemText(DlgRezultatBlato::kName2), game.Name[2]);
            EXPECT_EQ(r->GetDlgItemInt(DlgRezultatBlato::kResult3), -1);
            // The dialog must produce data when saved.
            EXPECT_FALSE(kit::SaveBuffer(&d, "blato_result").empty());
        }
        if (auto* sheet = dynamic_cast<DlgORezultat*>(&d)) {
            EXPECT_EQ(sheet->m_total1, 1);
            EXPECT_EQ(sheet->m_total3, -1);
            EXPECT_FALSE(kit::SaveBuffer(&d, "blato_sheet").empty());
        }
        return IDOK;
    };
    game.KoiRazdava = 1;
    BlatoTestProbe::InitGame(game, true);
    // Dealer 1 has quotas 8, 3 and 5, so 9, 3 and 4 tricks give +1, 0 and -1.
    EndDeal(&view, 9, 3, 4);
    EXPECT_EQ(shown, (std::vector<int>{1, 0, -1}));
    // The history holds one column per seat and one row per deal. After one deal, row 1 is still
    // kEmpty.
    const auto& h = BlatoTestProbe::m_dlgORezultat(game).m_history;
    EXPECT_EQ(h[0][0], 1);
    EXPECT_EQ(h[1][0], 0);
    EXPECT_EQ(h[2][0], -1);
    EXPECT_EQ(h[0][1], DlgORezultat::kEmpty);
    // Ending a deal that is not the last deals the next one at once, by the next dealer.
    EXPECT_EQ(BlatoTestProbe::m_dealNo(game), 2) << "the next deal is dealt";
    EXPECT_EQ(game.KoiRazdava, 2);
}

TEST_F(Scoring, TheGameEndsAfterTheFifteenthDeal) {
    struct Case {
        int totals[3];
        const char* marker;
        int won, lost;
        const char* message;
    };
    const Case cases[] = {
        {{4, -2, -2}, "w;", 1, 0, "The match is won by Me"},
        {{0, 0, 0}, "w;", 1, 0, "The score is even"},
        {{3, 3, -6}, "w;", 1, 0, "The match is won by Me and Computer2"},
        {{3, -6, 3}, "w;", 1, 0, "The match is won by Me and Computer3"},
        {{-6, 3, 3}, "l;", 0, 1, "The match is won by Computer2 and Computer3"},
        {{-1, 2, -1}, "l;", 0, 1, "The match is won by Computer2"},
        {{-1, -1, 2}, "l;", 0, 1, "The match is won by Computer3"},
    };
    // Seat 1's name comes from the profile and appears in the winner message and the history
    // record.
    platform::WriteProfileString("Options", "Name[1]", "Me");
    for (const Case& c : cases) {
        game.InitSp();
        boxes.clear();
        int wonBefore = 0, lostBefore = 0;
        // Answers No to the Yes/No question and OK to any other box, keeping each text in order.
        platform::SetMessageBoxScript([&](const CString& text, UINT type) {
            boxes.push_back(text);
            return type & MB_YESNO ? IDNO : IDOK;
        });
        ui.dialogScript = [&](CDialog& d) {
            if (auto* sheet = dynamic_cast<DlgORezultat*>(&d)) {
                // The table shown after the last deal does not count the game yet.
                wonBefore = sheet->m_won;
                lostBefore = sheet->m_lost;
            }
            return IDOK;
        };
        // Game counts from earlier cases; only the change made by this case is checked.
        const int won0 = BlatoTestProbe::m_dlgORezultat(game).m_won,
                  lost0 = BlatoTestProbe::m_dlgORezultat(game).m_lost;
        // Fourteen deals of nothing, then one that makes the totals.
        BlatoTestProbe::m_dealNo(game) = 15;
        for (int r = 0; r < 14; ++r)
            for (int col = 0; col < 3; ++col)
                BlatoTestProbe::m_dlgORezultat(game).m_history[std::size_t(col)][std::size_t(r)] = 0;
        for (int seat = 1; seat <= 3; ++seat)
            BlatoTestProbe::m_target(game)[std::size_t(seat)] = 0;
        // The history string is read before and after the deal, so Mid can cut out only the record
        // this game appends.
        const CString before = platform::GetProfileString("Options", "Blato", "");
        EndDeal(&view, c.totals[0], c.totals[1], c.totals[2]);
        const CString history = platform::GetProfileString("Options", "Blato", "");
        const CString record = history.Mid(before.GetLength());
        // The record ends in "w;" whenever seat 1's total is at least each other total, so ties
        // count as wins, as in {0, 0, 0} and {3, 3, -6}. Otherwise it ends in "l;".
        EXPECT_EQ(record.Right(2), CString(c.marker)) << c.message;
        EXPECT_GT(record.Find(" Me against Computer2 against Computer3 scoring : " +
                              score_history::Totals(c.totals[0], c.totals[1], c.totals[2])),
                  0)
            << c.message;
        EXPECT_EQ(record.Left(1), CString("<"));
        EXPECT_EQ(BlatoTestProbe::m_dlgORezultat(game).m_won - won0, c.won);
        EXPECT_EQ(BlatoTestProbe::m_dlgORezultat(game).m_lost - lost0, c.lost);
        EXPECT_EQ(wonBefore, won0);
        EXPECT_EQ(lostBefore, lost0);
        // Exactly two boxes: the winner message first, then the New Game question.
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[0], CString(c.message));
        EXPECT_EQ(boxes[1], CString("New Game?"));
        EXPECT_EQ(BlatoTestProbe::m_dealNo(game), 15) << "No: the game stays as it ended";
    }
    // A total of -2 is written with its minus sign.
    EXPECT_GT(platform::GetProfileString("Options", "Blato", "").Find("scoring : 4 - -2 - -2w;"), 0);
}

TEST_F(Scoring, ANewGameStartsAfreshButKeepsTheCounts) {
    // Answers Yes to New Game.
    platform::SetMessageBoxScript([](const CString&, UINT type) { return type & MB_YESNO ? IDYES : IDOK; });
    ui.dialogScript = [](CDialog&) { return IDOK; };
    // Deal 15 makes EndDeal finish the game, with options used by seats 1 and 2 that a new game
    // must clear.
    BlatoTestProbe::m_dealNo(game) = 15;
    BlatoTestProbe::m_usedOption(game)[1][3] = 1;
    BlatoTestProbe::m_usedOption(game)[2][0] = 1;
    const int dealer = game.KoiRazdava;
    EndDeal(&view, 8, 3, 5);
    EXPECT_EQ(BlatoTestProbe::m_dealNo(game), 1);
    // The new game's first deal goes to the seat after the last dealer.
    EXPECT_EQ(game.KoiRazdava, dealer % 3 + 1);
    for (int seat = 1; seat <= 3; ++seat)
        for (int o = 0; o < 6; ++o)
            EXPECT_EQ(BlatoTestProbe::m_usedOption(game)[std::size_t(seat)][std::size_t(o)], 0);
    EXPECT_EQ(BlatoTestProbe::m_dlgORezultat(game).m_history[0][0], DlgORezultat::kEmpty);
    // The finished game is counted once, won or lost, and the new game keeps that count.
    EXPECT_EQ(BlatoTestProbe::m_dlgORezultat(game).m_won + BlatoTestProbe::m_dlgORezultat(game).m_lost, 1);
}
} // namespace
