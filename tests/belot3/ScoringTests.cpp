// Scoring a three-player deal row by row (the declarer against the two others, the local
// player's double, capot, hanging points), belotes and announcements, and the end of a match
// with its history record.
#include "Belot3Fixture.h"

#include "Profile.h"
#include "ScoreHistory.h"

namespace {
using namespace belot3_test;

constexpr int kClubs = 1, kHearts = 3, kNoTrumps = 5;

class Scoring : public Belot3Test {
  protected:
    struct Deal {
        int contract;
        int declarer;
        int doubled;              // 1: the local player doubled the declarer's contract
        int t1, t2, t3;           // card points of the tricks
        int hanging;              // hanging points before the deal
        const char* noTrick = ""; // "1", "2", "3": that seat took no trick
    };
    void Prepare(const Deal& d) {
        Belot3PlayersTestProbe::InitGame3(game);
        game.Naddavane = d.contract;
        game.Obiavil[std::size_t(d.declarer)][std::size_t(d.contract)] = 1;
        game.Kontra = d.doubled;
        BelotTestProbe::DealPoints(game)[1] = d.t1;
        BelotTestProbe::DealPoints(game)[2] = d.t2;
        BelotTestProbe::DealPoints(game)[3] = d.t3;
        BelotTestProbe::Visiashti(game) = d.hanging;
        game.BezVziatka = {0, 0, 0};
        for (const char* seat = d.noTrick; *seat; ++seat)
            game.BezVziatka[std::size_t(*seat - '1')] = 1;
    }
    const DlgRezultatB3P& result() const { return Belot3PlayersTestProbe::m_dlgRezultat(game); }
};

TEST_F(Scoring, DealResultsByOutcomeDoublingAndCapot) {
    struct Case {
        Deal deal;
        int r1, r2, r3, hangingAfter;
        const char* text;
    };
    const Case cases[] = {
        // Not doubled: the declarer above both others makes it; truncated tenths.
        {{kHearts, 1, 0, 99, 40, 23, 0}, 9, 4, 2, 0, ""},
        {{kHearts, 1, 0, 99, 40, 23, 16}, 25, 4, 2, 0, ""},
        // Another seat above both takes the declarer's points with its own.
        {{kHearts, 2, 0, 90, 40, 32, 5}, 18, 0, 3, 0, ""},
        // The declarer level with the best other: drawn, its points hang.
        {{kHearts, 2, 0, 61, 61, 40, 0}, 6, 0, 4, 6, "6 Drawn game"},
        {{kHearts, 2, 0, 61, 61, 40, 3}, 6, 0, 4, 9, "9 Drawn game"},
        // The two others level above the declarer share its points and the hanging ones.
        {{kHearts, 2, 0, 61, 40, 61, 0}, 8, 0, 8, 0, ""},
        {{kHearts, 2, 0, 61, 40, 61, 5}, 10, 0, 10, 0, ""},
        // All three level: drawn.
        {{kHearts, 1, 0, 54, 54, 54, 3}, 0, 5, 5, 8, "8 Drawn game"},
        // Capot: 50 to each opponent of the seat without a trick.
        {{kHearts, 1, 0, 0, 90, 72, 0, "1"}, 0, 14, 12, 0, ""},
        {{kClubs, 2, 0, 162, 0, 0, 0, "23"}, 31, 0, 5, 0, ""},
        // Doubled by the local player: the better of the two takes both, doubled.
        {{kHearts, 3, 1, 80, 30, 52, 0}, 26, 3, 0, 0, ""},
        {{kHearts, 3, 1, 50, 30, 82, 4}, 0, 3, 30, 0, ""},
        {{kHearts, 2, 1, 50, 82, 30, 0}, 0, 26, 3, 0, ""},
        // The remaining seat above both takes a tenth of everything.
        {{kHearts, 3, 1, 50, 82, 30, 4}, 0, 20, 0, 0, ""},
        // The local player level with the declarer: the doubler's points hang, doubled.
        {{kHearts, 3, 1, 61, 40, 61, 0}, 0, 4, 12, 12, "12 Drawn game"},
        // The remaining seat level with the best: drawn, the declarer's doubled points hang.
        {{kHearts, 2, 1, 61, 40, 61, 0}, 6, 0, 6, 8, "8 Drawn game"},
        // No trumps: the card points come doubled from the tricks.
        {{kNoTrumps, 3, 0, 60, 80, 120, 0}, 6, 8, 12, 0, ""},
    };
    for (const Case& c : cases) {
        Prepare(c.deal);
        Belot3PlayersTestProbe::InitRezDlg(game);
        const Deal& d = c.deal;
        const auto where = testing::Message()
                           << d.contract << " by " << d.declarer << (d.doubled ? " doubled: " : ": ") << d.t1
                           << " " << d.t2 << " " << d.t3;
        EXPECT_EQ(result().m_gamePoints1, c.r1) << where;
        EXPECT_EQ(result().m_gamePoints2, c.r2) << where;
        EXPECT_EQ(result().m_gamePoints3, c.r3) << where;
        EXPECT_EQ(BelotTestProbe::GamePoints(game)[1], c.r1);
        EXPECT_EQ(BelotTestProbe::Visiashti(game), c.hangingAfter) << where;
        EXPECT_EQ(result().m_resultText, CString(c.text)) << where;
    }
}

TEST_F(Scoring, BelotesAndAnnouncements) {
    struct Case {
        int declarer;
        int codes[4][2]; // per seat its two announcement codes
        int belotes[4];
        int t1, t2, t3; // the totals after the deal's bonuses
    };
    const Case cases[] = {
        // Equal best codes favour the declarer.
        {1, {{}, {3, 0}, {3, 0}, {0, 0}}, {}, 80, 50, 32},
        // The declarer below one other: both others score their own.
        {1, {{}, {2, 0}, {11, 0}, {1, 0}}, {}, 60, 100, 52},
        // No announcement of the declarer: the others score theirs; a seat's two codes count.
        {3, {{}, {3, 31}, {0, 0}, {0, 0}}, {}, 180, 50, 32},
        // Belotes count for every seat; the declarer's better code counts both of its codes.
        {2, {{}, {0, 0}, {34, 3}, {1, 0}}, {0, 1, 0, 2}, 80, 170, 72},
    };
    for (const Case& c : cases) {
        Prepare({kHearts, c.declarer, 0, 60, 50, 32, 0});
        for (std::size_t seat = 1; seat <= 3; ++seat) {
            BelotTestProbe::Obiava1(game)[seat] = c.codes[seat][0];
            BelotTestProbe::Obiava2(game)[seat] = c.codes[seat][1];
            BelotTestProbe::BrBelot(game)[seat] = c.belotes[seat];
        }
        Belot3PlayersTestProbe::InitRezDlg(game);
        EXPECT_EQ(result().m_dealPoints1, c.t1);
        EXPECT_EQ(result().m_dealPoints2, c.t2);
        EXPECT_EQ(result().m_dealPoints3, c.t3);
    }
    EXPECT_EQ(result().m_belote1, CString("1 Belote"));
    EXPECT_TRUE(result().m_belote2.IsEmpty());
    EXPECT_EQ(result().m_belote3, CString("2 Belotes"));
    EXPECT_EQ(result().m_obiava2a, BelotTestProbe::AnnouncementText(34));

    // No trumps: no announcement counts or shows.
    Prepare({kNoTrumps, 1, 0, 120, 100, 40, 0});
    BelotTestProbe::Obiava1(game)[1] = 34;
    Belot3PlayersTestProbe::InitRezDlg(game);
    EXPECT_EQ(result().m_dealPoints1, 120);
    EXPECT_TRUE(result().m_obiava1a.IsEmpty());
}

TEST_F(Scoring, TheMatchEndsAbove150WithoutCapotOrATieAtTheTop) {
    struct Case {
        int t1, t2, t3;
        const char* noTrick;
        const char* message; // the first message; empty for none
        const char* marker;  // the history record's end; empty: the match goes on
        int won, lost;
    };
    const Case cases[] = {
        {150, 100, 100, "", "", "", 0, 0},
        {151, 140, 90, "", "The match is won by Alpha", "w;", 1, 0},
        {151, 151, 90, "", "New Game?", "w;", 0, 0},
        {160, 155, 155, "", "The score is even. One more deal!", "", 0, 0},
        {160, 152, 160, "", "The score is even. One more deal!", "", 0, 0},
        {170, 100, 100, "2", "You can't end the game with capot.", "", 0, 0},
        {120, 170, 100, "", "The match is won by Computer2", "l;", 0, 1},
        {120, 100, 171, "", "The match is won by Computer3", "l;", 0, 1},
    };
    for (const Case& c : cases) {
        platform::WriteProfileString("Options", "Belot3", "");
        game.Name[1] = "Alpha";
        Belot3PlayersTestProbe::InitNewGame(game);
        BelotTestProbe::MatchTotal(game) = {0, c.t1, c.t2, c.t3, 0};
        BelotTestProbe::GamePoints(game).fill(0);
        game.BezVziatka = {0, 0, 0};
        for (const char* seat = c.noTrick; *seat; ++seat)
            game.BezVziatka[std::size_t(*seat - '1')] = 1;
        ui.messageBoxes.clear();
        ui.messageBoxAnswer = IDNO;
        game.m_dlgORezultat.m_won = game.m_dlgORezultat.m_lost = 0;
        game.Faza = 5;
        Belot3PlayersTestProbe::InitORezDlg(game);
        const auto where = testing::Message() << c.t1 << " " << c.t2 << " " << c.t3;
        if (*c.message) {
            ASSERT_FALSE(ui.messageBoxes.empty()) << where;
            EXPECT_EQ(ui.messageBoxes.front(), CString(c.message)) << where;
        } else {
            EXPECT_TRUE(ui.messageBoxes.empty()) << where;
        }
        const CString history = platform::GetProfileString("Options", "Belot3", "");
        if (*c.marker) {
            EXPECT_EQ(ui.messageBoxes.back(), CString("New Game?"));
            const auto summary = score_history::Read(history);
            ASSERT_EQ(summary.lines.size(), 1u) << where;
            EXPECT_GE(summary.lines[0].Find("Alpha against Computer2 against Computer3 scoring : " +
                                            score_history::Totals(c.t1, c.t2, c.t3)),
                      0)
                << where;
            EXPECT_EQ(history.Right(2), CString(c.marker)) << where;
            EXPECT_EQ(game.Faza, 5) << "the finished table stays";
        } else {
            EXPECT_TRUE(history.IsEmpty()) << where;
            EXPECT_EQ(game.Faza, 0) << "the next deal begins";
        }
        EXPECT_EQ(game.m_dlgORezultat.m_won, c.won) << where;
        EXPECT_EQ(game.m_dlgORezultat.m_lost, c.lost) << where;
    }
}

TEST_F(Scoring, TheSheetKeepsThirtyRowsAndTheTotalsGoOn) {
    for (int deal = 1; deal <= 32; ++deal) {
        BelotTestProbe::GamePoints(game) = {0, 4, 3, 0, 0};
        Belot3PlayersTestProbe::InitORezDlg(game);
    }
    EXPECT_EQ(game.m_dlgORezultat.m_history[0][29], 4);
    EXPECT_EQ(game.m_dlgORezultat.m_total1, 120);
    EXPECT_EQ(game.m_dlgORezultat.m_total2, 90);
    EXPECT_EQ(BelotTestProbe::MatchTotal(game)[1], 128);
    EXPECT_EQ(BelotTestProbe::MatchTotal(game)[2], 96);
}
} // namespace
