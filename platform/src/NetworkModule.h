// What the network plug-in gives the platform: TCP stream sockets and the desktop keyring. The
// plug-in is loaded with the first socket or keyring call, so that its libraries (the network
// stack, the keyring client and what they pull in) stay out of every start.
#pragma once

#include "CString.h"
#include "Keyring.h"

#include <memory>

class QObject;

namespace platform::net {
enum class SocketState { Unconnected, HostLookup, Connecting, Connected, Other };

// Told what happens to a socket, on the GUI thread.
class SocketListener {
  public:
    virtual void Connected() = 0;
    virtual void ReadyRead() = 0;
    virtual void BytesWritten() = 0;
    virtual void Disconnected() = 0;
    // Any error but the peer's orderly close (that one is Disconnected), as a socket error code.
    virtual void Failed(int errorCode) = 0;

  protected:
    ~SocketListener() = default;
};

// One TCP stream socket. Its end tells the listener nothing more and lets bytes still being
// sent go out before the connection closes.
class SocketBackend {
  public:
    virtual ~SocketBackend() = default;
    virtual void ConnectToHost(const CString& host, unsigned short port) = 0;
    virtual SocketState State() const = 0;
    virtual long long BytesAvailable() const = 0;
    virtual long long Write(const char* data, long long length) = 0;
    virtual void Flush() = 0;
    virtual long long Read(char* data, long long length) = 0;
};

class Module {
  public:
    virtual std::unique_ptr<SocketBackend> CreateSocket(SocketListener& listener) const = 0;
    virtual KeyringResult StoreSecret(const CString& key, const CString& secret) const = 0;
    virtual KeyringResult ReadSecret(const CString& key, CString& secret) const = 0;
    virtual KeyringResult RemoveSecret(const CString& key) const = 0;

  protected:
    ~Module() = default;
};

// The plug-in, loaded at the first call from the plug-in folder; null when it cannot be loaded
// (a trace line names why, at every call that finds it missing).
const Module* Network();
} // namespace platform::net

// The plug-in's one export.
extern "C" const platform::net::Module* TrumvaleNetworkModule();
