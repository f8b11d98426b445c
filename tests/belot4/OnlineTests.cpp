// Online four-player Belote without the server: what the host sends each seat in its frame,
// what every received in-game message does (and that a bad one changes nothing), joining and
// leaving, and the countdown.
#include "Belot4Fixture.h"
#include "OnlineLink.h"
#include "Profile.h"

#include <cstring>

namespace {
using namespace belot4_test;

// Each test works against the FakeLink member, so every message sent is kept in link.sent and
// every field read is taken from link.fields.
class Online : public Belot4Test {
  protected:
    // This program as the host with people at the given seats, or as a client.
    void Start(bool host, std::array<bool, 5> remote = {false, false, true, true, true}) {
        OnlineStart start;
        start.host = host;
        start.ownName = host ? "ann" : "bob";
        for (std::size_t seat = 2; seat <= 4; ++seat) {
            start.remote[seat] = remote[seat];
            start.seatName[seat] = remote[seat] ? CString("p" + std::to_string(seat)) : CString("Computer");
        }
        game.StartOnline(&view, link, start);
        game.Zvuk = 0;
    }
    // The fields are queued before the letter is passed, because ReceiveMessage reads them from
    // the link as it handles the letter.
    void Receive(const char* letter, const std::vector<const char*>& fields = {}) {
        for (const char* f : fields)
            link.fields.push_back(f);
        game.ReceiveMessage(&view, link, letter);
    }
    // The deal a client receives: first player, then the 32 faces in slot order.
    void Deal(int first, const std::vector<int>& faces) {
        Receive("b", {std::to_string(first).c_str()});
        for (int face : faces)
            Receive("c", {std::to_string(face).c_str()});
    }
    static std::vector<int> Deck() {
        std::vector<int> faces;
        for (int suit = 1; suit <= 4; ++suit)
            for (int face = 1; face <= 8; ++face)
                faces.push_back(suit * 10 + face);
        return faces;
    }
    // Compares only the first strlen(head) characters, so "$a" matches every frame that begins
    // with that letter.
    std::vector<CString> SentStartingWith(const char* head) const {
        std::vector<CString> out;
        for (const CString& m : link.sent)
            if (m.Left(int(std::strlen(head))) == CString(head)) out.push_back(m);
        return out;
    }

    FakeLink link;
};

// Each seat gets its own letters: a, b and the deck letter for seat 2, d, e and f for seat 3, g
// and h for seat 4. The names go from that seat's point of view, the next seats first. The deck to
// seat 3 starts at slot 17: (16 + i) % 32 + 1 gives 17 for i = 0 and 1 for i = 16.
TEST_F(Online, TheHostSendsEachSeatItsNamesFirstPlayerAndDeckInItsOwnFrame) {
    Start(true);
    EXPECT_EQ(game.IsServer, 1);
    EXPECT_EQ(game.FirstDealing, 1);
    EXPECT_EQ(SentStartingWith("$a"), (std::vector<CString>{"$ap3", "$ap4", "$aann"}));
    EXPECT_EQ(SentStartingWith("$d"), (std::vector<CString>{"$dp4", "$dann", "$dp2"}));
    EXPECT_EQ(SentStartingWith("$g"), (std::vector<CString>{"$gann", "$gp2", "$gp3"}));
    const std::vector<CString> toSeat3 = SentStartingWith("$f");
    ASSERT_EQ(toSeat3.size(), 32u);
    for (int i = 0; i < 32; ++i) // seat 3's own cards first, then seat 4's, then seats 1 and 2
        EXPECT_EQ(toSeat3[std::size_t(i)],
                  "$f" + Main::IntToString(game.Karti[std::size_t((16 + i) % 32 + 1)]));
    // The first player k in the frames of seats 2, 3 and 4.
    const struct {
        int k;
        const char *two, *three, *four;
    } firsts[] = {{1, "$b4", "$e3", "$h2"},
                  {2, "$b1", "$e4", "$h3"},
                  {3, "$b2", "$e1", "$h4"},
                  {4, "$b3", "$e2", "$h1"}};
    for (const auto& f : firsts) {
        link.sent.clear();
        game.KoiENaRed = f.k;
        Belot4PlayersTestProbe::SendKoiENaRed(game);
        EXPECT_EQ(link.sent, (std::vector<CString>{f.two, f.three, f.four})) << f.k;
    }
    // Computer seats receive nothing.
    Belot4Players other;
    FakeLink quiet;
    OnlineStart alone;
    alone.host = true;
    other.StartOnline(&view, quiet, alone);
    EXPECT_TRUE(quiet.sent.empty());
}

TEST_F(Online, AClientDealsTheCardsTheHostSendsAndDropsEveryOtherCard) {
    Start(false);
    std::vector<int> faces = Deck();
    std::reverse(faces.begin(), faces.end());
    // "b" sets the first player, the first bidder and KoiRazdava to the same seat.
    Receive("b", {"3"});
    EXPECT_EQ(game.KoiENaRed, 3);
    EXPECT_EQ(BelotTestProbe::KoiObiaviava(game), 3);
    EXPECT_EQ(game.KoiRazdava, 3);
    // The deck is sent reversed, so the first 31 messages carry 48 down to 12, and 11 is still
    // missing.
    for (int i = 0; i < 31; ++i)
        Receive("c", {std::to_string(faces[std::size_t(i)]).c_str()});
    const int dropped = Belot4PlayersTestProbe::DroppedMessages(game);
    for (const char* bad : {"48", "49", "50", "19", "7", "x1", "4"}) // a repeat, no face, no card
        Receive("c", {bad});
    // Each of the seven bad cards is counted once, and none of them completes the deck, so
    // FirstDealing stays 0.
    EXPECT_EQ(Belot4PlayersTestProbe::DroppedMessages(game), dropped + 7);
    EXPECT_EQ(game.FirstDealing, 0);
    Receive("c", {"11"});
    // The 32nd valid card completes the deck in the order received and starts the dealing. A card
    // arriving after that is dropped.
    EXPECT_EQ(game.FirstDealing, 1);
    for (int slot = 1; slot <= 32; ++slot)
        EXPECT_EQ(game.Karti[std::size_t(slot)], faces[std::size_t(slot - 1)]);
    Receive("c", {"12"}); // the deal is complete
    EXPECT_EQ(Belot4PlayersTestProbe::DroppedMessages(game), dropped + 8);
    EXPECT_TRUE(link.fields.empty()) << "every field is read";
    // The deal runs to the bidding with the host's first player.
    ASSERT_TRUE(TickUntil([&] { return game.Faza == Belot::kPhaseBidding; }));
    EXPECT_EQ(BelotTestProbe::KoiObiaviava(game), 3);
}

// Each case is a single bad message. It must raise the drop count by exactly one, leave nothing
// for play to read and leave every snapshot unchanged. Only the "b", "d" and "f" letters and a
// bare "e" show an error box. None of them ends the online game.
TEST_F(Online, ReceivedMessagesOutOfRangeAreDroppedAndNeverApplied) {
    Start(false);
    struct Case {
        const char* letter;
        std::vector<const char*> fields;
        const char* box; // "" none
    };
    const Case cases[] = {
        {"b", {"5"}, "Error4:5"}, {"b", {"x"}, "Error4:x"},
        {"d", {"9"}, "Error1:9"}, {"d", {""}, "Error1:"},
        {"f", {"9"}, "Error2:9"}, {"f", {"-"}, "Error2:-"},
        {"m", {"8"}, ""},         {"n", {"2", "3"}, ""},
        {"n", {"0", "1"}, ""}, // this program's own seat
        {"n", {"1", "5"}, ""},    {"s", {"1", "eve"}, ""},
        {"s", {"5", "eve"}, ""},  {"r", {"1x", "3"}, ""},
        {"r", {"-", "3"}, ""},    {"k", {"8"}, ""},
        {"l", {"2"}, ""},         {"o", {"1"}, ""},
        {"p", {"eve", "3"}, ""}, // a client is never asked
        {"q", {"2"}, ""},         {"e", {}, "Izpusnato e saobshtenie!b4 : e"},
    };
    for (const Case& c : cases) {
        // Copies are taken before each message so that any change it makes shows up in the
        // comparisons after it.
        const auto names = game.Name;
        const auto kazana = BelotTestProbe::ObiavaKazana(game);
        const auto belote = BelotTestProbe::BelotVziatka(game);
        const auto history = game.m_dlgORezultat.m_history;
        const auto igrach = game.OnlineIgrach;
        const auto ready = game.Gotovnost;
        const int dropped = Belot4PlayersTestProbe::DroppedMessages(game),
                  boxes = int(ui.messageBoxes.size());
        Receive(c.letter, c.fields);
        EXPECT_EQ(Belot4PlayersTestProbe::DroppedMessages(game), dropped + 1) << c.letter;
        EXPECT_FALSE(game.CheckMessage()) << c.letter;
        EXPECT_EQ(game.Name, names) << c.letter;
        EXPECT_EQ(BelotTestProbe::ObiavaKazana(game), kazana) << c.letter;
        EXPECT_EQ(BelotTestProbe::BelotVziatka(game), belote) << c.letter;
        EXPECT_EQ(game.m_dlgORezultat.m_history, history) << c.letter;
        EXPECT_EQ(game.OnlineIgrach, igrach) << c.letter;
        EXPECT_EQ(game.Gotovnost, ready) << c.letter;
        EXPECT_EQ(game.IsServer, 0) << c.letter;
        if (*c.box) {
            ASSERT_EQ(int(ui.messageBoxes.size()), boxes + 1) << c.letter;
            EXPECT_EQ(ui.messageBoxes.back(), CString(c.box));
        } else {
            EXPECT_EQ(int(ui.messageBoxes.size()), boxes) << c.letter;
        }
        // Fields a dropped message leaves unread are cleared, so they cannot feed the next case.
        link.fields.clear();
    }
    EXPECT_EQ(link.ended, 0);
}

// Move messages "d" and "f" are queued and read back in arrival order by ReadMessage. The other
// effects are as the game maps them: "k" 6 marks seat 3 as a person, and "n" 1 4 sets
// ObiavaKazana[4][1]. "q" 0 and "t" each end the online game once, and nothing here is dropped.
TEST_F(Online, ReceivedMessagesInRangeAreApplied) {
    Start(false);
    Receive("d", {"7"});
    Receive("f", {"3"});
    EXPECT_EQ(game.ReadMessage(), CString("7"));
    EXPECT_EQ(game.ReadMessage(), CString("3"));
    Receive("m", {"7"});
    EXPECT_EQ(BelotTestProbe::BelotVziatka(game)[7], 1);
    Receive("n", {"1", "4"});
    EXPECT_EQ(BelotTestProbe::ObiavaKazana(game)[4][1], 1);
    Receive("k", {"6"});
    EXPECT_EQ(game.OnlineIgrach[3], 1);
    Receive("o", {"3"});
    EXPECT_EQ(game.Gotovnost[3], 0);
    Receive("j");
    EXPECT_EQ(game.Gotovnost[4], 1);
    Receive("q", {"1"});
    EXPECT_EQ(ui.messageBoxes.back(), CString("Please wait for the next deal"));
    Receive("q", {"0"});
    EXPECT_EQ(link.ended, 1);
    Receive("t");
    EXPECT_EQ(link.ended, 2);
    EXPECT_EQ(Belot4PlayersTestProbe::DroppedMessages(game), 0);
}

TEST_F(Online, NamesFillTheEmptySeatsCleanAndComputersTakeThisProfilesNames) {
    // Written before the start so that a computer seated later takes this profile's name.
    platform::WriteProfileString("Options", "Name[2]", "Robo;two");
    Start(false);
    // Each "a" fills the next empty seat from 2 on. A name beginning "Computer" seats a computer
    // under the profile's Name[2], with the ';' taken out.
    Receive("a", {"Computer3"});
    // The ';' and the control character are removed from a person's name.
    Receive("a", {"ca;rl\x01x"});
    Receive("a", {"dave_has_a_long_name"});
    EXPECT_EQ(game.Name[2], CString("Robotwo"));
    EXPECT_EQ(game.Name[3], CString("carlx"));
    EXPECT_EQ(game.Name[4], CString("dave_has_a")); // ten characters
    EXPECT_EQ(game.m_dlgORezultat.m_names[3], CString("carlx"));
    // The reader cut the previous name at ten characters, so "_long_name" is still queued and is
    // read by this "a" first.
    Receive("a", {"eve"}); // no empty seat; the name's rest counts as a field of its own
    EXPECT_EQ(game.Name[4], CString("dave_has_a"));
    EXPECT_EQ(Belot4PlayersTestProbe::DroppedMessages(game), 1);
    // The leftover fields are cleared so the "s" that follows reads only its own two fields.
    link.fields.clear();
    // "s" renames the given seat, applying the same cleaning.
    Receive("s", {"3", "fr;ed"});
    EXPECT_EQ(game.Name[3], CString("fred"));
}

// Row r carries r and -r. The sheet holds 30 rows, so the 31st message is dropped. The running
// total of the first column is 0 + 1 + ... + 29 = 435.
TEST_F(Online, HistoryRowsFillInOrderUntilTheSheetIsFull) {
    Start(false);
    for (int row = 0; row < 31; ++row)
        Receive("r", {std::to_string(row).c_str(), std::to_string(-row).c_str()});
    const auto& h = game.m_dlgORezultat.m_history;
    EXPECT_EQ(h[0][0], 0);
    EXPECT_EQ(h[0][29], 29);
    EXPECT_EQ(h[1][29], -29);
    EXPECT_EQ(BelotTestProbe::MatchTotal(game)[1], 29 * 30 / 2);
    EXPECT_EQ(Belot4PlayersTestProbe::DroppedMessages(game), 1);
}

TEST_F(Online, TheHostAsksTheJoinerInAndSeatsItAtTheEndOfTheDeal) {
    // Only seat 2 is a person (p2), so seats 3 and 4 are computers that a joiner may replace.
    Start(true, {false, false, true, false, false});
    ui.messageBoxAnswer = IDNO;
    Receive("p", {"eve", "3"});
    // A refusal is sent as "$s3|0" and leaves no promise on the seat.
    EXPECT_EQ(link.sent.back(), CString("$s3|0"));
    EXPECT_EQ(BelotTestProbe::JoinPending(game)[3], 0);
    ui.messageBoxAnswer = IDYES;
    Receive("p", {"eve", "3"});
    EXPECT_EQ(ui.messageBoxes.back(),
              CString("Would you like to replace a computer ( Computer3 ) with player eve ?"));
    // On acceptance, "$s3|1" goes out first, then "$t3|..." with the other names from seat 3's
    // point of view: seats 4, 1 and 2.
    EXPECT_EQ(link.sent[link.sent.size() - 2], CString("$s3|1"));
    EXPECT_EQ(link.sent.back(), CString("$t3|Computer4|ann|p2"));
    const int dropped = Belot4PlayersTestProbe::DroppedMessages(game);
    link.sent.clear();
    Receive("p", {"fay", "3"}); // the seat is promised
    Receive("p", {"fay", "2"}); // a person sits there
    Receive("p", {"fay", "5"});
    // A promised seat, a seat held by a person and a seat out of range are each dropped. Only the
    // first two get a refusal, and the out-of-range seat gets no reply.
    EXPECT_EQ(Belot4PlayersTestProbe::DroppedMessages(game), dropped + 3);
    EXPECT_EQ(link.sent, (std::vector<CString>{"$s3|0", "$s2|0"})); // refused, never left waiting

    game.m_dlgORezultat.m_history[0][0] = 20, game.m_dlgORezultat.m_history[1][0] = 6;
    game.m_dlgORezultat.m_history[0][1] = -3, game.m_dlgORezultat.m_history[1][1] = 16;
    link.sent.clear();
    // Seating happens only here: the history rows go to the joiner as its team sees them, then
    // "$v3" and "$w3|eve". Seat 3 becomes a ready person and the promise is cleared.
    Belot4PlayersTestProbe::EndOfDealOnline(game);
    EXPECT_EQ(game.Faza, Belot::kPhaseWaiting);
    EXPECT_EQ(link.sent, (std::vector<CString>{"$u3|20|6", "$u3|-3|16", "$v3", "$w3|eve"}));
    EXPECT_EQ(game.Name[3], CString("eve"));
    EXPECT_EQ(game.OnlineIgrach[3], 1);
    EXPECT_EQ(game.Gotovnost[3], 1);
    EXPECT_EQ(BelotTestProbe::JoinPending(game)[3], 0);
    link.sent.clear();
    // Seat 2's team is the second column, so each row is sent with its two values swapped.
    Belot4PlayersTestProbe::SendResult(game, 2); // seats 2 and 4 see their own team first
    EXPECT_EQ(link.sent, (std::vector<CString>{"$u2|6|20", "$u2|16|-3"}));
}

// At the host a leaving person's seat turns into a ready computer named Computer3 and a box names
// who left. A name that matches no seat changes nothing and shows no box.
TEST_F(Online, APlayerWhoLeavesBecomesAComputerAtTheHostAndANameAtTheClients) {
    Start(true);
    game.Gotovnost[3] = 0;
    Receive("g", {"p3"});
    EXPECT_EQ(game.OnlineIgrach[3], 0);
    EXPECT_EQ(game.Gotovnost[3], 1);
    EXPECT_EQ(game.Name[3], CString("Computer3"));
    EXPECT_EQ(ui.messageBoxes.back(), CString("p3 has left the game"));
    const std::size_t boxes = ui.messageBoxes.size();
    Receive("g", {"nobody"});
    EXPECT_EQ(ui.messageBoxes.size(), boxes);

    Belot4Players client;
    FakeLink clientLink;
    OnlineStart start;
    start.ownName = "bob";
    client.StartOnline(&view, clientLink, start);
    // This client names the other seats itself: the three "a" messages seat ann, p3 and p4 at
    // seats 2, 3 and 4.
    clientLink.fields = {"ann", "p3", "p4"};
    for (int i = 0; i < 3; ++i)
        client.ReceiveMessage(&view, clientLink, "a");
    clientLink.fields = {"p3"};
    client.ReceiveMessage(&view, clientLink, "g");
    EXPECT_EQ(client.Name[3], CString("Computer3"));
    clientLink.fields = {"nobody"};
    // Unlike the host, a client shows the box even for a name it does not hold.
    client.ReceiveMessage(&view, clientLink, "g");
    EXPECT_EQ(ui.messageBoxes.back(), CString("nobody has left the game"));
}

// Seats 2 to 4 have played to the trick, so seat 1 is on turn. OnTimer7 counts Vreme down and
// stops at 0, even with four ticks for a start of 2.
TEST_F(Online, TheCountdownStopsAtZeroAndThenPlaysTheFirstLegalCard) {
    Start(false);
    SetUpPlay(game, 3, {"7C 8D AH", "8C 9C 7D", "TC", "JC"}, 2);
    SetTrick(game, "9C TC JC");
    game.Vreme = 2;
    for (int i = 0; i < 4; ++i)
        game.OnTimer7(&view);
    EXPECT_EQ(game.Vreme, 0);
    ASSERT_EQ(game.KoiENaRed, 1);
    link.sent.clear();
    // At 0, OnTimer3 plays the hand's first legal card for seat 1, sends the move and restarts the
    // countdown from VremeStart.
    game.OnTimer3(&view);
    // Clubs must be followed: the seven, the hand's first legal card.
    EXPECT_EQ(game.MasaKarta[1], Held(3, "7C"));
    EXPECT_EQ(link.sent, (std::vector<CString>{"$l1"}));
    EXPECT_EQ(game.Vreme, game.VremeStart);

    // No playable card: nothing happens.
    SetUpPlay(game, 3, {"", "8C", "TC", "JC"}, 2);
    game.Vreme = 0;
    link.sent.clear();
    game.OnTimer3(&view);
    EXPECT_TRUE(link.sent.empty());
}

// The click on seat 1's second card opens the announcement question, since a run is held. The
// countdown runs out while that question is modal.
TEST_F(Online, TheCountdownClosesTheAnnouncementDialogBeforeItPlays) {
    Start(false);
    SetUpPlay(game, 3, {"7C 8C 9C", "8D", "TD", "JD"}, 1);
    BelotTestProbe::Obiava1(game)[1] = 1;
    int ticks = 0;
    ui.dialogScript = [&](CDialog& d) {
        if (&d == &BelotTestProbe::m_dlgAnnouncement(game)) {
            game.Vreme = 0; // the countdown runs out while the question is up
            game.OnTimer3(&view);
            ++ticks;
            EXPECT_FALSE(d.IsModalRunning());
            EXPECT_EQ(game.Vreme, game.VremeStart);
        }
        return IDCANCEL;
    };
    // The tick must close the question and restart the countdown, and the clicked card is still
    // played. The countdown does not play a card of its own.
    game.OnLButtonDown(&view, game.ClickXY[2].x + 5, game.ClickXY[2].y + 5);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(game.MasaKarta[1], Held(3, "8C")); // the clicked card follows
    EXPECT_EQ(link.sent.back(), CString("$l2"));
}

// In the results phase a running-out countdown closes the open dialogs innermost first: the
// details opened from the result, then the result, then the score sheet.
TEST_F(Online, TheCountdownClosesTheResultsThenTheScoreSheet) {
    Start(false);
    game.Faza = Belot4Players::kPhaseResults;
    auto runOut = [&] {
        game.Vreme = 1;
        game.OnTimer7(&view);
    };
    std::vector<std::string> closed;
    ui.dialogScript = [&](CDialog& d) {
        if (&d == &Belot4PlayersTestProbe::m_dlgRezultat(game)) {
            d.ClickButton(DealResultDialog::kDetails);
            EXPECT_FALSE(d.IsModalRunning()) << "the details closed first, then the result";
            closed.push_back("result");
        } else if (&d == &Belot4PlayersTestProbe::m_dlgRezultat(game).m_details) {
            runOut();
            EXPECT_FALSE(d.IsModalRunning());
            closed.push_back("details");
        } else if (&d == &game.m_dlgORezultat) {
            runOut();
            EXPECT_FALSE(d.IsModalRunning());
            closed.push_back("sheet");
        }
        return IDCANCEL;
    };
    // The shown flags are set by hand around each DoModal so that the countdown sees that dialog
    // as the one up.
    BelotTestProbe::RezPokazan(game) = 1;
    Belot4PlayersTestProbe::m_dlgRezultat(game).DoModal();
    BelotTestProbe::RezPokazan(game) = 0;
    BelotTestProbe::ORezPokazan(game) = 1;
    game.m_dlgORezultat.DoModal();
    EXPECT_EQ(closed, (std::vector<std::string>{"details", "result", "sheet"}));
    EXPECT_EQ(game.Vreme, game.VremeStart);
}
} // namespace

namespace {
using namespace belot4_test;

// A client named bob with no remote seats. Each test starts from a freshly started online game.
class OnlineMatch : public Belot4Test {
  protected:
    void SetUp() override {
        Belot4Test::SetUp();
        OnlineStart start;
        start.ownName = "bob";
        game.StartOnline(&view, link, start);
        game.Zvuk = 0;
    }
    FakeLink link;
};

// The first InitORezDlg sends "L" and leaves the game waiting. A second call sends nothing more.
TEST_F(OnlineMatch, TheFirstDealBeginsTheMatchAndTheDealEndsWaitingForEverySeat) {
    BelotTestProbe::GamePoints(game)[1] = 16, BelotTestProbe::GamePoints(game)[2] = 10;
    Belot4PlayersTestProbe::InitORezDlg(game);
    EXPECT_EQ(link.sent, (std::vector<CString>{"L"}));
    EXPECT_EQ(game.Faza, Belot::kPhaseWaiting);
    link.sent.clear();
    Belot4PlayersTestProbe::InitORezDlg(game);
    EXPECT_TRUE(link.sent.empty());
}

// Declining another match sends the final score, says farewell without abandoning the match, and
// leaves online play.
TEST_F(OnlineMatch, TheEndOfAMatchIsToldAndNoMoreMatchesLeavesTheServer) {
    BelotTestProbe::MatchTotal(game)[1] = 100, BelotTestProbe::MatchTotal(game)[2] = 160;
    game.BezVziatka = {0, 0, 0};
    ui.messageBoxAnswer = IDNO;
    Belot4PlayersTestProbe::MatchDecision(game);
    EXPECT_EQ(link.sent, (std::vector<CString>{"$n0|100 : 160"}));
    EXPECT_EQ(link.farewells, (std::vector<bool>{false}));
    EXPECT_EQ(game.Online, 0);
    EXPECT_FALSE(game.LeavingAbandonsMatch());
}
} // namespace

namespace {
// Seat 1 is on turn to bid with its bidding dialog open when the last second runs out. The table
// is painted while the dialog is still up. The timeout closes the dialog, counts a pass, moves the
// turn to seat 2, sends "$m0" and restarts the countdown.
TEST_F(OnlineMatch, TheCountdownPassesForThePlayerWhoseBiddingDialogStaysOpen) {
    game.Faza = Belot::kPhaseBidding;
    game.FirstDealing = game.SecondDealing = 0;
    game.MoveFlag = 0;
    BelotTestProbe::KoiObiaviava(game) = 1;
    int shown = 0;
    ui.dialogScript = [&](CDialog& d) {
        if (&d != &BelotTestProbe::m_dlgNaddavane(game)) return IDCANCEL;
        ++shown;
        game.Vreme = 1;
        game.OnTimer7(&view); // the last second runs out; the table is painted anew
        kit::Canvas table(800, 600, RGB(0, 128, 0));
        game.Draw(&table.dc);
        EXPECT_FALSE(d.IsModalRunning());
        EXPECT_EQ(game.Vreme, game.VremeStart);
        return IDCANCEL;
    };
    game.OnTimer2(&view);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(BelotTestProbe::BrPas(game), 1);
    EXPECT_EQ(BelotTestProbe::KoiObiaviava(game), 2);
    EXPECT_EQ(link.sent, (std::vector<CString>{"$m0"}));
}
} // namespace
