// The online client as its window holds it: the one server connection with its receive
// buffer and field reader, sending with retries, the drain of received messages, the
// dispatcher of the server's letters, and the online dialogs. The window owns one for the
// whole run and reaches the games through OnlineHost.
#pragma once

#include "Chat.h"
#include "ChatSocket.h"
#include "Dlg432Players.h"
#include "DlgConnect.h"
#include "DlgOnline.h"
#include "OnlineRegistration.h"
#include "Protocol.h"
#include "WireLink.h"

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
    // the receive buffer starts empty.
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
    // Handles every complete message at the front of the receive buffer.
    void ProcessMessages();
    bool HasReceived() const { return !m_socket.m_received.IsEmpty(); }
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
    // or a receive that found the connection ended.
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
    // After a lobby or waiting room closed because the connection went: tell the player once.
    bool FinishIfLost();
    void ReadGameRow(CString (&fields)[5]);
    // The fields of the in-game message at the front of the buffer pass the running game's
    // rules for that letter; when they do not, they are taken off the buffer.
    bool GameFieldsAccepted(const CString& letter);
    // After the game's handler reported its opponent gone: the box, "D", the socket closes,
    // no game, the game selection.
    void FinishOpponentLost();

    OnlineHost& m_host;
    enum class Lost { No, Connection, NoPlayers };
    Lost m_lost = Lost::No;
    bool m_lostTold = false;
    // The server accepted this connection's login ("A") and it has not been closed since.
    bool m_loggedIn = false;
    bool m_opponentSeated = false;
    bool m_opponentLost = false;
    bool m_finishingLoss = false;
    CString m_lostOpponent;
};
