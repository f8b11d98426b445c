// The online client as its window holds it: the one server connection with its receive
// buffer and field reader, sending with retries, the drain of received messages, the
// dispatcher of the server's letters, and the online dialogs. The window owns one for the
// whole run and reaches the games through OnlineHost.
#pragma once

#include "Chat.h"
#include "ChatSocket.h"
#include "DeferredDelete.h"
#include "Dlg432Players.h"
#include "DlgConnect.h"
#include "DlgOnline.h"
#include "OnlineRegistration.h"
#include "Protocol.h"
#include "WireLink.h"

#include <functional>
#include <optional>
#include <string_view>

class OnlineHost;

class OnlineClient : public WireLink {
  public:
    explicit OnlineClient(OnlineHost& host);
    ~OnlineClient() override;
    OnlineClient(const OnlineClient&) = delete;
    OnlineClient& operator=(const OnlineClient&) = delete;

    // --- Connection and framing
    // A fresh socket for the next connection; the previous one closes without a word and
    // the receive buffer starts empty. Nothing of an earlier connection's end touches it.
    void CreateSocket();
    CString ReadField(int maxLen) override;
    bool SendToServer(const CString& message, int length) override;
    void Disconnect() override;
    void EndOnlineGame() override;
    bool WaitingRoomOpen() const override { return m_dlg432.m_open != 0; }
    void LeftWaitingRoom(const CString& name) override;
    void OpponentSeated() override;
    void OpponentLost(const CString& name) override;
    // Waits up to a second (m_retryWaitMs) while the connection attempt has no outcome; the
    // window keeps running meanwhile.
    void WaitSecond();
    // Handles every complete message at the front of the receive buffer, then the end of a
    // connection that the server's side closed.
    void ProcessMessages();
    bool HasReceived() const { return !m_socket.m_received.IsEmpty(); }
    // The drain has something to do: received text, or the end of the connection.
    bool HasWork() const { return HasReceived() || m_peerGone; }
    // All fields of the message at the front of the buffer have arrived; an in-game message
    // is measured by the fields the server sends in the active game `game`.
    static bool MessageComplete(std::u16string_view buffer, const CString& game = CString());
    // The kind of online game an active-game name plays; none for a game not played online.
    static std::optional<protocol::OnlineGameKind> OnlineKind(const CString& game);

    // --- Server letters
    void ServerMessage(const CString& letter);
    // The lobby's list of games, its count of players and its chat.
    void LobbyLetter(char letter);
    // The server's answer to a registration.
    void RegistrationResult(const CString& result);
    // A chat line of the running game's table.
    void GameChat(const CString& line);

    // --- Going online and leaving
    void ConnectToServer();
    // The login message of the connect dialog's user.
    CString LoginMessage() const;
    // Connects to the server and sends the registration; false when no send got through.
    bool SendRegistration(const CString& server, const CString& message);
    // Leaving an online game: "M" when a match is abandoned, "D", then the socket closes.
    void Farewell(bool abandonsMatch) override;
    // The Send message command: the chat window during an online game.
    void OnShowChat();
    bool ShowChatEnabled() const;
    // The chat window, made hidden when the owner's window is made.
    void CreateChatWindow(CWnd* parent);
    // The connection closed from the server's side (or broke): the socket's close notification,
    // or a receive that found the connection ended. While logged in, the drain handles it
    // after what arrived before it, never inside the notification.
    void OnSocketClose(int errorCode);

    ChatSocket m_socket;
    bool m_socketCreated = false;
    int m_sendResult = 0;
    DlgConnect m_connect;
    DlgOnline m_online;
    Dlg432Players m_dlg432;
    Chat m_chat;
    OnlineRegistration m_registration;

    // The server's port; a test points it at the server it started.
    unsigned m_port = protocol::kPort;
    int m_retryWaitMs = 1000;
    static constexpr int kLoginResends = 10;
    static constexpr int kSendResends = 8;
    static constexpr int kRegistrationResends = 100;

  private:
    // Sends every byte of the text, the rest again after a short send.
    int SendAll(const CString& text);
    // After "A" and after a refused join: the lobby and what the player chose there.
    void LobbyFlow();
    // The server refused the join ("O"): back to the lobby.
    void CannotJoin();
    // The joined game began without this player ("K").
    void Kicked();
    void CreateGame(const CString& name, const protocol::OnlineGame& game);
    // A game that the server starts as soon as its opponent joins: it is made before the
    // waiting room opens, so that the opponent's name and the starter reach it there.
    void CreateGameBeforeRoom(const CString& name);
    void JoinGame(const CString& name);
    // A started game of a kind this version cannot play online: say so and leave.
    void OnlineGameNotAvailable();
    // Leaves the server: "D", the socket closes, no game, the game selection.
    void LeaveToSelection();
    // Closes the connection from this side.
    void CloseConnection();
    // No game runs any more: the active one ends and its chat window closes with it.
    void EndGame();
    // The connection is gone ("I", "P", or closed from the server's side while logged in).
    void ConnectionLost(bool noPlayers);
    // The online game or session has ended from the network side: the game ends, and every
    // dialog and message box opened after `mark` (the game's or the connection's) closes.
    // `tell` runs once they have all returned.
    void EndFromNetwork(std::uint64_t mark, std::function<void()> tell);
    // The connection `connection` has ended or been lost since (a lobby or waiting room of it
    // that returns has nothing more to do).
    bool Lost(unsigned connection) const;
    void ReadGameRow(CString (&fields)[5]);
    // The fields of the in-game message at the front of the buffer pass the running game's
    // rules for that letter; when they do not, they are taken off the buffer.
    bool GameFieldsAccepted(const CString& letter);
    // After the game's handler reported its opponent gone: the box, "D", the socket closes,
    // no game, the game selection.
    void FinishOpponentLost();

    OnlineHost& m_host;
    enum class Loss { No, Connection, NoPlayers };
    Loss m_lost = Loss::No;
    // Counts the connections made: what belongs to one never acts on a later one.
    unsigned m_connection = 0;
    // The dialogs and message boxes opened after these marks belong to the connection, and to
    // the online game begun on it.
    std::uint64_t m_sessionMark = 0;
    std::uint64_t m_gameMark = 0;
    // The player is told of an ended session or game once its dialogs have all returned.
    platform::AfterModals m_afterModals;
    // The server accepted this connection's login ("A") and it has not been closed since.
    bool m_loggedIn = false;
    // The server's side closed the logged-in connection; the drain has yet to handle it.
    bool m_peerGone = false;
    bool m_opponentSeated = false;
    bool m_opponentLost = false;
    CString m_lostOpponent;
};
