// The start of a game and of a deal, and the removal of a played card from its hand.
#include "BelotFixture.h"

#include "Profile.h"

namespace {
using belot_test::BelotTest;

// All 32 slots are filled with code slot + 10, their own picture and x = slot, so every shift
// shows. Seat n holds slots 8n − 7 to 8n.
class Removal : public BelotTest {
  protected:
    void SetUp() override {
        for (std::size_t slot = 1; slot <= 32; ++slot) {
            game.Karti[slot] = int(slot) + 10;
            game.KartiBmp[slot] = &game.BmpLice[slot];
            game.KartiXY[slot] = {int(slot), 0};
        }
    }
};

// Removing slot 3 moves slots 4–8 forward, so slot 3 now holds 14. The shift stops at the end of
// seat 1's block.
TEST_F(Removal, LaterCardsMoveForwardAndTheLastSlotEmpties) {
    BelotTestProbe::RemoveFromHand(game, 3);
    for (std::size_t slot = 3; slot <= 7; ++slot) {
        EXPECT_EQ(game.Karti[slot], int(slot) + 11);
        EXPECT_EQ(game.KartiBmp[slot], &game.BmpLice[slot + 1]);
        EXPECT_EQ(game.KartiXY[slot].x, int(slot)) << "positions belong to slots";
    }
    EXPECT_EQ(game.Karti[8], 0);
    // Only codes and pictures move; the emptied last slot keeps the picture pointer it had.
    EXPECT_EQ(game.KartiBmp[8], &game.BmpLice[8]) << "the emptied slot keeps its picture";
    EXPECT_EQ(game.Karti[9], 19) << "the next hand is untouched";
}

// Slot 16 is the last of seat 2's block (9–16), so nothing moves and only that slot is cleared.
TEST_F(Removal, TheLastSlotOfAFullBlockOnlyEmptiesIt) {
    BelotTestProbe::RemoveFromHand(game, 16);
    for (std::size_t slot = 9; slot <= 15; ++slot)
        EXPECT_EQ(game.Karti[slot], int(slot) + 10);
    EXPECT_EQ(game.Karti[16], 0);
}

// Seat 4 holds one card in slot 25; after its removal every slot from 25 to 32 is 0.
TEST_F(Removal, TheOnlyCardLeavesAnEmptyHand) {
    Hand(4, {42});
    BelotTestProbe::RemoveFromHand(game, 25);
    for (std::size_t slot = 25; slot <= 32; ++slot)
        EXPECT_EQ(game.Karti[slot], 0);
}

// Slot 0, negative slots and slots past 32 are ignored.
TEST_F(Removal, SlotsOutsideTheHandsChangeNothing) {
    const auto before = game.Karti;
    for (int slot : {-1, 0, 33, 36, 1000})
        BelotTestProbe::RemoveFromHand(game, slot);
    EXPECT_EQ(game.Karti, before);
}

// For a local game, the dealer (3) also becomes the bidder, the seat on turn and the leader. All
// per-deal bids, declarations, marks and counters are zeroed, and BezVziatka is set to all ones.
TEST_F(BelotTest, InitDealOfALocalGame) {
    game.Local = 1;
    game.KoiRazdava = 3;
    game.Naddavane = 4;
    game.Kontra = 2;
    game.BrVziatki = 5;
    BelotTestProbe::Obiava1(game)[2] = 31;
    BelotTestProbe::ObiavaKazana(game)[4] = {1, 1};
    BelotTestProbe::BrBelot(game)[1] = 2;
    game.AiMode[4] = 2;
    game.Obiavil[3][6] = 1;
    game.Niama[2][4] = 1;
    BelotTestProbe::BelotVziatka(game)[7] = 1;
    BelotTestProbe::InitDeal(game);
    EXPECT_EQ(BelotTestProbe::KoiObiaviava(game), 3);
    EXPECT_EQ(game.KoiENaRed, 3);
    EXPECT_EQ(game.KoiPuskaParvi, 3);
    EXPECT_EQ(game.FirstDealing, 1);
    EXPECT_EQ(game.DeckDepth, 3);
    EXPECT_EQ(game.Naddavane, 0);
    EXPECT_EQ(game.Kontra, 0);
    EXPECT_EQ(game.BrVziatki, 0);
    EXPECT_EQ(BelotTestProbe::Obiava1(game)[2], 0);
    EXPECT_EQ(BelotTestProbe::ObiavaKazana(game)[4][1], 0);
    EXPECT_EQ(BelotTestProbe::BrBelot(game)[1], 0);
    EXPECT_EQ(game.AiMode[4], 0);
    EXPECT_EQ(game.Obiavil[3][6], 0);
    EXPECT_EQ(game.Niama[2][4], 0);
    EXPECT_EQ(BelotTestProbe::BelotVziatka(game)[7], 0);
    EXPECT_EQ(game.BezVziatka, (std::array<BYTE, 3>{1, 1, 1}));
    EXPECT_EQ(game.Title, "Kardelo: Belote 4.19 ");
}

// An online client keeps the seat on turn it had and leaves the bidder at 0 and FirstDealing off.
TEST_F(BelotTest, InitDealOfAnOnlineClientLeavesTheSeatsToTheHost) {
    game.Online = 1;
    game.KoiRazdava = 2;
    game.KoiENaRed = 4;
    BelotTestProbe::InitDeal(game);
    EXPECT_EQ(game.KoiENaRed, 4);
    EXPECT_EQ(BelotTestProbe::KoiObiaviava(game), 0);
    EXPECT_EQ(game.FirstDealing, 0);
}

// For each player count the dealer is drawn within 1..players and starts the turn and the lead.
// The open-cards flag and played cards are cleared, and every score-sheet cell is -10.
TEST_F(BelotTest, InitBelotOfALocalGame) {
    for (int players : {2, 3, 4}) {
        Belot fresh;
        fresh.Local = 1;
        fresh.BrIgrachi = players;
        fresh.OpenCards = 1;
        BelotTestProbe::Visiashti(fresh) = 12;
        fresh.IzigraniKarti[32] = 48;
        fresh.m_dlgORezultat.m_history[2][29] = 7;
        BelotTestProbe::InitBelot(fresh);
        EXPECT_GE(fresh.KoiRazdava, 1);
        EXPECT_LE(fresh.KoiRazdava, players);
        EXPECT_EQ(fresh.KoiENaRed, fresh.KoiRazdava);
        EXPECT_EQ(fresh.KoiPuskaParvi, fresh.KoiRazdava);
        EXPECT_EQ(fresh.OpenCards, 0);
        EXPECT_EQ(BelotTestProbe::Visiashti(fresh), 0);
        EXPECT_EQ(fresh.IzigraniKarti[32], 0);
        EXPECT_EQ(fresh.Name[2], "Computer2");
        // Seat 1 takes the host's name, and the computer seats are named "Computer" plus their
        // number.
        EXPECT_EQ(fresh.Name[1], platform::HostName(10));
        EXPECT_EQ(fresh.KartiBmp[0], &fresh.BmpGrab);
        for (const auto& column : fresh.m_dlgORezultat.m_history)
            for (int cell : column)
                ASSERT_EQ(cell, -10) << "the score sheet shows no rows";
    }
}

// A local game takes names from the profile. An online one keeps the names it has and does not
// pick a dealer.
TEST_F(BelotTest, InitBelotTakesNamesFromTheProfileButNotOnline) {
    platform::WriteProfileString("Options", "Name[1]", "Ana");
    platform::WriteProfileString("Options", "Name[2]", "Boris");
    game.Local = 1;
    game.BrIgrachi = 2;
    BelotTestProbe::InitBelot(game);
    EXPECT_EQ(game.Name[1], "Ana");
    EXPECT_EQ(game.Name[2], "Boris");

    Belot online;
    online.Online = 1;
    online.BrIgrachi = 4;
    online.Name[1] = "Me";
    online.Name[2] = "Remote";
    online.KoiRazdava = 3;
    BelotTestProbe::InitBelot(online);
    EXPECT_EQ(online.Name[1], "Me");
    EXPECT_EQ(online.Name[2], "Remote");
    EXPECT_EQ(online.KoiRazdava, 3) << "a client waits for the host's dealer";
}
} // namespace
