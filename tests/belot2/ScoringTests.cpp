// Scoring a two-player deal row by row, and the end of a match with its history record.
#include "Belot2Fixture.h"

#include "Profile.h"
#include "ScoreHistory.h"

namespace {
using namespace belot2_test;

// These are the contract codes as Naddavane holds them, the same as in RulesTests.
constexpr int kClubs = 1, kHearts = 3, kNoTrumps = 5, kAllTrumps = 6;

class Scoring : public Belot2Test {
  protected:
    // One deal's inputs. InitRezDlg turns them into GamePoints, the new Visiashti and the result
    // dialog's texts.
    struct Deal {
        int contract;
        int declarer;
        int doubled;              // 0; 1 or 2: that seat doubled; 11 or 12: seat 1 or 2 redoubled
        int t1, t2;               // card points of the tricks
        int hanging;              // hanging points before the deal
        const char* noTrick = ""; // "1", "2": that seat took no trick
    };
    // The deal is scored from exactly the state Prepare leaves.
    void Score(const Deal& d) {
        Prepare(d);
        Belot2PlayersTestProbe::InitRezDlg(game);
    }
    // InitGame2 runs first, so each case starts from a fresh deal whose dialog texts are cleared;
    // the contract, doubles, trick points and hanging points are then written over it.
    void Prepare(const Deal& d) {
        Belot2PlayersTestProbe::InitGame2(game);
        game.Naddavane = d.contract;
        game.Obiavil[std::size_t(d.declarer)][std::size_t(d.contract)] = 1;
        // doubled 1 or 2 sets Kontra to that seat, and 11 or 12 sets Rekontra to seat 1 or 2. For
        // example, 12 gives Kontra 0 and Rekontra 2.
        game.Kontra = d.doubled >= 1 && d.doubled <= 2 ? d.doubled : 0;
        game.Rekontra = d.doubled > 10 ? d.doubled - 10 : 0;
        BelotTestProbe::DealPoints(game)[1] = d.t1;
        BelotTestProbe::DealPoints(game)[2] = d.t2;
        BelotTestProbe::Visiashti(game) = d.hanging;
        // {0, 0, 1} means both seats took a trick. Each digit in noTrick sets index digit minus 1,
        // so "2" sets BezVziatka[1].
        game.BezVziatka = {0, 0, 1};
        for (const char* seat = d.noTrick; *seat; ++seat)
            game.BezVziatka[std::size_t(*seat - '1')] = 1;
    }
    const DlgRezultatB2P& result() const { return Belot2PlayersTestProbe::m_dlgRezultat(game); }
};

TEST_F(Scoring, DealResultsByContractDoublingAndOutcome) {
    struct Case {
        Deal deal;
        int r1, r2, hangingAfter;
        const char* text;
    };
    // Worked: hearts by seat 1, 98-64 with 16 hanging, rounds to 10 and 6, and the 16 is added to
    // give 26-6. At 81-81 the declarer's 8 joins the 16 to hang 24, and seat 2 scores 8. Doubled
    // at 84-79: 163 * 2 = 326, truncated to 32. Redoubled: 163 * 4 = 652, giving 65.
    const Case cases[] = {
        // Not doubled: the declarer makes it, goes "Inside", or the deal is drawn.
        {{kHearts, 1, 0, 98, 64, 16}, 26, 6, 0, "+ 16 Drawn game"},
        {{kHearts, 1, 0, 64, 98, 16}, 0, 32, 0, "+ 16 Drawn game"},
        {{kHearts, 1, 0, 81, 81, 16}, 0, 8, 24, "24 Drawn game"},
        {{kHearts, 2, 0, 81, 81, 0}, 8, 0, 8, "8 Drawn game"},
        {{kHearts, 1, 0, 85, 77, 0}, 9, 8, 0, ""},
        {{kHearts, 1, 0, 64, 98, 0}, 0, 16, 0, "Inside"},
        {{kAllTrumps, 2, 0, 105, 153, 0}, 11, 15, 0, ""},
        // Capot: 90 before the comparison; against the declarer it reads "Inside".
        {{kClubs, 1, 0, 162, 0, 0, "2"}, 25, 0, 0, "Capot"},
        {{kClubs, 2, 0, 162, 0, 0, "2"}, 25, 0, 0, "Inside"},
        {{kClubs, 1, 0, 162, 0, 7, "2"}, 32, 0, 0, "+ 7 Drawn game"},
        // Doubled and redoubled: the points decide, truncated; capot 180 and 360.
        {{kHearts, 1, 2, 84, 79, 0}, 32, 0, 0, ""},
        {{kHearts, 1, 2, 79, 84, 5}, 0, 37, 0, "+ 5 Drawn game"},
        {{kHearts, 2, 12, 84, 79, 0}, 65, 0, 0, ""},
        {{kHearts, 2, 1, 81, 81, 0}, 16, 0, 16, "16 Drawn game"},
        {{kHearts, 1, 12, 81, 81, 3}, 0, 32, 35, "35 Drawn game"},
        {{kClubs, 1, 2, 162, 0, 0, "2"}, 68, 0, 0, "Capot"},
        {{kClubs, 2, 11, 0, 162, 0, "1"}, 0, 208, 0, "Capot"},
        // No trumps: capot 18 after the comparison (36, 72 doubled, redoubled).
        {{kNoTrumps, 1, 0, 260, 0, 0, "2"}, 44, 0, 0, "Capot"},
        {{kNoTrumps, 1, 0, 100, 160, 0}, 0, 26, 0, " Inside"},
        {{kNoTrumps, 2, 0, 160, 100, 0}, 26, 0, 0, "Inside"},
        {{kNoTrumps, 2, 0, 260, 0, 4, "2"}, 48, 0, 0, "+ 4 Drawn game"},
        {{kNoTrumps, 2, 0, 130, 130, 2}, 13, 0, 15, "15 Drawn game"},
        {{kNoTrumps, 2, 1, 260, 0, 0, "2"}, 88, 0, 0, "Capot"},
        {{kNoTrumps, 1, 2, 0, 260, 0, "1"}, 0, 88, 0, "Capot"},
        {{kNoTrumps, 1, 2, 0, 260, 3, "1"}, 0, 91, 0, "+ 3 Drawn game"},
        {{kNoTrumps, 1, 12, 125, 135, 0}, 0, 104, 0, ""},
    };
    // Score re-runs InitGame2, so no case inherits the previous case's hanging points or totals.
    for (const Case& c : cases) {
        Score(c.deal);
        SCOPED_TRACE(testing::Message()
                     << "contract " << c.deal.contract << " declarer " << c.deal.declarer << " doubled "
                     << c.deal.doubled << " " << c.deal.t1 << "-" << c.deal.t2);
        EXPECT_EQ(BelotTestProbe::GamePoints(game)[1], c.r1);
        EXPECT_EQ(BelotTestProbe::GamePoints(game)[2], c.r2);
        EXPECT_EQ(BelotTestProbe::Visiashti(game), c.hangingAfter);
        EXPECT_EQ(result().m_resultText, CString(c.text));
    }
}

TEST_F(Scoring, BelotesAndTheBetterAnnouncement) {
    struct Case {
        int contract;
        int belotes1, belotes2;
        int a1, b1, a2, b2; // announcement codes of seat 1 and seat 2
        int t1, t2;         // deal points after belotes and announcements
        const char* texts;  // the four announcement texts, "|" between them
    };
    // Worked: seat 2's "Four K" outranks seat 1's fifty and twenty, so only seat 2 gains 100 (82 →
    // 182). Equal twenties cancel. In all trumps seat 1's "Four J" adds 200, and seat 2 keeps only
    // its four belotes (82 + 80 = 162). In no trumps the belote still adds 20 (80 → 100), but
    // announcement 34 neither scores nor shows.
    const Case cases[] = {
        {kHearts, 0, 0, 11, 1, 32, 0, 80, 182, "Fifty to 10|Twenty to 9|Four K|"},
        {kHearts, 0, 0, 3, 0, 3, 0, 80, 82, "Twenty to J||Twenty to J|"},
        {kHearts, 2, 1, 0, 0, 0, 0, 120, 102, "|||"},
        {kAllTrumps, 0, 4, 36, 0, 35, 15, 280, 162, "Four J||Four 9|Fifty to A"},
        {kNoTrumps, 1, 0, 34, 0, 0, 0, 100, 82, "|||"},
    };
    for (const Case& c : cases) {
        Belot2PlayersTestProbe::InitGame2(game);
        game.Naddavane = c.contract;
        game.Obiavil[1][std::size_t(c.contract)] = 1;
        BelotTestProbe::BrBelot(game)[1] = c.belotes1;
        BelotTestProbe::BrBelot(game)[2] = c.belotes2;
        BelotTestProbe::Obiava1(game)[1] = c.a1;
        BelotTestProbe::Obiava2(game)[1] = c.b1;
        BelotTestProbe::Obiava1(game)[2] = c.a2;
        BelotTestProbe::Obiava2(game)[2] = c.b2;
        game.BezVziatka = {0, 0, 1};
        BelotTestProbe::DealPoints(game)[1] = 80;
        BelotTestProbe::DealPoints(game)[2] = 82;
        Belot2PlayersTestProbe::InitRezDlg(game);
        EXPECT_EQ(BelotTestProbe::DealPoints(game)[1], c.t1) << c.texts;
        EXPECT_EQ(BelotTestProbe::DealPoints(game)[2], c.t2) << c.texts;
        const CString texts = result().m_obiava1a + "|" + result().m_obiava1b + "|" + result().m_obiava2a +
                              "|" + result().m_obiava2b;
        EXPECT_EQ(texts, CString(c.texts));
    }
    // Only the last case's single belote for seat 1 is left to read.
    EXPECT_EQ(result().m_belote1, CString("1 Belote"));
    Belot2PlayersTestProbe::InitGame2(game);
    EXPECT_TRUE(result().m_belote1.IsEmpty()) << "a new deal clears the texts";
}

// The result dialog is shown once, captioned "Scoring", and carries who took each trick, the
// played cards and both names.
TEST_F(Scoring, TheResultDialogShowsTheDealWithItsDetails) {
    std::vector<CString> captions;
    ui.dialogScript = [&](CDialog& d) {
        captions.push_back(d.GetWindowText());
        return IDOK;
    };
    Prepare({kHearts, 1, 0, 98, 64, 0});
    game.KoiVzema = {0, 1, 2, 2, 1, 1, 1, 2, 1};
    game.IzigraniKarti[16] = 48;
    Belot2PlayersTestProbe::InitRezDlg(game);
    ASSERT_EQ(captions.size(), 1u);
    EXPECT_EQ(captions[0], CString("Scoring"));
    EXPECT_EQ(result().m_koiVzema[7], 2);
    EXPECT_EQ(result().m_izigraniKarti[16], 48);
    EXPECT_EQ(result().m_name1, game.Name[1]);
    EXPECT_EQ(result().m_name2, CString("Computer2"));
}

class MatchEnd : public Belot2Test {
  protected:
    // A match at the given totals (one sheet row each) whose last deal gave r1 and r2.
    void Finish(int before1, int before2, int r1, int r2, bool capot = false) {
        // InitNewGame clears the sheet. The earlier totals then go into row 0 and into MatchTotal,
        // so InitORezDlg writes the last deal into row 1.
        Belot2PlayersTestProbe::InitNewGame(game);
        game.m_dlgORezultat.m_history[0][0] = before1;
        game.m_dlgORezultat.m_history[1][0] = before2;
        BelotTestProbe::MatchTotal(game) = {0, before1, before2};
        BelotTestProbe::GamePoints(game)[1] = r1;
        BelotTestProbe::GamePoints(game)[2] = r2;
        // capot marks index 1, that is, seat 2 took no trick.
        game.BezVziatka = {0, BYTE(capot ? 1 : 0), 1};
        game.Faza = 5;
        game.FirstDealing = 0;
        ui.messageBoxes.clear();
        Belot2PlayersTestProbe::InitORezDlg(game);
    }
    // The game counts as going on when the phase is back at 0 with FirstDealing set.
    bool NextDealStarted() const { return game.Faza == 0 && game.FirstDealing == 1; }
    // The match history is the profile's Options/Belot2 string.
    CString History() const { return platform::GetProfileString("Options", "Belot2", ""); }
};

TEST_F(MatchEnd, GoesOnBelow151OnCapotAndOnEqualTotals) {
    struct Case {
        int before1, before2, r1, r2;
        bool capot;
        const char* message;
    };
    // The totals become 150-120 (none reaches 151), 160-140 and 120-160 (each ended by capot), and
    // 155-155 (even).
    const Case cases[] = {
        {140, 110, 10, 10, false, ""},
        {140, 140, 20, 0, true, "You can't end the game with capot."},
        {120, 140, 0, 20, true, "You can't end the game with capot."},
        {140, 145, 15, 10, false, "The score is even. One more deal!"},
    };
    for (const Case& c : cases) {
        Finish(c.before1, c.before2, c.r1, c.r2, c.capot);
        EXPECT_TRUE(NextDealStarted()) << c.message;
        if (*c.message)
            EXPECT_EQ(ui.messageBoxes, std::vector<CString>{c.message});
        else
            EXPECT_TRUE(ui.messageBoxes.empty());
        EXPECT_EQ(game.m_dlgORezultat.m_history[0][1], c.r1) << "the deal takes the next row";
        EXPECT_EQ(game.m_dlgORezultat.m_total1, c.before1 + c.r1);
        EXPECT_EQ(game.m_dlgORezultat.m_total2, c.before2 + c.r2);
    }
    // No case ends a match, so the history stays empty.
    EXPECT_TRUE(History().IsEmpty());
}

TEST_F(MatchEnd, TheWinnerIsRecordedAndANewMatchOffered) {
    game.Name[1] = "An;na";
    ui.messageBoxAnswer = IDNO;
    // Worked: 155+15 = 170 against 155+3 = 158. The ";" in the name is stored as "," in the
    // history line, and IDNO leaves the game idle.
    Finish(155, 155, 15, 3);
    EXPECT_EQ(ui.messageBoxes, (std::vector<CString>{"The match is won by An;na", "New Game?"}));
    EXPECT_EQ(game.m_dlgORezultat.m_won, 1);
    EXPECT_FALSE(NextDealStarted()) << "No leaves the game idle";
    EXPECT_EQ(game.m_dlgORezultat.m_total1, 170);
    auto summary = score_history::Read(History());
    ASSERT_EQ(summary.lines.size(), 1u);
    EXPECT_EQ(summary.wins, 1);
    EXPECT_TRUE(summary.lines[0].Find("An,na against Computer2 scoring : 170 - 158") > 0);

    // 104-162 goes to the computer. IDYES starts a new match with cleared totals and sheet, while
    // the won and lost counters stay.
    ui.messageBoxAnswer = IDYES;
    Finish(100, 150, 4, 12);
    EXPECT_EQ(ui.messageBoxes[0], CString("The match is won by Computer2"));
    EXPECT_EQ(game.m_dlgORezultat.m_lost, 1);
    EXPECT_EQ(game.m_dlgORezultat.m_won, 1) << "the counters outlive a match";
    summary = score_history::Read(History());
    EXPECT_EQ(summary.lines.size(), 2u);
    EXPECT_EQ(summary.losses, 1);
    EXPECT_TRUE(NextDealStarted());
    EXPECT_EQ(BelotTestProbe::MatchTotal(game), (std::array<int, 5>{}));
    EXPECT_EQ(game.m_dlgORezultat.m_history[0][0], DlgORezultat::kEmpty) << "a new match has an empty sheet";
}

TEST_F(MatchEnd, AMatchEndsAfterTheSheetIsFull) {
    ui.messageBoxAnswer = IDNO;
    Belot2PlayersTestProbe::InitNewGame(game);
    for (int row = 0; row < DlgORezultat::kRows; ++row) {
        game.m_dlgORezultat.m_history[0][std::size_t(row)] = 4;
        game.m_dlgORezultat.m_history[1][std::size_t(row)] = 4;
    }
    // Every one of the kRows rows already holds 4, so the last deal gets no row and the shown
    // total stays 120. The match total still reaches 160-122 and seat 1 wins.
    BelotTestProbe::MatchTotal(game) = {0, 120, 120};
    BelotTestProbe::GamePoints(game)[1] = 40;
    BelotTestProbe::GamePoints(game)[2] = 2;
    game.BezVziatka = {0, 0, 1};
    Belot2PlayersTestProbe::InitORezDlg(game);
    EXPECT_EQ(game.m_dlgORezultat.m_total1, 120) << "the sheet shows the 30 rows it holds";
    EXPECT_EQ(ui.messageBoxes.front(), CString("The match is won by ") + game.Name[1]);
    EXPECT_TRUE(score_history::Read(History()).lines.front().Find("160 - 122") > 0);
}
} // namespace
