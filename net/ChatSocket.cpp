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
    if (n > 0) {
        std::string_view bytes(buffer.data(), std::size_t(n));
        bytes = bytes.substr(0, bytes.find('\0')); // text ends at a NUL byte
        m_received += platform::FromCp1251(bytes);
    } else if (n == 0) {
        Close();
    } else if (GetLastError() != WSAEWOULDBLOCK) {
        TRACE("\n ChatSocket receive error %d", GetLastError());
        Close();
    }
    CAsyncSocket::OnReceive(errorCode);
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
