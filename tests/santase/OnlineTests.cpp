// Schnapsen online: two programs of one match agree on every deal (same cards in the same
// order, mirrored tricks, points and game points), a marriage that reaches 66 and a closing
// act on both sides alike, every received field is checked before it changes anything, and a
// seeded stream of in-game messages never breaks a game nor applies a bad message.
#include "OnlinePair.h"
#include "SantaseFixture.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>

namespace {
using namespace santase_test;

// What a received message may change, for comparing before and after.
struct Snapshot {
    // The snapshot takes Karti slots 0 to 24, the points, the turn and phase values, eleven flags,
    // the queued messages and seat 2's name. The defaulted == makes any change to any of these
    // fail a before-and-after check.
    explicit Snapshot(const Santase& g)
        : karti(g.Karti.begin(), g.Karti.begin() + 25), gamePoints(g.GamePoints),
          dealPoints(g.DealPoints), turn{g.KoiENaRed, g.KoiPuskaParvi, g.KoiRazdava,
                                         g.Naddavane, g.Faza,          g.BrVziatki},
          flags{g.Razdavane,       g.m_receivingDeal, g.m_dealOver,   g.m_exchangeReceived,
                g.m_closeReceived, g.OnlineIgrach[2], g.Gotovnost[1], g.Gotovnost[2],
                g.IsServer,        g.m_joinPending,   g.Online},
          messages(g.Messages.begin(), g.Messages.end()), name2(g.Name[2]) {}
    bool operator==(const Snapshot&) const = default;
    std::vector<int> karti;
    std::array<int, 3> gamePoints, dealPoints;
    std::array<int, 6> turn;
    // The eleven flags are stored as BYTE. The array size must match the number of values listed
    // in the constructor.
    std::array<BYTE, 11> flags;
    std::vector<CString> messages;
    CString name2;
};

// One program of a match on its own: the other side is the test.
class OnlineSide : public ::testing::Test {
  public:
    // Each call builds a new Santase and a new TestLink, so every case starts with a fresh game
    // and an empty sent list, while the view and ui are kept. The host plays as "ann" with "bob"
    // at seat 2, and the guest the other way round. A failed start aborts the test.
    void StartAs(bool host) {
        m_game = std::make_unique<Santase>();
        link = TestLink{};
        OnlineStart start;
        start.host = host;
        start.ownName = host ? "ann" : "bob";
        start.seatName[2] = host ? "bob" : "ann";
        start.remote[2] = true;
        ASSERT_TRUE(game().StartOnline(&view, link, start));
        game().Zvuk = 0;
    }
    Santase& game() { return *m_game; }
    // Send hands the letter and fields straight to the game, as if the server had delivered them.
    void Send(const char* letter, const char* fields) { link.Deliver(game(), &view, letter, fields); }
    // The guest's deal as the host sends it: who leads, then 24 dealt codes.
    void DealToGuest(const std::vector<int>& codes, const char* who = "1") {
        Send("b", (CString(who) + "|").ToUtf8().c_str());
        for (int code : codes)
            Send("c", (IntToString(code) + "|").ToUtf8().c_str());
    }
    // Deck builds the codes suit × 10 + rank, for suits 1 to 4 and ranks 1 to 6. That gives 11 to
    // 16, 21 to 26, 31 to 36 and 41 to 46, 24 codes in all.
    static std::vector<int> Deck() {
        std::vector<int> codes;
        for (int suit = 1; suit <= 4; ++suit)
            for (int r = 1; r <= 6; ++r)
                codes.push_back(suit * 10 + r);
        return codes;
    }

    kit::TempProfile profile;
    kit::ScriptedUi ui;
    CWnd view;
    TestLink link;
    std::unique_ptr<Santase> m_game;
};

// On starting, the host sends 25 messages: "$b" and then 24 "$c". The leader is given in the
// guest's numbering, so the host's player 2 is sent as "1".
TEST_F(OnlineSide, TheHostDealsAndTellsTheGuestWhoLeads) {
    StartAs(true);
    EXPECT_EQ(game().IsServer, 1);
    EXPECT_EQ(game().Online, 1);
    EXPECT_EQ(game().Local, 0);
    EXPECT_EQ(game().Razdavane, 1);
    EXPECT_EQ(game().Name[1], CString("ann"));
    EXPECT_EQ(game().Name[2], CString("bob"));
    ASSERT_EQ(link.sent.size(), 25u);
    EXPECT_EQ(link.sent[0], CString(game().KoiENaRed == 2 ? "$b1" : "$b2"));
    // The guest's hand (the host's 7-12) first, then the host's, then the talon and the trump.
    std::vector<int> order;
    for (int s = 7; s <= 12; ++s)
        order.push_back(s);
    for (int s = 1; s <= 6; ++s)
        order.push_back(s);
    for (int s = 13; s <= 24; ++s)
        order.push_back(s);
    // Collecting the sent texts in a set catches any card code sent twice.
    std::set<CString> codes;
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(link.sent[i + 1], "$c" + IntToString(game().Karti[std::size_t(order[i])]));
        codes.insert(link.sent[i + 1]);
    }
    EXPECT_EQ(codes.size(), 24u);
}

// Until the host's deal arrives, the guest sends nothing and keeps every slot empty.
TEST_F(OnlineSide, TheGuestWaitsForItsCardsThenDeals) {
    StartAs(false);
    EXPECT_EQ(game().IsServer, 0);
    EXPECT_TRUE(link.sent.empty());
    for (int j = 1; j <= 24; ++j)
        EXPECT_EQ(game().Karti[std::size_t(j)], 0);
    std::vector<int> deck = Deck();
    // The rotation moves 16 to the front and 11 to 15 to the end, so slot 24 receives 15, and
    // Naddavane is 15 / 10 = 1.
    std::rotate(deck.begin(), deck.begin() + 5, deck.end()); // 16 … 46, then 11 … 15: clubs trump
    DealToGuest(deck, "2");
    EXPECT_EQ(game().KoiENaRed, 2);
    EXPECT_EQ(game().KoiRazdava, 2);
    for (int j = 1; j <= 24; ++j)
        EXPECT_EQ(game().Karti[std::size_t(j)], deck[std::size_t(j - 1)]);
    EXPECT_EQ(game().Naddavane, 1);
    EXPECT_EQ(game().Razdavane, 1);
    EXPECT_EQ(game().m_dealOver, 0);
    EXPECT_EQ(game().m_receivingDeal, 0);
}

// Each case: a message to the guest after `prepare`; it changes nothing and shows `box` (or
// no box when empty).
TEST_F(OnlineSide, BadMessagesChangeNothing) {
    // A case names the step that prepares the guest, the letter and fields of the message, and the
    // box text expected, where empty means no box.
    struct Case {
        const char* what;
        std::function<void(OnlineSide&)> prepare;
        const char* letter;
        const char* fields;
        const char* box;
    };
    // The prepare steps leave the guest at different points. "dealing" has received only the
    // leader, "halfDealt" has also received the codes 11, 12 and 13, and "dealt" has received a
    // whole deck. That is why "card twice" repeats 12.
    const auto dealing = [](OnlineSide& t) { t.Send("b", "1|"); };
    const auto halfDealt = [](OnlineSide& t) {
        t.Send("b", "1|");
        for (int code : {11, 12, 13})
            t.Send("c", (IntToString(code) + "|").ToUtf8().c_str());
    };
    const auto dealt = [](OnlineSide& t) { t.DealToGuest(Deck()); };
    const auto nothing = [](OnlineSide&) {};
    // Each box text is what the game must show for that message. The "Error" cases end with the
    // field as it was read, and unknown letters get the same "Izpusnato" text followed by the
    // letter.
    const Case cases[] = {
        {"who leads 0", dealt, "b", "0|", "Error4:0"},
        {"who leads 3", dealt, "b", "3|", "Error4:3"},
        {"who leads empty", dealt, "b", "|", "Error4:"},
        {"who leads a letter", dealt, "b", "x|", "Error4:x"},
        {"card before a new deal", nothing, "c", "11|", ""},
        {"card after the whole deal", dealt, "c", "11|", ""},
        {"card code 10", dealing, "c", "10|", ""},
        {"card code 17", dealing, "c", "17|", ""},
        {"card code 51", dealing, "c", "51|", ""},
        {"card code 07", dealing, "c", "07|", ""},
        {"one digit", dealing, "c", "1|", ""},
        {"not a number", dealing, "c", "1a|", ""},
        {"empty card", dealing, "c", "|", ""},
        {"card twice", halfDealt, "c", "12|", ""},
        {"move 0", dealt, "f", "0|", "Error2:0"},
        {"move 7", dealt, "f", "7|", "Error2:7"},
        {"move letter", dealt, "f", "x|", "Error2:x"},
        {"move empty", dealt, "f", "|", "Error2:"},
        {"result negative", nothing, "r", "-1|2|", ""},
        {"result too high", nothing, "r", "14|0|", ""},
        {"result not a number", nothing, "r", "3|b|", ""},
        {"result empty", nothing, "r", "|3|", ""},
        {"seat kind", nothing, "k", "3|", ""},
        {"role", nothing, "l", "2|", ""},
        {"readiness", nothing, "o", "1|", ""},
        {"join request to the guest", nothing, "p", "carl|2|", ""},
        {"join answer", nothing, "q", "2|", ""},
        {"nameless leaver", nothing, "g", "|", ""},
        {"someone else left", nothing, "g", "carl|", ""},
        {"letter e", nothing, "e", "", "Izpusnato e saobshtenie!m_san : e"},
        {"letter n", nothing, "n", "", "Izpusnato e saobshtenie!m_san : n"},
        {"letter s", nothing, "s", "", "Izpusnato e saobshtenie!m_san : s"},
        {"two letters", nothing, "ab", "", "Izpusnato e saobshtenie!m_san : ab"},
    };
    // Every case restarts the guest, so no case can leave state behind for the next one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartAs(false);
        c.prepare(*this);
        const Snapshot before(game());
        ui.messageBoxes.clear();
        Send(c.letter, c.fields);
        // A refused message must leave the snapshot unchanged, send nothing back, and show exactly
        // the case's box or none at all.
        EXPECT_TRUE(Snapshot(game()) == before);
        if (*c.box)
            EXPECT_EQ(ui.messageBoxes, std::vector<CString>{CString(c.box)});
        else
            EXPECT_TRUE(ui.messageBoxes.empty());
        EXPECT_TRUE(link.sent.empty());
    }
}

// "k" and "o" take the values 5 and 2 (5 sets the flag and 2 clears it), and "h" also marks seat 2
// ready. "a" and "d" set the flags for a received exchange and a received close, and "f" queues
// its field in Messages. "l" sets IsServer from 1 or 0.
TEST_F(OnlineSide, GoodMessagesAct) {
    StartAs(false);
    Send("r", "3|5|");
    EXPECT_EQ(game().GamePoints[1], 3);
    EXPECT_EQ(game().GamePoints[2], 5);
    Send("k", "2|");
    EXPECT_EQ(game().OnlineIgrach[2], 0);
    Send("k", "5|");
    EXPECT_EQ(game().OnlineIgrach[2], 1);
    Send("o", "5|");
    EXPECT_EQ(game().Gotovnost[2], 1);
    Send("o", "2|");
    EXPECT_EQ(game().Gotovnost[2], 0);
    Send("h", "");
    EXPECT_EQ(game().Gotovnost[2], 1);
    Send("a", "");
    Send("d", "");
    EXPECT_EQ(game().m_exchangeReceived, 1);
    EXPECT_EQ(game().m_closeReceived, 1);
    Send("f", "4|");
    EXPECT_EQ(game().Messages[0], CString("4"));
    Send("l", "1|");
    EXPECT_EQ(game().IsServer, 1);
    Send("l", "0|");
    EXPECT_EQ(game().IsServer, 0);
    // A new match after a finished one: eleven game points start it over.
    Send("r", "11|4|");
    DealToGuest(Deck());
    EXPECT_EQ(game().GamePoints[1], 0);
    EXPECT_EQ(game().GamePoints[2], 0);
    // The host left: the name of the computer stands at seat 2.
    Send("g", "ann|");
    EXPECT_EQ(game().Name[2], CString("Computer2"));
    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    EXPECT_EQ(ui.messageBoxes[0], "ann " + Main::LanguageText("has left the game"));
    // "q" with 1 shows the wait box, while "q" with 0 and "t" each end the online game once.
    Send("q", "1|");
    EXPECT_EQ(ui.messageBoxes.back(), Main::LanguageText("Please wait next deal"));
    Send("q", "0|");
    EXPECT_EQ(link.ended, 1);
    Send("t", "");
    EXPECT_EQ(link.ended, 2);
}

// Player 2 holds two cards, so slot 3 is empty and the move is refused without a card reaching the
// table. CheckMessage is false afterwards, so the refused move was consumed and does not block the
// move "2" that follows.
TEST_F(OnlineSide, AMoveNamingAnEmptySlotIsDroppedWhenItsTurnComes) {
    StartAs(false);
    SetUpPlay(game(), kHearts, {C(1, 1), C(1, 2), C(1, 3)}, {C(2, 1), C(2, 2)}, {}, 0, 2, 7,
              Santase::kPhaseClosed);
    game().m_cardsInHand = 3;
    Send("f", "3|"); // player 2 holds two cards
    EXPECT_FALSE(game().PlayReceivedCard(&view));
    EXPECT_EQ(game().MasaKarta[2], 0);
    EXPECT_FALSE(game().CheckMessage());
    Send("f", "2|");
    EXPECT_TRUE(game().PlayReceivedCard(&view));
    EXPECT_EQ(game().MasaKarta[2], C(2, 2));
}

TEST_F(OnlineSide, TheHostLetsAPlayerIntoSeatTwoAtTheDealsEnd) {
    StartAs(true);
    // Bob left: the computer plays on, and a new player asks for the seat.
    Send("g", "bob|");
    EXPECT_EQ(game().OnlineIgrach[2], 0);
    EXPECT_EQ(game().Gotovnost[2], 1);
    EXPECT_EQ(game().Name[2], CString("Computer2"));
    ui.messageBoxAnswer = IDYES;
    link.sent.clear();
    Send("p", "carl|2|");
    EXPECT_EQ(ui.messageBoxes.back(), Main::LanguageText("Would you like replace a computer") +
                                          " ( Computer2 ) " + Main::LanguageText("with") + " " +
                                          Main::LanguageText("player") + " carl ?");
    // With the answer IDYES, the host sends only "$s1" and keeps the join pending until the deal
    // ends.
    EXPECT_EQ(link.sent, std::vector<CString>{"$s1"});
    EXPECT_EQ(game().m_joinPending, 1);
    // The deal ends: carl takes the seat with the match's score.
    game().GamePoints = {0, 4, 2};
    link.sent.clear();
    game().m_dealOver = 1;
    game().Faza = Santase::kPhaseClosed;
    // When the deal ends, carl takes seat 2. "$u|" carries the game points in the guest's order,
    // seat 2 first and then seat 1, followed by "$v2". The next OnTimer1 sends carl a full deal of
    // 25 messages.
    game().DealEnd(&view);
    EXPECT_EQ(game().Name[2], CString("carl"));
    EXPECT_EQ(game().OnlineIgrach[2], 1);
    EXPECT_EQ(game().m_joinPending, 0);
    const std::vector<CString> expected = {
        "$u|" + IntToString(game().GamePoints[2]) + "|" + IntToString(game().GamePoints[1]), "$v2"};
    EXPECT_EQ(link.sent, expected);
    // The next deal goes to carl.
    link.sent.clear();
    game().OnTimer1(&view);
    ASSERT_EQ(link.sent.size(), 25u);
    EXPECT_EQ(game().m_dealOver, 0);
    EXPECT_EQ(game().Razdavane, 1);
}

TEST_F(OnlineSide, AJoinerWhoLeavesBeforeTheDealsEndIsForgotten) {
    StartAs(true);
    Send("g", "bob|");
    ui.messageBoxAnswer = IDYES;
    Send("p", "carl|2|");
    ui.messageBoxes.clear();
    // A joiner who leaves while still pending is dropped with the usual box. Seat 2 stays with the
    // computer.
    Send("g", "carl|");
    EXPECT_EQ(game().m_joinPending, 0);
    EXPECT_TRUE(game().m_joinerName.IsEmpty());
    EXPECT_EQ(ui.messageBoxes, std::vector<CString>{"carl " + Main::LanguageText("has left the game")});
    EXPECT_EQ(game().OnlineIgrach[2], 0);
    EXPECT_EQ(game().Name[2], CString("Computer2"));
}

// The same position is tried locally and online. After the leader has played card 1 and it has
// landed, only the local game still allows the trump slot.
TEST_F(OnlineSide, OnlineTheLeaderClosesOnlyBeforeLeading) {
    for (bool online : {false, true}) {
        SCOPED_TRACE(online ? "online" : "local");
        StartAs(true);
        if (!online) {
            game().Online = 0;
            game().Local = 1;
        }
        SetUpPlay(game(), kHearts, {C(1, 1), C(1, 2), C(2, 1), C(2, 2), C(4, 1), Tr(2)},
                  {C(1, 6), C(1, 5), C(2, 6), C(4, 6), C(4, 5), Tr(6)}, {C(2, 3), Tr(1)}, Tr(5), 1, 2);
        EXPECT_TRUE(game().CanPlayCard(Santase::kTrumpSlot));
        game().PuskaneNaKartta(&view, 1);
        game().MoveFlag = 0; // the card has landed
        EXPECT_EQ(game().CanPlayCard(Santase::kTrumpSlot), !online);
    }
}

TEST_F(OnlineSide, TheServerHearsOfTheMatchAndTheGuestOfTheDealsEnd) {
    StartAs(false);
    // finish sets up a deal that is over: player 1 led, both hands are empty, there is no closer
    // and the table is clear. It then runs the turn tick that scores the deal.
    auto finish = [&](int leaderPoints, int otherPoints) {
        game().KoiPuskaParvi = 1;
        game().DealPoints = {0, leaderPoints, otherPoints};
        game().BezVziatka = {0, 0, 0};
        game().m_closer = 0;
        game().m_cardsInHand = 0;
        game().StrelkaKam = 0;
        game().m_dealOver = 0;
        game().OnTimer3(&view);
    };
    // The first scored deal of a match: "L" to the server, then the guest is ready ("R"),
    // and moves left over are void.
    link.sent.clear();
    // A leftover move "3" is queued first, so that the check after the deal can see it was voided.
    game().WriteMessage("3");
    finish(70, 40);
    EXPECT_EQ(link.sent, (std::vector<CString>{"L", "R"}));
    EXPECT_EQ(game().GamePoints[1], 1);
    EXPECT_FALSE(game().CheckMessage());
    EXPECT_TRUE(game().LeavingAbandonsMatch());
    // The match ends and the user declines another: the result, the farewell, the
    // connection closed.
    link.sent.clear();
    // 10 game points plus 2 for 70 against 20 gives 12 : 5. That is sent as "$n1|12 : 5", then
    // "D", and the connection is closed once, leaving Online at 0.
    game().GamePoints = {0, 10, 5};
    ui.messageBoxAnswer = IDNO;
    finish(70, 20);
    EXPECT_EQ(link.sent, (std::vector<CString>{"$n1|12 : 5", "D"}));
    EXPECT_EQ(link.disconnects, 1);
    EXPECT_EQ(game().Online, 0);
}

TEST_F(OnlineSide, LeavingAbandonsAMatchOnlyOnceAGamePointIsScored) {
    StartAs(true);
    // A match counts as abandoned as soon as either side has any game point, including a finished
    // 10 : 11.
    const std::pair<std::array<int, 3>, bool> cases[] = {
        {{0, 0, 0}, false}, {{0, 1, 0}, true}, {{0, 0, 3}, true}, {{0, 10, 11}, true}};
    for (const auto& [points, abandons] : cases) {
        game().GamePoints = points;
        EXPECT_EQ(game().LeavingAbandonsMatch(), abandons) << points[1] << " : " << points[2];
    }
}

// --- Both programs

struct DealSeen {
    // points holds the deal points and game points from one side's result dialog. played holds
    // cards 1 to 24, and takers holds the winner of tricks 1 to 12.
    std::array<int, 4> points{}; // deal points 1, 2, game points 1, 2
    std::array<int, 25> played{};
    std::array<int, 13> takers{};
};

class OnlineMatch : public ::testing::Test {
  protected:
    // The result dialog is matched by address to the side it belongs to, and what it shows is
    // recorded in deals[0] for the host and deals[1] for the guest. The pair is read through the
    // pointer at call time, so a replaced pair is followed.
    void SetUp() override {
        ui.messageBoxAnswer = IDYES; // a new match after each one
        ui.dialogScript = [this](CDialog& d) {
            for (auto* side : {&pair->host, &pair->guest}) {
                DlgRezultatSantase& r = side->game.m_dlgRezultat;
                if (&d != &r) continue;
                DealSeen seen;
                seen.points = {r.m_dealPoints1, r.m_dealPoints2, r.m_gamePoints1, r.m_gamePoints2};
                for (std::size_t n = 1; n <= 24; ++n)
                    seen.played[n] = r.m_izigraniKarti[n];
                for (std::size_t t = 1; t <= 12; ++t)
                    seen.takers[t] = r.m_koiVzema[t];
                deals[side == &pair->host ? 0 : 1].push_back(seen);
            }
            return IDOK;
        };
    }
    // The user plays a legal card now and then, and sometimes clicks the trump card.
    void PlayAtRandom() {
        // Called for each side on every tick. The player acts on one tick in three. It clicks the
        // trump slot one time in four when that is allowed, and otherwise plays a random allowed
        // slot, if there is one.
        pair->player = [this](OnlinePair::Side& s) {
            Santase& g = s.game;
            if (pair->Int(0, 2) != 0) return;
            if (g.CanPlayCard(Santase::kTrumpSlot) && pair->Int(0, 3) == 0) {
                const POINT at = g.ClickXY[Santase::kTrumpSlot];
                g.OnLButtonDown(&s.view, at.x + 1, at.y + 1);
                return;
            }
            std::vector<int> legal;
            for (int slot = 1; slot <= Santase::kHandSize; ++slot)
                if (g.CanPlayCard(slot)) legal.push_back(slot);
            if (!legal.empty())
                g.PuskaneNaKartta(&s.view, legal[std::size_t(pair->Int(0, int(legal.size()) - 1))]);
        };
    }
    // Both sides saw the same deals: the same cards in the same order, mirrored tricks and
    // points.
    void ExpectMirrored() {
        // The two sides must have seen the same number of deals. For each deal the deal points and
        // game points swap sides, and the played cards are identical.
        ASSERT_EQ(deals[0].size(), deals[1].size());
        for (std::size_t k = 0; k < deals[0].size(); ++k) {
            SCOPED_TRACE("deal " + std::to_string(k + 1));
            const DealSeen &h = deals[0][k], &g = deals[1][k];
            EXPECT_EQ(h.points[0], g.points[1]);
            EXPECT_EQ(h.points[1], g.points[0]);
            EXPECT_EQ(h.points[2], g.points[3]);
            EXPECT_EQ(h.points[3], g.points[2]);
            EXPECT_EQ(h.played, g.played);
            for (std::size_t t = 1; t <= 12; ++t)
                EXPECT_EQ(h.takers[t], g.takers[t] == 0 ? 0 : 3 - g.takers[t]);
        }
    }
    // No message box on either side may contain "Error" or "Izpusnato".
    void ExpectNoErrorBoxes() {
        for (const CString& box : ui.messageBoxes) {
            EXPECT_LT(box.Find(CString("Error")), 0) << box.ToUtf8();
            EXPECT_LT(box.Find(CString("Izpusnato")), 0) << box.ToUtf8();
        }
    }

    kit::TempProfile profile;
    kit::ScriptedUi ui;
    std::array<std::vector<DealSeen>, 2> deals;
    std::unique_ptr<OnlinePair> pair = std::make_unique<OnlinePair>(kit::kSeed);
};

TEST_F(OnlineMatch, ManyDealsAgreeOnBothSides) {
    // Each seed makes a new pair with a longer delay, 2, 4, 6 and then 8 ticks. Both sides must
    // reach 12 deals within the pair's tick limit.
    for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // The deal records are cleared for each seed so that the comparison covers this pair only.
        deals = {};
        pair = std::make_unique<OnlinePair>(kit::kSeed + seed, int(seed) * 2);
        PlayAtRandom();
        pair->Start();
        ASSERT_TRUE(pair->TickUntil([&] { return deals[0].size() >= 12 && deals[1].size() >= 12; }))
            << deals[0].size() << " " << deals[1].size();
        ExpectMirrored();
    }
    ExpectNoErrorBoxes();
    // A whole match was played: the history has it on both sides (one profile here).
    EXPECT_GE(platform::GetProfileString("Options", "Santase", "").Find(CString(";")), 0);
}

// Both sides in the same position, mirrored: the host's hand is the guest's player 2.
void Mirror(OnlinePair& pair, int trump, const std::vector<int>& hostHand, const std::vector<int>& guestHand,
            const std::vector<int>& talon, int trumpCard, int hostPoints, int guestPoints) {
    // The same player, the host, is given as 1 in the host's game and as 2 in the guest's. Both
    // games are set to the same trick count of 2, and the hands and deal points are swapped.
    SetUpPlay(pair.host.game, trump, hostHand, guestHand, talon, trumpCard, 1, 2);
    SetUpPlay(pair.guest.game, trump, guestHand, hostHand, talon, trumpCard, 2, 2);
    pair.host.game.DealPoints = {0, hostPoints, guestPoints};
    pair.guest.game.DealPoints = {0, guestPoints, hostPoints};
    for (Santase* g : {&pair.host.game, &pair.guest.game})
        g->BezVziatka = {0, 0, 0}; // both have taken tricks
}

// Play opens on both sides with no card moving, and the queued messages are cleared. The position
// is then replaced by a mirrored one in which the host's queen and king give a marriage worth 20
// on top of 50.
TEST_F(OnlineMatch, AMarriageThatReaches66EndsTheDealOnBothSides) {
    pair->Start();
    ASSERT_TRUE(pair->TickUntil([&] {
        return pair->host.game.Faza == Santase::kPhaseOpen && pair->guest.game.Faza == Santase::kPhaseOpen &&
               !pair->host.game.MoveFlag && !pair->guest.game.MoveFlag;
    }));
    pair->host.game.ClearMessages();
    pair->guest.game.ClearMessages();
    const int t = kHearts;
    Mirror(*pair, t, {C(1, kQueen), C(1, kKing), C(2, kNine), C(2, kJack), C(4, kNine), Tr(kNine)},
           {C(1, kNine), C(1, kAce), C(2, kAce), C(4, kAce), C(4, kTen), Tr(kAce)},
           {C(2, kQueen), C(2, kKing), C(4, kJack), C(4, kQueen), C(4, kKing), C(1, kJack), C(2, kTen),
            C(1, kTen), Tr(kJack), Tr(kQueen), Tr(kKing)},
           Tr(kTen), 50, 40);
    // The guest would answer at once if it could.
    pair->player = [](OnlinePair::Side& s) {
        for (int slot = 1; slot <= Santase::kHandSize; ++slot)
            if (s.game.CanPlayCard(slot)) s.game.PuskaneNaKartta(&s.view, slot);
    };
    ASSERT_TRUE(pair->TickUntil([&] { return deals[0].size() == 1 && deals[1].size() == 1; }));
    const DealSeen &h = deals[0][0], &g = deals[1][0];
    EXPECT_EQ(h.points[0], 70);
    EXPECT_EQ(g.points[1], 70);
    EXPECT_EQ(h.points[2], 1); // 66 against 40: one game point
    EXPECT_EQ(g.points[3], 1);
    EXPECT_EQ(h.played, g.played);
    EXPECT_EQ(std::count_if(h.played.begin(), h.played.end(), [](int c) { return c != 0; }), 1)
        << "nobody answered the marriage";
}

// As before, both sides are made to agree on a mirrored position at trick 2 with 10 points each.
// The host then closes through the trump slot and leads card 1.
TEST_F(OnlineMatch, AClosingActsOnBothSidesFromTheSameTrick) {
    pair->Start();
    ASSERT_TRUE(pair->TickUntil([&] {
        return pair->host.game.Faza == Santase::kPhaseOpen && pair->guest.game.Faza == Santase::kPhaseOpen &&
               !pair->host.game.MoveFlag && !pair->guest.game.MoveFlag;
    }));
    pair->host.game.ClearMessages();
    pair->guest.game.ClearMessages();
    Mirror(*pair, kHearts, {C(1, kNine), C(1, kJack), C(2, kNine), C(2, kJack), C(4, kNine), Tr(kJack)},
           {C(1, kAce), C(1, kTen), C(2, kAce), C(4, kAce), C(4, kTen), Tr(kAce)},
           {C(2, kQueen), C(2, kKing), C(4, kJack), C(4, kQueen), C(4, kKing), C(1, kQueen), C(2, kTen),
            C(1, kKing), Tr(kNine), Tr(kQueen), Tr(kKing)},
           Tr(kTen), 10, 10);
    Santase& host = pair->host.game;
    Santase& guest = pair->guest.game;
    // The host closes and leads; the guest answers as soon as it may.
    ASSERT_TRUE(host.CanPlayCard(Santase::kTrumpSlot));
    const POINT at = host.ClickXY[Santase::kTrumpSlot];
    host.OnLButtonDown(&pair->host.view, at.x + 1, at.y + 1);
    ASSERT_EQ(host.Faza, Santase::kPhaseClosed);
    host.PuskaneNaKartta(&pair->host.view, 1);
    // The guest answers this trick only.
    pair->player = [](OnlinePair::Side& s) {
        for (int slot = 1; slot <= Santase::kHandSize; ++slot)
            if (s.game.BrVziatki == 2 && s.game.KoiPuskaParvi == 2 && s.game.CanPlayCard(slot))
                s.game.PuskaneNaKartta(&s.view, slot);
    };
    // A side has settled when trick 3 has been reached, the arrow is off, no card is moving and no
    // talon draw is pending.
    auto settled = [](const Santase& g) {
        return g.BrVziatki == 3 && g.StrelkaKam == 0 && !g.MoveFlag && g.m_talonDraw == 0;
    };
    ASSERT_TRUE(pair->TickUntil([&] { return settled(host) && settled(guest); }));
    EXPECT_EQ(guest.Faza, Santase::kPhaseClosed);
    EXPECT_EQ(host.m_closer, 1);
    EXPECT_EQ(guest.m_closer, 2);
    // After the closing no card is drawn, so each hand keeps 5 cards. The hands are mirrored: the
    // host's slots 1 to 6 are the guest's 7 to 12.
    EXPECT_EQ(host.m_cardsInHand, 5);
    EXPECT_EQ(guest.m_cardsInHand, 5);
    for (int k = 0; k < Santase::kHandSize; ++k) {
        EXPECT_EQ(host.Karti[std::size_t(1 + k)], guest.Karti[std::size_t(7 + k)]);
        EXPECT_EQ(host.Karti[std::size_t(7 + k)], guest.Karti[std::size_t(1 + k)]);
    }
    EXPECT_EQ(host.DealPoints[1], guest.DealPoints[2]);
    EXPECT_EQ(host.DealPoints[2], guest.DealPoints[1]);
}
} // namespace

// A seeded stream of in-game messages, well-formed and not, into both programs of a match
// in play, with their timers and their players running in between. Every message that the
// receiving side must refuse leaves it exactly as it was.
TEST(OnlineFuzz, SeededMessagesNeverBreakAGameNorApplyABadOne) {
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    ui.messageBoxAnswer = IDYES;
    ui.dialogScript = [](CDialog&) { return IDOK; };
    OnlinePair pair(kit::kSeed);
    std::mt19937_64 rng(kit::kSeed);
    auto Int = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    // The player plays each allowed slot with a chance of one in six. It shares rng with the
    // message stream, so the stream also depends on how often the player is asked.
    pair.player = [&](OnlinePair::Side& s) {
        for (int slot = 1; slot <= Santase::kHandSize; ++slot)
            if (s.game.CanPlayCard(slot) && Int(0, 5) == 0) s.game.PuskaneNaKartta(&s.view, slot);
    };
    pair.Start();
    // The letters include the ones the game reads as well as ones it must refuse.
    const std::string letters = "abcdfghklopqrtseijmnzA";
    // Each field is one of five kinds: a digit, a number from 0 to 60, one of the two names, an
    // empty field, or up to 12 printable ASCII characters.
    auto Field = [&]() -> std::string {
        switch (Int(0, 4)) {
        case 0:
            return std::to_string(Int(0, 9));
        case 1:
            return std::to_string(Int(0, 60));
        case 2:
            return Int(0, 1) ? "ann" : "bob";
        case 3:
            return "";
        default: {
            std::string t;
            for (int i = Int(0, 12); i > 0; --i)
                t += char(Int(0x21, 0x7e));
            return t;
        }
        }
    };
    int refused = 0;
    for (int i = 0; i < 20000; ++i) {
        OnlinePair::Side& side = Int(0, 1) ? pair.host : pair.guest;
        Santase& g = side.game;
        const std::string letter(1, letters[std::size_t(Int(0, int(letters.size()) - 1))]);
        const std::string f1 = Field(), f2 = Field();
        // What the game reads: the first field cut at its width.
        static const std::map<char, int> kWidth = {{'b', 1}, {'c', 2}, {'f', 1}, {'g', 10}, {'k', 1},
                                                   {'l', 1}, {'o', 1}, {'q', 1}, {'r', 5}};
        const auto width = kWidth.find(letter[0]);
        const CString read = CString(f1).Left(width == kWidth.end() ? 0 : width->second);
        // code is the number in f1 when the read part is exactly two digits, and -1 otherwise.
        // Only the "c" case uses it.
        const int code =
            read.GetLength() == 2 && std::isdigit(f1[0]) && std::isdigit(f1[1]) ? std::stoi(f1) : -1;
        bool bad = false;
        // The expected verdict follows the rules the earlier tests show. "b" must be 1 or 2 and is
        // refused by the host. "c" must be accepted by AcceptDealtCard, "f" must be 1 to 6, "k"
        // and "o" must be 2 or 5, and "l" and "q" must be 0 or 1. "a", "d", "h", "p" and "t" are
        // never counted, and any other letter is refused.
        switch (letter[0]) {
        case 'b':
            bad = (read != "1" && read != "2") || g.IsServer;
            break;
        case 'c':
            bad = !g.AcceptDealtCard(code);
            break;
        case 'f':
            bad = read.GetLength() != 1 || read[0] < u'1' || read[0] > u'6';
            break;
        case 'k':
        case 'o':
            bad = read != "2" && read != "5";
            break;
        case 'l':
        case 'q':
            bad = read != "0" && read != "1";
            break;
        case 'g':
            // A leaver's name must be seat 2's name, or the pending joiner's name while a join is
            // pending.
            bad = read != g.Name[2] && !(g.m_joinPending && read == g.m_joinerName);
            break;
        // Both fields must be 1 to 5 digits with a value of at most 13, so that stoi cannot
        // overflow.
        case 'r':
            bad = f1.size() > 5 || f2.size() > 5 || f1.empty() || f2.empty() || !std::isdigit(f1[0]) ||
                  !std::isdigit(f2[0]) || f1.find_first_not_of("0123456789") != std::string::npos ||
                  f2.find_first_not_of("0123456789") != std::string::npos || std::stoi(f1) > 13 ||
                  std::stoi(f2) > 13;
            break;
        case 'a':
        case 'd':
        case 'h':
        case 'p':
        case 't':
            break;
        default:
            bad = true;
        }
        // Only refused messages are compared with the snapshot. An accepted message may change
        // anything.
        const Snapshot before(g);
        // Bytes past what the letter reads stay for the client's reader; they are dropped here.
        side.link.Deliver(g, &side.view, CString(letter), CString(f1 + "|" + f2 + "|"));
        if (bad) {
            ++refused;
            EXPECT_TRUE(Snapshot(g) == before) << "$" << letter << " " << f1 << " " << f2;
        }
        // Up to 40 ticks between messages let the timers, the relay and the players act.
        for (int t = Int(0, 40); t > 0; --t)
            pair.Tick();
        // After each message, every slot from 1 to kTrumpSlot in both games must be empty, a code
        // IsDealtCode or IsTrump accepts, or a code above 10 and below 47 whose units digit is 1
        // to 6.
        for (const Santase* s : {&pair.host.game, &pair.guest.game})
            for (int j = 1; j <= Santase::kTrumpSlot; ++j) {
                const int c = s->Karti[std::size_t(j)];
                ASSERT_TRUE(c == 0 || Santase::IsDealtCode(c) || Santase::IsTrump(c) ||
                            (c > 10 && c < 47 && c % 10 >= 1 && c % 10 <= 6))
                    << "slot " << j << " holds " << c;
            }
    }
    // More than 5000 of the 20000 messages must have been refused.
    EXPECT_GT(refused, 5000);
}
