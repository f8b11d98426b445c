// Scoring a four-player deal row by row (made, inside, drawn with hanging points, capot,
// doubled and redoubled), belotes and announcements between the teams, and the end of a
// match with its history record.
#include "Belot4Fixture.h"

#include "Profile.h"
#include "ScoreHistory.h"

namespace {
using namespace belot4_test;

constexpr int kHearts = 3, kNoTrumps = 5, kAllTrumps = 6;

class Scoring : public Belot4Test {
  protected:
    // The inputs of one finished deal for Prepare. Team 1 is seats 1 and 3 and team 2 is seats 2
    // and 4, as the declarer-3 and declarer-4 rows show.
    struct Deal {
        int contract;
        int declarer;             // the seat that named the contract
        int doubled;              // 0; 1..4: that seat doubled; 11..14: seat 1..4 redoubled
        int a, b;                 // card points of team 1 and team 2
        int hanging;              // hanging points before the deal
        const char* noTrick = ""; // "1", "2": that team took no trick
    };
    // Resets the game and loads one finished deal, so InitRezDlg scores only this input: the
    // contract, its declarer, the double or redouble, both teams' card points, the hanging points
    // and which teams took no trick.
    void Prepare(const Deal& d) {
        Belot4PlayersTestProbe::InitGame4(game);
        game.Naddavane = d.contract;
        game.Obiavil[std::size_t(d.declarer)][std::size_t(d.contract)] = 1;
        game.Kontra = d.doubled >= 1 && d.doubled <= 4 ? d.doubled : 0;
        // A redouble code sets only Rekontra, to the seat, and leaves Kontra at 0.
        game.Rekontra = d.doubled > 10 ? d.doubled - 10 : 0;
        BelotTestProbe::DealPoints(game)[1] = d.a;
        BelotTestProbe::DealPoints(game)[2] = d.b;
        BelotTestProbe::Visiashti(game) = d.hanging;
        game.BezVziatka = {0, 0, 0};
        // '1' sets element 0 and '2' sets element 1. In the rows below, "2" gives team 1 the capot
        // and "1" gives it to team 2.
        for (const char* team = d.noTrick; *team; ++team)
            game.BezVziatka[std::size_t(*team - '1')] = 1;
    }
    const DlgRezultat& result() const { return Belot4PlayersTestProbe::m_dlgRezultat(game); }
};

// Each row scores one prepared deal and checks both teams' game points, the hanging points left
// and the result dialog's text and figures.
TEST_F(Scoring, DealResultsRowByRow) {
    struct Case {
        Deal deal;
        int g1, g2, hangingAfter;
        const char* text;
    };
    // Card points divide by ten per side, with the rounding the rows show. 90:72 gives 9:7, 86:76
    // and 85:77 give 8:8, and 87:75 gives 9:7. A hearts deal totals 16; no trumps and all trumps
    // total 26.
    const Case cases[] = {
        // Undoubled suit contract of team 1: made, rounded per side.
        {{kHearts, 1, 0, 90, 72, 0}, 9, 7, 0, ""},
        {{kHearts, 1, 0, 86, 76, 0}, 8, 8, 0, ""},
        {{kHearts, 3, 0, 85, 77, 0}, 8, 8, 0, ""},
        {{kHearts, 1, 0, 87, 75, 0}, 9, 7, 0, ""},
        // Inside: the defenders take the whole deal.
        {{kHearts, 1, 0, 70, 92, 0}, 0, 16, 0, " - Inside"},
        {{kHearts, 2, 0, 92, 70, 0}, 16, 0, 0, " - Inside"},
        // Drawn: the declarers' share hangs, and joins the next won deal.
        {{kHearts, 1, 0, 81, 81, 0}, 0, 8, 8, " , 8Drawn game"},
        {{kHearts, 1, 0, 81, 81, 8}, 0, 8, 16, " , 16Drawn game"},
        {{kHearts, 4, 0, 70, 92, 8}, 7, 9 + 8, 0, "+ 8 Drawn game"},
        {{kHearts, 1, 0, 100, 62, 8}, 10 + 8, 6, 0, "+ 8 Drawn game"},
        // No trumps and all trumps round differently.
        {{kNoTrumps, 1, 0, 136, 124, 0}, 14, 12, 0, ""},
        {{kAllTrumps, 1, 0, 130, 128, 0}, 13, 13, 0, ""},
        {{kNoTrumps, 2, 0, 140, 120, 0}, 26, 0, 0, " - Inside"},
        {{kAllTrumps, 2, 0, 140, 118, 0}, 26, 0, 0, " - Inside"},
        // Capot: 90 more to the team that took every trick.
        {{kHearts, 1, 0, 162, 0, 0, "2"}, 25, 0, 0, "Capot"},
        {{kHearts, 1, 0, 162, 0, 5, "2"}, 25 + 5, 0, 0, "Capot+ 5 Drawn game"},
        {{kHearts, 2, 0, 162, 0, 0, "2"}, 25, 0, 0, "Capot - Inside"},
        // Doubled and redoubled: the team with more points takes everything.
        {{kHearts, 2, 1, 100, 62, 0}, 32, 0, 0, ""},
        {{kHearts, 1, 2, 100, 62, 0}, 32, 0, 0, ""},
        {{kHearts, 1, 14, 100, 62, 0}, 64, 0, 0, ""},
        {{kHearts, 1, 2, 62, 100, 3}, 0, 32 + 3, 0, "+ 3 Drawn game"},
        {{kNoTrumps, 1, 2, 130, 130, 0}, 26, 0, 26, " , 26Drawn game"},
        {{kNoTrumps, 1, 12, 140, 120, 0}, 104, 0, 0, ""},
        {{kAllTrumps, 2, 1, 158, 100, 0}, 52, 0, 0, ""},
        {{kAllTrumps, 2, 11, 158, 100, 0}, 104, 0, 0, ""},
        // Doubled ties: the share goes to the team that did not double, and hangs.
        {{kHearts, 2, 1, 81, 81, 0}, 0, 16, 16, " , 16Drawn game"},
        {{kHearts, 1, 2, 81, 81, 0}, 16, 0, 16, " , 16Drawn game"},
        {{kHearts, 1, 12, 81, 81, 0}, 32, 0, 32, " , 32Drawn game"},
        {{kNoTrumps, 1, 12, 130, 130, 0}, 52, 0, 52, " , 52Drawn game"},
        {{kAllTrumps, 1, 2, 129, 129, 0}, 26, 0, 26, " , 26Drawn game"},
        {{kAllTrumps, 1, 12, 129, 129, 0}, 52, 0, 52, " , 52Drawn game"},
        // Doubled and redoubled capot.
        {{kHearts, 1, 2, 162, 0, 0, "2"}, 25, 0, 0, "Capot"},
        {{kHearts, 1, 14, 162, 0, 0, "2"}, 25, 0, 0, "Capot"},
        {{kNoTrumps, 2, 1, 0, 260, 0, "1"}, 0, 35, 0, "Capot"},
        {{kAllTrumps, 2, 13, 0, 258, 0, "1"}, 0, 35, 0, "Capot"},
    };
    // Capot works out as 16 + 9 = 25 in hearts and 26 + 9 = 35 in the others, and neither a double
    // nor a redouble multiplies it. A doubled hearts deal at 100:62 is 2 × 16 = 32, and redoubled
    // it is 64, all to the team with more points.
    for (const Case& c : cases) {
        Prepare(c.deal);
        // InitRezDlg computes the game points and the new hanging total from the prepared deal and
        // fills the result dialog.
        Belot4PlayersTestProbe::InitRezDlg(game);
        // Labels failures with the deal's points, contract and double code.
        const std::string row = std::to_string(c.deal.a) + ":" + std::to_string(c.deal.b) + " contract " +
                                std::to_string(c.deal.contract) + " doubled " +
                                std::to_string(c.deal.doubled);
        EXPECT_EQ(BelotTestProbe::GamePoints(game)[1], c.g1) << row;
        EXPECT_EQ(BelotTestProbe::GamePoints(game)[2], c.g2) << row;
        EXPECT_EQ(BelotTestProbe::Visiashti(game), c.hangingAfter) << row;
        EXPECT_EQ(result().m_resultText, CString(c.text)) << row;
        EXPECT_EQ(result().m_gamePoints1, c.g1) << row;
        // The dialog must show the same figures the game keeps.
        EXPECT_EQ(result().m_dealPoints1, BelotTestProbe::DealPoints(game)[1]) << row;
    }
}

// Each case sets the seats' announcement codes and belotes on a deal declared by seat 1. It then
// checks the points InitRezDlg adds to each team and which seats the dialog shows as counting.
TEST_F(Scoring, BelotesAndAnnouncementsBetweenTheTeams) {
    struct Case {
        const char* what;
        std::array<int, 5> first, second; // the seats' two announcement codes
        std::array<int, 5> belotes;
        int contract;
        int a, b;                   // deal points added
        std::array<int, 5> counted; // per seat: 1 when its announcements count (shown enabled)
    };
    const Case cases[] = {
        {"team 1's best is higher: all of team 1's count",
         {0, 1, 0, 11, 0},
         {0, 0, 0, 2, 0},
         {},
         kHearts,
         20 + 50 + 20,
         0,
         {0, 1, 0, 1, 0}},
        {"four queens beat a run of five from the ten",
         {0, 24, 31, 0, 0},
         {},
         {},
         kHearts,
         0,
         100,
         {0, 0, 1, 1, 1}},
        {"equal best codes: nobody's count", {0, 11, 11, 3, 0}, {}, {}, kAllTrumps, 0, 0, {0, 0, 0, 0, 1}},
        {"no trumps: no announcements", {0, 36, 0, 0, 0}, {}, {}, kNoTrumps, 0, 0, {0, 1, 1, 1, 1}},
        {"belotes count for both teams", {}, {}, {0, 1, 2, 0, 0}, kHearts, 20, 40, {0, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        // Starting each case at 100:62 lets the points added be read as the excess over those
        // figures.
        Prepare({c.contract, 1, 0, 100, 62, 0});
        for (std::size_t seat = 1; seat <= 4; ++seat) {
            BelotTestProbe::Obiava1(game)[seat] = c.first[seat];
            BelotTestProbe::Obiava2(game)[seat] = c.second[seat];
            BelotTestProbe::BrBelot(game)[seat] = c.belotes[seat];
        }
        // Whether each seat's first announcement is shown as counting.
        std::array<int, 5> counted{};
        // Runs when a dialog opens. For the result dialog it reads one control per seat, where
        // enabled means that seat's announcements count, and it closes the dialog with IDOK.
        ui.dialogScript = [&](CDialog& d) {
            const int boxes[5] = {0, 1030, 1036, 1033, 1039};
            if (dynamic_cast<DlgRezultat*>(&d))
                for (std::size_t seat = 1; seat <= 4; ++seat)
                    counted[seat] = d.GetDlgItem(boxes[seat])->IsWindowEnabled() ? 1 : 0;
            return IDOK;
        };
        // Every seat's two counted entries start at 1, so a previous case cannot decide what this
        // one shows.
        Belot4PlayersTestProbe::m_dlgRezultat(game).m_counted = {};
        for (auto& seat : Belot4PlayersTestProbe::m_dlgRezultat(game).m_counted)
            seat = {1, 1};
        Belot4PlayersTestProbe::InitRezDlg(game);
        EXPECT_EQ(BelotTestProbe::DealPoints(game)[1] - 100, c.a) << c.what;
        EXPECT_EQ(BelotTestProbe::DealPoints(game)[2] - 62, c.b) << c.what;
        for (std::size_t seat = 1; seat <= 4; ++seat)
            if (c.first[seat] > 0 && c.contract != kNoTrumps) {
                EXPECT_EQ(counted[seat], c.counted[seat]) << c.what << " seat " << seat;
            }
    }
    // The dialog still holds the last case: seat 2's two belotes, seat 1's one, and no
    // announcement text.
    EXPECT_EQ(result().m_belote2, CString("2 Belotes"));
    EXPECT_EQ(result().m_belote1, CString("1 Belote"));
    EXPECT_TRUE(result().m_obiava1a.IsEmpty());
}

// Each case sets the match totals before a deal worth no game points. It then reads the messages
// and the loss count that InitORezDlg leaves.
TEST_F(Scoring, TheMatchEndsPast150WithoutCapotOrTie) {
    struct Case {
        const char* what;
        int t1, t2;
        bool capot;
        bool ends;
        const char* message;
    };
    const Case cases[] = {
        {"150 : 140 goes on", 150, 140, false, false, nullptr},
        {"a capot cannot end it", 170, 20, true, false, "You can't end the game with capot."},
        {"even totals go on", 158, 158, false, false, "The score is even. One more deal!"},
        {"team 2 wins 160 to 151", 151, 160, false, true, "The match is won by Computer2 and Computer4"},
    };
    for (const Case& c : cases) {
        // Starts each case from a new game. The profile record written by the ending case is read
        // only after the loop.
        game.InitNewGame();
        BelotTestProbe::MatchTotal(game)[1] = c.t1;
        BelotTestProbe::MatchTotal(game)[2] = c.t2;
        BelotTestProbe::GamePoints(game) = {};
        // Setting element 1 marks this deal as a capot.
        game.BezVziatka = {0, static_cast<BYTE>(c.capot ? 1 : 0), 0};
        ui.messageBoxes.clear();
        // Any question box is answered no, and only the first box shown is compared.
        ui.messageBoxAnswer = IDNO;
        // Only the ending case, a loss for team 1, raises the loss count, by one.
        const int lost = game.m_dlgORezultat.m_lost;
        Belot4PlayersTestProbe::InitORezDlg(game);
        if (c.message) {
            ASSERT_FALSE(ui.messageBoxes.empty()) << c.what;
            EXPECT_EQ(ui.messageBoxes.front(), CString(c.message)) << c.what;
        } else {
            EXPECT_TRUE(ui.messageBoxes.empty()) << c.what;
        }
        EXPECT_EQ(game.m_dlgORezultat.m_lost, lost + (c.ends ? 1 : 0)) << c.what;
        if (!c.ends) {
            // A match that goes on returns to phase 0 for the next deal.
            EXPECT_EQ(game.Faza, 0) << c.what << ": the next deal starts";
        }
    }
    // Exactly one record, a loss, is stored under the Belot4 option, and it comes from the 151 -
    // 160 case.
    const auto history = score_history::Read(platform::GetProfileString("Options", "Belot4", ""));
    ASSERT_EQ(history.lines.size(), 1u);
    EXPECT_EQ(history.losses, 1);
    const CString record = platform::GetProfileString("Options", "Belot4", "");
    // Find must return a position past 0, so the text appears in the record after a leading part.
    EXPECT_GT(
        record.Find(game.Name[1] + " and Computer3 against Computer2 and Computer4 scoring : 151 - 160l;"),
        0);
}

// Thirty-one deals at 2 : 3 each. The sheet totals stop at thirty deals, 60 : 90, while the match
// totals count all of them, 62 : 93, which is still below 150.
TEST_F(Scoring, TheSheetShowsThirtyDealsAndTheMatchCountsThemAll) {
    game.InitNewGame();
    for (int deal = 0; deal < 31; ++deal) {
        BelotTestProbe::GamePoints(game)[1] = 2;
        BelotTestProbe::GamePoints(game)[2] = 3;
        game.BezVziatka = {0, 0, 0};
        Belot4PlayersTestProbe::InitORezDlg(game);
    }
    EXPECT_EQ(game.m_dlgORezultat.m_total1, 60);
    EXPECT_EQ(game.m_dlgORezultat.m_total2, 90);
    EXPECT_EQ(BelotTestProbe::MatchTotal(game)[1], 62);
    EXPECT_EQ(BelotTestProbe::MatchTotal(game)[2], 93);
}
} // namespace
