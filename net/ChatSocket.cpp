/*
 * Receives server text into m_received and sends text out, both as windows-1251 bytes. It reports
 * the end of the connection to the OnlineClient view, whether that end comes from a failed read or
 * from a close notification.
 */
#include "ChatSocket.h"

#include "Cp1251.h"
#include "OnlineClient.h"
#include "Trace.h"

#include <array>
#include <cstring>
#include <string_view>

void ChatSocket::OnReceive(int errorCode) {
    std::array<char, kReceiveChunk> buffer{};
    const int n = Receive(buffer.data(), int(buffer.size()));
    bool ended = false;
    int endError = 0;
    if (n > 0) {
        std::string_view bytes(buffer.data(), std::size_t(n));
        bytes = bytes.substr(0, bytes.find('\0')); // text ends at a NUL byte
        m_received += platform::FromCp1251(bytes);
    } else if (n == 0) {
        ended = true;
    } else if (GetLastError() != WSAEWOULDBLOCK) {
        TRACE("\n ChatSocket receive error %d", GetLastError());
        ended = true;
        endError = GetLastError();
    }
    CAsyncSocket::OnReceive(errorCode);
    if (ended) {
        // Closed here, the socket gives no close notification: the view hears of the end now.
        Close();
        if (m_view) m_view->OnSocketClose(endError);
    }
}

void ChatSocket::OnSend(int errorCode) {
    CAsyncSocket::OnSend(errorCode);
}

void ChatSocket::OnClose(int errorCode) {
    if (m_view) m_view->OnSocketClose(errorCode);
    CAsyncSocket::OnClose(errorCode);
}

int ChatSocket::SendText(const CString& text) {
    const std::string bytes = platform::ToCp1251(text);
    return Send(bytes.data(), int(bytes.size()));
}
