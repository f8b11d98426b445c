#include "CAsyncSocket.h"

#include "NetworkModule.h"

#include <QObject>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <set>

using platform::net::SocketState;

namespace {
// Every socket of the process, for AnyOpen.
std::set<const CAsyncSocket*>& AllSockets() {
    static std::set<const CAsyncSocket*> sockets;
    return sockets;
}

std::function<void()>& ConnectingHandler() {
    static std::function<void()> handler;
    return handler;
}
} // namespace

struct CAsyncSocket::Impl final : platform::net::SocketListener {
    CAsyncSocket* owner = nullptr;
    std::unique_ptr<platform::net::SocketBackend> socket;
    bool connected = false; // OnConnect(0) has been told
    bool closeTold = false;
    // Without the network plug-in a connection fails as on a network that is down: the
    // failure is still to be told (queued on `failure`, which drops it when the socket goes).
    bool failing = false;
    std::unique_ptr<QObject> failure;
    // Carries the queued "received bytes still waiting" notice, so that it goes with this
    // socket: the connection's own object may outlive it while it finishes sending.
    QObject notices;

    void Connected() override {
        connected = true;
        owner->OnConnect(0);
    }
    void ReadyRead() override { NotifyReceive(); }
    void BytesWritten() override { owner->OnSend(0); }
    void Disconnected() override {
        if (!connected || closeTold) return;
        closeTold = true;
        owner->OnClose(0); // the peer ended the connection in order
    }
    void Failed(int code) override {
        owner->m_lastError = code;
        if (!connected) {
            owner->OnConnect(code);
        } else if (!closeTold) {
            closeTold = true;
            owner->OnClose(code);
        }
    }

    // Like the system's notification: told again while received bytes are still waiting.
    void NotifyReceive() {
        owner->OnReceive(0);
        if (socket && socket->BytesAvailable() > 0)
            QTimer::singleShot(0, &notices, [this] {
                if (socket && socket->BytesAvailable() > 0) NotifyReceive();
            });
    }

    void FailConnecting() {
        failing = true;
        failure = std::make_unique<QObject>();
        QTimer::singleShot(0, failure.get(), [this] {
            failing = false;
            Failed(WSAENETDOWN);
        });
    }

    SocketState State() const {
        if (failing) return SocketState::Connecting;
        return socket ? socket->State() : SocketState::Unconnected;
    }
};

CAsyncSocket::CAsyncSocket() : m_impl(std::make_unique<Impl>()) {
    m_impl->owner = this;
    AllSockets().insert(this);
}

CAsyncSocket::~CAsyncSocket() {
    AllSockets().erase(this);
    Close();
}

bool CAsyncSocket::AnyOpen() {
    for (const CAsyncSocket* s : AllSockets()) {
        const Impl& impl = *s->m_impl;
        if (impl.State() != SocketState::Unconnected || (impl.socket && impl.socket->BytesAvailable() > 0))
            return true;
    }
    return false;
}

void CAsyncSocket::SetConnectingHandler(std::function<void()> handler) {
    ConnectingHandler() = std::move(handler);
}

BOOL CAsyncSocket::Create() {
    Close();
    m_impl->connected = false;
    m_impl->closeTold = false;
    if (const platform::net::Module* network = platform::net::Network())
        m_impl->socket = network->CreateSocket(*m_impl);
    m_lastError = 0;
    return TRUE;
}

BOOL CAsyncSocket::Connect(const CString& host, UINT port) {
    if (!m_impl->socket && !m_impl->failing) Create();
    if (port == 0 || port > 65535) {
        m_lastError = WSAECONNREFUSED;
        return FALSE;
    }
    if (m_impl->socket)
        m_impl->socket->ConnectToHost(host, static_cast<unsigned short>(port));
    else if (!m_impl->failing)
        m_impl->FailConnecting();
    m_lastError = WSAEWOULDBLOCK;
    if (const auto& connecting = ConnectingHandler()) connecting();
    return FALSE; // the outcome arrives as OnConnect
}

int CAsyncSocket::Send(const void* data, int length, int) {
    platform::net::SocketBackend* s = m_impl->socket.get();
    if (!s || s->State() != SocketState::Connected || length < 0) {
        m_lastError = WSAENOTCONN;
        return SOCKET_ERROR;
    }
    const long long n = s->Write(static_cast<const char*>(data), length);
    if (n < 0) {
        m_lastError = WSAENETDOWN;
        return SOCKET_ERROR;
    }
    s->Flush();
    return int(n);
}

int CAsyncSocket::Receive(void* data, int length, int) {
    platform::net::SocketBackend* s = m_impl->socket.get();
    if (!s) {
        m_lastError = WSAENOTCONN;
        return SOCKET_ERROR;
    }
    if (s->BytesAvailable() == 0) {
        if (s->State() != SocketState::Connected && m_impl->connected) return 0;
        m_lastError = WSAEWOULDBLOCK;
        return SOCKET_ERROR;
    }
    const long long n = s->Read(static_cast<char*>(data), std::max(0, length));
    if (n < 0) {
        m_lastError = WSAENETDOWN;
        return SOCKET_ERROR;
    }
    return int(n);
}

void CAsyncSocket::Close() {
    std::unique_ptr<platform::net::SocketBackend> s = std::move(m_impl->socket);
    m_impl->connected = false;
    m_impl->failing = false;
    m_impl->failure.reset();
    s.reset(); // what was sent still goes out
}

bool CAsyncSocket::IsConnected() const {
    return m_impl->State() == SocketState::Connected;
}

bool CAsyncSocket::IsConnecting() const {
    const SocketState state = m_impl->State();
    return state == SocketState::HostLookup || state == SocketState::Connecting;
}
