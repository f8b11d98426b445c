#include "CAsyncSocket.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <cstring>
#include <set>

namespace {
int ErrorCode(QAbstractSocket::SocketError error) {
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return WSAECONNREFUSED;
    case QAbstractSocket::RemoteHostClosedError:
        return WSAECONNRESET;
    case QAbstractSocket::HostNotFoundError:
        return WSAEHOSTUNREACH;
    case QAbstractSocket::SocketTimeoutError:
        return WSAETIMEDOUT;
    default:
        return WSAENETDOWN;
    }
}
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

struct CAsyncSocket::Impl {
    CAsyncSocket* owner = nullptr;
    QPointer<QTcpSocket> socket;
    bool connected = false; // OnConnect(0) has been told
    bool closeTold = false;

    // Lets a socket that is being closed finish sending, then go.
    static void Release(QTcpSocket* s) {
        if (!s) return;
        QObject::disconnect(s, nullptr, nullptr, nullptr);
        if (s->state() == QAbstractSocket::ConnectedState) {
            s->flush();
            if (s->bytesToWrite() > 0) s->waitForBytesWritten(1000);
            QObject::connect(s, &QAbstractSocket::disconnected, s, &QObject::deleteLater);
            s->disconnectFromHost();
            if (s->state() == QAbstractSocket::UnconnectedState) s->deleteLater();
        } else {
            s->abort();
            s->deleteLater();
        }
    }

    void Wire(QTcpSocket* s) {
        QObject::connect(s, &QAbstractSocket::connected, s, [this] {
            connected = true;
            owner->OnConnect(0);
        });
        QObject::connect(s, &QIODevice::readyRead, s, [this] { NotifyReceive(); });
        QObject::connect(s, &QIODevice::bytesWritten, s, [this] { owner->OnSend(0); });
        QObject::connect(s, &QAbstractSocket::disconnected, s, [this] {
            if (!connected || closeTold) return;
            closeTold = true;
            owner->OnClose(0); // the peer ended the connection in order
        });
        QObject::connect(s, &QAbstractSocket::errorOccurred, s, [this](QAbstractSocket::SocketError error) {
            if (error == QAbstractSocket::RemoteHostClosedError) return; // told by disconnected
            const int code = ErrorCode(error);
            owner->m_lastError = code;
            if (!connected) {
                owner->OnConnect(code);
            } else if (!closeTold) {
                closeTold = true;
                owner->OnClose(code);
            }
        });
    }

    // Like the system's notification: told again while received bytes are still waiting.
    void NotifyReceive() {
        owner->OnReceive(0);
        if (socket && socket->bytesAvailable() > 0)
            QTimer::singleShot(0, socket.data(), [this] {
                if (socket && socket->bytesAvailable() > 0) NotifyReceive();
            });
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
        const QTcpSocket* q = s->m_impl->socket;
        if (q && (q->state() != QAbstractSocket::UnconnectedState || q->bytesAvailable() > 0)) return true;
    }
    return false;
}

void CAsyncSocket::SetConnectingHandler(std::function<void()> handler) {
    ConnectingHandler() = std::move(handler);
}

BOOL CAsyncSocket::Create() {
    Close();
    auto* s = new QTcpSocket();
    m_impl->socket = s;
    m_impl->connected = false;
    m_impl->closeTold = false;
    m_impl->Wire(s);
    m_lastError = 0;
    return TRUE;
}

BOOL CAsyncSocket::Connect(const CString& host, UINT port) {
    if (!m_impl->socket) Create();
    if (port == 0 || port > 65535) {
        m_lastError = WSAECONNREFUSED;
        return FALSE;
    }
    m_impl->socket->connectToHost(QString::fromStdU16String(host.Text()), quint16(port));
    m_lastError = WSAEWOULDBLOCK;
    if (const auto& connecting = ConnectingHandler()) connecting();
    return FALSE; // the outcome arrives as OnConnect
}

int CAsyncSocket::Send(const void* data, int length, int) {
    QTcpSocket* s = m_impl->socket;
    if (!s || s->state() != QAbstractSocket::ConnectedState || length < 0) {
        m_lastError = WSAENOTCONN;
        return SOCKET_ERROR;
    }
    const qint64 n = s->write(static_cast<const char*>(data), length);
    if (n < 0) {
        m_lastError = WSAENETDOWN;
        return SOCKET_ERROR;
    }
    s->flush();
    return int(n);
}

int CAsyncSocket::Receive(void* data, int length, int) {
    QTcpSocket* s = m_impl->socket;
    if (!s) {
        m_lastError = WSAENOTCONN;
        return SOCKET_ERROR;
    }
    if (s->bytesAvailable() == 0) {
        if (s->state() != QAbstractSocket::ConnectedState && m_impl->connected) return 0;
        m_lastError = WSAEWOULDBLOCK;
        return SOCKET_ERROR;
    }
    const qint64 n = s->read(static_cast<char*>(data), std::max(0, length));
    if (n < 0) {
        m_lastError = WSAENETDOWN;
        return SOCKET_ERROR;
    }
    return int(n);
}

void CAsyncSocket::Close() {
    QTcpSocket* s = m_impl->socket;
    m_impl->socket = nullptr;
    m_impl->connected = false;
    Impl::Release(s);
}

bool CAsyncSocket::IsConnected() const {
    return m_impl->socket && m_impl->socket->state() == QAbstractSocket::ConnectedState;
}

bool CAsyncSocket::IsConnecting() const {
    if (!m_impl->socket) return false;
    const auto state = m_impl->socket->state();
    return state == QAbstractSocket::HostLookupState || state == QAbstractSocket::ConnectingState;
}
