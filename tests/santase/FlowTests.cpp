// The deal on the timers: dealing and the start of play, the nine exchange and closing by a
// click on the trump card, the deal ending on a marriage, and the end of a match.
#include "SantaseFixture.h"

#include "IgraSantaseDlg.h"
#include "IzborNaIgra.h"
#include "Profile.h"

#include <set>

namespace {
using namespace santase_test;

// The fixture starts in the dealing phase. Slots 1 to 24 must hold 24 distinct codes. Naddavane
// must equal the tens digit of slot 24's code, for example 2 for a code of 23.
TEST_F(SantaseTest, DealsTwelveCardsThenPlays) {
    EXPECT_EQ(game.Faza, Santase::kPhaseDealing);
    std::set<int> dealt(game.Karti.begin() + 1, game.Karti.begin() + 25);
    EXPECT_EQ(dealt.size(), 24u);
    EXPECT_EQ(game.Naddavane, game.Karti[24] / 10);
    // TickUntil runs the timers until play opens. After that, each of the 12 hand slots is drawn
    // where it is clicked, and the first hand is in strictly rising code order.
    ASSERT_TRUE(TickUntil([&] { return game.Faza == Santase::kPhaseOpen; }));
    for (int j = 1; j <= 12; ++j)
        EXPECT_EQ(game.KartiXY[std::size_t(j)].x, game.ClickXY[std::size_t(j)].x);
    for (int j = 1; j < 6; ++j) // sorted, trumps last
        EXPECT_LT(game.Karti[std::size_t(j)], game.Karti[std::size_t(j + 1)]);
    EXPECT_EQ(game.KoiPuskaParvi, game.KoiRazdava);
}

// The trump slot's picture is pointed at BmpLice[0] first. This lets the last check see that
// closing replaced it with BmpGrab.
TEST_F(SantaseTest, ExchangesTheNineThenClosesWithASecondClick) {
    SetUpPlay(game, kHearts, {C(kClubs, kNine), C(kClubs, kAce), C(kSpades, kJack), Tr(1), Tr(3), Tr(6)},
              {C(kDiamonds, kNine), C(kDiamonds, kAce), C(kSpades, kAce), C(kSpades, kTen), Tr(2), Tr(4)},
              {C(kClubs, kJack), C(kClubs, kTen)}, Tr(5), 1, 2);
    game.KartiBmp[24] = &game.BmpLice[0];
    EXPECT_TRUE(game.CanPlayCard(Santase::kTrumpSlot));
    // The first click on the trump slot starts the exchange, setting m_exchangeState to 1. After
    // Settle, Tr(1) lies in slot 24, and Tr(5) has joined the hand, sorted between Tr(3) and
    // Tr(6).
    Click(Santase::kTrumpSlot);
    EXPECT_EQ(game.m_exchangeState, 1);
    Settle();
    EXPECT_EQ(game.Karti[24], Tr(1));
    EXPECT_EQ(std::vector<int>(game.Karti.begin() + 1, game.Karti.begin() + 7),
              (std::vector<int>{C(kClubs, kNine), C(kClubs, kAce), C(kSpades, kJack), Tr(3), Tr(5), Tr(6)}));
    EXPECT_EQ(game.Faza, Santase::kPhaseOpen);
    // A second click in the same trick closes the deal instead of exchanging. The closer is player
    // 1, and the trump slot shows BmpGrab.
    Click(Santase::kTrumpSlot);
    EXPECT_EQ(game.Faza, Santase::kPhaseClosed);
    EXPECT_EQ(game.m_closer, 1);
    EXPECT_EQ(game.KartiBmp[24], &game.BmpGrab);
}

// The last SetUpPlay argument takes the values 0 and 5. At both, a click on the trump slot leaves
// the phase open and starts no exchange.
TEST_F(SantaseTest, TrumpCardClicksActOnlyInTricksTwoToFive) {
    for (int tricks : {0, 5}) {
        SetUpPlay(game, kHearts, {C(kClubs, kNine), C(kClubs, kAce)},
                  {C(kDiamonds, kNine), C(kDiamonds, kAce)}, {C(kClubs, kJack), C(kClubs, kTen)}, Tr(5), 1,
                  tricks);
        Click(Santase::kTrumpSlot);
        EXPECT_EQ(game.Faza, Santase::kPhaseOpen) << tricks;
        EXPECT_EQ(game.m_exchangeState, 0) << tricks;
    }
    // After leading, the nine can no longer be exchanged.
    SetUpPlay(game, kHearts, {C(kClubs, kNine), C(kClubs, kAce), Tr(1)}, {C(kDiamonds, kNine)},
              {C(kClubs, kJack)}, Tr(5), 1, 2);
    // Card 1 is led and allowed to land. Tr(1) is still in the hand, so only the lead explains why
    // the following click is ignored.
    Click(1);
    Settle();
    Click(Santase::kTrumpSlot);
    EXPECT_EQ(game.m_exchangeState, 0);
    EXPECT_EQ(game.Faza, Santase::kPhaseOpen);
}

// Player 1 holds the king with the queen of the same suit, so leading the queen raises
// DealPoints[1] from 60 to 80. The script counts result dialogs and accepts each one.
TEST_F(SantaseTest, AMarriageReachingSixtySixEndsTheDealBeforeTheAnswer) {
    ui.messageBoxAnswer = IDNO;
    int results = 0;
    ui.dialogScript = [&](CDialog& d) {
        if (dynamic_cast<DlgRezultatSantase*>(&d)) ++results;
        return IDOK;
    };
    SetUpPlay(game, kHearts, {C(kClubs, kQueen), C(kClubs, kKing), C(kSpades, kJack)},
              {C(kDiamonds, kNine), C(kDiamonds, kAce)}, {C(kClubs, kJack), C(kClubs, kTen)}, Tr(5), 1, 3);
    game.DealPoints[1] = 60;
    game.BezVziatka = {0, 0, 0};
    game.GamePoints = {0, 4, 2};
    Click(SantaseTestProbe::PuskCard(game, C(kClubs, kQueen), 1));
    EXPECT_EQ(game.DealPoints[1], 80);
    // A single turn tick ends the deal before the computer can answer. There is one result dialog,
    // GamePoints[1] goes from 4 to 6, and with IDNO to the box the next deal is being dealt.
    game.OnTimer3(&view);
    EXPECT_EQ(results, 1);
    EXPECT_EQ(game.MasaKarta[2], 0) << "the computer did not answer";
    EXPECT_EQ(game.GamePoints[1], 6) << "the opponent had fewer than 33: two";
    EXPECT_EQ(game.Faza, Santase::kPhaseDealing) << "the next deal";
}

// expectUntouched checks that the trump slot is not playable. It also checks that a click on it
// neither closes nor exchanges, and that Tr(5) stays in slot 24.
TEST_F(SantaseTest, AfterSixtySixTheTrumpCardNeitherClosesNorExchanges) {
    ui.messageBoxAnswer = IDNO;
    const std::vector<int> talon{C(kClubs, kJack), C(kClubs, kTen)};
    auto expectUntouched = [&](const char* what) {
        EXPECT_FALSE(game.CanPlayCard(Santase::kTrumpSlot)) << what;
        Click(Santase::kTrumpSlot);
        EXPECT_EQ(game.Faza, Santase::kPhaseOpen) << what;
        EXPECT_EQ(game.m_closer, 0) << what;
        EXPECT_EQ(game.m_exchangeState, 0) << what;
        EXPECT_EQ(game.Karti[Santase::kTrumpSlot], Tr(5)) << what;
    };
    // The leader's marriage took it past 65; the turn tick has not ended the deal yet.
    SetUpPlay(game, kHearts, {C(kClubs, kQueen), C(kClubs, kKing), C(kSpades, kJack)},
              {C(kDiamonds, kNine), C(kDiamonds, kAce)}, talon, Tr(5), 1, 3);
    game.DealPoints[1] = 60;
    Click(SantaseTestProbe::PuskCard(game, C(kClubs, kQueen), 1));
    ASSERT_EQ(game.DealPoints[1], 80);
    // Only the move timer runs here, until the card has landed. The turn tick, which would end the
    // deal, is not run.
    while (game.MoveFlag)
        game.OnTimer1(&view);
    expectUntouched("closing after the marriage");
    // A trick took the leader past 65, and it holds the nine of trumps.
    SetUpPlay(game, kHearts, {C(kClubs, kQueen), C(kSpades, kJack), Tr(1)},
              {C(kDiamonds, kNine), C(kDiamonds, kAce)}, talon, Tr(5), 1, 3);
    // 70 is already past 65 before anything is played. Tr(1) is in the hand, so the blocked move
    // is the exchange.
    game.DealPoints[1] = 70;
    expectUntouched("exchanging the nine");
}

TEST_F(SantaseTest, TheComputersMarriageReachingSixtySixIsNotAnswered) {
    ui.messageBoxAnswer = IDNO;
    int results = 0;
    ui.dialogScript = [&](CDialog& d) {
        if (dynamic_cast<DlgRezultatSantase*>(&d)) ++results;
        return IDOK;
    };
    SetUpPlay(game, kHearts, {C(kDiamonds, kNine), C(kDiamonds, kAce)},
              {C(kClubs, kQueen), C(kClubs, kKing), C(kSpades, kJack)}, {C(kClubs, kJack), C(kClubs, kTen)},
              Tr(5), 2, 3);
    game.DealPoints = {0, 40, 50};
    game.BezVziatka = {0, 0, 0};
    // Player 2 leads with 50 points. The turn tick makes the computer lead its queen while holding
    // the king, so 50 + 20 gives 70.
    game.OnTimer3(&view);
    ASSERT_EQ(game.MasaKarta[2], C(kClubs, kQueen));
    EXPECT_EQ(game.DealPoints[2], 70);
    // MoveFlag is cleared by hand so that CanPlayCard depends on the deal state and not on the
    // card still moving.
    game.MoveFlag = 0;
    EXPECT_FALSE(game.CanPlayCard(1)) << "the deal is won: nothing more is played";
    Click(1);
    EXPECT_EQ(game.MasaKarta[1], 0);
    // The next turn tick ends the deal with one result dialog, and player 2 gains one game point.
    game.OnTimer3(&view);
    EXPECT_EQ(results, 1);
    EXPECT_EQ(game.GamePoints[2], 1) << "the opponent had 33 or more";
}

// The phase is closed and the talon empty, with one card per hand and a trick count of 11, so this
// is the last trick. Player 1's nine of clubs is answered by player 2's ace of clubs, and player 2
// takes the trick.
TEST_F(SantaseTest, TheLastTrickIsScoredForItsWinnerWhicheverTimerComesFirst) {
    ui.messageBoxAnswer = IDNO;
    ui.dialogScript = [](CDialog&) { return IDOK; };
    SetUpPlay(game, kHearts, {C(kClubs, kNine)}, {C(kClubs, kAce)}, {}, 0, 1, 11, Santase::kPhaseClosed);
    game.DealPoints = {0, 50, 50};
    game.BezVziatka = {0, 0, 0};
    Click(1);
    game.MoveFlag = 0;
    game.OnTimer3(&view); // the computer answers
    game.MoveFlag = 0;
    game.OnTimer1(&view); // the trick is counted: the hands are empty
    ASSERT_EQ(game.StrelkaKam, 2);
    EXPECT_EQ(game.m_cardsInHand, 0);
    // Here the turn tick runs before the trick-end timer OnTimer4. It must neither end the deal
    // nor give game points. Only OnTimer4 clears the table, and then the deal is scored and a new
    // one begins.
    game.OnTimer3(&view); // before the trick leaves the table: the deal waits
    EXPECT_EQ(game.m_dealOver, 0);
    EXPECT_EQ(game.GamePoints, (std::array<int, 3>{0, 0, 0}));
    game.OnTimer4(&view);
    EXPECT_EQ(game.DealPoints[2], 0) << "the next deal has begun";
    EXPECT_EQ(game.GamePoints[2], 1) << "71 against 50 for the winner of the last trick";
}

// Player 2 leads with 70 deal points against 30 and is at 9 game points against 10. Every hand is
// empty (m_cardsInHand 0), so the turn tick ends the deal. Player 2's 9 game points become 11 (two
// points, since player 1 has 30), which ends the match.
TEST_F(SantaseTest, TheMatchEndsAtElevenWithTheHistoryRecord) {
    ui.messageBoxAnswer = IDNO;
    ui.dialogScript = [](CDialog&) { return IDOK; };
    SetUpPlay(game, kHearts, {C(kClubs, kNine)}, {C(kDiamonds, kNine)}, {}, 0, 2, 11, Santase::kPhaseClosed);
    game.Name[1] = "Ann";
    game.Name[2] = "Computer2";
    game.GamePoints = {0, 10, 9};
    game.DealPoints = {0, 30, 70};
    game.BezVziatka = {0, 0, 0};
    game.m_cardsInHand = 0;
    game.OnTimer3(&view);
    EXPECT_EQ(game.GamePoints[2], 11);
    // The match record is searched for in the profile history. If it is missing, the whole history
    // is printed.
    const CString history = platform::GetProfileString("Options", "Santase", "");
    EXPECT_NE(history.Find("Ann against Computer2 scoring : 10 - 11l;"), -1) << history.ToUtf8();
    // Two message boxes are expected, and the first names the winner, Computer2. Answering IDNO
    // leaves the finished table in place.
    ASSERT_EQ(ui.messageBoxes.size(), 2u);
    EXPECT_NE(ui.messageBoxes[0].Find("Computer2"), -1);
    EXPECT_EQ(game.m_dealOver, 1) << "No leaves the finished table";
}
} // namespace

namespace {
using namespace santase_test;

// Each case gives player 1's hand, the card player 2 leads, and the card expected in player 1's
// table slot, where 0 means none. Spades are trumps here.
TEST_F(SantaseTest, AutomaticReleasePlaysOnlyAForcedCard) {
    struct Case {
        const char* what;
        std::vector<int> hand;
        int led;
        int played; // 0: nothing
    };
    const Case cases[] = {
        {"the single heart",
         {C(kHearts, kNine), C(kClubs, kAce), Tr(2)},
         C(kHearts, kKing),
         C(kHearts, kNine)},
        {"two hearts: the player chooses",
         {C(kHearts, kNine), C(kHearts, kAce), Tr(2)},
         C(kHearts, kKing),
         0},
        {"the single trump", {C(kHearts, kNine), Tr(2)}, Tr(6), Tr(2)},
        {"the last card", {C(kClubs, kAce)}, C(kHearts, kKing), C(kClubs, kAce)},
    };
    for (const Case& c : cases) {
        // The trick count is 12 minus the hand size, so it matches the cards still held. For
        // example, a three-card hand plays trick 9.
        SetUpPlay(game, kSpades, c.hand, {C(kDiamonds, kNine)}, {}, 0, 2, 12 - int(c.hand.size()),
                  Santase::kPhaseClosed);
        game.AutomaticRelease = 1;
        // Led puts the case's card on the table for player 2. With AutomaticRelease on, the turn
        // tick plays for player 1 only when exactly one card is allowed, or only one card is left.
        Led(game, c.led);
        game.OnTimer3(&view);
        EXPECT_EQ(game.MasaKarta[1], c.played) << c.what;
    }
}

// The status text over the trump slot depends on the hand. In trick 2 with Tr(1) held it reads
// "Change", and without Tr(1) it reads "Close". Moving the mouse away clears it.
TEST_F(SantaseTest, TheTrumpCardHintNamesTheMoveAndGoes) {
    SetUpPlay(game, kHearts, {C(kClubs, kNine), Tr(1)}, {C(kDiamonds, kNine)}, {C(kClubs, kJack)}, Tr(5), 1,
              2);
    const POINT at = game.ClickXY[Santase::kTrumpSlot];
    game.OnMouseMove(&view, at.x + 3, at.y + 3);
    EXPECT_EQ(SantaseTestProbe::m_statusText(game), Main::LanguageText("Change"));
    game.OnMouseMove(&view, 5, 5);
    EXPECT_TRUE(SantaseTestProbe::m_statusText(game).IsEmpty());
    SetUpPlay(game, kHearts, {C(kClubs, kNine)}, {C(kDiamonds, kNine)}, {C(kClubs, kJack)}, Tr(5), 1, 2);
    game.OnMouseMove(&view, at.x + 3, at.y + 3);
    EXPECT_EQ(SantaseTestProbe::m_statusText(game), Main::LanguageText("Close"));
    // The text is cleared by hand, so the last check sees only what trick 0 writes.
    SantaseTestProbe::m_statusText(game) = "";
    SetUpPlay(game, kHearts, {C(kClubs, kNine)}, {C(kDiamonds, kNine)}, {C(kClubs, kJack)}, Tr(5), 1, 0);
    game.OnMouseMove(&view, at.x + 3, at.y + 3);
    EXPECT_TRUE(SantaseTestProbe::m_statusText(game).IsEmpty()) << "nothing in the first trick";
}

// Hearts are trumps here. The played-card list stores the trump ace as the heart ace C(kHearts,
// kAce) and keeps the plain card unchanged. The entries go in order into slots 1 and 2.
TEST_F(SantaseTest, ThePlayedCardListWritesTrumpsByTheirSuit) {
    SetUpPlay(game, kHearts, {C(kClubs, kNine), Tr(kAce)}, {C(kDiamonds, kNine)}, {}, 0, 1, 2);
    game.IzigraniKarti.fill(0);
    SantaseTestProbe::RememberPlayedCard(game, SantaseTestProbe::PuskCard(game, Tr(kAce), 1));
    SantaseTestProbe::RememberPlayedCard(game, SantaseTestProbe::PuskCard(game, C(kClubs, kNine), 1));
    EXPECT_EQ(game.IzigraniKarti[1], C(kHearts, kAce));
    EXPECT_EQ(game.IzigraniKarti[2], C(kClubs, kNine));
}
} // namespace

namespace {
using namespace santase_test;

// The script saves one picture of the result dialog and checks its first deal points against the
// game. It then opens the details through the dialog's button. The details must carry the game's
// name and a non-zero first played card and first taker.
TEST_F(SantaseTest, TheResultDialogShowsTheDealsDetails) {
    ui.messageBoxAnswer = IDNO;
    int details = 0;
    bool shot = false;
    ui.dialogScript = [&](CDialog& d) {
        if (auto* r = dynamic_cast<DlgRezultatSantase*>(&d)) {
            if (!shot) shot = !kit::SaveBuffer(&d, "santase_deal_result").empty();
            EXPECT_EQ(r->GetDlgItemInt(DlgRezultatSantase::kDealPoints1), game.DealPoints[1]);
            r->ClickButton(DlgRezultatSantase::kDetails);
        }
        if (auto* dd = dynamic_cast<DlgDetails*>(&d)) {
            ++details;
            EXPECT_EQ(dd->m_igra, CString("Santase"));
            EXPECT_NE(dd->m_izigraniKarti[1], 0);
            EXPECT_NE(dd->m_koiVzema[1], 0);
            EXPECT_FALSE(kit::SaveBuffer(&d, "santase_details").empty());
        }
        return IDOK;
    };
    // On each tick the user plays the slot that Intelect(1) picks whenever that slot may be
    // played. Deals therefore finish by themselves until a details dialog has opened.
    ASSERT_TRUE(TickUntil([&] {
        if (game.Faza >= Santase::kPhaseOpen && game.CanPlayCard(game.Intelect(1))) Click(game.Intelect(1));
        return details > 0;
    }));
    EXPECT_TRUE(shot);
}
} // namespace
