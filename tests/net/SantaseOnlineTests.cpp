// Schnapsen over the real server: two program windows log in, one creates the game, the
// other joins it, and whole deals are played; both see the same cards and the same scores.
// When the guest leaves, the computer takes its seat at the host and the match goes on, until
// a third player joins from the lobby and takes the seat, with the match's score, between deals.
#include "Belot4Players.h"
#include "DlgRezultatSantase.h"
#include "NetHarness.h"
#include "OnlineClient.h"
#include "OnlineScript.h"
#include "Santase.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>

using namespace online_test;

namespace {
struct DealSeen {
    std::array<int, 4> points{}; // deal points 1, 2, game points 1, 2
    std::array<int, 25> played{};
};

// One pass of the event loop (sockets), without sleeping.
void PumpOnce() {
    bool once = false;
    platform::WaitWithEvents(50, [&] {
        const bool r = once;
        once = true;
        return r;
    });
}
// The host's program creates Schnapsen, the guest's joins the one listed table with a click on
// its row, and the host starts the game once the guest is seated: true once both run it.
bool StartSchnapsen(Script& script, Player& host, Player& guest) {
    script.Connect(host);
    script.Connect(guest);
    script.Creates(host, DlgOnline::kSantase);
    script.handlers[&guest.lobby()] = [&guest](CDialog& d) {
        EXPECT_TRUE(Until([&] { return guest.lobby().m_list.GetItemCount() == 1; }));
        EXPECT_EQ(guest.lobby().m_list.GetItemText(0, 1), CString("Schnapsen (66)"));
        guest.lobby().m_list.ClickRow(0);
        d.ClickButton(DlgOnline::kJoin);
        return IDCANCEL;
    };
    script.StartsWith(host, guest);
    host.client().ConnectToServer();
    return Until([&] {
        return host.shell.view->ActiveGameAs<Santase>() && guest.shell.view->ActiveGameAs<Santase>() &&
               script.shown[&host.client().m_dlg432] == 1;
    });
}
} // namespace

TEST(OnlineSchnapsen, WholeDealsThroughTheServerAgreeOnBothSides) {
    // The scripted players play far faster than people: the server's message and byte rates allow
    // it. (Alone against the computer, the host makes moves as fast as the loop ticks, and the
    // longer a slow machine takes to deliver what the loop waits for, the more of them it sends.)
    ServerRun server({"messages_per_second=100000", "message_burst=100000", "bytes_per_second=10000000",
                      "byte_burst=10000000"});
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    ui.messageBoxAnswer = IDYES;
    RegisterAccount(server.port(), "ann", "pw_ann");
    RegisterAccount(server.port(), "bob", "pw_bob");
    RegisterAccount(server.port(), "carl", "pw_carl");
    Player a(server.port()), b(server.port()), c(server.port());
    a.user = "ann", a.password = "pw_ann", b.user = "bob", b.password = "pw_bob";
    c.user = "carl", c.password = "pw_carl";
    Script script(ui);
    ASSERT_TRUE(StartSchnapsen(script, a, b));
    Santase* host = a.shell.view->ActiveGameAs<Santase>();
    Santase* guest = b.shell.view->ActiveGameAs<Santase>();
    ASSERT_NE(host, nullptr);
    ASSERT_NE(guest, nullptr);
    EXPECT_EQ(a.shell.view->m_igra, CString("Santase"));
    EXPECT_EQ(b.shell.view->m_igra, CString("Santase"));
    EXPECT_EQ(host->Name[2], CString("bob"));
    EXPECT_EQ(guest->Name[2], CString("ann"));
    EXPECT_EQ(host->IsServer, 1);
    EXPECT_EQ(guest->IsServer, 0);
    host->Zvuk = guest->Zvuk = 0;

    // Deals as each program's result dialog showed them: ann, bob, carl.
    std::array<std::vector<DealSeen>, 3> deals;
    auto record = [&](Santase* g, int who) {
        script.handlers[&g->m_dlgRezultat] = [&deals, g, who](CDialog&) {
            const DlgRezultatSantase& r = g->m_dlgRezultat;
            DealSeen seen;
            seen.points = {r.m_dealPoints1, r.m_dealPoints2, r.m_gamePoints1, r.m_gamePoints2};
            for (std::size_t n = 1; n <= 24; ++n)
                seen.played[n] = r.m_izigraniKarti[n];
            deals[std::size_t(who)].push_back(seen);
            return IDOK;
        };
    };
    record(host, 0);
    record(guest, 1);
    // The users play legal cards at random, sometimes clicking the trump card; the views'
    // timers are driven here, each program's slow timers at its own offset.
    std::mt19937_64 rng(kit::kSeed);
    auto Int = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    long tick = 0;
    std::array<bool, 2> shots{};
    std::vector<Player*> playing = {&a, &b};
    auto play = [&](Player& p, int offset) {
        CTrumvaleView* view = p.shell.view;
        Santase* g = view->ActiveGameAs<Santase>();
        if (!g) return;
        view->OnTimer(CTrumvaleView::kTimerFast);
        if (tick % 8 == offset) view->OnTimer(CTrumvaleView::kTimerTurn);
        if (tick % 8 == (offset + 4) % 8) view->OnTimer(CTrumvaleView::kTimerTrickEnd);
        if (Int(0, 2) != 0) return;
        if (g->CanPlayCard(Santase::kTrumpSlot) && Int(0, 3) == 0) {
            const POINT at = g->ClickXY[Santase::kTrumpSlot];
            view->OnLButtonDown(0, CPoint(at.x + 2, at.y + 2));
            return;
        }
        for (int slot = 1; slot <= Santase::kHandSize; ++slot)
            if (g->CanPlayCard(slot) && Int(0, 1) == 0) {
                view->OnKeyDown(UINT('0' + slot), 1, 0);
                break;
            }
    };
    auto run = [&](const std::function<bool()>& done) {
        for (const long end = tick + 3000000; tick < end && !done(); ++tick) {
            PumpOnce();
            for (std::size_t i = 0; i < playing.size(); ++i)
                play(*playing[i], int(i) * 3);
            // Each side's table once the first trick is collected and both draws are in.
            for (int side = 0; side < 2 && playing.size() == 2 && playing[1] == &b; ++side) {
                Santase* g = side == 0 ? host : guest;
                if (shots[side] || g->Faza != Santase::kPhaseOpen || g->BrVziatki != 1 || g->MoveFlag ||
                    g->m_talonDraw != 0 || g->m_exchangeState != 0 || g->StrelkaKam != 0)
                    continue;
                CTrumvaleView* view = (side == 0 ? a : b).shell.view;
                view->Invalidate();
                view->UpdateWindow();
                shots[side] =
                    !kit::SaveBuffer(view, side == 0 ? "santase_online_host" : "santase_online_guest")
                         .empty();
            }
        }
        return done();
    };
    auto expectMirrored = [&](std::size_t hostFrom, int other, std::size_t count) {
        ASSERT_GE(deals[0].size(), hostFrom + count);
        ASSERT_GE(deals[std::size_t(other)].size(), count);
        for (std::size_t k = 0; k < count; ++k) {
            SCOPED_TRACE("deal " + std::to_string(k + 1) + " with " + std::to_string(other));
            const DealSeen &h = deals[0][hostFrom + k], &g = deals[std::size_t(other)][k];
            EXPECT_EQ(h.points[0], g.points[1]);
            EXPECT_EQ(h.points[1], g.points[0]);
            EXPECT_EQ(h.points[2], g.points[3]);
            EXPECT_EQ(h.points[3], g.points[2]);
            EXPECT_EQ(h.played, g.played);
        }
    };
    ASSERT_TRUE(run([&] { return deals[0].size() >= 4 && deals[1].size() >= 4; }))
        << deals[0].size() << " " << deals[1].size();
    EXPECT_TRUE(shots[0] && shots[1]);
    expectMirrored(0, 1, 4);
    for (const CString& box : ui.messageBoxes) {
        EXPECT_LT(box.Find(CString("Error")), 0) << box.ToUtf8();
        EXPECT_LT(box.Find(CString("Izpusnato")), 0) << box.ToUtf8();
    }

    // Bob closes his window: the farewell reaches the server, and at the host the computer
    // takes seat 2 and the match goes on.
    b.shell.view->OnDestroy();
    playing = {&a};
    ASSERT_TRUE(run([&] { return host->OnlineIgrach[2] == 0; }));
    EXPECT_EQ(host->Name[2], CString("Computer2"));
    EXPECT_NE(std::find(ui.messageBoxes.begin(), ui.messageBoxes.end(),
                        "bob " + Main::LanguageText("has left the game")),
              ui.messageBoxes.end());
    const std::size_t before = deals[0].size();
    ASSERT_TRUE(run([&] { return deals[0].size() >= before + 1; }));

    // Carl joins the running game from the lobby; ann lets him replace the computer, and he
    // takes seat 2 with the match's score when the deal ends.
    script.Connect(c);
    script.handlers[&c.lobby()] = [&](CDialog& d) {
        EXPECT_TRUE(Until([&] { return c.lobby().m_list.GetItemCount() == 1; }));
        EXPECT_EQ(c.lobby().m_list.GetItemText(0, 3), CString("Play"));
        c.lobby().OnClickList(0);
        d.ClickButton(DlgOnline::kJoin);
        return IDCANCEL;
    };
    c.client().ConnectToServer();
    ASSERT_TRUE(run([&] { return c.shell.view->ActiveGameAs<Santase>() != nullptr; }));
    Santase* joiner = c.shell.view->ActiveGameAs<Santase>();
    joiner->Zvuk = 0;
    record(joiner, 2);
    playing = {&a, &c};
    ASSERT_TRUE(run([&] { return host->m_joinPending == 1; }));
    EXPECT_TRUE(run([&] {
        return std::find(ui.messageBoxes.begin(), ui.messageBoxes.end(),
                         Main::LanguageText("Please wait next deal")) != ui.messageBoxes.end();
    }));
    ASSERT_TRUE(run([&] { return host->Name[2] == CString("carl"); }));
    const std::size_t seatedAt = deals[0].size();
    EXPECT_EQ(host->OnlineIgrach[2], 1);
    ASSERT_TRUE(run([&] { return deals[0].size() >= seatedAt + 2 && deals[2].size() >= 2; }));
    expectMirrored(seatedAt, 2, 2);
}

// The same game behind the client's own reader: a seeded stream of "$" messages, their
// fields cut, overlong or missing and split at any byte, reaches a running guest game. Every
// drain takes something or waits for the rest of a message, and no slot ever holds anything
// but a card.
TEST(OnlineSchnapsen, ASeededStreamThroughTheClientsReader) {
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    ui.messageBoxAnswer = IDYES;
    // The game stays the running one even when a message would end it ("$t", "$q|0|").
    struct WindowHost : FakeHost {
        CWnd* HostWindow() override { return &window; }
        void EndGame() override { ++ended; }
        CWnd window;
        int ended = 0;
    } host;
    OnlineClient client(host);
    Santase game;
    host.game = &game;
    host.name = "Santase";
    OnlineStart start;
    start.ownName = "bob";
    start.seatName[2] = "ann";
    start.remote[2] = true;
    ASSERT_TRUE(game.StartOnline(&host.window, client, start));
    game.Zvuk = 0;
    std::mt19937_64 rng(kit::kSeed);
    auto Int = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const std::string letters = "abcdfghklopqrtsn";
    std::string pending;
    for (int i = 0; i < 20000; ++i) {
        std::string m = "$";
        m += letters[std::size_t(Int(0, int(letters.size()) - 1))];
        if (Int(0, 9) != 0) m += '|';
        for (int f = Int(0, 3); f > 0; --f) {
            const int kind = Int(0, 3);
            m += kind == 0 ? std::to_string(Int(0, 60)) : kind == 1 ? std::string(Int(0, 30), 'x') : "ann";
            if (Int(0, 9) != 0) m += '|';
        }
        pending += m;
        while (!pending.empty() && Int(0, 2) != 0) {
            const std::size_t cut = std::size_t(Int(1, int(pending.size())));
            client.m_socket.m_received += CString::FromUtf8(pending.substr(0, cut).c_str());
            pending.erase(0, cut);
            const int before = client.m_socket.m_received.GetLength();
            client.ProcessMessages();
            ASSERT_TRUE(client.m_socket.m_received.GetLength() < before ||
                        !OnlineClient::MessageComplete(client.m_socket.m_received.Text(), host.name));
            for (int t = Int(0, 8); t > 0; --t) {
                game.OnTimer1(&host.window);
                if (t % 4 == 0) game.OnTimer3(&host.window);
                if (t % 4 == 2) game.OnTimer4(&host.window);
            }
            for (int j = 1; j <= Santase::kTrumpSlot; ++j) {
                const int c = game.Karti[std::size_t(j)];
                ASSERT_TRUE(c == 0 || Santase::IsDealtCode(c) || Santase::IsTrump(c) ||
                            (c > 10 && c < 47 && c % 10 >= 1 && c % 10 <= 6));
            }
        }
    }
    EXPECT_EQ(host.game, &game);
    EXPECT_GT(host.ended, 0);
}

// A joiner who leaves while the creator's waiting room is open frees seat 2 there again, so
// that the game never starts against a player who is gone.
TEST(OnlineSchnapsen, AJoinerWhoLeavesTheWaitingRoomFreesTheSeat) {
    ServerRun server;
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    RegisterAccount(server.port(), "ann", "pw_ann");
    RegisterAccount(server.port(), "dave", "pw_dave");
    Player a(server.port());
    a.user = "ann", a.password = "pw_ann";
    Script script(ui);
    script.Connect(a);
    script.Creates(a, DlgOnline::kSantase);
    Dlg432Players& room = a.client().m_dlg432;
    bool seated = false, freed = false;
    script.handlers[&room] = [&](CDialog& d) {
        {
            RawClient dave(server.port());
            dave.send("Adave|pw_dave|419|English|0|0|1|");
            dave.readUntil("A|");
            dave.send("T|");
            dave.readUntil("C|ann|");
            dave.send("Oann|");
            seated = Until([&] { return room.m_seatName[2] == CString("dave"); });
        }
        freed = Until([&] { return room.m_seatName[2] == CString("Computer"); });
        EXPECT_FALSE(d.GetDlgItem(IDOK)->IsWindowEnabled());
        return IDCANCEL;
    };
    a.client().ConnectToServer();
    ASSERT_TRUE(Until([&] { return script.shown[&a.shell.view->m_izbor] == 1; }));
    EXPECT_TRUE(seated);
    EXPECT_TRUE(freed);
}

// Carol played at alice's four-player Belote table; when alice has created Schnapsen, carol's
// lobby marks alice's row again by its creator name. A click on that marked row joins the game
// the row shows now: carol's program starts Schnapsen and receives its deal.
TEST(OnlineSchnapsen, TheRowMarkedFromAnEarlierGameJoinsTheGameItShowsNow) {
    ServerRun server;
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    RegisterAccount(server.port(), "alice", "pw_alice");
    RegisterAccount(server.port(), "carol", "pw_carol");
    Player a(server.port()), c(server.port());
    a.user = "alice", a.password = "pw_alice", c.user = "carol", c.password = "pw_carol";
    Script script(ui);
    script.Connect(a);
    script.Connect(c);
    int aLobbies = 0, cLobbies = 0;
    bool markedBeforeClick = false;
    script.handlers[&a.lobby()] = [&](CDialog& d) {
        const int game = ++aLobbies == 1 ? DlgOnline::kBelot4 : DlgOnline::kSantase;
        d.CheckRadioButton(DlgOnline::kBelot4, DlgOnline::kTabla, game);
        d.ClickButton(DlgOnline::kCreate);
        return IDCANCEL;
    };
    script.handlers[&c.lobby()] = [&](CDialog& d) {
        const char* title = ++cLobbies == 1 ? "Belote 4 Players" : "Schnapsen (66)";
        EXPECT_TRUE(Until([&] {
            return c.lobby().m_list.GetItemCount() == 1 &&
                   c.lobby().m_list.GetItemText(0, 1) == CString(title);
        }));
        if (cLobbies == 2) {
            markedBeforeClick = c.lobby().m_list.GetSelectionMark() == 0;
            Snap(d, "lobby-marked-row");
        }
        c.lobby().m_list.ClickRow(0);
        d.ClickButton(DlgOnline::kJoin);
        return IDCANCEL;
    };
    script.StartsWith(a, c);
    a.client().ConnectToServer();
    ASSERT_TRUE(Until([&] { return c.shell.view->ActiveGameAs<Belot4Players>() != nullptr; }));
    // Alice leaves the table: carol's game ends with her.
    a.shell.view->OnSelectGame();
    ASSERT_TRUE(Until([&] { return c.shell.view->ActiveGame() == nullptr; }));

    a.client().ConnectToServer();
    ASSERT_TRUE(Until([&] { return cLobbies == 2 && c.shell.view->ActiveGame() != nullptr; }));
    EXPECT_TRUE(markedBeforeClick);
    Santase* guest = c.shell.view->ActiveGameAs<Santase>();
    ASSERT_NE(guest, nullptr) << "carol joined the Schnapsen table";
    EXPECT_EQ(c.shell.view->m_igra, CString("Santase"));
    ASSERT_TRUE(Until([&] { return guest->Karti[Santase::kTrumpSlot] != 0; })) << "the deal came";
    guest->Zvuk = 0;
    ASSERT_TRUE(c.shell.TickUntil([&] { return guest->Razdavane == 0 && guest->Karti[1] != 0; }));
    c.shell.view->Invalidate();
    c.shell.view->UpdateWindow();
    EXPECT_FALSE(kit::SaveBuffer(c.shell.view, "santase-joined-from-marked-row").empty());
}

// Carol clicks alice's row below alice2's; a further table is announced and the list is built
// again: the row marked is still alice's, and Join takes carol to alice's four-player Belote.
TEST(OnlineSchnapsen, TheMarkedRowStaysWithItsCreatorWhenAnotherNameBeginsWithIt) {
    ServerRun server;
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    Player a(server.port()), a2(server.port()), c(server.port()), d(server.port());
    const std::pair<Player*, const char*> accounts[] = {
        {&a, "alice"}, {&a2, "alice2"}, {&c, "carol"}, {&d, "dave"}};
    Script script(ui);
    for (const auto& [p, name] : accounts) {
        RegisterAccount(server.port(), name, std::string("pw_") + name);
        p->user = name, p->password = std::string("pw_") + name;
        script.Connect(*p);
    }
    script.Creates(a, DlgOnline::kBelot4);
    script.Creates(a2, DlgOnline::kSantase);
    script.Creates(d, DlgOnline::kBelot4);
    DlgOnline& lobby = c.lobby();
    Dlg432Players& room = a.client().m_dlg432;
    // Alice's waiting room brings alice2 in, alice2's brings carol; each stays open until
    // carol has gone to a table. Alice starts her game once carol is seated (or is elsewhere).
    bool started = false;
    script.handlers[&room] = [&](CDialog& dlg) {
        a2.client().ConnectToServer();
        Until(
            [&] { return room.m_seatName[2] == CString("carol") || c.shell.view->ActiveGameAs<Santase>(); });
        dlg.ClickButton(IDOK);
        started = true;
        return IDCANCEL;
    };
    script.handlers[&a2.client().m_dlg432] = [&](CDialog&) {
        c.client().ConnectToServer();
        EXPECT_TRUE(Until([&] { return c.shell.view->ActiveGame() != nullptr; }));
        return IDCANCEL;
    };
    bool listedAgain = false, daveLeft = false;
    script.handlers[&d.client().m_dlg432] = [&](CDialog&) {
        listedAgain = Until([&] { return lobby.m_list.GetItemCount() == 3; });
        daveLeft = true;
        return IDCANCEL; // dave leaves: his row goes, one more refresh
    };
    script.handlers[&lobby] = [&](CDialog& dlg) {
        EXPECT_TRUE(Until([&] { return lobby.m_list.GetItemCount() == 2; }));
        EXPECT_EQ(lobby.m_list.GetItemText(0, 0).ToUtf8() + " " + lobby.m_list.GetItemText(1, 0).ToUtf8(),
                  "alice2 alice");
        lobby.m_list.ClickRow(1);
        EXPECT_EQ(lobby.m_selection[0].ToUtf8(), "alice");
        // Dave's table appears in carol's list while her lobby is up.
        d.client().ConnectToServer();
        EXPECT_TRUE(Until([&] { return daveLeft; }));
        EXPECT_TRUE(listedAgain);
        dlg.ClickButton(DlgOnline::kJoin);
        return IDCANCEL;
    };
    a.client().ConnectToServer();
    ASSERT_TRUE(Until([&] { return started; }));
    EXPECT_EQ(room.m_seatName[2].ToUtf8(), "carol") << "alice's waiting room";
    Belot4Players* carol = c.shell.view->ActiveGameAs<Belot4Players>();
    ASSERT_NE(carol, nullptr) << "carol joined alice2's Schnapsen instead";
    EXPECT_TRUE(Until([&] { return carol->Name[4] == CString("alice"); }))
        << "alice's seat from carol's side";
}

// The server is killed in the middle of a deal and goes without a word: both programs end the
// match as for the server's "I": "No connection with server" once, the table cleared, the game
// selection. No card is played into the closed connection.
TEST(OnlineSchnapsen, AKilledServerEndsTheMatchOnBothSides) {
    ServerRun server({"messages_per_second=100000", "message_burst=100000"});
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    RegisterAccount(server.port(), "ann", "pw_ann");
    RegisterAccount(server.port(), "bob", "pw_bob");
    Player a(server.port()), b(server.port());
    a.user = "ann", a.password = "pw_ann", b.user = "bob", b.password = "pw_bob";
    const std::vector<COLORREF> bare = BareTable(*a.shell.view);
    Script script(ui);
    ASSERT_TRUE(StartSchnapsen(script, a, b));
    std::array<Player*, 2> players = {&a, &b};
    for (Player* p : players)
        p->shell.view->ActiveGame()->Zvuk = 0;
    // The one on turn may play a card.
    auto playable = [](Player& p) {
        Santase* g = p.shell.view->ActiveGameAs<Santase>();
        for (int slot = 1; g && slot <= Santase::kHandSize; ++slot)
            if (g->CanPlayCard(slot)) return slot;
        return 0;
    };
    Player* onTurn = nullptr;
    ASSERT_TRUE(Until([&] {
        for (Player* p : players) {
            p->shell.Ticks(8);
            if (playable(*p)) onTurn = p;
        }
        return onTurn != nullptr;
    }));
    server.stop(SIGKILL);
    ASSERT_TRUE(Until([&] {
        for (Player* p : players) {
            if (!p->shell.view->ActiveGame()) continue;
            p->shell.Ticks(8);
            if (const int slot = playable(*p)) p->shell.view->OnKeyDown(UINT('0' + slot), 1, 0);
        }
        return !a.shell.view->ActiveGame() && !b.shell.view->ActiveGame();
    }));
    for (Player* p : players) {
        EXPECT_EQ(script.shown[&p->shell.view->m_izbor], 1) << p->user;
        EXPECT_EQ(PixelsOff(*p->shell.view, bare), 0u) << p->user << ": the old table is still painted";
    }
    EXPECT_EQ(
        std::count(ui.messageBoxes.begin(), ui.messageBoxes.end(), CString("No connection with server")), 2);
    kit::SaveBuffer(onTurn->shell.view, "santase-server-killed-table-cleared");
}

// The server is stopped during a game: it tells "I" and closes. Each player is told once; ann
// then chooses Online Game in the game selection and connects to the server that is up (here a
// second one): the first try reaches the lobby. The windows' fast ticks are held back until
// the close has been seen, so that the "I" and the close are handled together, as when the
// close notification comes before the next tick.
TEST(OnlineSchnapsen, AfterAStoppedServerTheFirstConnectReachesTheLobby) {
    ServerRun server, up;
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    for (const ServerRun* s : {&server, &up}) {
        RegisterAccount(s->port(), "ann", "pw_ann");
        RegisterAccount(s->port(), "bob", "pw_bob");
    }
    Player a(server.port()), b(server.port());
    a.user = "ann", a.password = "pw_ann", b.user = "bob", b.password = "pw_bob";
    Script script(ui);
    ASSERT_TRUE(StartSchnapsen(script, a, b));
    CDialog* selection = &a.shell.view->m_izbor;
    script.handlers[selection] = [&](CDialog& d) {
        if (script.shown[selection] > 1) return IDCANCEL;
        a.client().m_port = up.port();
        d.ClickButton(IzborNaIgra::kOnlineButton);
        return IDCANCEL;
    };
    int lobbies = 0;
    script.handlers[&a.lobby()] = [&](CDialog&) {
        ++lobbies;
        return IDCANCEL;
    };
    for (Player* p : {&a, &b})
        p->shell.view->KillTimer(CTrumvaleView::kTimerFast);
    server.stop(SIGTERM);
    ASSERT_TRUE(Until([&] { return !a.client().m_socket.IsConnected() && !b.client().m_socket.IsConnected(); }));
    for (Player* p : {&a, &b})
        p->shell.view->SetTimer(CTrumvaleView::kTimerFast, 1);
    ASSERT_TRUE(Until([&] { return lobbies > 0 || script.shown[selection] > 1; }));
    EXPECT_EQ(lobbies, 1) << "the first connect after the stop reached the lobby";
    EXPECT_EQ(script.shown[selection], 2) << "once after the stop, once after the lobby";
    EXPECT_EQ(
        std::count(ui.messageBoxes.begin(), ui.messageBoxes.end(), CString("No connection with server")), 2);
}
