// The network plug-in: sockets over QTcpSocket and the keyring over QKeychain jobs.
#include "NetworkModule.h"
#include "CAsyncSocket.h"

#include <QEventLoop>
#include <QTcpSocket>
#include <qt6keychain/keychain.h>

namespace {
using platform::KeyringResult;
using platform::net::SocketListener;
using platform::net::SocketState;

// Turns a Qt socket error into the Winsock-style code passed to listener.Failed; any error not
// listed here is reported as WSAENETDOWN.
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

class TcpSocketBackend final : public platform::net::SocketBackend {
  public:
    explicit TcpSocketBackend(SocketListener& listener) : m_socket(new QTcpSocket()) {
        QTcpSocket* s = m_socket;
        // The listener is captured by reference, so it must outlive these connections; the
        // destructor removes them all before the socket is left to finish on its own.
        QObject::connect(s, &QAbstractSocket::connected, s, [&listener] { listener.Connected(); });
        QObject::connect(s, &QIODevice::readyRead, s, [&listener] { listener.ReadyRead(); });
        QObject::connect(s, &QIODevice::bytesWritten, s, [&listener] { listener.BytesWritten(); });
        QObject::connect(s, &QAbstractSocket::disconnected, s, [&listener] { listener.Disconnected(); });
        QObject::connect(s, &QAbstractSocket::errorOccurred, s,
                         [&listener](QAbstractSocket::SocketError error) {
                             // The same close also emits disconnected, which the listener handles,
                             // so returning here keeps one close from being reported twice.
                             if (error == QAbstractSocket::RemoteHostClosedError)
                                 return; // told by disconnected
                             listener.Failed(ErrorCode(error));
                         });
    }

    // Lets a socket that is being closed finish sending, then go.
    ~TcpSocketBackend() override {
        QTcpSocket* s = m_socket;
        // Done first, so that a socket still sending afterwards never calls into a listener that
        // may already be gone.
        QObject::disconnect(s, nullptr, nullptr, nullptr);
        if (s->state() == QAbstractSocket::ConnectedState) {
            s->flush();
            // Blocks the caller for at most 1000 ms while queued bytes go out.
            if (s->bytesToWrite() > 0) s->waitForBytesWritten(1000);
            // Connected before disconnectFromHost, so deletion is still scheduled if disconnected
            // is emitted during that call or later, once pending data is written.
            QObject::connect(s, &QAbstractSocket::disconnected, s, &QObject::deleteLater);
            s->disconnectFromHost();
            // Covers a socket that is already unconnected once disconnectFromHost returns.
            if (s->state() == QAbstractSocket::UnconnectedState) s->deleteLater();
        } else {
            // A socket that is looking up, connecting or closing is dropped at once, along with
            // any unsent data.
            s->abort();
            s->deleteLater();
        }
    }


    void ConnectToHost(const CString& host, unsigned short port) override {
        // Only starts the attempt; the outcome reaches the listener through the connected or
        // errorOccurred signal.
        m_socket->connectToHost(QString::fromStdU16String(host.Text()), quint16(port));
    }

    SocketState State() const override {
        switch (m_socket->state()) {
        case QAbstractSocket::UnconnectedState:
            return SocketState::Unconnected;
        case QAbstractSocket::HostLookupState:
            return SocketState::HostLookup;
        case QAbstractSocket::ConnectingState:
            return SocketState::Connecting;
        case QAbstractSocket::ConnectedState:
            return SocketState::Connected;
        default:
            // Closing, bound and listening states all appear as Other.
            return SocketState::Other;
        }
    }

    // These pass Qt's results straight through, so Write and Read return -1 on failure.
    long long BytesAvailable() const override { return m_socket->bytesAvailable(); }
    long long Write(const char* data, long long length) override { return m_socket->write(data, length); }
    void Flush() override { m_socket->flush(); }
    long long Read(char* data, long long length) override { return m_socket->read(data, length); }

  private:
    QTcpSocket* m_socket; // goes with deleteLater once closed
};

// Every secret is stored under this one service name, and entries are told apart by their key.
const QString kService = QStringLiteral("Trumvale");

// Runs a keychain job to its end; the job reports through the event loop.
KeyringResult Run(QKeychain::Job& job) {
    // The job lives on the caller's stack, so Qt must not delete it when it finishes.
    job.setAutoDelete(false);
    QEventLoop loop;
    // Connected before start, so a job that finishes quickly still ends the loop.
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    // A nested loop: the caller blocks until the job finishes, while other events, but not user
    // input, are still handled.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    switch (job.error()) {
    case QKeychain::NoError:
        return KeyringResult::Ok;
    case QKeychain::EntryNotFound:
        return KeyringResult::NotFound;
    // Any failure other than a missing entry counts as Unavailable.
    default:
        return KeyringResult::Unavailable;
    }
}

class NetworkModule final : public platform::net::Module {
  public:
    std::unique_ptr<platform::net::SocketBackend> CreateSocket(SocketListener& listener) const override {
        return std::make_unique<TcpSocketBackend>(listener);
    }

    KeyringResult StoreSecret(const CString& key, const CString& secret) const override {
        QKeychain::WritePasswordJob job(kService);
        job.setKey(QString::fromStdU16String(key.Text()));
        job.setTextData(QString::fromStdU16String(secret.Text()));
        return Run(job);
    }

    KeyringResult ReadSecret(const CString& key, CString& secret) const override {
        QKeychain::ReadPasswordJob job(kService);
        job.setKey(QString::fromStdU16String(key.Text()));
        const KeyringResult result = Run(job);
        // On any result other than Ok, the caller's secret is left unchanged.
        if (result == KeyringResult::Ok) secret = CString(job.textData().toStdU16String());
        return result;
    }

    KeyringResult RemoveSecret(const CString& key) const override {
        QKeychain::DeletePasswordJob job(kService);
        job.setKey(QString::fromStdU16String(key.Text()));
        return Run(job);
    }
};
} // namespace

// Exported C entry point; every call returns the same module, built on the first call.
extern "C" __attribute__((visibility("default"))) const platform::net::Module* TrumvaleNetworkModule() {
    static const NetworkModule module;
    return &module;
}
