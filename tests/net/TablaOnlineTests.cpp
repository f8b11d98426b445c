// Backgammon online: the checks of every received message as a table, two boards joined
// by a pipe playing seeded games to the end, a seeded random stream of received messages,
// and whole games between two program windows through the real server, to the end and
// with a player leaving.
#include "NetHarness.h"
#include "OnlineScript.h"
#include "Profile.h"
#include "Tabla.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>

using namespace online_test;

namespace {
// The mirror of a place: the opponent's numbering of the same place.
int Mirror(int place) {
    if (place < 24) return 23 - place;
    static constexpr int kOther[] = {Tabla::kBar2, Tabla::kBar1, Tabla::kTray2, Tabla::kTray1};
    return kOther[place - 24];
}

// Both boards show the same position, each from its own side.
bool SameBoard(const Tabla& a, const Tabla& b) {
    for (int place = 0; place < Tabla::kPlaces; ++place)
        if (a.CountPools(place, 1) != b.CountPools(Mirror(place), 2) ||
            a.CountPools(place, 2) != b.CountPools(Mirror(place), 1))
            return false;
    return true;
}

// Both sides agree on the board, whose turn it is, the dice and the moves left.
bool InStep(const Tabla& a, const Tabla& b) {
    if (!SameBoard(a, b) || a.KoiENaRed + b.KoiENaRed != 3 || a.m_rolled != b.m_rolled) return false;
    return !a.m_rolled || (a.m_dice == b.m_dice && a.m_moves == b.m_moves);
}

int Checkers(const Tabla& g, int player) {
    int n = 0;
    for (int place = 0; place < Tabla::kPlaces; ++place)
        n += g.CountPools(place, player);
    return n;
}

POINT Centre(const CRect& r) {
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// The local player's one step as the mouse does it: roll, or drag one checker a legal
// distance (chosen at random), or let the turn tick pass a turn that has no move.
void PlayOneStep(Tabla& g, CWnd* view, std::mt19937& rng) {
    if (g.KoiENaRed != 1 || g.IsGameOver()) return;
    if (!g.m_rolled) {
        g.OnLButtonDown(view, g.m_dicePos[0].x, g.m_dicePos[0].y);
        return;
    }
    std::vector<std::pair<int, POINT>> choices;
    for (int pool = 0; pool < 15; ++pool) {
        if (!g.CanMovePool(pool)) continue;
        const int from = g.GetSourceRect(pool);
        for (int d : g.m_moves) {
            const int to = from + d;
            if (d > 0 && to <= 23 && g.IsRectOpen(to, 1) && g.Fits(1, from, to, d))
                choices.push_back({pool, Centre(g.m_rects[std::size_t(to)])});
            else if (d > 0 && g.Fits(1, from, 24, d))
                choices.push_back({pool, Centre(g.m_rects[24])});
        }
    }
    if (choices.empty()) {
        g.OnTimer3(view); // no move: the turn passes
        return;
    }
    const auto [pool, target] =
        choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(rng)];
    const POINT at = g.m_poolPos[std::size_t(pool)];
    g.OnLButtonDown(view, at.x, at.y);
    g.OnMouseMove(view, target.x, target.y);
    g.OnLButtonUp(view, target.x, target.y);
}

// A legal move of player 2 on this board, as the opponent would send it; empty when none.
CString OpponentMove(const Tabla& g, std::mt19937& rng) {
    std::vector<CString> moves;
    auto two = [](int n) { return CString(std::string{char('0' + n / 10), char('0' + n % 10)}); };
    for (int pool = 15; pool < Tabla::kPools; ++pool) {
        if (!g.CanMovePool(pool)) continue;
        const int from = g.GetSourceRect(pool);
        const CString start = two(from == 24 ? 24 : 23 - from);
        for (int d : g.m_moves) {
            if (d > 0 && from - d >= 0 && g.IsRectOpen(from - d, 2) && g.Fits(2, from, from - d, d))
                moves.push_back(start + two(23 - (from - d)));
            else if (d > 0 && g.Fits(2, from, -1, d))
                moves.push_back(start + "24");
        }
    }
    if (moves.empty()) return CString();
    return moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(rng)];
}

// Joins two boards as the server relays between them: what one sends, the other receives.
struct PipeLink : WireLink {
    CString ReadField(int maxLen) override { return std::exchange(field, CString()).Left(maxLen); }
    bool SendToServer(const CString& message, int length) override {
        const CString m = message.Left(length);
        peer->inbox.push_back({m.Mid(1, 1), m.Mid(2)});
        return true;
    }
    void OpponentSeated() override { ++seated; }
    // Delivers everything waiting to the game.
    void Drain(Tabla& game) {
        while (!inbox.empty()) {
            const auto [letter, f] = inbox.front();
            inbox.pop_front();
            field = f;
            game.ReceiveMessage(nullptr, *this, letter);
        }
    }
    PipeLink* peer = nullptr;
    std::deque<std::pair<CString, CString>> inbox;
    CString field;
    int seated = 0;
};

OnlineStart StartOf(bool host, const char* own, const char* other) {
    OnlineStart s;
    s.host = host;
    s.ownName = own;
    if (!host) s.seatName[2] = other, s.remote[2] = true;
    return s;
}

int Records(const CString& history, const char* result) {
    int n = 0;
    for (int at = history.Find(CString(result)); at >= 0; at = history.Find(CString(result), at + 1))
        ++n;
    return n;
}
} // namespace

// Every received message against the moment it arrives: taken, or dropped with the game
// going on unchanged.
TEST(TablaOnline, ReceivedMessagesAreCheckedBeforeUse) {
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    enum Moment { Waiting, OpponentToRoll, OpponentRolled31, OwnTurn, RoomOpen };
    struct Case {
        Moment moment;
        const char* letter;
        const char* field;
        bool taken;
    };
    const Case cases[] = {
        {Waiting, "a", "carl", true},
        {Waiting, "a", "", false},
        {Waiting, "a", "bo;b", false},
        {Waiting, "a", "b\tb", false},
        {Waiting, "b", "1", true},
        {Waiting, "b", "2", true},
        {Waiting, "b", "3", false},
        {Waiting, "b", "x", false},
        {OwnTurn, "b", "2", false},
        {Waiting, "d", "35", false},
        {OpponentToRoll, "d", "35", true},
        {OpponentToRoll, "d", "37", false},
        {OpponentToRoll, "d", "3", false},
        {OpponentToRoll, "d", "355", false},
        {OwnTurn, "d", "35", false},
        {OpponentRolled31, "d", "35", false},
        {OpponentRolled31, "m", "0003", true},
        {OpponentRolled31, "m", "1617", true},
        {OpponentRolled31, "m", "1112", false},
        {OpponentRolled31, "m", "0010", false},
        {OpponentRolled31, "m", "0505", false},
        {OpponentRolled31, "m", "2500", false},
        {OpponentRolled31, "m", "0203", false},
        {OpponentRolled31, "m", "24 2", false},
        {OpponentRolled31, "m", "000", false},
        {OpponentRolled31, "m", "0024", false},
        {OpponentToRoll, "m", "0003", false},
        {OwnTurn, "m", "0003", false},
        {OpponentRolled31, "e", "", true},
        {OpponentRolled31, "e", "x", false},
        {OpponentToRoll, "e", "", false},
        {OwnTurn, "g", "bob", true},
        {OwnTurn, "g", "b;b", true}, // the server's word ends the game, whatever the name
        {RoomOpen, "g", "bob", true},
        {OwnTurn, "q", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.letter) + " \"" + c.field + "\" at moment " + std::to_string(c.moment));
        FakeHost host;
        OnlineClient client(host);
        Tabla game;
        host.game = &game;
        host.name = "Tabla";
        ASSERT_TRUE(game.StartOnline(nullptr, client, StartOf(false, "ann", "bob")));
        EXPECT_EQ(game.KoiENaRed, 0); // nobody moves before the server names the starter
        auto receive = [&](const std::string& bytes) {
            client.m_socket.m_received = CString(bytes);
            client.ProcessMessages();
        };
        if (c.moment != Waiting && c.moment != RoomOpen) receive(c.moment == OwnTurn ? "$b|1|" : "$b|2|");
        if (c.moment == OpponentRolled31) receive("$d|31|");
        if (c.moment == RoomOpen) client.m_dlg432.m_open = 1;
        const Tabla before;
        const auto counts = [](const Tabla& g) {
            std::vector<int> v;
            for (int p = 0; p < Tabla::kPlaces; ++p)
                v.push_back(g.CountPools(p, 1)), v.push_back(g.CountPools(p, 2));
            return v;
        };
        const auto board = counts(game);
        const int turn = game.KoiENaRed;
        const bool rolled = game.m_rolled;
        const auto moves = game.m_moves;
        const CString name = game.Name[2];
        receive("$" + std::string(c.letter) + "|" + c.field + "|");
        EXPECT_FALSE(client.HasReceived()) << "the whole message is read";
        const bool changed = counts(game) != board || game.KoiENaRed != turn || game.m_rolled != rolled ||
                             game.m_moves != moves || game.Name[2] != name || host.selections > 0;
        if (c.moment == RoomOpen) {
            EXPECT_EQ(host.selections, 0); // the room only loses the player
            EXPECT_EQ(host.game, &game);
            continue;
        }
        EXPECT_EQ(changed, c.taken);
        EXPECT_EQ(Checkers(game, 1), 15);
        EXPECT_EQ(Checkers(game, 2), 15);
    }
}

TEST(TablaOnline, TheLetterTableTakesEffect) {
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    FakeHost host;
    OnlineClient client(host);
    Tabla game;
    host.game = &game;
    host.name = "Tabla";
    game.StartOnline(nullptr, client, StartOf(true, "ann", ""));
    EXPECT_EQ(game.Name[1], CString("ann"));
    client.m_socket.m_received = "$a|bob|$b|2|$d|31|$m|0003|$m|1617|";
    client.ProcessMessages();
    EXPECT_EQ(game.Name[2], CString("bob"));
    EXPECT_EQ(game.KoiPuskaParvi, 2);
    EXPECT_EQ(game.KoiRazdava, 2);
    // In our numbering the opponent moved one checker 23 to 20 and one 7 to 6.
    EXPECT_EQ(game.CountPools(23, 2), 1);
    EXPECT_EQ(game.CountPools(20, 2), 1);
    EXPECT_EQ(game.CountPools(7, 2), 2);
    EXPECT_EQ(game.CountPools(6, 2), 1);
    EXPECT_EQ(game.KoiENaRed, 1); // both dice used: our turn
    EXPECT_FALSE(game.m_rolled);
    client.m_socket.m_received = "$g|bob|";
    client.ProcessMessages();
    EXPECT_EQ(host.selections, 1);
    EXPECT_EQ(host.game, nullptr);
    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    EXPECT_EQ(ui.messageBoxes[0], CString("The connection withbob. is lost. You have to restart the game."));
    EXPECT_TRUE(game.LeavingAbandonsMatch());
}

// Two boards joined as the server joins them play seeded games to the end: after every
// step both show the same board, turn, dice and moves, and each game ends once on each
// side with one result each.
TEST(TablaOnline, TwoBoardsStayInStepToTheEnd) {
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        Tabla a, b;
        PipeLink la, lb;
        la.peer = &lb, lb.peer = &la;
        a.StartOnline(nullptr, la, StartOf(true, "ann", ""));
        b.StartOnline(nullptr, lb, StartOf(false, "bob", "ann"));
        const bool hostStarts = seed % 2 == 1;
        la.inbox = {{"a", "bob"}, {"b", hostStarts ? "1" : "2"}};
        lb.inbox = {{"a", "ann"}, {"b", hostStarts ? "2" : "1"}};
        la.Drain(a), lb.Drain(b);
        ASSERT_EQ(la.seated + lb.seated, 2);
        const std::size_t boxesBefore = ui.messageBoxes.size();
        int steps = 0;
        for (; steps < 5000 && !(a.IsGameOver() && b.IsGameOver()); ++steps) {
            if (!a.IsGameOver() && !b.IsGameOver()) {
                ASSERT_TRUE(InStep(a, b)) << "step " << steps;
            }
            PlayOneStep(a.KoiENaRed == 1 ? a : b, nullptr, rng);
            la.Drain(a), lb.Drain(b);
            a.OnTimer3(nullptr), b.OnTimer3(nullptr);
            la.Drain(a), lb.Drain(b);
        }
        ASSERT_TRUE(a.IsGameOver() && b.IsGameOver()) << steps << " steps";
        EXPECT_TRUE(SameBoard(a, b));
        EXPECT_NE(a.HaveWon(1), b.HaveWon(1));
        EXPECT_EQ(a.HaveWon(1), b.HaveWon(2));
        EXPECT_EQ(ui.messageBoxes.size(), boxesBefore + 2); // one winner box a side, no new game
    }
    const CString history = platform::GetProfileString("Options", "Tabla", "");
    EXPECT_EQ(Records(history, "1-0w;"), 12);
    EXPECT_EQ(Records(history, "0-1l;"), 12);
}

// A seeded random stream of received messages, well formed and not, mixed with the local
// player's moves and the opponent's legal ones: nothing reads out of range and every side
// keeps its fifteen checkers.
TEST(TablaOnline, RandomReceivedStream) {
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    std::mt19937 rng(20261214);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    FakeHost host;
    OnlineClient client(host);
    std::unique_ptr<Tabla> game;
    int started = 0, lost = 0, over = 0;
    auto start = [&] {
        game = std::make_unique<Tabla>();
        host.game = game.get();
        host.name = "Tabla";
        game->StartOnline(nullptr, client, StartOf(pick(0, 1) == 1, "ann", "bob"));
        ++started;
    };
    start();
    const std::string letters = "aabbdddmmmmmeeggqz";
    for (int i = 0; i < 20000; ++i) {
        std::string bytes = "$";
        const char letter = letters[std::size_t(pick(0, int(letters.size()) - 1))];
        if (letter == 'g' && pick(0, 999) != 0) continue; // rare enough to let games end
        bytes += letter;
        if (pick(0, 9) != 0) bytes += '|';
        const int kind = pick(0, 9);
        if (letter == 'm' && kind < 5) {
            bytes += OpponentMove(*game, rng).ToUtf8();
        } else if (letter == 'd' && kind < 6) {
            bytes += std::string{char('0' + pick(0, 7)), char('0' + pick(0, 7))};
        } else if (letter == 'b' && kind < 8) {
            bytes += char('0' + pick(0, 3));
        } else if (letter == 'g' && kind < 5) {
            bytes += "bob";
        } else {
            // Now and then a server letter among the noise, which may end the game.
            for (int n = pick(0, 14); n > 0; --n) {
                const int k = pick(0, 39);
                bytes += char(k == 0 ? pick(0x20, 0x7E) : k < 8 ? pick(0xC0, 0xFF) : pick('a', 'z'));
            }
        }
        if (pick(0, 19) != 0) bytes += '|';
        // One stream: what a broken message leaves unread runs into the next one.
        client.m_socket.m_received += CString(bytes);
        client.ProcessMessages();
        if (!host.game) {
            ++lost;
            start();
            continue;
        }
        PlayOneStep(*game, nullptr, rng);
        game->OnTimer3(nullptr);
        ASSERT_EQ(Checkers(*game, 1), 15) << i;
        ASSERT_EQ(Checkers(*game, 2), 15) << i;
        ASSERT_TRUE(game->KoiENaRed >= 0 && game->KoiENaRed <= 2);
        if (game->IsGameOver()) {
            ++over;
            start();
        }
    }
    // Games ended by a lost opponent and by the server letters the unread fields turn into.
    EXPECT_GT(lost, 0);
    EXPECT_GT(over, 0);
    EXPECT_EQ(Records(platform::GetProfileString("Options", "Tabla", ""), ";"), over); // one result a game
}

namespace {
// Two program windows, ann creating a Backgammon game and bob joining it, through the real
// server; returns once both boards know who starts.
struct OnlinePair {
    explicit OnlinePair(kit::ScriptedUi& ui) : a(server.port()), b(server.port()), script(ui) {
        RegisterAccount(server.port(), "ann", "pw_ann");
        RegisterAccount(server.port(), "bob", "pw_bob");
        a.user = "ann", a.password = "pw_ann", b.user = "bob", b.password = "pw_bob";
        script.Connect(a);
        script.Connect(b);
        script.handlers[&b.lobby()] = [this](CDialog& d) {
            EXPECT_TRUE(Until([&] { return b.lobby().m_list.GetItemCount() == 1; }));
            EXPECT_EQ(b.lobby().m_list.GetItemText(0, 1), CString("Backgammon"));
            b.lobby().OnClickList(0);
            d.ClickButton(DlgOnline::kJoin);
            return IDCANCEL;
        };
        script.handlers[&a.lobby()] = [](CDialog& d) {
            d.CheckRadioButton(DlgOnline::kBelot4, DlgOnline::kTabla, DlgOnline::kTabla);
            d.ClickButton(DlgOnline::kCreate);
            return IDCANCEL;
        };
        script.handlers[&a.client().m_dlg432] = [this](CDialog& d) {
            // The board is there behind the room, and the room closes when bob is seated.
            EXPECT_NE(Host(), nullptr);
            b.client().ConnectToServer();
            EXPECT_TRUE(Until([&] { return !d.IsModalRunning(); }));
            return IDCANCEL;
        };
        a.client().ConnectToServer();
    }
    Tabla* Host() const { return a.shell.view->ActiveGameAs<Tabla>(); }
    Tabla* Guest() const { return b.shell.view->ActiveGameAs<Tabla>(); }
    bool Seated() const { return Host() && Guest() && Host()->OpponentSeated() && Guest()->OpponentSeated(); }

    ServerRun server;
    Player a, b;
    Script script;
};
} // namespace

TEST(TablaOnline, AWholeGameThroughTheServer) {
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    OnlinePair pair(ui);
    ASSERT_TRUE(Until([&] { return pair.Seated(); }));
    Tabla& a = *pair.Host();
    Tabla& b = *pair.Guest();
    EXPECT_EQ(a.Name[1], CString("ann"));
    EXPECT_EQ(a.Name[2], CString("bob"));
    EXPECT_EQ(b.Name[1], CString("bob"));
    EXPECT_EQ(b.Name[2], CString("ann"));
    EXPECT_EQ(pair.a.shell.view->m_igra, CString("Tabla"));
    EXPECT_EQ(pair.b.shell.view->m_igra, CString("Tabla"));
    CWnd* va = pair.a.shell.view;
    CWnd* vb = pair.b.shell.view;
    std::mt19937 rng(7);
    int steps = 0;
    bool shot = false;
    for (; steps < 4000 && !(a.IsGameOver() && b.IsGameOver()); ++steps) {
        ASSERT_TRUE(Until([&] { return InStep(a, b) || a.IsGameOver() || b.IsGameOver(); }))
            << "step " << steps << ": the boards differ";
        if (!shot && steps == 60) {
            va->Invalidate(FALSE), vb->Invalidate(FALSE);
            shot = !kit::SaveBuffer(va, "tabla_online_host").empty() &&
                   !kit::SaveBuffer(vb, "tabla_online_guest").empty();
        }
        if (!a.IsGameOver() && !b.IsGameOver()) {
            const bool hostMoves = a.KoiENaRed == 1;
            PlayOneStep(hostMoves ? a : b, hostMoves ? va : vb, rng);
        }
        a.OnTimer3(va), b.OnTimer3(vb);
    }
    ASSERT_TRUE(Until([&] {
        a.OnTimer3(va), b.OnTimer3(vb);
        return a.IsGameOver() && b.IsGameOver();
    })) << steps
        << " steps";
    EXPECT_TRUE(shot);
    EXPECT_TRUE(SameBoard(a, b));
    EXPECT_EQ(a.HaveWon(1), b.HaveWon(2));
    EXPECT_NE(a.HaveWon(1), b.HaveWon(1));
    const CString history = platform::GetProfileString("Options", "Tabla", "");
    EXPECT_EQ(Records(history, "1-0w;"), 1) << history.ToUtf8();
    EXPECT_EQ(Records(history, "0-1l;"), 1) << history.ToUtf8();
    int winnerBoxes = 0;
    for (const CString& box : ui.messageBoxes)
        winnerBoxes += Contains(box, "The match is won by");
    EXPECT_EQ(winnerBoxes, 2);
}

TEST(TablaOnline, ClosingTheRoomBeforeAnyoneCameLeaves) {
    ServerRun server;
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    RegisterAccount(server.port(), "ann", "pw_ann");
    Player a(server.port());
    a.user = "ann", a.password = "pw_ann";
    Script script(ui);
    script.Connect(a);
    script.handlers[&a.lobby()] = [](CDialog& d) {
        d.CheckRadioButton(DlgOnline::kBelot4, DlgOnline::kTabla, DlgOnline::kTabla);
        d.ClickButton(DlgOnline::kCreate);
        return IDCANCEL;
    };
    bool boardBehindRoom = false;
    script.handlers[&a.client().m_dlg432] = [&](CDialog& d) {
        boardBehindRoom = a.shell.view->ActiveGameAs<Tabla>() != nullptr;
        kit::SaveBuffer(&d, "tabla_waiting_room");
        return IDCANCEL;
    };
    a.client().ConnectToServer();
    ASSERT_TRUE(Until([&] { return script.shown[&a.shell.view->m_izbor] == 1; }));
    EXPECT_TRUE(boardBehindRoom);
    EXPECT_TRUE(a.shell.view->m_igra.IsEmpty());
    EXPECT_FALSE(a.client().m_socket.IsConnected());
    EXPECT_TRUE(ui.messageBoxes.empty());
}

TEST(TablaOnline, ALostOpponentEndsTheGameOnce) {
    for (const bool hostLeaves : {false, true}) {
        SCOPED_TRACE(hostLeaves ? "the host leaves" : "the guest leaves");
        kit::TempProfile profile;
        kit::ScriptedUi ui;
        OnlinePair pair(ui);
        ASSERT_TRUE(Until([&] { return pair.Seated(); }));
        Player& leaver = hostLeaves ? pair.a : pair.b;
        Player& stayer = hostLeaves ? pair.b : pair.a;
        std::mt19937 rng(3);
        for (int i = 0; i < 6; ++i) {
            Tabla& a = *pair.Host();
            Tabla& b = *pair.Guest();
            ASSERT_TRUE(Until([&] { return InStep(a, b); }));
            const bool hostMoves = a.KoiENaRed == 1;
            PlayOneStep(hostMoves ? a : b, hostMoves ? pair.a.shell.view : pair.b.shell.view, rng);
        }
        const std::size_t boxes = ui.messageBoxes.size();
        leaver.shell.view->OnKeyDown(VK_F2, 1, 0); // the game selection: farewell, then cancelled
        ASSERT_TRUE(Until([&] { return stayer.shell.view->m_igra.IsEmpty(); }));
        ASSERT_TRUE(Until([&] { return pair.script.shown[&stayer.shell.view->m_izbor] == 1; }));
        platform::WaitWithEvents(200);
        ASSERT_EQ(ui.messageBoxes.size(), boxes + 1);
        const CString other = hostLeaves ? "ann" : "bob";
        EXPECT_EQ(ui.messageBoxes.back(),
                  "The connection with" + other + ". is lost. You have to restart the game.");
        EXPECT_EQ(pair.script.shown[&stayer.shell.view->m_izbor], 1);
        EXPECT_FALSE(stayer.client().m_socket.IsConnected());
        EXPECT_EQ(platform::GetProfileString("Options", "Tabla", ""), CString()); // no result
    }
}
