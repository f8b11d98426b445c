// The dispatcher of the server's letters: the road from an accepted login through the lobby
// and the waiting room into an online game, and everything the server tells on the way.
#include "GameTable.h"
#include "Main.h"
#include "MessageBox.h"
#include "OnlineClient.h"
#include "OnlineHost.h"
#include "Profile.h"
#include "Trace.h"

namespace {
// Shorthand for the translated text of a key.
CString Tr(const char* text) {
    return Main::LanguageText(text);
}

// The sound GameChat plays when sound is on.
constexpr int kChatSound = 1112;
} // namespace

// nullopt both for a name the game table does not have and for a row with no online kind.
std::optional<protocol::OnlineGameKind> OnlineClient::OnlineKind(const CString& game) {
    const GameRow* row = game_table::Find(game);
    return row ? row->online : std::nullopt;
}

// Uses the limits of 'C'. 'D' has the same five limits in kServerHeads, so LobbyLetter reads both
// kinds of row with this.
void OnlineClient::ReadGameRow(CString (&fields)[5]) {
    const protocol::ServerHead* head = protocol::FindServerHead('C');
    for (int i = 0; i < 5; ++i)
        fields[i] = ReadField(head->maxLen[std::size_t(i)]);
}

void OnlineClient::ServerMessage(const CString& letter) {
    // Only a single ASCII character is taken as a letter. Anything else becomes '\0', which has no
    // head and falls to default. field() is called only for letters that have a head, so head is
    // non-null there.
    const char l = letter.GetLength() == 1 && letter[0] < 0x80 ? char(letter[0]) : '\0';
    const protocol::ServerHead* head = protocol::FindServerHead(l);
    // Reads field i with the letter's length limit from kServerHeads.
    auto field = [&](int i) { return ReadField(head->maxLen[std::size_t(i)]); };
    switch (l) {
    case 'A':
        // The lobby opens modally from inside this call.
        m_loggedIn = true;
        LobbyFlow();
        return;
    case 'B':
        AfxMessageBox(Tr("Invalid username or password") + "." + Tr("Please try again") + "!");
        // No lobby opens; the host's SelectGame follows the message.
        m_host.SelectGame();
        return;
    case 'C':
    case 'D':
    case 'E':
    case 'N':
    case 'R':
        LobbyLetter(l);
        return;
    case 'F': {
        const CString name = field(0);
        if (m_host.ShellMain().IsIgnored(name))
            SendToServer("$x" + name, 2 + name.GetLength());
        else
            m_dlg432.AddPlayer(name); // dropped there when the room is not open
        return;
    }
    case 'I':
        ConnectionLost(false);
        return;
    case 'K':
        Kicked();
        return;
    case 'M':
        RegistrationResult(field(0));
        return;
    case 'O':
        CannotJoin();
        return;
    case 'P':
        ConnectionLost(true);
        return;
    case 'S':
        GameChat(field(0));
        return;
    case 'T': {
        const CString text = field(0);
        AfxMessageBox(Main::LanguageText(text));
        return;
    }
    case 'U': {
        const CString text = field(0);
        // Written only when the title differs from the stored one.
        if (platform::GetProfileString("Options", "title2", CString()) != text)
            platform::WriteProfileString("Options", "title2", text);
        return;
    }
    case 'V':
        // The field is read and dropped so that the next letter starts at the right place.
        field(0);
        return;
    case 'G':
    case 'H':
    case 'Z':
        // These carry no fields, so nothing more is read.
        TRACE("\n server letter %c", l);
        return;
    default:
        return; // "W" and unknown letters: only the letter is taken
    }
}

void OnlineClient::LobbyLetter(char l) {
    // Both row letters read all five fields even while the lobby is closed, which keeps the stream
    // in step.
    if (l == 'C' || l == 'D') {
        CString f[5];
        ReadGameRow(f);
        if (!m_online.m_open) return;
        if (l == 'C')
            m_online.AddGame(f[0], f[1], f[2], f[3], f[4]);
        else
            m_online.UpdateGame(f[0], f[1], f[2], f[3], f[4]);
        return;
    }
    // 'E', 'N' and 'R' each carry one field, which is read whatever happens to it.
    const CString text = ReadField(protocol::FindServerHead(l)->maxLen[0]);
    if (l == 'E' && m_online.m_open) m_online.DeleteGame(text);
    if (l == 'N' && m_online.m_open) m_online.SetPlayersOnline(text);
    // Lobby chat shows only while no game is named and the lobby is open.
    if (l == 'R' && m_host.GameName().IsEmpty() && m_online.m_open) {
        TRACE("\n lobby chat");
        m_online.AddMessage(text);
    }
}

void OnlineClient::RegistrationResult(const CString& result) {
    // "0" means the account exists. The server and user name are remembered for the next connect.
    if (result == "0") {
        AfxMessageBox(Tr("The registration is successful"));
        platform::WriteProfileString("Options", "online_registration", "1");
        platform::WriteProfileString("Options", "server", m_registration.m_server);
        platform::WriteProfileString("Options", "username", m_registration.m_username);
        // The new account's password waits in the connect dialog; it is never written out.
        m_connect.m_user = m_registration.m_username;
        m_connect.m_password = m_registration.m_password;
        ConnectToServer();
    } else if (result == "1" || result == "2") {
        AfxMessageBox(
            Tr(result == "1" ? "This User name is not free" : "The registration is not successful"));
        // The connect dialog comes back with the server the registration went to.
        m_connect.m_server = m_registration.m_server;
        m_connect.m_keepTyped = true;
        ConnectToServer();
    }
}

void OnlineClient::GameChat(const CString& line) {
    // Game chat with no game named is shown as an error message with the line attached.
    if (m_host.GameName().IsEmpty()) {
        AfxMessageBox("Error6" + line);
        return;
    }
    m_chat.ShowWindow(SW_SHOWNORMAL);
    m_chat.AddMessage(line);
    if (m_host.ShellMain().Zvuk == 1) m_host.ShellMain().Sound.Play(kChatSound, "center", 0, 0);
}

void OnlineClient::LobbyFlow() {
    // Captured before the modal lobby. A loss or a new connection during it changes m_lost or
    // m_connection, and Lost then stops this flow.
    const unsigned connection = m_connection;
    // "T" enters the lobby before its dialog opens, so the game rows that follow have somewhere to
    // go.
    SendToServer("T", 1);
    const int result = m_online.DoModal();
    if (Lost(connection)) return;
    if (result != IDOK) {
        LeaveToSelection();
        return;
    }
    m_dlg432.SetMain(&m_host.ShellMain());
    m_dlg432.m_caption = "Kardelo: " + Tr("Online Game");
    // The lobby's action code is compared with each game's create and join codes. For example,
    // "B4" creates Belote 4 and "CB4" joins it.
    for (const protocol::OnlineGame& g : protocol::kOnlineGames) {
        const GameRow* row = game_table::FindOnline(g.kind);
        if (!row) continue; // a game this program does not have
        if (m_online.m_action == CString::FromUtf8(g.create)) return CreateGame(row->name, g);
        if (m_online.m_action == CString::FromUtf8(g.join)) return JoinGame(row->name);
    }
    // The other codes (three- and two-player Belote, Sergeant Major, the other Tabla games)
    // start nothing.
    TRACE("\n lobby code %s: no game", m_online.m_action.ToUtf8().c_str());
}

void OnlineClient::CreateGame(const CString& name, const protocol::OnlineGame& game) {
    // Ends any old game first, then marks the modal depth, so that a later EndFromNetwork closes
    // only dialogs opened from here on.
    EndGame();
    const unsigned connection = m_connection;
    m_gameMark = platform::ModalMark();
    m_host.GameName() = name;
    const CString title = CString::FromUtf8(game.title);
    // "B" and the title, for example "BBelote 4 Players", 17 characters.
    SendToServer("B" + title, 1 + title.GetLength());
    const int players = game.seats;
    m_dlg432.m_playerCount = players;
    m_dlg432.m_userName = m_connect.m_user;
    // A game that starts at join skips the waiting room and its Start.
    if (game.startsAtJoin) return CreateGameBeforeRoom(name);
    const int result = m_dlg432.DoModal();
    if (Lost(connection)) return;
    if (result != IDOK) {
        // Leaves only while a game is still named.
        if (!m_host.GameName().IsEmpty()) LeaveToSelection();
        return;
    }
    // "F" starts the game.
    SendToServer("F", 1);
    m_chat.m_userName = m_dlg432.m_userName;
    if (players == 4) {
        // Each seat from 2 to 4 held by a person is sent as "C", the seat and the name, for
        // example "C3ann". "G" follows the last seat.
        for (int seat = 2; seat <= 4; ++seat) {
            const CString& seated = m_dlg432.m_seatName[std::size_t(seat)];
            if (seated == Dlg432Players::kComputer) continue;
            const CString message = "C" + CString(std::to_string(seat)) + seated;
            SendToServer(message, message.GetLength());
        }
        SendToServer("G", 1);
    }
    OnlineStart start;
    start.host = true;
    start.ownName = m_dlg432.m_userName;
    // Seats 2 to players, bounded by the array. A seat counts as remote when it does not hold the
    // computer.
    for (std::size_t seat = 2; seat < start.seatName.size() && int(seat) <= players; ++seat) {
        start.seatName[seat] = m_dlg432.m_seatName[seat];
        start.remote[seat] = m_dlg432.m_seatName[seat] != Dlg432Players::kComputer;
    }
    if (!m_host.StartOnlineGame(name, start)) OnlineGameNotAvailable();
}

void OnlineClient::CreateGameBeforeRoom(const CString& name) {
    OnlineStart start;
    start.host = true;
    start.ownName = m_connect.m_user;
    m_chat.m_userName = m_connect.m_user;
    // Cleared before the start, since OpponentSeated can set it while StartOnlineGame runs.
    m_opponentSeated = false;
    const unsigned connection = m_connection;
    if (!m_host.StartOnlineGame(name, start)) return OnlineGameNotAvailable();
    // The opponent may have been seated already while the start was being sent.
    const int result = m_opponentSeated ? IDOK : m_dlg432.DoModal();
    if (Lost(connection)) return;
    // Closed by the player before anyone came: the game is left.
    if (result != IDOK && !m_opponentSeated && !m_host.GameName().IsEmpty()) LeaveToSelection();
}

void OnlineClient::LeftWaitingRoom(const CString& name) {
    m_dlg432.RemovePlayer(name);
}

void OnlineClient::OpponentSeated() {
    m_opponentSeated = true;
    // Closing the waiting room lets the DoModal in CreateGameBeforeRoom return.
    if (m_dlg432.m_open) m_dlg432.Close();
}

void OnlineClient::OpponentLost(const CString& name) {
    if (m_opponentLost) return; // told once
    m_opponentLost = true;
    m_lostOpponent = name;
}

// Clears the flag so that a later loss is told again, leaves the server, and drops buffered input.
// The message shows after the game's dialogs have closed.
void OnlineClient::FinishOpponentLost() {
    m_opponentLost = false;
    const CString name = m_lostOpponent;
    SendToServer("D", 1);
    CloseConnection();
    m_socket.m_received.Empty();
    // The name is copied into the closure, so a later OpponentLost cannot change what this message
    // says.
    EndFromNetwork(m_gameMark, [this, name] {
        AfxMessageBox(Tr("The connection with") + name + ". " + Tr("is lost. You have to restart the game."));
        m_host.SelectGame();
    });
}

void OnlineClient::JoinGame(const CString& name) {
    EndGame();
    m_gameMark = platform::ModalMark();
    m_host.GameName() = name;
    m_chat.m_userName = m_connect.m_user;
    // Joins the selected row by its first field, which is also the opponent's seat-2 name below.
    const CString message = "O" + m_online.m_selection[0];
    SendToServer(message, message.GetLength());
    OnlineStart start;
    start.ownName = m_connect.m_user;
    start.seatName[2] = m_online.m_selection[0];
    start.remote[2] = true;
    if (!m_host.StartOnlineGame(name, start)) OnlineGameNotAvailable();
}

void OnlineClient::OnlineGameNotAvailable() {
    AfxMessageBox(Tr("This game cannot be played online in this version yet."));
    LeaveToSelection();
}

void OnlineClient::LeaveToSelection() {
    // "D" goes out before the connection closes.
    SendToServer("D", 1);
    CloseConnection();
    EndGame();
    m_host.SelectGame();
}

void OnlineClient::CannotJoin() {
    EndFromNetwork(m_gameMark, [this] {
        AfxMessageBox(Tr("You can't connect with this game") + "!");
        // "P" returns to the lobby, and LobbyFlow then opens it again.
        SendToServer("P", 1);
        LobbyFlow();
    });
}

void OnlineClient::Kicked() {
    EndFromNetwork(m_gameMark,
                   [] { AfxMessageBox(Tr("This Game Begin Without You. Please Select Other Game")); });
}

// Ends the game, closes the dialogs opened after mark, and runs tell once they have unwound. The
// connection and loss state at this moment are captured for the check.
void OnlineClient::EndFromNetwork(std::uint64_t mark, std::function<void()> tell) {
    EndGame();
    platform::EndModalsAfter(mark);
    const unsigned connection = m_connection;
    const Loss loss = m_lost;
    m_afterModals.Run(mark, [this, connection, loss, tell = std::move(tell)] {
        // Not once the player has connected anew, nor once the connection was lost after a
        // game ended (that loss is told instead).
        if (connection == m_connection && m_lost == loss) tell();
    });
}

void OnlineClient::ConnectionLost(bool noPlayers) {
    if (m_lost != Loss::No) return; // once per connection
    m_lost = noPlayers ? Loss::NoPlayers : Loss::Connection;
    m_peerGone = false;
    if (m_dlg432.m_open) m_dlg432.Close();
    if (m_online.m_open) m_online.Close();
    if (Main* game = m_host.RunningGame()) game->OnlineConnectionLost();
    // A 'P' loss keeps the connection open. An 'I' loss closes it.
    if (!noPlayers) {
        CloseConnection();
        m_socket.m_received.Empty(); // nothing after the end belongs to anything
    }
    // Every dialog and message box of the session closes before the player is told: the
    // lobby's and the waiting room's, and the game's.
    EndFromNetwork(m_sessionMark, [this, noPlayers] {
        if (noPlayers) {
            // No SelectGame follows this message, unlike the server loss below.
            AfxMessageBox(Tr("No connection with any player") + "." + Tr("You have to restart the game"));
            return;
        }
        AfxMessageBox(Tr("No connection with server"));
        m_host.SelectGame();
    });
}

// True once a newer connection replaced the captured one, or once the current one is lost.
bool OnlineClient::Lost(unsigned connection) const {
    return connection != m_connection || m_lost != Loss::No;
}
