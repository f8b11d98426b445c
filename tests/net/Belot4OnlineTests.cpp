// Online four-player Belote along the whole road: program windows logged in to the real
// server, one hosting, the others joining, whole deals played through it. Every program must
// see the same cards in the same order and the same scores from its own side of the table.
// The timers run as in the program; the tests also call the game's tick handlers themselves
// so that deals take milliseconds, and play their own cards by the digit keys.
#include "Announcement.h"
#include "Belot4Players.h"
#include "Belot4PlayersTestProbe.h"
#include "BelotTestProbe.h"
#include "ChangePassword.h"
#include "DeferredDelete.h"
#include "DlgORezultat.h"
#include "IgraSantaseDlg.h"
#include "NetHarness.h"
#include "OnlineScript.h"
#include "PlayersFilter.h"
#include "Profile.h"
#include "Santase.h"
#include "SantaseDescription.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

using namespace online_test;

namespace {
// What a program saw of one finished deal: the cards in the order they were played and the
// deal's game points of its own team and of the other.
struct DealSeen {
    std::array<int, 57> played{};
    int ownTeam = 0, otherTeam = 0;
};

struct Seat {
    Seat(std::uint16_t port, const char* name) : player(port), name(name) {
        player.user = name;
        player.password = std::string("pw_") + name;
    }
    Belot4Players* game() const { return player.shell.view->ActiveGameAs<Belot4Players>(); }
    CTrumvaleView& view() const { return *player.shell.view; }
    mutable Player player;
    std::string name;
    std::vector<DealSeen> deals;
    bool clicks = true;     // plays its own cards (by the digit keys)
    bool countdown = false; // its countdown ticks with every pump
    bool gone = false;
};

class Belot4Online : public ::testing::Test {
  protected:
    Belot4Online() {
        for (const char* name : {"ann", "bob", "carl"})
            RegisterAccount(server.port(), name, std::string("pw_") + name);
        // Fast card flights; the ticks are driven by the pump.
        platform::WriteProfileInt("Options", "Speed[1]", 100);
        ui.messageBoxAnswer = IDYES; // the host lets joiners in
        for (const char* name : {"ann", "bob", "carl"})
            seats.push_back(std::make_unique<Seat>(server.port(), name));
        for (auto& s : seats)
            script.Connect(s->player);
        const platform::DialogScript base = ui.dialogScript;
        ui.dialogScript = [this, base](CDialog& d) { return Answer(d, base); };
    }

    Seat& ann() { return *seats[0]; }
    Seat& bob() { return *seats[1]; }
    Seat& carl() { return *seats[2]; }

    int Answer(CDialog& d, const platform::DialogScript& base) {
        if (auto* bid = dynamic_cast<DlgNaddavane*>(&d)) {
            if (auto hook = std::exchange(onBid, nullptr)) return hook(d);
            // Everybody names a contract when none stands, in turn through all six.
            if (bid->m_highest == 0)
                d.ClickButton(DlgNaddavane::kClub + (bids++ % 6));
            else
                d.ClickButton(DlgNaddavane::kPass);
            return IDCANCEL;
        }
        if (dynamic_cast<Announcement*>(&d)) {
            d.ClickButton(IDOK); // declares what it offers
            return IDOK;
        }
        for (auto& s : seats) {
            Belot4Players* g = s->game();
            if (g && &d == &Belot4PlayersTestProbe::m_dlgRezultat(*g)) {
                s->deals.push_back({g->IzigraniKarti, Belot4PlayersTestProbe::m_dlgRezultat(*g).m_gamePoints1,
                                    Belot4PlayersTestProbe::m_dlgRezultat(*g).m_gamePoints2});
                return IDCANCEL;
            }
        }
        return base(d);
    }

    // One round of ticks for every program still at the table.
    void Pump() {
        for (auto& s : seats) {
            Belot4Players* g = s->game();
            if (s->gone || !g || !g->Online) continue;
            CTrumvaleView& v = s->view();
            for (int i = 0; i < 4; ++i)
                v.OnTimer(CTrumvaleView::kTimerFast);
            v.OnTimer(CTrumvaleView::kTimerBidding);
            v.OnTimer(CTrumvaleView::kTimerTurn);
            v.OnTimer(CTrumvaleView::kTimerTrickEnd);
            if (s->countdown) v.OnTimer(CTrumvaleView::kTimerCountdown);
            if (s->clicks && (g = s->game()) != nullptr)
                for (int k = 1; k <= 8; ++k)
                    if (g->CanPlayCard(k)) {
                        g->PressDigit(&v, k);
                        break;
                    }
        }
    }
    bool Play(const std::function<bool()>& done, int ms = 60000) {
        return Until(
            [&] {
                Pump();
                return done();
            },
            ms);
    }

    // The host creates a game; the joiners take seats 2, 3, ... in the waiting room.
    void StartTable(const std::vector<Seat*>& joiners) {
        std::size_t joined = 0;
        for (Seat* j : joiners)
            script.handlers[&j->player.lobby()] = [&, j](CDialog& d) {
                EXPECT_TRUE(Until([&] { return j->player.lobby().m_list.GetItemCount() == 1; }));
                j->player.lobby().OnClickList(0);
                d.ClickButton(DlgOnline::kJoin);
                return IDCANCEL;
            };
        script.handlers[&ann().player.lobby()] = [&](CDialog& d) {
            d.CheckRadioButton(DlgOnline::kBelot4, DlgOnline::kTabla, DlgOnline::kBelot4);
            d.ClickButton(DlgOnline::kCreate);
            return IDCANCEL;
        };
        Dlg432Players& room = ann().player.client().m_dlg432;
        script.handlers[&room] = [&](CDialog& d) {
            for (Seat* j : joiners) {
                j->player.client().ConnectToServer();
                ++joined;
                EXPECT_TRUE(Until([&] { return room.m_seatName[joined + 1] == CString(j->name); }));
            }
            d.ClickButton(IDOK);
            return IDCANCEL;
        };
        ann().player.client().ConnectToServer();
        ASSERT_TRUE(Until([&] { return ann().game() != nullptr; }));
        for (Seat* j : joiners)
            ASSERT_TRUE(Until([&] { return j->game() != nullptr; }));
    }

    ServerRun server;
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    Script script{ui};
    std::vector<std::unique_ptr<Seat>> seats;
    int bids = 0;
    // Answers the next bidding dialog instead of the usual bid, once.
    std::function<int(CDialog&)> onBid;
};

// Each card of the deal once, every program the same cards in the same order.
void ExpectSameDeal(const DealSeen& a, const DealSeen& b, const char* who) {
    EXPECT_EQ(a.played, b.played) << who;
    std::vector<int> cards(a.played.begin() + 1, a.played.begin() + 33);
    std::sort(cards.begin(), cards.end());
    EXPECT_EQ(std::adjacent_find(cards.begin(), cards.end()), cards.end()) << who;
    EXPECT_GT(cards.front(), 10) << who;
}
} // namespace

TEST_F(Belot4Online, AHostAndTwoClientsPlayWholeDealsAndAgreeOnEveryCardAndScore) {
    StartTable({&bob(), &carl()});
    EXPECT_EQ(ann().game()->IsServer, 1);
    EXPECT_EQ(bob().game()->IsServer, 0);
    // Ann's turn in the play: her countdown runs on the table.
    ann().clicks = false;
    ASSERT_TRUE(Play([&] {
        const Belot4Players& g = *ann().game();
        return g.Faza == Belot::kPhasePlay && g.KoiENaRed == 1 && g.MasaKarta[1] == 0 && !g.MoveFlag;
    }));
    // The window's own one-second tick may already have counted while a loaded machine
    // reached the turn: seven ticks take seven seconds off whatever it shows.
    const int shown = ann().game()->Vreme;
    EXPECT_GT(shown, 7);
    EXPECT_LE(shown, ann().game()->VremeStart);
    for (int second = 0; second < 7; ++second)
        ann().view().OnTimer(CTrumvaleView::kTimerCountdown);
    EXPECT_EQ(ann().game()->Vreme, shown - 7);
    ann().view().Invalidate(FALSE);
    ann().view().UpdateWindow();
    Snap(ann().view(), "belot4-online-countdown");
    ann().clicks = true;
    ASSERT_TRUE(
        Play([&] { return ann().deals.size() >= 3 && bob().deals.size() >= 3 && carl().deals.size() >= 3; }));
    // Seats from each program's side: ann 1, bob 2, carl 3, a computer at 4 (ann's frame).
    EXPECT_EQ(bob().game()->Name[2], CString("carl"));
    EXPECT_EQ(bob().game()->Name[4], CString("ann"));
    EXPECT_EQ(carl().game()->Name[3], CString("ann"));
    EXPECT_EQ(carl().game()->Name[2], CString("Computer2"));
    for (std::size_t i = 0; i < 3; ++i) {
        const DealSeen &a = ann().deals[i], &b = bob().deals[i], &c = carl().deals[i];
        ExpectSameDeal(a, b, "bob");
        ExpectSameDeal(a, c, "carl");
        // Ann and carl are partners; bob plays against them.
        EXPECT_EQ(c.ownTeam, a.ownTeam) << i;
        EXPECT_EQ(c.otherTeam, a.otherTeam) << i;
        EXPECT_EQ(b.ownTeam, a.otherTeam) << i;
        EXPECT_EQ(b.otherTeam, a.ownTeam) << i;
    }
    EXPECT_EQ(ann().game()->m_dlgORezultat.m_history[0], carl().game()->m_dlgORezultat.m_history[0]);
    EXPECT_EQ(ann().game()->m_dlgORezultat.m_history[0], bob().game()->m_dlgORezultat.m_history[1]);
    for (auto& s : seats)
        EXPECT_EQ(Belot4PlayersTestProbe::DroppedMessages(*s->game()), 0) << s->name;
}

TEST_F(Belot4Online, AJoinerTakesAComputerSeatThenAPlayerLeavesMidDealAndTheCountdownPlaysForASilentOne) {
    StartTable({&bob()});
    ASSERT_TRUE(Play([&] { return ann().game()->Faza == Belot::kPhasePlay; }));
    // Carl joins the running game; the host lets him in and he waits for the next deal.
    script.handlers[&carl().player.lobby()] = [&](CDialog& d) {
        EXPECT_TRUE(Until([&] { return carl().player.lobby().m_list.GetItemCount() == 1; }));
        carl().player.lobby().OnClickList(0);
        d.ClickButton(DlgOnline::kJoin);
        return IDCANCEL;
    };
    carl().player.client().ConnectToServer();
    ASSERT_TRUE(Until([&] { return carl().game() != nullptr; }));
    ASSERT_TRUE(Play([&] { return BelotTestProbe::JoinPending(*ann().game())[3] == 1; }));
    EXPECT_EQ(std::count(ui.messageBoxes.begin(), ui.messageBoxes.end(),
                         CString("Would you like to replace a computer ( Computer3 ) with player carl ?")),
              1);
    ASSERT_TRUE(Play([&] { return carl().game()->Name[4] == CString("bob"); }));
    EXPECT_EQ(carl().game()->Name[3], CString("ann"));
    // Carl is silent from now on: the countdown plays his cards.
    carl().clicks = false;
    carl().countdown = true;
    ASSERT_TRUE(Play([&] { return carl().deals.size() >= 1 && ann().deals.size() >= 2; }));
    EXPECT_EQ(ann().game()->Name[3], CString("carl"));
    EXPECT_EQ(ann().game()->OnlineIgrach[3], 1);
    EXPECT_EQ(bob().game()->Name[2], CString("carl"));
    ExpectSameDeal(ann().deals[1], carl().deals[0], "carl");
    ExpectSameDeal(ann().deals[1], bob().deals[1], "bob");
    // The joiner took the score sheet with the seat.
    EXPECT_EQ(carl().game()->m_dlgORezultat.m_history[0][0], ann().game()->m_dlgORezultat.m_history[0][0]);

    // Bob leaves in the middle of the next deal: the host's computer takes his seat.
    ASSERT_TRUE(
        Play([&] { return ann().game()->Faza == Belot::kPhasePlay && ann().game()->BrVziatki >= 2; }));
    bob().view().LeaveOnlineGame();
    bob().gone = true;
    ASSERT_TRUE(Play([&] { return ann().game()->OnlineIgrach[2] == 0; }));
    EXPECT_EQ(ann().game()->Name[2], CString("Computer2"));
    EXPECT_NE(std::find(ui.messageBoxes.begin(), ui.messageBoxes.end(), CString("bob has left the game")),
              ui.messageBoxes.end());
    ASSERT_TRUE(Play([&] { return ann().deals.size() >= 3 && carl().deals.size() >= 2; }));
    EXPECT_EQ(carl().game()->Name[4], CString("Computer4"));
    ExpectSameDeal(ann().deals[2], carl().deals[1], "carl");
    EXPECT_EQ(Belot4PlayersTestProbe::DroppedMessages(*carl().game()), 0);
    EXPECT_EQ(Belot4PlayersTestProbe::DroppedMessages(*ann().game()), 0);
}

// The server ends while a player's bidding dialog is up: stopped, it tells every client "I"
// first; killed, it goes without a word. Either way both programs close the dialog, the game
// and its chat windows, say "No connection with server" once, clear the table and go back to
// the game selection.
class Belot4ServerGone : public Belot4Online, public ::testing::WithParamInterface<int> {};

TEST_P(Belot4ServerGone, ClosesTheBiddingDialogTheChatWindowsAndTheTable) {
    std::map<Seat*, std::vector<COLORREF>> bare;
    for (Seat* s : {&ann(), &bob()})
        bare[s] = BareTable(s->view());
    StartTable({&bob()});
    for (Seat* s : {&ann(), &bob()})
        s->view().OnShowChat();
    bool asked = false, closed = false;
    onBid = [&](CDialog& d) {
        asked = true;
        server.stop(GetParam()); // while the player has not bid yet
        closed = Until([&] { return !d.IsModalRunning(); });
        return IDCANCEL;
    };
    ASSERT_TRUE(Play([&] { return asked; }));
    EXPECT_TRUE(closed);
    // Each is told once the dialog has returned, then the game selection opens.
    ASSERT_TRUE(Until([&] {
        return !ann().game() && !bob().game() && script.shown[&ann().view().m_izbor] &&
               script.shown[&bob().view().m_izbor];
    }));
    for (Seat* s : {&ann(), &bob()}) {
        EXPECT_FALSE(s->player.client().m_chat.IsWindowVisible()) << s->name;
        EXPECT_EQ(script.shown[&s->view().m_izbor], 1) << s->name;
        EXPECT_EQ(PixelsOff(s->view(), bare[s]), 0u) << s->name << ": the old table is still painted";
    }
    EXPECT_EQ(
        std::count(ui.messageBoxes.begin(), ui.messageBoxes.end(), CString("No connection with server")), 2);
    if (GetParam() == SIGKILL) kit::SaveBuffer(&ann().view(), "belot4-server-killed-table-cleared");
}

INSTANTIATE_TEST_SUITE_P(StoppedOrKilled, Belot4ServerGone, ::testing::Values(SIGTERM, SIGKILL),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGKILL ? "Killed" : "Stopped");
                         });

// A joiner whom the host turns away sees the refusal over the empty table, not over the game
// it was waiting in.
TEST_F(Belot4Online, ARefusedJoinerSeesTheRefusalOverTheEmptyTable) {
    const std::vector<COLORREF> bare = BareTable(carl().view());
    StartTable({&bob()});
    ASSERT_TRUE(Play([&] { return ann().game()->Faza == Belot::kPhasePlay; }));
    ui.messageBoxAnswer = IDNO; // ann keeps the computer at seat 3
    script.handlers[&carl().player.lobby()] = [&](CDialog& d) {
        EXPECT_TRUE(Until([&] { return carl().player.lobby().m_list.GetItemCount() == 1; }));
        carl().player.lobby().m_list.ClickRow(0);
        d.ClickButton(DlgOnline::kJoin);
        return IDCANCEL;
    };
    carl().player.client().ConnectToServer();
    ASSERT_TRUE(Until([&] { return carl().game() != nullptr; }));
    carl().view().UpdateWindow();
    const std::size_t waiting = PixelsOff(carl().view(), bare);
    ASSERT_TRUE(Play([&] { return carl().game() == nullptr; }));
    EXPECT_EQ(ui.messageBoxes.back(), CString("You can't connect with this game!"));
    EXPECT_GT(waiting, 0u) << "the waiting game was painted";
    EXPECT_EQ(PixelsOff(carl().view(), bare), 0u) << "the old table is still painted";
}

// --- The server goes while a dialog or message box of the online session is up

namespace {
enum class Up {
    GameBox,
    ScoreSheet,
    Bidding,
    Announcement,
    DealResult,
    ChangePassword,
    IgnoreList,
    SelectAGame
};

template <class D> bool Is(const CDialog& d) {
    return dynamic_cast<const D*>(&d) != nullptr;
}
bool NoDialog(const CDialog&) {
    return false;
}

struct UpCase {
    Up up;
    const char* name;
    // The one dialog or message box left to the player, shown for real.
    bool (*dialog)(const CDialog&);
    const char* box;
};

const UpCase kUpCases[] = {
    {Up::GameBox, "GameMessageBox", NoDialog, "bob has left the game"},
    {Up::ScoreSheet, "ScoreSheet", Is<DlgORezultat>, ""},
    {Up::Bidding, "Bidding", Is<DlgNaddavane>, ""},
    {Up::Announcement, "Announcement", Is<Announcement>, ""},
    {Up::DealResult, "DealResult", Is<DlgRezultat>, ""},
    {Up::ChangePassword, "ChangePassword", Is<ChangePassword>, ""},
    {Up::IgnoreList, "IgnoreList", Is<PlayersFilter>, ""},
    {Up::SelectAGame, "PleaseSelectAGame", NoDialog, "Please select a game"},
};

void PrintTo(const UpCase& c, std::ostream* os) {
    *os << c.name;
}

// The dialogs and message boxes on the screen.
int DialogsOnScreen() {
    int shown = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        shown += w->isVisible() && qobject_cast<QDialog*>(w) != nullptr;
    return shown;
}

QWidget* DialogOnScreen() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && qobject_cast<QDialog*>(w)) return w;
    return nullptr;
}
} // namespace

// Ann has a dialog or message box of her online session really up (its own loop) when the
// server is stopped or killed. Everything of the session closes before she is told: while
// "No connection with server" is up nothing else is open, nothing of the ended game or lobby
// shows after the server went, the game selection comes next with nothing behind it, and the
// next game (Schnapsen against the computer) starts with nothing of the old one over it.
class DialogUpWhenServerGoes : public Belot4Online,
                               public ::testing::WithParamInterface<std::tuple<UpCase, int>> {};

TEST_P(DialogUpWhenServerGoes, OnlyTheLossIsToldThenTheSelectionAndTheNextGameShowsNothingOfIt) {
    const UpCase& c = std::get<0>(GetParam());
    const Up up = c.up;
    const int signal = std::get<1>(GetParam());
    const std::string name = std::string(c.name) + (signal == SIGKILL ? "-killed" : "-stopped");
    CTrumvaleView& view = ann().view();
    const bool inGame = up != Up::ChangePassword && up != Up::IgnoreList && up != Up::SelectAGame;

    platform::SetLeftToPlayer(c.dialog,
                              [&c](const CString& text) { return *c.box && text == CString(c.box); });

    // What is shown once the server has gone, in order, and what was open meanwhile.
    bool gone = false, nextGame = false, stale = false;
    std::vector<std::string> after;
    int modalsAtTell = -1, onScreenAtTell = -1, modalsAtSelection = -1, onScreenAtSelection = -1;
    const platform::MessageBoxScript box = platform::GetMessageBoxScript();
    platform::SetMessageBoxScript([&, box](const CString& text, UINT type) {
        if (gone && !nextGame) {
            after.push_back(text.ToUtf8());
            if (modalsAtTell < 0) {
                modalsAtTell = platform::ModalsRunning();
                onScreenAtTell = DialogsOnScreen();
                kit::SaveBuffer(&view, "server-gone-told-" + name);
            }
        }
        return box(text, type);
    });
    const platform::DialogScript answer = ui.dialogScript;
    ui.dialogScript = [&, answer](CDialog& d) {
        if (!gone || nextGame) return answer(d);
        if (&d == &view.m_izbor) {
            after.push_back("game selection");
            modalsAtSelection = platform::ModalsRunning();
            onScreenAtSelection = DialogsOnScreen();
            d.OnCommand(UINT(SantaseDescription::kButton));
            return IDOK;
        }
        if (dynamic_cast<ModeDialog*>(&d)) {
            after.push_back("mode");
            nextGame = true;
            d.ClickButton(IgraSantaseDlg::kLocalGame);
            return IDOK;
        }
        after.push_back(std::string("dialog ") + typeid(d).name());
        return answer(d);
    };

    // The server goes once the dialog is up, and the session's part is in place (for a game:
    // bob, who left, is gone from ann's table, so that ann alone is told).
    auto ready = [&] {
        if (!inGame || up == Up::GameBox) return true;
        const Belot4Players* g = ann().game();
        return g && g->Name[2] == CString("Computer2");
    };
    QTimer watcher;
    watcher.setInterval(1);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (nextGame && platform::ModalsRunning() > 0) {
            // A loop of the old session still runs under the next game.
            stale = true;
            platform::EndModalsAfter(0);
        }
        if (gone || !ready() || DialogsOnScreen() != 1 || platform::ModalsRunning() == 0) return;
        QWidget* up = DialogOnScreen();
        up->grab().save(QString::fromStdString(kit::OutputPath("server-gone-up-" + name + ".png")));
        gone = true;
        server.stop(signal);
    });
    watcher.start();

    if (inGame) {
        StartTable({&bob()});
        // Bob leaves the table as the game selection makes him: his game stops with it.
        bob().view().LeaveOnlineGame();
        bob().view().EndActiveGame();
        bob().gone = true;
        ASSERT_TRUE(Play([&] {
            Belot4Players* g = ann().game();
            if (up == Up::Announcement && g && g->Faza == Belot::kPhasePlay && g->BrVziatki == 0 &&
                BelotTestProbe::Obiava1(*g)[1] == 0)
                BelotTestProbe::Obiava1(*g)[1] = 1; // a run of three to declare with the first card
            if (up == Up::ScoreSheet && ready() && !gone && g && platform::ModalsRunning() == 0)
                view.OnKeyDown(VK_F4, 1, 0);
            return nextGame;
        }));
    } else {
        script.handlers[&ann().player.lobby()] = [&](CDialog& d) {
            if (up == Up::ChangePassword) d.ClickButton(DlgOnline::kChangePasswordButton);
            if (up == Up::SelectAGame) d.ClickButton(DlgOnline::kJoin); // nothing chosen
            if (up == Up::IgnoreList) {
                d.CheckRadioButton(DlgOnline::kBelot4, DlgOnline::kTabla, DlgOnline::kBelot4);
                d.ClickButton(DlgOnline::kCreate);
            }
            return IDCANCEL;
        };
        script.handlers[&ann().player.client().m_dlg432] = [](CDialog& d) {
            d.ClickButton(Dlg432Players::kIgnore);
            return IDCANCEL;
        };
        ann().player.client().ConnectToServer();
        ASSERT_TRUE(Until([&] { return nextGame; }));
    }
    // The next game runs a while: nothing of the old session comes back over it.
    int turns = 0;
    Until([&] { return stale || ++turns > 100; });
    watcher.stop();

    EXPECT_TRUE(gone) << "the dialog was never up";
    EXPECT_EQ(after, (std::vector<std::string>{"No connection with server", "game selection", "mode"}));
    EXPECT_EQ(modalsAtTell, 1) << "open besides the message";
    EXPECT_EQ(onScreenAtTell, 0);
    EXPECT_EQ(modalsAtSelection, 1) << "open behind the game selection";
    EXPECT_EQ(onScreenAtSelection, 0);
    EXPECT_FALSE(stale) << "a dialog of the old session was still open over the next game";
    EXPECT_NE(view.ActiveGameAs<Santase>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(StoppedOrKilled, DialogUpWhenServerGoes,
                         ::testing::Combine(::testing::ValuesIn(kUpCases),
                                            ::testing::Values(SIGTERM, SIGKILL)),
                         [](const ::testing::TestParamInfo<std::tuple<UpCase, int>>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == SIGKILL ? "Killed" : "Stopped");
                         });
