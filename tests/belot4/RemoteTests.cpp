// A seat held by a remote person: its bids and cards are taken from the move queue on the
// bidding and turn ticks; entries out of range or against the rules are dropped.
#include "Belot4Fixture.h"

namespace {
using namespace belot4_test;

// Fixture for remote seats; Bidding hands the auction to one seat whose bids are read from the
// move queue.
class Remote : public Belot4Test {
  protected:
    // Remote seats play online: this program hosts.
    void SetUp() override {
        Belot4Test::SetUp();
        game.Online = 1;
        game.Local = 0;
        game.IsServer = 1;
    }
    // Puts the game in bidding phase 2 with no dealing and no flying card pending, so the bidding
    // tick acts, then gives the turn to bidder and marks that seat remote.
    void Bidding(int bidder) {
        game.Faza = 2;
        game.FirstDealing = game.SecondDealing = 0;
        game.MoveFlag = 0;
        BelotTestProbe::KoiObiaviava(game) = bidder;
        game.OnlineIgrach[std::size_t(bidder)] = 1;
    }
};

TEST_F(Remote, BidsComeFromTheQueueWhenTheAuctionAllowsThem) {
    struct Case {
        const char* what;
        int standing, namedBy, kontra;
        const char* entry;
        bool applied;
        int contract, kontraAfter, rekontraAfter;
    };
    const Case cases[] = {
        {"a contract", 0, 0, 0, "3", true, 3, 0, 0},
        {"a pass", 3, 1, 0, "0", true, 3, 0, 0},
        {"a double of the opponents' contract", 3, 1, 0, "7", true, 3, 2, 0},
        {"a redouble of the opponents' double", 3, 4, 3, "8", true, 3, 0, 2},
        {"a contract not above the standing one", 3, 1, 0, "2", false, 3, 0, 0},
        {"a double of the partner's contract", 3, 4, 0, "7", false, 3, 0, 0},
        {"no bid", 0, 0, 0, "9", false, 0, 0, 0},
        {"not a digit", 0, 0, 0, "x", false, 0, 0, 0},
        {"more than one digit", 0, 0, 0, "12", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Belot4PlayersTestProbe::InitGame4(game);
        Bidding(2);
        game.Naddavane = c.standing;
        // Records who named the standing contract. For bidder 2, seat 1 is an opponent and seat 4
        // the partner, which decides whether a double may stand. A kontra of 3 means seat 3, an
        // opponent, doubled.
        if (c.namedBy) game.Obiavil[std::size_t(c.namedBy)][std::size_t(c.standing)] = 1;
        game.Kontra = c.kontra;
        // With the queue still empty, the tick must not move the turn.
        game.OnTimer2(&view);
        EXPECT_EQ(BelotTestProbe::KoiObiaviava(game), 2) << c.what << ": it waits for the bid";
        // As the cases use them, entries are single digits: 0 passes, 7 doubles, 8 redoubles, and
        // 3 or 2 name contracts, taken only above the standing one. 9, letters and longer entries
        // are refused.
        game.WriteMessage(c.entry);
        game.OnTimer2(&view);
        // Whether it is applied or refused, the entry leaves the queue.
        EXPECT_FALSE(game.CheckMessage()) << c.what;
        // An applied bid passes the turn on to seat 3.
        EXPECT_EQ(BelotTestProbe::KoiObiaviava(game), c.applied ? 3 : 2) << c.what;
        EXPECT_EQ(game.Naddavane, c.contract) << c.what;
        EXPECT_EQ(game.Kontra, c.kontraAfter) << c.what;
        EXPECT_EQ(game.Rekontra, c.rekontraAfter) << c.what;
    }
}

TEST_F(Remote, CardsComeFromTheQueueByTheirPlaceInTheHand) {
    struct Case {
        const char* what;
        const char* entry;
        const char* played; // "" none
    };
    const Case cases[] = {
        {"the second card", "2", "9C"},
        {"a place past the hand", "4", ""},
        {"no place", "0", ""},
        {"a card the rules refuse", "3", ""},
    };
    for (const Case& c : cases) {
        // Hearts, with seat 1 leading 7C. Remote seat 2 holds 8C 9C 7D, so place 2 is 9C, and
        // place 3, 7D, is refused because seat 2 can follow clubs.
        SetUpPlay(game, 3, {"7C 8D", "8C 9C 7D", "TC", "JC"}, 1);
        game.OnlineIgrach[2] = 1;
        SetTrick(game, "7C");
        game.OnTimer3(&view);
        EXPECT_EQ(game.MasaKarta[2], 0) << c.what << ": it waits for the card";
        game.WriteMessage(c.entry);
        game.OnTimer3(&view);
        EXPECT_FALSE(game.CheckMessage()) << c.what;
        // A played card shows in seat 2's table place as its code under hearts; otherwise the
        // place stays 0.
        EXPECT_EQ(game.MasaKarta[2], *c.played ? Held(3, c.played) : 0) << c.what;
        if (*c.played) {
            EXPECT_EQ(game.KoiENaRed, 3) << c.what;
        }
    }
}

TEST_F(Remote, ARemoteSeatsAnnouncementCountsOnlyWhenDeclared) {
    // Seat 2 leads with two announcements, and only the first is marked as declared. Playing its
    // first card keeps that one and clears the undeclared second.
    SetUpPlay(game, 3, {"7D", "7C 8C 9C", "TD", "JD"}, 2);
    game.OnlineIgrach[2] = 1;
    BelotTestProbe::Obiava1(game)[2] = 1;
    BelotTestProbe::Obiava2(game)[2] = 2;
    BelotTestProbe::ObiavaKazana(game)[2] = {1, 0};
    game.WriteMessage("1");
    game.OnTimer3(&view);
    EXPECT_EQ(BelotTestProbe::Obiava1(game)[2], 1);
    EXPECT_EQ(BelotTestProbe::Obiava2(game)[2], 0);
}
} // namespace
