// The online dialogs on their own: lobby table and filters, waiting-room seats, the ignore
// list, the connect dialog's profile and keyring, the chat window.
#include "Chat.h"
#include "Dlg432Players.h"
#include "DlgConnect.h"
#include "DlgOnline.h"
#include "Main.h"
#include "PlayersFilter.h"
#include "Profile.h"
#include "TestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {
// The remembered row, its four texts joined by "|".
std::string Selected(const DlgOnline& d) {
    // An empty first text leaves out empty, so the next text gets no leading separator; the tests
    // only compare whole rows, where the creator is filled.
    std::string out;
    for (const CString& text : d.m_selection)
        out += (out.empty() ? "" : "|") + text.ToUtf8();
    return out;
}

// Reads column 0 of each row from top to bottom, so the vector also shows the order the list
// keeps.
std::vector<CString> ListedCreators(DlgOnline& d) {
    std::vector<CString> out;
    for (int i = 0; i < d.m_list.GetItemCount(); ++i)
        out.push_back(d.m_list.GetItemText(i, 0));
    return out;
}
} // namespace

TEST(Lobby, ListFiltersAndSelection) {
    kit::ScriptedUi ui;
    DlgOnline lobby;
    ui.dialogScript = [&](CDialog&) {
        lobby.AddGame("A", "Belote 4 Players", "1/4", "CreateGame", "0");
        lobby.AddGame("B", "Schnapsen (66)", "1/2", "CreateGame", "0");
        lobby.AddGame("C", "Schnapsen (66)", "2/2", "Play", "0");
        lobby.AddGame("B", "Backgammon", "1/2", "Play", "9"); // announced twice: ignored
        // Rows read newest first, and the second announcement for B leaves B's first row as it
        // was, which row 1 still showing "Schnapsen (66)" confirms.
        EXPECT_EQ(ListedCreators(lobby), (std::vector<CString>{"C", "B", "A"}));
        EXPECT_EQ(lobby.m_list.GetItemText(1, 1), CString("Schnapsen (66)"));

        // RefreshList applies the filter choice; the checks on the list come only after it.
        lobby.m_gameFilter.SetCurSel(2); // Schnapsen
        lobby.RefreshList();
        EXPECT_EQ(ListedCreators(lobby), (std::vector<CString>{"C", "B"}));
        // Both filters hold at once: game Schnapsen and status Play leave only C.
        lobby.m_statusFilter.SetCurSel(2); // Play
        lobby.RefreshList();
        EXPECT_EQ(ListedCreators(lobby), (std::vector<CString>{"C"}));
        // Index 0 of each filter lets every row through, as the list of C and A after the next
        // refresh shows.
        lobby.m_gameFilter.SetCurSel(0), lobby.m_statusFilter.SetCurSel(0);

        // UpdateGame rewrites A's row where it stands, below C. Deleting a name that was never
        // listed changes nothing.
        lobby.UpdateGame("A", "Belote 4 Players", "2/4", "Play", "0");
        lobby.DeleteGame("B");
        lobby.DeleteGame("nobody");
        lobby.RefreshList();
        EXPECT_EQ(ListedCreators(lobby), (std::vector<CString>{"C", "A"}));
        EXPECT_EQ(lobby.m_list.GetItemText(1, 2), CString("2/4"));

        // A remembered name marks the row of that creator in any case, and the row is
        // remembered as it reads now, through every later refresh.
        lobby.m_selection = {"c", "Belote 4 Players", "1/4", "CreateGame"};
        // The lowercase "c" still finds creator "C", and m_selection takes all four texts of that
        // row as it reads now, not the stale ones assigned above.
        lobby.RefreshList();
        EXPECT_EQ(Selected(lobby), "C|Schnapsen (66)|2/2|Play");
        // No RefreshList follows, yet the remembered texts change, so an update of the marked
        // creator rewrites the selection by itself.
        lobby.UpdateGame("C", "Belote 4 Players", "1/4", "CreateGame", "0");
        EXPECT_EQ(Selected(lobby), "C|Belote 4 Players|1/4|CreateGame");
        EXPECT_EQ(lobby.m_list.GetSelectionMark(), 0);
        // A click on the row already marked takes that row too; one beside the rows, none.
        lobby.m_selection = {"C", "Schnapsen (66)", "2/2", "Play"};
        // The remembered texts are set to an old version first, so the check proves the click
        // rereads row 0.
        lobby.m_list.ClickRow(0);
        EXPECT_EQ(Selected(lobby), "C|Belote 4 Players|1/4|CreateGame");
        // Row -1 lies beside every row: it empties the remembered name and drops the mark to -1.
        lobby.m_list.ClickRow(-1);
        EXPECT_TRUE(lobby.m_selection[0].IsEmpty());
        EXPECT_EQ(lobby.m_list.GetSelectionMark(), -1);
        lobby.m_list.ClickRow(1);
        EXPECT_EQ(lobby.m_selection[0], CString("A"));
        // Filter 2 hides Belote, so A's row goes and the refresh clears the remembered row; OnJoin
        // then has nothing to join and says so.
        lobby.m_gameFilter.SetCurSel(2); // hides A
        lobby.RefreshList();
        EXPECT_TRUE(lobby.m_selection[0].IsEmpty());
        lobby.OnJoin();
        EXPECT_EQ(ui.messageBoxes.back(), CString("Please select a game"));

        lobby.m_gameFilter.SetCurSel(0);
        lobby.AddGame("S", "Sergeant Major (3-5-8)", "1/3", "CreateGame", "0");
        const auto listed = ListedCreators(lobby);
        // S's row is found by searching the listed creators rather than by a fixed index, since
        // newest-first order decides where it lands.
        lobby.OnClickList(int(std::find(listed.begin(), listed.end(), CString("S")) - listed.begin()));
        lobby.OnJoin();
        EXPECT_EQ(lobby.m_action, CString("CB"));
        return IDCANCEL;
    };
    // The join ends the modal run with IDOK although the script returns IDCANCEL, and m_open is 0
    // once the dialog is closed.
    EXPECT_EQ(lobby.DoModal(), IDOK);
    EXPECT_EQ(lobby.m_open, 0);
}

// A refresh marks again the row whose creator is the remembered name, whole; a name that
// only begins with it is another player's.
TEST(Lobby, ARefreshMarksTheRowOfTheWholeRememberedName) {
    struct Case {
        std::vector<const char*> added; // listed last first
        const char* remembered;
        int row; // marked again; -1: the remembered row is cleared
    };
    // Rows are listed last added first. In case 1 "alice2" is row 0 and "alice" row 1, so "alice"
    // marks row 1, not the longer name that starts with it. "ann" only begins "Anna" and is
    // cleared; "aNNA" matches it whole in another case; "alice" marks "Alice" at row 1 past
    // "ALICE2" at row 0.
    const Case cases[] = {
        {{"alice", "alice2"}, "alice", 1},
        {{"alice2", "alice"}, "alice", 0},
        {{"Anna"}, "ann", -1},
        {{"Anna"}, "aNNA", 0},
        {{"Alice", "ALICE2"}, "alice", 1},
    };
    for (const Case& c : cases) {
        kit::ScriptedUi ui;
        DlgOnline lobby;
        ui.dialogScript = [&](CDialog&) {
            for (const char* name : c.added)
                lobby.AddGame(name, "Schnapsen (66)", "1/2", "CreateGame", "0");
            lobby.m_selection = {c.remembered, "Schnapsen (66)", "1/2", "CreateGame"};
            lobby.RefreshList();
            if (c.row < 0) {
                EXPECT_TRUE(lobby.m_selection[0].IsEmpty()) << c.remembered;
            } else {
                // After the refresh the remembered name reads as the row does, so "aNNA" becomes
                // "Anna"; comparing with the row text checks that.
                EXPECT_EQ(lobby.m_selection[0].ToUtf8(), lobby.m_list.GetItemText(c.row, 0).ToUtf8())
                    << c.remembered;
                EXPECT_EQ(lobby.m_list.GetSelectionMark(), c.row) << c.remembered;
            }
            return IDCANCEL;
        };
        lobby.DoModal();
    }
}

TEST(Lobby, UnknownGameKeepsTheLobbyOpenAndTheActionIsNew) {
    kit::ScriptedUi ui;
    DlgOnline lobby;
    lobby.m_action = "B4"; // from an earlier showing
    ui.dialogScript = [&](CDialog& d) {
        // The action left from the earlier showing is cleared as soon as the dialog opens.
        EXPECT_TRUE(lobby.m_action.IsEmpty());
        lobby.AddGame("X", "Poker", "1/2", "CreateGame", "0");
        lobby.OnClickList(0);
        // Poker is not one of the games the lobby can join, so the message box appears and the
        // dialog stays modal.
        lobby.OnJoin();
        EXPECT_TRUE(d.IsModalRunning());
        EXPECT_EQ(ui.messageBoxes.back(), CString("You can't connect with this game!"));
        // Within the radio range kBelot4 to kTabla only kSantase is checked, and Create with it
        // sets the action to "S".
        d.CheckRadioButton(DlgOnline::kBelot4, DlgOnline::kTabla, DlgOnline::kSantase);
        d.ClickButton(DlgOnline::kCreate);
        return IDCANCEL;
    };
    EXPECT_EQ(lobby.DoModal(), IDOK);
    EXPECT_EQ(lobby.m_action, CString("S"));
}

TEST(Lobby, ChatLinesGoAtTheEndAndRefusedTextStays) {
    kit::ScriptedUi ui;
    DlgOnline lobby;
    // With the user name "me", each sent line appears in the chat view as "me : " followed by the
    // typed text.
    lobby.SetView(nullptr, "me");
    ui.dialogScript = [&](CDialog& d) {
        lobby.AddMessage("ann : hi");
        // A "|" in the text is refused: the message box appears and the input keeps the text so it
        // can be edited.
        d.SetDlgItemText(DlgOnline::kChatInput, "bad|text");
        d.ClickButton(DlgOnline::kSend);
        EXPECT_EQ(ui.messageBoxes.back(), CString("Unacceptable characters"));
        EXPECT_EQ(d.GetDlgItemText(DlgOnline::kChatInput), CString("bad|text"));
        d.SetDlgItemText(DlgOnline::kChatInput, "hello");
        d.ClickButton(DlgOnline::kSend);
        EXPECT_TRUE(d.GetDlgItemText(DlgOnline::kChatInput).IsEmpty());
        const CString shown = d.GetDlgItemText(DlgOnline::kChatView);
        // In the lobby a sent line goes after the older one; the separate chat window below puts
        // the newest first.
        EXPECT_LT(shown.Find("ann : hi"), shown.Find("me : hello"));
        return IDCANCEL;
    };
    lobby.DoModal();
}

TEST(WaitingRoom, FourSeats) {
    kit::ScriptedUi ui;
    Main main;
    Dlg432Players room;
    room.SetMain(&main);
    room.m_playerCount = 4;
    ui.dialogScript = [&](CDialog& d) {
        // With four players the OK button starts disabled.
        EXPECT_FALSE(d.GetDlgItem(IDOK)->IsWindowEnabled());
        for (const char* name : {"A", "B", "C", "D"})
            room.AddPlayer(name);
        // Seats 2 to 4 are filled in join order, so D gets no seat but still appears as a choice
        // in each seat box, which makes five entries with Computer.
        EXPECT_EQ(room.m_seatName[2], CString("A"));
        EXPECT_EQ(room.m_seatName[3], CString("B"));
        EXPECT_EQ(room.m_seatName[4], CString("C"));
        EXPECT_EQ(room.SeatBox(2)->GetCount(), 5); // Computer and the four names
        // B picked for seat 2 leaves seat 3 to the computer.
        room.SeatBox(2)->SetCurSel(room.SeatBox(2)->FindStringExact(-1, "B"));
        // A name sits in one seat at most: B moves to seat 2, and seat 3, which B left, falls back
        // to Computer.
        room.OnSelchangeSeat(2);
        EXPECT_EQ(room.m_seatName[2], CString("B"));
        EXPECT_EQ(room.m_seatName[3], CString("Computer"));
        for (const char* name : {"A", "B", "C", "D"})
            room.RemovePlayer(name);
        for (int seat = 2; seat <= 4; ++seat)
            EXPECT_EQ(room.m_seatName[std::size_t(seat)], CString("Computer"));
        EXPECT_TRUE(d.GetDlgItem(IDOK)->IsWindowEnabled());
        // After the removals every seat is Computer again, so E takes the first one, seat 2.
        room.AddPlayer("E");
        d.ClickButton(IDOK);
        return IDCANCEL;
    };
    EXPECT_EQ(room.DoModal(), IDOK);
    EXPECT_EQ(room.m_seatName[2], CString("E"));
    EXPECT_EQ(room.m_open, 0);
    // m_open is 0 after the dialog closed, and the late join changes nothing.
    room.AddPlayer("late"); // the room has closed: dropped
    // Nine equals the four joins, four leaves and E's join made while the room was open, so the
    // late join is expected to add no sound.
    EXPECT_EQ(ui.sounds.size(), 9u);
}

TEST(WaitingRoom, TwoSeats) {
    kit::ScriptedUi ui;
    Dlg432Players room;
    room.m_playerCount = 2;
    ui.dialogScript = [&](CDialog& d) {
        // With two players only seat 2 is used, and seat 3 is hidden.
        EXPECT_FALSE(d.GetDlgItem(Dlg432Players::kSeat3)->IsWindowVisible());
        room.AddPlayer("ann");
        EXPECT_EQ(room.m_seatName[2], CString("ann"));
        // Here the seat box holds only the joined name, with no Computer entry, unlike the
        // four-player room.
        EXPECT_EQ(room.SeatBox(2)->GetCount(), 1);
        EXPECT_TRUE(d.GetDlgItem(IDOK)->IsWindowEnabled());
        room.RemovePlayer("ann");
        EXPECT_EQ(room.m_seatName[2], CString("Computer"));
        EXPECT_FALSE(d.GetDlgItem(IDOK)->IsWindowEnabled());
        return IDCANCEL;
    };
    // OK was never clicked, so the script's IDCANCEL is what DoModal returns.
    EXPECT_EQ(room.DoModal(), IDCANCEL);
}

TEST(IgnoreList, LoadEditSave) {
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    platform::WriteProfileString("Options", "ignore", "a;b;c");
    PlayersFilter filter;
    ui.dialogScript = [&](CDialog& d) {
        auto* list = static_cast<CListBox*>(d.GetDlgItem(PlayersFilter::kList));
        // Only names closed by a ";" are read, so "a;b;c" lists a and b.
        EXPECT_EQ(list->GetCount(), 2);
        // With an empty name, Add adds nothing and only selects the last row, index 1.
        d.ClickButton(PlayersFilter::kAdd); // empty: only selects the last
        EXPECT_EQ(list->GetCurSel(), 1);
        d.SetDlgItemText(PlayersFilter::kName, "x;y");
        // A name with ";" is refused, since ";" separates the stored names; the count stays 2.
        d.ClickButton(PlayersFilter::kAdd);
        EXPECT_EQ(list->GetCount(), 2);
        d.SetDlgItemText(PlayersFilter::kName, "zed");
        d.ClickButton(PlayersFilter::kAdd);
        list->SetCurSel(0);
        d.ClickButton(PlayersFilter::kDelete);
        // Save writes each name followed by ";" and ends the dialog with IDOK. After deleting "a"
        // that gives "b;zed;".
        d.ClickButton(PlayersFilter::kSave);
        return IDCANCEL;
    };
    EXPECT_EQ(filter.DoModal(), IDOK);
    EXPECT_EQ(platform::GetProfileString("Options", "ignore", ""), CString("b;zed;"));
    Main main;
    // Main reads the same profile entry. The name match is case sensitive: "Zed" is not ignored.
    main.LoadIgnoreList();
    EXPECT_TRUE(main.IsIgnored("zed"));
    EXPECT_FALSE(main.IsIgnored("Zed"));
}

TEST(Connect, SaveKeepsThePasswordInTheKeyringOnly) {
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    {
        DlgConnect connect;
        ui.dialogScript = [&](CDialog& d) {
            // The checks run in this order: user name, then password, then the characters of the
            // password. Each OK shows the first check that fails.
            d.ClickButton(IDOK);
            EXPECT_EQ(ui.messageBoxes.back(), CString("Please enter a Username"));
            d.SetDlgItemText(DlgConnect::kUser, "ann");
            d.ClickButton(IDOK);
            EXPECT_EQ(ui.messageBoxes.back(), CString("Please enter a Password"));
            d.SetDlgItemText(DlgConnect::kPassword, "pa|ss");
            d.ClickButton(IDOK);
            EXPECT_EQ(ui.messageBoxes.back(), CString("Unacceptable characters in the password"));
            d.SetDlgItemText(DlgConnect::kPassword, "secret_1");
            d.CheckDlgButton(DlgConnect::kSave, 1);
            d.ClickButton(IDOK);
            return IDCANCEL;
        };
        EXPECT_EQ(connect.DoModal(), IDOK);
        // A plain OK leaves m_state empty; only the registration button sets it.
        EXPECT_TRUE(connect.m_state.IsEmpty());
    }
    // The profile file itself never holds the password, while the user name is stored there.
    EXPECT_EQ(profile.Text().find("secret_1"), std::string::npos);
    EXPECT_EQ(platform::GetProfileString("Options", "username", ""), CString("ann"));
    {
        DlgConnect connect; // a new run: filled from the profile and the keyring
        ui.dialogScript = [&](CDialog& d) {
            EXPECT_EQ(d.GetDlgItemText(DlgConnect::kUser), CString("ann"));
            EXPECT_EQ(d.GetDlgItemText(DlgConnect::kPassword), CString("secret_1"));
            EXPECT_EQ(d.IsDlgButtonChecked(DlgConnect::kSave), 1u);
            // Clearing the box and pressing OK removes the password from the keyring, as the empty
            // field in the next run shows.
            d.CheckDlgButton(DlgConnect::kSave, 0);
            d.ClickButton(IDOK);
            return IDCANCEL;
        };
        EXPECT_EQ(connect.DoModal(), IDOK);
    }
    {
        DlgConnect connect; // unticked: the keyring forgot it
        ui.dialogScript = [&](CDialog& d) {
            EXPECT_TRUE(d.GetDlgItemText(DlgConnect::kPassword).IsEmpty());
            // The registration button also ends the dialog with IDOK, and m_state records
            // "registration".
            d.ClickButton(DlgConnect::kRegistration);
            return IDCANCEL;
        };
        EXPECT_EQ(connect.DoModal(), IDOK);
        EXPECT_EQ(connect.m_state, CString("registration"));
        // Once the profile marks the registration as done, the next showing disables the button
        // and starts with m_state empty again.
        platform::WriteProfileString("Options", "online_registration", "1");
        ui.dialogScript = [&](CDialog& d) {
            EXPECT_FALSE(d.GetDlgItem(DlgConnect::kRegistration)->IsWindowEnabled());
            EXPECT_TRUE(connect.m_state.IsEmpty());
            return IDCANCEL;
        };
        EXPECT_EQ(connect.DoModal(), IDCANCEL);
    }
}

TEST(ChatWindow, NewestLineOnTopAndExitOnlyHides) {
    kit::ScriptedUi ui;
    Chat chat;
    chat.SetView(nullptr, "me");
    // Created modeless, so the test drives it directly without a modal script.
    chat.Create(nullptr, false);
    chat.AddMessage("ann : one");
    chat.ShowWindow(SW_SHOWNORMAL);
    chat.SetDlgItemText(Chat::kInput, "two");
    chat.ClickButton(Chat::kSend);
    // The chat window puts the newest line above the older one.
    EXPECT_LT(chat.m_chatText.Find("me : two"), chat.m_chatText.Find("ann : one"));
    EXPECT_TRUE(chat.GetDlgItemText(Chat::kInput).IsEmpty());
    chat.ClickButton(Chat::kExit);
    EXPECT_FALSE(chat.IsWindowVisible());
    // Exit only hides the window; the text and the earlier lines stay in it.
    EXPECT_NE(chat.GetDlgItemText(Chat::kText).Find("ann : one"), -1);
}

TEST(Connect, WithoutAKeyringThePasswordIsNotSavedAndThePlayerIsToldOnce) {
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    ::setenv("TRUMVALE_KEYRING", "none", 1);
    DlgConnect connect;
    ui.dialogScript = [&](CDialog& d) {
        d.SetDlgItemText(DlgConnect::kUser, "ann");
        d.SetDlgItemText(DlgConnect::kPassword, "secret_1");
        d.CheckDlgButton(DlgConnect::kSave, 1);
        d.ClickButton(IDOK);
        return IDCANCEL;
    };
    EXPECT_EQ(connect.DoModal(), IDOK);
    // A second run with Save ticked does not repeat the notice: the checks after it expect exactly
    // one message box.
    EXPECT_EQ(connect.DoModal(), IDOK);
    ::setenv("TRUMVALE_KEYRING", "memory", 1);
    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    EXPECT_EQ(ui.messageBoxes[0], CString("The password cannot be saved: no keyring is available"));
    EXPECT_EQ(profile.Text().find("secret_1"), std::string::npos);
}
