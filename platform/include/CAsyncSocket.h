// An asynchronous TCP stream socket. Notifications (OnConnect, OnReceive, OnSend, OnClose)
// arrive on the GUI thread through the event loop. Send and Receive move raw bytes; text
// crosses as single-byte windows-1251 (see Cp1251.h).
#pragma once

#include "CString.h"
#include "PlatformTypes.h"

#include <functional>
#include <memory>

constexpr int SOCKET_ERROR = -1;
// Error codes as the socket reports them.
constexpr int WSAEWOULDBLOCK = 10035;
constexpr int WSAENOTCONN = 10057;
constexpr int WSAECONNRESET = 10054;
constexpr int WSAECONNREFUSED = 10061;
constexpr int WSAEHOSTUNREACH = 10065;
constexpr int WSAETIMEDOUT = 10060;
constexpr int WSAENETDOWN = 10050;

class CAsyncSocket {
  public:
    CAsyncSocket();
    virtual ~CAsyncSocket();
    CAsyncSocket(const CAsyncSocket&) = delete;
    CAsyncSocket& operator=(const CAsyncSocket&) = delete;

    // A fresh stream socket; a previous one is closed first.
    BOOL Create();
    // Starts connecting to a host name or dotted address; the outcome arrives as OnConnect.
    BOOL Connect(const CString& host, UINT port);
    // Sends at once; SOCKET_ERROR (GetLastError WSAENOTCONN) while not connected.
    int Send(const void* data, int length, int flags = 0);
    // Takes up to length received bytes; 0 once the peer has closed and nothing is left;
    // SOCKET_ERROR with WSAEWOULDBLOCK when nothing waits.
    int Receive(void* data, int length, int flags = 0);
    // Ends the connection; what was sent still goes out.
    void Close();
    bool IsConnected() const;
    // A connection attempt is under way and has no outcome yet.
    bool IsConnecting() const;
    int GetLastError() const { return m_lastError; }

    // True while any socket of the process is connecting or connected, or holds received
    // bytes: something may still arrive.
    static bool AnyOpen();
    // Called whenever a socket starts connecting (null: nothing), so that a sleeping timer
    // that serves connections can wake.
    static void SetConnectingHandler(std::function<void()> handler);

    virtual void OnConnect(int errorCode) { (void)errorCode; }
    virtual void OnReceive(int errorCode) { (void)errorCode; }
    virtual void OnSend(int errorCode) { (void)errorCode; }
    virtual void OnClose(int errorCode) { (void)errorCode; }

    struct Impl;

  private:
    std::unique_ptr<Impl> m_impl;
    int m_lastError = 0;
    friend struct Impl;
};
