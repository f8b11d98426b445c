// Whole roads against the real server program: program windows built as the program builds
// them, talking through real sockets, their dialogs answered by scripts.
#include "IzborNaIgra.h"
#include "NetHarness.h"
#include "OnlineScript.h"
#include "Profile.h"

#include <gtest/gtest.h>

using namespace online_test;

// The connect dialog goes to the registration form, the form registers "newbie" and leads back to
// the connect dialog, which logs in and opens the lobby. There the password is changed, and later
// logins try the old and the new password.
TEST(Online, RegisterLogInChangeThePasswordAndLogInAgain) {
    ServerRun server;
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    Player a(server.port());
    Script script(ui);
    OnlineClient& c = a.client();
    bool registered = false;
    // The same handler answers each showing of the connect dialog: the first showing goes to
    // registration, later ones log in with whatever a.password holds at that moment.
    script.handlers[&c.m_connect] = [&](CDialog& d) {
        if (!registered) {
            registered = true;
            Snap(d, "connect");
            d.ClickButton(DlgConnect::kRegistration);
            return IDCANCEL;
        }
        EXPECT_EQ(d.GetDlgItemText(DlgConnect::kUser), CString("newbie"));
        d.SetDlgItemText(DlgConnect::kPassword, CString(a.password));
        d.ClickButton(IDOK);
        return IDCANCEL;
    };
    script.handlers[&c.m_registration] = [&](CDialog& d) {
        const std::pair<int, const char*> form[] = {
            {OnlineRegistration::kFirstName, "Nora"},     {OnlineRegistration::kLastName, "Bell"},
            {OnlineRegistration::kEmail, "nora@bell.bg"}, {OnlineRegistration::kUsername, "newbie"},
            {OnlineRegistration::kPassword, "first_1"},   {OnlineRegistration::kRetype, "first_1"},
        };
        for (const auto& [id, text] : form)
            d.SetDlgItemText(id, text);
        d.ClickButton(IDOK);
        return IDCANCEL;
    };
    // Set before ConnectToServer, since the connect handler reads the password only when it runs.
    a.password = "first_1";
    script.handlers[&c.m_online.m_changePassword] = [&](CDialog& d) {
        d.SetDlgItemText(ChangePassword::kOld, "first_1");
        d.SetDlgItemText(ChangePassword::kNew, "second_2");
        d.SetDlgItemText(ChangePassword::kRetype, "second_2");
        d.ClickButton(ChangePassword::kSave);
        return IDCANCEL;
    };
    int lobbies = 0;
    script.handlers[&c.m_online] = [&](CDialog& d) {
        ++lobbies;
        // The player count appears only once the lobby has heard from the server, so it shows the
        // login went through.
        EXPECT_TRUE(Until([&] { return !d.GetDlgItemText(DlgOnline::kPlayersOnline).IsEmpty(); }));
        if (lobbies == 1) {
            d.ClickButton(DlgOnline::kChangePasswordButton);
            EXPECT_TRUE(Until([&] {
                return !ui.messageBoxes.empty() &&
                       ui.messageBoxes.back() == CString("The password has been changed");
            }));
        }
        d.ClickButton(IDCANCEL);
        return IDCANCEL;
    };
    c.ConnectToServer();
    // After the lobby is cancelled, m_izbor is shown once: that marks the end of this pass.
    ASSERT_TRUE(Until([&] { return lobbies == 1 && script.shown[&a.shell.view->m_izbor] == 1; }));
    EXPECT_EQ(ui.messageBoxes.front(), CString("The registration is successful"));
    EXPECT_EQ(platform::GetProfileString("Options", "online_registration", ""), CString("1"));
    EXPECT_EQ(platform::GetProfileString("Options", "username", ""), CString("newbie"));
    // The registration password never reaches the profile file.
    EXPECT_EQ(profile.Text().find("first_1"), std::string::npos);

    // The old password fails: m_izbor is shown again without a lobby, after the login error
    // message.
    a.password = "first_1"; // the old one no longer opens the lobby
    c.ConnectToServer();
    ASSERT_TRUE(Until([&] { return script.shown[&a.shell.view->m_izbor] == 2; }));
    EXPECT_EQ(ui.messageBoxes.back(), CString("Invalid username or password.Please try again!"));
    a.password = "second_2";
    c.ConnectToServer();
    ASSERT_TRUE(Until([&] { return lobbies == 2 && script.shown[&a.shell.view->m_izbor] == 3; }));
}

TEST(Online, LobbyChatCreateJoinSeatAndStart) {
    ServerRun server;
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    RegisterAccount(server.port(), "ann", "pw_ann");
    RegisterAccount(server.port(), "bob", "pw_bob");
    RegisterAccount(server.port(), "carl", "pw_carl");
    RawClient carl(server.port()); // watches the lobby
    // A raw client logs in with a protocol line and waits for the "A|" reply before sending "T|".
    // His lobby counts as the third player and later receives the game lines checked at the end.
    carl.send("Acarl|pw_carl|419|English|0|0|1|");
    carl.readUntil("A|");
    carl.send("T|");
    Player a(server.port()), b(server.port());
    a.user = "ann", a.password = "pw_ann", b.user = "bob", b.password = "pw_bob";
    Script script(ui);
    script.Connect(a);
    script.Connect(b);
    int bLobbies = 0;
    // Bob's lobby is shown twice: the first time both players chat and bob leaves; the second time
    // he joins ann's game.
    script.handlers[&b.lobby()] = [&](CDialog& d) {
        ++bLobbies;
        if (bLobbies == 1) { // both lobbies open: chat both ways
            // "3" counts ann, bob and carl.
            EXPECT_TRUE(Until([&] { return d.GetDlgItemText(DlgOnline::kPlayersOnline) == CString("3"); }));
            d.SetDlgItemText(DlgOnline::kChatInput, "hello ann");
            d.ClickButton(DlgOnline::kSend);
            EXPECT_TRUE(Until(
                [&] { return Contains(a.lobby().GetDlgItemText(DlgOnline::kChatView), "bob : hello ann"); }));
            // Cyrillic text checks that non-ASCII chat survives the trip through the server in
            // both directions.
            a.lobby().SetDlgItemText(DlgOnline::kChatInput, "здравей bob");
            a.lobby().ClickButton(DlgOnline::kSend);
            EXPECT_TRUE(
                Until([&] { return Contains(d.GetDlgItemText(DlgOnline::kChatView), "ann : здравей bob"); }));
            Snap(a.lobby(), "lobby-chat");
            d.ClickButton(IDCANCEL);
            return IDCANCEL;
        }
        // Ann's game is listed: join it.
        EXPECT_TRUE(Until([&] { return b.lobby().m_list.GetItemCount() == 1; }));
        EXPECT_EQ(b.lobby().m_list.GetItemText(0, 1), CString("Belote 4 Players"));
        EXPECT_EQ(b.lobby().m_list.GetItemText(0, 3), CString("CreateGame"));
        Snap(d, "lobby");
        b.lobby().OnClickList(0);
        d.ClickButton(DlgOnline::kJoin);
        return IDCANCEL;
    };
    // Ann's lobby handler runs bob's whole first session, chat included, inside her open lobby
    // before she creates the Belote game.
    script.handlers[&a.lobby()] = [&](CDialog& d) {
        b.client().ConnectToServer();
        EXPECT_TRUE(Until([&] { return bLobbies == 1 && script.shown[&b.shell.view->m_izbor] == 1; }));
        d.CheckRadioButton(DlgOnline::kBelot4, DlgOnline::kTabla, DlgOnline::kBelot4);
        d.ClickButton(DlgOnline::kCreate);
        return IDCANCEL;
    };
    Dlg432Players& room = a.client().m_dlg432;
    // Bob connects again while ann's waiting room is open, and his second lobby joins her game,
    // which puts him in seat 2 and enables OK.
    script.handlers[&room] = [&](CDialog& d) {
        EXPECT_EQ(d.GetWindowText(), CString("Kardelo: Online Game"));
        b.client().ConnectToServer();
        EXPECT_TRUE(Until([&] { return room.m_seatName[2] == CString("bob"); }));
        EXPECT_TRUE(d.GetDlgItem(IDOK)->IsWindowEnabled());
        Snap(d, "waiting-room");
        d.ClickButton(IDOK);
        return IDCANCEL;
    };
    a.client().ConnectToServer();
    // Both programs run the game: ann hosts it, bob plays at her table.
    ASSERT_TRUE(Until([&] {
        return a.shell.view->m_igra == CString("Belot4") && b.shell.view->m_igra == CString("Belot4");
    }));
    // Bob saw m_izbor once, after his chat-only lobby; ann never did, since her session went
    // straight into the game.
    EXPECT_EQ(script.shown[&b.shell.view->m_izbor], 1);
    EXPECT_EQ(script.shown[&a.shell.view->m_izbor], 0);
    a.shell.view->LeaveOnlineGame();
    // The watcher saw the game listed, started and gone.
    const std::string seen = carl.readUntil("E|ann|");
    EXPECT_NE(seen.find("C|ann|Belote 4 Players|1/4|CreateGame|0|"), std::string::npos) << seen;
    EXPECT_NE(seen.find("|Play|0|"), std::string::npos) << seen;
}

TEST(Online, AnIgnoredPlayerIsRefusedAndTheSeatsStay) {
    ServerRun server;
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    RegisterAccount(server.port(), "ann", "pw_ann");
    RegisterAccount(server.port(), "dave", "pw_dave");
    // The ignore list is written before the client starts so that ann's program loads it with dave
    // on it.
    platform::WriteProfileString("Options", "ignore", "dave;");
    Player a(server.port());
    a.user = "ann", a.password = "pw_ann";
    Script script(ui);
    script.Connect(a);
    script.handlers[&a.lobby()] = [&](CDialog& d) {
        d.ClickButton(DlgOnline::kCreate);
        return IDCANCEL;
    };
    std::string daveSaw;
    script.handlers[&a.client().m_dlg432] = [&](CDialog&) {
        RawClient dave(server.port());
        dave.send("Adave|pw_dave|419|English|0|0|1|");
        dave.readUntil("A|");
        dave.send("T|");
        // dave waits for ann's game to be announced, then sends the raw request naming her.
        dave.readUntil("C|ann|");
        dave.send("Oann|");
        // The refusal comes back as "T|You can't connect with this game|", and ann's seat 2 stays
        // Computer.
        daveSaw = dave.readUntil("T|You can't connect with this game|");
        EXPECT_EQ(a.client().m_dlg432.m_seatName[2], CString("Computer"));
        return IDCANCEL;
    };
    a.client().ConnectToServer();
    ASSERT_TRUE(Until([&] { return script.shown[&a.shell.view->m_izbor] == 1; }));
    EXPECT_NE(daveSaw.find("$t|"), std::string::npos) << daveSaw;
    // No sound was played, because nobody entered the room.
    EXPECT_TRUE(ui.sounds.empty()); // nobody joined the room
}

TEST(Online, ALostConnectionClosesTheLobbyAndReturnsOnce) {
    auto server = std::make_unique<ServerRun>();
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    RegisterAccount(server->port(), "ann", "pw_ann");
    Player a(server->port());
    a.user = "ann", a.password = "pw_ann";
    Script script(ui);
    script.Connect(a);
    script.handlers[&a.lobby()] = [&](CDialog& d) {
        // The server stops while the lobby is open; the lobby must end its modal run on its own.
        server->stop();
        EXPECT_TRUE(Until([&] { return !d.IsModalRunning(); }));
        return IDCANCEL;
    };
    a.client().ConnectToServer();
    ASSERT_TRUE(Until([&] { return script.shown[&a.shell.view->m_izbor] == 1; }));
    // The extra wait checks that the loss is handled once: m_izbor is not shown again and only one
    // message box appears.
    platform::WaitWithEvents(200);
    EXPECT_EQ(script.shown[&a.shell.view->m_izbor], 1);
    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    EXPECT_EQ(ui.messageBoxes[0], CString("No connection with server"));
}

TEST(Online, AnUnreachableServerAsksToTryAgain) {
    std::uint16_t closedPort = 0;
    {
        // The listener gets a port and is destroyed at the end of the block, so nothing listens on
        // that port any more.
        RawListener gone;
        closedPort = gone.port();
    }
    ExpectNoConnectionTold(closedPort);
}

namespace {
// An online game stand-in: the farewell depends only on these two answers.
struct OnlineStub : Main {
    // Online set to 1 makes the view treat this game as an online one.
    explicit OnlineStub(bool abandons) : abandons(abandons) { Online = 1; }
    bool LeavingAbandonsMatch() const override { return abandons; }
    bool abandons;
};
} // namespace

TEST(Online, F2AndClosingDuringAnOnlineGameSayFarewell) {
    // A player who abandons the match sends "M|D|", otherwise only "D|". Both F2 and closing the
    // window are tried with each answer.
    const std::pair<bool, const char*> cases[] = {{true, "M|D|"}, {false, "D|"}};
    for (const auto& [abandons, bytes] : cases)
        for (bool closing : {false, true}) {
            kit::TempProfile profile;
            kit::ScriptedUi ui;
            RawListener server;
            Player a(server.port());
            OnlineClient& c = a.client();
            ASSERT_TRUE(a.OpenSocket());
            a.shell.view->SetActiveGame("Belot4", std::make_unique<OnlineStub>(abandons));
            if (closing)
                a.shell.view->OnDestroy();
            else
                a.shell.view->OnKeyDown(VK_F2, 1, 0);
            // readUntil returns everything up to "D|", so equality also proves nothing else was
            // sent first. The socket is then closed.
            EXPECT_EQ(server.readUntil("D|"), bytes) << (closing ? "closing" : "F2");
            EXPECT_FALSE(c.m_socket.IsConnected());
        }
}

TEST(Online, GameChatShowsTheWindowAndTheSendMessageCommand) {
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    RawListener server;
    Player a(server.port());
    OnlineClient& c = a.client();
    ASSERT_TRUE(a.OpenSocket());
    // Chat can be shown only while an online game is active.
    EXPECT_FALSE(c.ShowChatEnabled());
    a.shell.view->SetActiveGame("Belot4", std::make_unique<OnlineStub>(false));
    EXPECT_TRUE(c.ShowChatEnabled());
    // Feeding received text straight into the socket and processing it shows the chat window.
    c.m_socket.m_received = "S|ann : добър ден|";
    c.ProcessMessages();
    EXPECT_TRUE(c.m_chat.IsWindowVisible());
    c.m_chat.m_userName = "bob";
    c.m_chat.SetDlgItemText(Chat::kInput, "hi");
    c.m_chat.ClickButton(Chat::kSend);
    // A sent chat line goes out as "K" followed by the user name, " : ", the text and "|".
    EXPECT_EQ(server.readUntil("hi|"), "Kbob : hi|");
    Snap(c.m_chat, "chat");
    c.m_chat.ClickButton(Chat::kExit);
    // After Exit hid the window, the show-chat command brings it back.
    a.shell.view->OnShowChat();
    EXPECT_TRUE(c.m_chat.IsWindowVisible());
    a.shell.view->EndActiveGame();
    // With no active game a chat line is no longer shown in the window; the test expects the
    // message box "Error6late" instead.
    c.m_socket.m_received = "S|late|";
    c.ProcessMessages();
    EXPECT_EQ(ui.messageBoxes.back(), CString("Error6late"));
}

TEST(Online, ReceivedTextEndsAtANulAndASplitMessageWaits) {
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    RawListener server;
    Player a(server.port());
    OnlineClient& c = a.client();
    ASSERT_TRUE(a.OpenSocket());
    // Nine bytes are sent, NUL included; the received text stops at the NUL, so "cd|" is lost and
    // "T|ab" waits for the rest.
    server.send(std::string("T|ab\0cd|", 9));
    ASSERT_TRUE(Until([&] { return c.m_socket.m_received == CString("T|ab"); }));
    // "c|" completes the waiting text as "T|abc|", which shows "abc" and leaves nothing pending.
    server.send("c|");
    ASSERT_TRUE(Until([&] { return !ui.messageBoxes.empty(); }));
    EXPECT_EQ(ui.messageBoxes[0], CString("abc"));
    EXPECT_FALSE(c.HasReceived());
}

TEST(Online, RegistrationGoesToTheServerTypedAndAnUnreachableOneLeadsBackToTheConnectDialog) {
    ServerRun server;
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    // Nothing listens at the stored address, nor at the one typed first: the server listens
    // on 127.0.0.1 alone.
    platform::WriteProfileString("Options", "server", "127.0.0.2");
    // The first question after a failed try is answered Yes (try again), the next No.
    int questions = 0;
    // Boxes without Yes/No get IDOK; the first question is answered Yes and every later one No.
    platform::SetMessageBoxScript([&](const CString& text, UINT type) {
        ui.messageBoxes.push_back(text);
        return (type & MB_YESNO) == 0 ? IDOK : ++questions == 1 ? IDYES : IDNO;
    });
    Player a(server.port());
    Script script(ui);
    OnlineClient& c = a.client();
    const char* typed[] = {"127.0.0.3", "127.0.0.1"};
    std::vector<CString> connectShown, formShown;
    script.handlers[&c.m_connect] = [&](CDialog& d) {
        connectShown.push_back(d.GetDlgItemText(DlgConnect::kServer));
        if (connectShown.size() > 2) return IDCANCEL; // registered: the player leaves
        d.SetDlgItemText(DlgConnect::kServer, typed[connectShown.size() - 1]);
        d.ClickButton(DlgConnect::kRegistration);
        return IDCANCEL;
    };
    script.handlers[&c.m_registration] = [&](CDialog& d) {
        formShown.push_back(d.GetDlgItemText(OnlineRegistration::kServer));
        const std::pair<int, const char*> form[] = {
            {OnlineRegistration::kFirstName, "Nora"},     {OnlineRegistration::kLastName, "Bell"},
            {OnlineRegistration::kEmail, "nora@bell.bg"}, {OnlineRegistration::kUsername, "newbie"},
            {OnlineRegistration::kPassword, "first_1"},   {OnlineRegistration::kRetype, "first_1"},
        };
        for (const auto& [id, text] : form)
            d.SetDlgItemText(id, text);
        d.ClickButton(IDOK);
        return IDCANCEL;
    };
    c.ConnectToServer();
    ASSERT_TRUE(Until([&] { return connectShown.size() == 3; }));
    // The form starts with the typed server; back from the unreachable one, the connect
    // dialog still shows what the player typed.
    EXPECT_EQ(formShown, (std::vector<CString>{"127.0.0.3", "127.0.0.1"}));
    EXPECT_EQ(connectShown, (std::vector<CString>{"127.0.0.2", "127.0.0.3", "127.0.0.1"}));
    EXPECT_EQ(ui.messageBoxes,
              (std::vector<CString>{"No connection with server! ", "No connection with server! ",
                                    "The registration is successful"}));
    // Only the server that worked is saved to the profile.
    EXPECT_EQ(platform::GetProfileString("Options", "server", ""), CString("127.0.0.1"));
    EXPECT_EQ(script.shown[&a.shell.view->m_izbor], 1);
}

namespace {
// Counts what the window's clock and painting hand the active game.
struct WindowCounts {
    int ticks = 0, paints = 0;
};
struct CountingGame : Main {
    explicit CountingGame(std::shared_ptr<WindowCounts> counts) : counts(std::move(counts)) {}
    void OnTimer1(CWnd* view) override {
        ++counts->ticks;
        // Each tick asks for a repaint, so paints can grow while the connection is tried.
        view->Invalidate(FALSE);
    }
    void Draw(CDC*) override { ++counts->paints; }
    std::shared_ptr<WindowCounts> counts;
};
} // namespace

TEST(Online, TheWindowKeepsTickingAndPaintingWhileTheConnectionIsTried) {
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    SilentListener silent;
    Player a(silent.port());
    // The wait between tries is shortened so the tries against the silent listener end quickly.
    a.client().m_retryWaitMs = 50;
    a.user = "ann", a.password = "pw_ann";
    Script script(ui);
    script.Connect(a);
    a.shell.frame->ShowWindow(SW_SHOW); // painted as on the screen
    auto counts = std::make_shared<WindowCounts>();
    a.shell.view->SetActiveGame("Counting", std::make_unique<CountingGame>(counts));
    WindowCounts atQuestion;
    bool stillTrying = false;
    // The counts and the socket state are copied at the moment the question appears; IDNO stops
    // further tries.
    platform::SetMessageBoxScript([&](const CString& text, UINT) {
        ui.messageBoxes.push_back(text);
        atQuestion = *counts;
        stillTrying = a.client().m_socket.IsConnecting();
        return IDNO;
    });
    a.client().ConnectToServer();
    // Every try waited for the silent address with the window's events running: its clock
    // ticked and it painted before the question came.
    ASSERT_EQ(ui.messageBoxes, (std::vector<CString>{"No connection with server! Please try again"}));
    EXPECT_GT(atQuestion.ticks, 0);
    EXPECT_GT(atQuestion.paints, 0);
    // The socket was still connecting when asked, because the silent address never answered.
    EXPECT_TRUE(stillTrying); // no answer came from the address at all
}
