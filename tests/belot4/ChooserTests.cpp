// The computer seats' card choice: each contract's rule lists in the cases that show them.
#include "Belot4Fixture.h"

namespace {
using namespace belot4_test;

constexpr int kClubs = 1, kHearts = 3, kNoTrumps = 5, kAllTrumps = 6;

class Chooser : public Belot4Test {};

struct Case {
    const char* what;
    int contract;
    std::vector<std::string> hands; // seats 1..4, faces
    int leader;
    const char* trick; // from the leader on
    void (*extra)(Belot4Players&);
    const char* card; // what the seat on turn plays
};

TEST_F(Chooser, RuleListsInTheirOwnCases) {
    const Case cases[] = {
        // Suit contract.
        {"leading: the partner's signalled suit first",
         kHearts,
         {"8H", "JH 7H AC 8D 9D", "9H", "7S"},
         2,
         "",
         [](Belot4Players& g) {
             g.Signal[4][2] = 1;
             g.Obiavil[2][3] = 1;
         },
         "8D"},
        {"leading: the declarer draws trumps with the master",
         kHearts,
         {"8H", "JH 7H AC 8D", "9H", "7S"},
         2,
         "",
         [](Belot4Players& g) { g.Obiavil[2][3] = 1; },
         "JH"},
        {"fourth, partner winning a plain trick: the highest of the suit",
         kHearts,
         {"TS", "9C KC 7D", "8S", "8D"},
         3,
         "7C AC 8C",
         nullptr,
         "KC"},
        {"fourth against a trump 8: no row, the lowest trump above",
         kHearts,
         {"8S", "9H TH 8D", "JH 7S", "9S"},
         3,
         "8H 7D 7H",
         nullptr,
         "TH"},
        {"fourth against a trump king: the 9",
         kHearts,
         {"8S", "9H TH 8D", "JH 7S", "9S"},
         3,
         "KH 7D 7H",
         nullptr,
         "9H"},
        {"fourth, partner's 9 winning: the jack",
         kHearts,
         {"8S", "JH QH 8D", "9S TS", "7S"},
         3,
         "7H 9H 8H",
         nullptr,
         "JH"},
        // No trumps.
        {"fourth against the led queen: the king, the ace kept",
         kNoTrumps,
         {"8D 9D", "AC KC 7C", "8S", "TS"},
         3,
         "QC 7D 8D",
         nullptr,
         "KC"},
        {"fourth: the ace when the ten lies next to it",
         kNoTrumps,
         {"8D 9D", "AC TC 7C", "8S", "TS"},
         3,
         "QC 7D 8D",
         nullptr,
         "AC"},
        {"third on the partner's master: the higher of two touching",
         kNoTrumps,
         {"9D", "KC TC", "8S", "QD"},
         4,
         "AC 7C",
         nullptr,
         "TC"},
        {"leading with ace, ten and king of five: the ace",
         kNoTrumps,
         {"8S", "AC TC KC 8C 7C 7D 8D 9H", "9S", "TS"},
         2,
         "",
         nullptr,
         "AC"},
        // All trumps.
        {"leading from strength: the jack of the long suit",
         kAllTrumps,
         {"8S", "JC 9C AC TC KC 7D 8D 7H", "9S", "TS"},
         2,
         "",
         nullptr,
         "JC"},
        {"third on the partner's master, touching: the higher",
         kAllTrumps,
         {"9D", "AC TC", "9C 8S", "8D"},
         4,
         "JC 7C",
         nullptr,
         "AC"},
        {"third on the partner's master, apart, the higher a master: the lower",
         kAllTrumps,
         {"9D", "AC QC", "KC TC", "8D"},
         4,
         "JC 7C",
         nullptr,
         "QC"},
        {"fourth, partner's 9 winning: the jack",
         kAllTrumps,
         {"8D", "JC QC KC", "9D", "TD"},
         3,
         "7C 9C 8C",
         nullptr,
         "JC"},
        {"fourth, partner's clubs jack, opponents bid clubs: the 7",
         kAllTrumps,
         {"8D", "9C AC 7C", "9D", "TD"},
         3,
         "8C JC QC",
         [](Belot4Players& g) { g.Obiavil[1][1] = 1; },
         "7C"},
        {"fourth, partner's diamonds jack, opponents bid diamonds: the ace",
         kAllTrumps,
         {"8C", "9D AD 7D", "9C", "TC"},
         3,
         "8D JD QD",
         [](Belot4Players& g) { g.Obiavil[1][2] = 1; },
         "AD"},
        // The jack row's "the 9" means the 9 when held: without it the row goes on to the
        // first of A, 10, K, Q rather than to whatever card the hand holds first.
        {"fourth, partner's hearts jack, the partner bid hearts, no 9: the ace",
         kAllTrumps,
         {"9H 8S", "7H KH AH", "9S", "TS"},
         3,
         "8H JH QH",
         [](Belot4Players& g) { g.Obiavil[4][3] = 1; },
         "AH"},
        {"fourth, partner's clubs jack, the rest of clubs held, no 9: the ace",
         kAllTrumps,
         {"8S", "7C KC AC", "9S", "TS"},
         3,
         "8C JC QC",
         nullptr,
         "AC"},
        {"plan 2: the highest of the partner's signalled suit",
         kAllTrumps,
         {"8S", "7C KH 8H", "9S", "TS"},
         2,
         "",
         [](Belot4Players& g) {
             g.BrVziatki = 3; // no draw at this lead
             g.AiMode[2] = 2;
             g.Signal[4][3] = 1;
         },
         "KH"},
        {"no trumps, no plan at the fourth trick: the first master",
         kNoTrumps,
         {"8S", "7C AH 8H", "9S 8C", "TS"},
         2,
         "",
         [](Belot4Players& g) { g.BrVziatki = 3; },
         "AH"},
        {"fourth against a 7 with the jack out: the first of 9, A, 10, K, Q",
         kAllTrumps,
         {"9D", "KC 9C", "JC 8S", "QS"},
         3,
         "7C 8D 9D",
         nullptr,
         "9C"},
    };
    for (const Case& c : cases) {
        Belot4PlayersTestProbe::InitGame4(game);
        SetUpPlay(game, c.contract, c.hands, c.leader);
        SetTrick(game, c.trick);
        if (c.extra) c.extra(game);
        const int seat = game.KoiENaRed;
        EXPECT_EQ(game.Karti[std::size_t(game.ChooseCard(seat))], Held(c.contract, c.card)) << c.what;
    }
}

TEST_F(Chooser, VoidsAreMarkedWhenASeatCannotFollow) {
    // Third, the partner not winning, no card of the led suit and no trump.
    SetUpPlay(game, kHearts, {"9H", "7D 8S", "9S", "8D"}, 4);
    SetTrick(game, "AC 7H");
    game.ChooseCard(2);
    EXPECT_EQ(game.Niama[2][kClubs], 1);
    EXPECT_EQ(game.Niama[2][kHearts], 1);
    // All trumps, second: the void comes before the low card.
    SetUpPlay(game, kAllTrumps, {"8S", "7D 8D", "9S", "TS"}, 1);
    SetTrick(game, "7C");
    game.ChooseCard(2);
    EXPECT_EQ(game.Niama[2][kClubs], 1);
}

TEST_F(Chooser, APlayedCardTellsTheOthersWhatASeatLacks) {
    // Following a led club with a diamond marks the club void; a plain card on a led trump the trump void.
    SetUpPlay(game, kHearts, {"7D 8S", "9C", "9S", "8D"}, 4);
    SetTrick(game, "AC");
    game.PlayCard(&view, 1, SlotOf(1, "7D"));
    EXPECT_EQ(game.Niama[1][kClubs], 1);
    SetUpPlay(game, kHearts, {"7D 8S", "9C", "9S", "8D"}, 4);
    SetTrick(game, "QH");
    game.PlayCard(&view, 1, SlotOf(1, "7D"));
    EXPECT_EQ(game.Niama[1][kHearts], 1);
    // All trumps: a led 8 followed by the 7 of the suit.
    SetUpPlay(game, kAllTrumps, {"7C 9D", "9C", "9S", "8D"}, 4);
    SetTrick(game, "8C");
    game.PlayCard(&view, 1, SlotOf(1, "7C"));
    EXPECT_EQ(game.Niama[1][kClubs], 1);
}
} // namespace
