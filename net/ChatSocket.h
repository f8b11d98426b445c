// The one connection to the game server. Received bytes only go into the receive buffer,
// as text; the view's fast tick takes messages off its front.
#pragma once

#include "CAsyncSocket.h"
#include "CString.h"

class OnlineClient;

class ChatSocket : public CAsyncSocket {
  public:
    static constexpr int kReceiveChunk = 4096;

    void SetView(OnlineClient* view) { m_view = view; }

    void OnReceive(int errorCode) override;
    void OnSend(int errorCode) override;
    void OnClose(int errorCode) override;

    // Sends text as windows-1251 bytes; the byte count, or SOCKET_ERROR.
    int SendText(const CString& text);

    CString m_received;
    OnlineClient* m_view = nullptr;
};
