// Announcements found on the FaceCodes of a hand, their points and texts, and belote.
#include "BelotFixture.h"

namespace {
using belot_test::BelotTest;
using belot_test::Faces;

class Announcements : public BelotTest {
  protected:
    void SetUp() override { game.Naddavane = 1; }
};

TEST_F(Announcements, DetectionOverTheWholeHand) {
    struct Case {
        const char* hand;
        int first, second;
    };
    const Case cases[] = {
        {"AC AD AH AS KC KD KH KS", 34, 32}, // two fours; no run is looked for
        {"9C 9D 9H 9S TC JC QC KC", 35, 14}, // a four and the longest run beside it
        {"TC TD TH TS JH QH KH AH", 33, 15}, {"QC QD QH QS 9C TC JC 7H", 31, 3},
        {"QC QD QH QS 9C TC JC 8C", 31, 12}, // the run of four replaces the run of three in it
        {"JC JD JH JS 7C 8C 9C TC", 36, 11}, {"AC AD AH AS JH QH KH 7D", 34, 5},
        {"7C 8C 9C TC JC QC KC AC", 21, 0}, // eight in a row: the code of the lowest five
        {"9C TC JC QC KC AC 7H 8D", 23, 0},  {"8D 9D TD JD QD KD 7C AS", 22, 0},
        {"7C 8C 9C 7H 8H 9H JD KS", 1, 1},   {"7C 8C 9C TC JH QH KH AH", 11, 15},
        {"7C 8C 9C TC JC 7H 8H 9H", 1, 21}, // the run of three first, the longer run second
        {"7C 8C 9C TH QD KS AD JS", 1, 0},  // neighbours count within the suit only
        {"9H TH JH QH 7S 9S JS KS", 13, 0},  {"QS KS AS 7D 9D JD KC 8H", 6, 0},
        {"7C 9C JC KC 7D 9D JD KD", 0, 0},   {"KC KD KH KS TD JD QD 7S", 32, 4},
    };
    for (const Case& c : cases) {
        Hand(2, Faces(c.hand));
        EXPECT_EQ(BelotTestProbe::DetectAnnouncements(game, true, 2), 0);
        EXPECT_EQ(BelotTestProbe::Obiava1(game)[2], c.first) << c.hand;
        EXPECT_EQ(BelotTestProbe::Obiava2(game)[2], c.second) << c.hand;
        BelotTestProbe::DetectAnnouncements(game, true, 2);
        EXPECT_EQ(BelotTestProbe::Obiava1(game)[2], c.first) << "the same hand again: " << c.hand;
        EXPECT_EQ(BelotTestProbe::Obiava2(game)[2], c.second) << "the same hand again: " << c.hand;
    }
}

TEST_F(Announcements, NoTrumpsStoresNothing) {
    game.Naddavane = 5;
    BelotTestProbe::Obiava1(game)[1] = 24;
    BelotTestProbe::Obiava2(game)[1] = 13;
    Hand(1, Faces("AC AD AH AS 7D JC QC KC"));
    EXPECT_EQ(BelotTestProbe::DetectAnnouncements(game, true, 1), 34)
        << "the first five cards are still valued";
    EXPECT_EQ(BelotTestProbe::Obiava1(game)[1], 0);
    EXPECT_EQ(BelotTestProbe::Obiava2(game)[1], 0);
}

TEST_F(Announcements, ValuationOfTheFirstFiveCards) {
    struct Case {
        const char* hand;
        int code;
    };
    const Case cases[] = {
        {"AC AD AH AS 7D", 34},   {"9C 9D 9H 9S 7D", 35}, {"7C 8C 9C TC JC", 21}, {"TS JS QS KS AS", 24},
        {"JC QC KC AC 7D", 15},   {"TH JH QH KH 7D", 14}, {"9D TD JD QD 7S", 13}, {"8D 9D TD JD 7S", 12},
        {"7D 8D 9D TD AS", 11},   {"QS KS AS 7C 8D", 6},  {"JS QS KS 7C 8D", 5},  {"TS JS QS 7C 8D", 4},
        {"9S TS JS 7C 8D", 3},    {"8S 9S TS 7C 8D", 2},  {"7S 8S 9S 7C 8D", 1},  {"7S 8S JS QS AD", 0},
        {"7C 8C AD KD QS 9C", 0}, // the sixth card is not looked at
        {"QS KS AS JS 7C", 15},   // the run of four before the run of three in it
    };
    for (const Case& c : cases) {
        Hand(3, Faces(c.hand));
        EXPECT_EQ(BelotTestProbe::DetectAnnouncements(game, false, 3), c.code) << c.hand;
        EXPECT_EQ(BelotTestProbe::Obiava1(game)[3], 0) << c.hand;
    }
}

TEST(AnnouncementTable, PointsAndTexts) {
    kit::TempProfile profile;
    Main::SetLanguage("English");
    struct Case {
        int code, points;
        const char* text;
    };
    const Case cases[] = {
        {1, 20, "Twenty to 9"},
        {4, 20, "Twenty to D"},
        {6, 20, "Twenty to A"},
        {7, 0, ""},
        {11, 50, "Fifty to 10"},
        {14, 50, "Fifty to K"},
        {15, 50, "Fifty to A"},
        {16, 0, ""},
        {21, 100, "Hundred to J"},
        {24, 100, "Hundred to A"},
        {25, 100, ""},
        {31, 100, "Four D"},
        {32, 100, "Four K"},
        {33, 100, "Four 10"},
        {34, 100, "Four A"},
        {35, 150, "Four 9"},
        {36, 200, "Four J"},
        {37, 0, ""},
        {0, 0, ""},
        {-1, 0, ""},
        {101, 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BelotTestProbe::AnnouncementPoints(c.code), c.points) << c.code;
        EXPECT_EQ(BelotTestProbe::AnnouncementText(c.code), c.text) << c.code;
    }
}

TEST_F(Announcements, TheBestAnnouncementIsTheHigherCode) {
    BelotTestProbe::Obiava1(game)[2] = 5;
    BelotTestProbe::Obiava2(game)[2] = 21;
    EXPECT_EQ(BelotTestProbe::BestAnnouncement(game, 2), 21);
    EXPECT_EQ(BelotTestProbe::BestAnnouncement(game, 3), 0);
    EXPECT_EQ(BelotTestProbe::BestAnnouncement(game, 9), 0);
}

TEST_F(BelotTest, BeloteInSuitAndAllTrumps) {
    struct Case {
        int contract;
        std::vector<int> hand;
        int leader, firstCard, card;
        bool belote;
    };
    const Case cases[] = {
        {3, {21, 103, 104}, 2, 21, 103, true}, // a trump queen on another suit's lead
        {3, {103, 104}, 1, 0, 104, true},      {3, {103, 106}, 1, 0, 103, false}, // no king
        {3, {15, 16}, 1, 0, 15, false},  // plain queen and king in a suit contract
        {6, {33, 34}, 1, 0, 33, true},   // leading
        {6, {33, 34}, 2, 31, 34, true},  // following suit
        {6, {33, 34}, 2, 21, 33, false}, // another suit was led
        {6, {33, 35}, 1, 0, 33, false},        {6, {13, 14}, 3, 18, 14, true},
        {5, {35, 36}, 1, 0, 35, false}, // never in no trumps
    };
    for (const Case& c : cases) {
        game.Naddavane = c.contract;
        Hand(1, c.hand);
        game.KoiPuskaParvi = c.leader;
        game.ParviPuska = c.firstCard;
        EXPECT_EQ(BelotTestProbe::CheckBelot(game, c.card, 1), c.belote)
            << "contract " << c.contract << ", card " << c.card;
    }
}

TEST_F(BelotTest, BeloteNeedsThePartnerCardStillInHand) {
    game.Naddavane = 2;
    Hand(1, {11, 103, 104});
    game.KoiPuskaParvi = 1;
    game.BrVziatki = 6; // slot 3 is no longer in the hand
    EXPECT_FALSE(BelotTestProbe::CheckBelot(game, 103, 1));
    game.BrVziatki = 5;
    EXPECT_TRUE(BelotTestProbe::CheckBelot(game, 103, 1));
}
} // namespace
