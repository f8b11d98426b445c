#include "OnlineClient.h"

#include "Cp1251.h"
#include "EventWait.h"
#include "Main.h"
#include "MessageBox.h"
#include "OnlineHost.h"
#include "Trace.h"

namespace {
CString Tr(const char* text) {
    return Main::LanguageText(text);
}
} // namespace

OnlineClient::OnlineClient(OnlineHost& host) : m_host(host) {
    m_socket.SetView(this);
    m_chat.SetView(this, m_connect.m_user);
}

OnlineClient::~OnlineClient() = default;

void OnlineClient::CreateChatWindow(CWnd* parent) {
    m_chat.Create(parent, false);
}

// --- Connection and framing

void OnlineClient::CreateSocket() {
    m_socket.SetView(this);
    if (m_socketCreated) m_socket.Close();
    m_socket.Create();
    m_socketCreated = true;
    // Text of an earlier connection never reads as the start of this one.
    m_socket.m_received.Empty();
    ++m_connection;
    m_sessionMark = m_gameMark = platform::ModalMark();
    m_loggedIn = false;
    m_peerGone = false;
    m_lost = Loss::No;
    m_opponentLost = false;
}

CString OnlineClient::ReadField(int maxLen) {
    CString& buffer = m_socket.m_received;
    if (buffer.IsEmpty()) {
        TRACE("\n ReadField: nothing received");
        return CString();
    }
    const int length = buffer.GetLength();
    int taken = 0;
    while (taken < length && taken < maxLen && buffer[taken] != u'|')
        ++taken;
    CString field = buffer.Left(taken);
    int removed = taken;
    if (removed < length && buffer[removed] == u'|') ++removed;
    buffer = buffer.Mid(removed);
    return field;
}

namespace {
// An in-game message: "$", its letter, the letter's bar and one bar per field the server sends
// with that letter in this game. A letter the game never gets waits only for its third byte.
bool GameMessageComplete(std::u16string_view b, const CString& game) {
    if (b.size() < 3) return false;
    const auto kind = OnlineClient::OnlineKind(game);
    const int fields = kind && b[1] < 0x80 ? protocol::ServerGameFieldCount(*kind, char(b[1])) : -1;
    if (fields < 0) return true;
    int bars = 0;
    for (std::size_t pos = 2; pos < b.size(); ++pos)
        if (b[pos] == u'|' && ++bars == fields + 1) return true;
    return false;
}
} // namespace

bool OnlineClient::MessageComplete(std::u16string_view b, const CString& game) {
    if (b.empty()) return false;
    const char16_t letter = b[0];
    if (letter == u'$') return GameMessageComplete(b, game);
    const protocol::ServerHead* head = letter < 0x80 ? protocol::FindServerHead(char(letter)) : nullptr;
    if (!head || head->fields == 0) return true;
    std::size_t pos = 1;
    if (pos >= b.size()) return false;
    if (b[pos] == u'|') ++pos;
    for (int f = 0; f < head->fields; ++f) {
        int taken = 0;
        const int maxLen = head->maxLen[std::size_t(f)];
        while (pos < b.size() && b[pos] != u'|' && taken < maxLen)
            ++pos, ++taken;
        if (pos >= b.size()) return false; // its end (or the cut) is not here yet
        if (b[pos] == u'|') ++pos;
    }
    return true;
}

bool OnlineClient::GameFieldsAccepted(const CString& letter) {
    const auto kind = OnlineKind(m_host.GameName());
    if (!kind || letter.GetLength() != 1 || letter[0] >= 0x80) return true;
    const protocol::OnlineGame& game = protocol::Online(*kind);
    const protocol::GameLetter* entry = protocol::FindGameLetter(game.fromServer, char(letter[0]));
    if (!entry || entry->fields <= 0) return true;
    // The whole message is in the buffer: its fields are read off a copy first.
    const CString kept = m_socket.m_received;
    std::vector<std::string> fields;
    for (int i = 0; i < entry->fields; ++i)
        fields.push_back(platform::ToCp1251(ReadField(kept.GetLength())));
    if (protocol::ServerGameFields(game, char(letter[0]), fields)) {
        m_socket.m_received = kept;
        return true;
    }
    return false;
}

int OnlineClient::SendAll(const CString& text) {
    CString rest = text;
    int total = 0;
    while (!rest.IsEmpty()) {
        const int n = m_socket.SendText(rest);
        if (n == SOCKET_ERROR) return total > 0 ? total : SOCKET_ERROR;
        if (n == 0) return total;
        total += n;
        rest = rest.Mid(n);
    }
    return total;
}

bool OnlineClient::SendToServer(const CString& message, int length) {
    const CString text = message.Left(length) + "|";
    m_sendResult = SendAll(text);
    for (int i = 0; m_sendResult == SOCKET_ERROR && i < kSendResends; ++i) {
        WaitSecond();
        m_sendResult = SendAll(text);
        TRACE("\n SendToServer: resend %d", i + 1);
    }
    return m_sendResult != SOCKET_ERROR;
}

void OnlineClient::EndOnlineGame() {
    EndGame();
    platform::EndModalsAfter(m_gameMark); // the game's own dialogs go with it
}

void OnlineClient::EndGame() {
    m_chat.ShowWindow(SW_HIDE); // its lines stay for the next game
    m_host.EndGame();
}

void OnlineClient::WaitSecond() {
    platform::WaitWithEvents(m_retryWaitMs, [this] { return !m_socket.IsConnecting(); });
}

void OnlineClient::ProcessMessages() {
    // A handler may run nested loops in which this connection ends and the player goes on:
    // the drain never reads on into what came after.
    const unsigned connection = m_connection;
    while (HasReceived() && connection == m_connection) {
        // The rest is on its way, unless the server's side has closed.
        if (!MessageComplete(m_socket.m_received.Text(), m_host.GameName())) break;
        const CString letter = ReadField(1);
        if (letter == "$") {
            const CString sub = ReadField(1);
            if (!GameFieldsAccepted(sub)) {
                // Its fields are taken off and the game never sees it.
                TRACE("\n $%s: fields against the game's rules dropped", sub.ToUtf8().c_str());
            } else if (Main* game = m_host.RunningGame())
                game->ReceiveMessage(m_host.HostWindow(), *this, sub);
            else if (sub == "g" && WaitingRoomOpen() &&
                     OnlineKind(m_host.GameName()) == protocol::OnlineGameKind::Schnapsen)
                // Schnapsen starts its game only when the creator leaves the waiting room:
                // until then its player-left letter serves the room.
                LeftWaitingRoom(ReadField(10));
            else
                TRACE("\n $%s without a game", sub.ToUtf8().c_str());
            if (m_opponentLost) {
                FinishOpponentLost();
                return;
            }
        } else {
            ServerMessage(letter);
        }
    }
    // The server's side closed after what arrived before: now the close itself, as "I".
    if (m_peerGone && connection == m_connection) ConnectionLost(false);
}

// --- Going online and leaving

CString OnlineClient::LoginMessage() const {
    // Fields 5 and 6 carry nothing this server uses: a zero and a zero digit.
    return "A" + m_connect.m_user + "|" + m_connect.m_password + "|" + Main::GetVersionNumber() + "|" +
           Main::GetLanguage() + "|0|0|1|";
}

void OnlineClient::ConnectToServer() {
    Main& shell = m_host.ShellMain();
    if (!shell.IgnoreLoaded) shell.LoadIgnoreList();
    for (;;) {
        if (m_connect.DoModal() != IDOK) {
            EndGame();
            m_host.SelectGame();
            return;
        }
        if (m_connect.m_state != "registration") break;
        CreateSocket();
        m_registration.SetView(this, m_connect.m_server);
        // Sent: the server's answer "M" goes on from here.
        if (m_registration.DoModal() != IDOK || m_registration.m_sent) return;
        // The server could not be reached: back to the connect dialog as the player left it.
        m_connect.m_server = m_registration.m_server;
        m_connect.m_keepTyped = true;
    }
    for (;;) {
        CreateSocket();
        m_socket.Connect(m_connect.m_server, m_port);
        const CString login = LoginMessage();
        // A send before the connection is made fails; the waits give it time.
        m_sendResult = SendAll(login);
        for (int i = 0; m_sendResult == SOCKET_ERROR && i < kLoginResends; ++i) {
            WaitSecond();
            m_sendResult = SendAll(login);
            TRACE("\n login: resend %d", i + 1);
        }
        if (m_sendResult != SOCKET_ERROR) {
            m_online.SetView(this, m_connect.m_user);
            return; // the lobby opens when the server accepts the login
        }
        const int again = AfxMessageBox(Tr("No connection with server") + "! " + Tr("Please try again"),
                                        MB_YESNO | MB_ICONQUESTION, Tr("Connect to Server") + "...");
        if (again != IDYES) {
            m_host.SelectGame();
            return;
        }
    }
}

bool OnlineClient::SendRegistration(const CString& server, const CString& message) {
    CreateSocket(); // each try on a connection of its own
    m_socket.Connect(server, m_port);
    m_sendResult = SendAll(message);
    for (int i = 0; m_sendResult == SOCKET_ERROR && i < kRegistrationResends; ++i) {
        WaitSecond();
        m_sendResult = SendAll(message);
        if (m_sendResult == SOCKET_ERROR && !m_socket.IsConnecting()) break; // refused: no point waiting on
    }
    return m_sendResult != SOCKET_ERROR;
}

void OnlineClient::Disconnect() {
    CloseConnection();
}

void OnlineClient::CloseConnection() {
    m_loggedIn = false;
    m_socket.Close();
}

void OnlineClient::Farewell(bool abandonsMatch) {
    m_chat.ShowWindow(SW_HIDE);
    if (abandonsMatch) SendToServer("M", 1);
    SendToServer("D", 1);
    CloseConnection();
}

bool OnlineClient::ShowChatEnabled() const {
    const Main* game = m_host.RunningGame();
    return game && game->Online != 0;
}

void OnlineClient::OnShowChat() {
    if (ShowChatEnabled()) m_chat.ShowWindow(SW_SHOWNORMAL);
}

void OnlineClient::OnSocketClose(int errorCode) {
    if (m_loggedIn || m_online.m_open || m_dlg432.m_open) {
        // Nothing online works without the connection, whether the server said so ("I") or
        // went without a word (killed, crashed, the network cut): the drain handles what
        // arrived before the close first, then the close as the server's "I". Not here: the
        // player is told, and may connect again, from the loop, never inside the notification.
        m_loggedIn = false;
        m_peerGone = true;
        m_host.WakeDrain();
        return;
    }
    if (errorCode != 0)
        AfxMessageBox(Tr("No connection with server"));
    else
        m_host.PeerClosed();
}
