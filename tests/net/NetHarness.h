// What the online tests share: the real server program on a free port, a raw loopback
// client and listener that see the exact bytes, and a host for the client without a window.
#pragma once

#include "Main.h"
#include "OnlineHost.h"

#include <csignal>
#include <cstdint>
#include <string>
#include <vector>

// Runs trumvale-server with its own database and log in a temporary folder, with cheap
// password hashing. How the server is started for tests lives here alone.
class ServerRun {
  public:
    // `limits`: further "--limit name=value" settings (a test that plays faster than people).
    explicit ServerRun(const std::vector<std::string>& limits = {});
    ~ServerRun();
    std::uint16_t port() const { return m_port; }
    // SIGTERM: the server tells every client "I" before it ends; SIGKILL: it goes without a word,
    // as in a crash.
    void stop(int signal = SIGTERM);

  private:
    std::string m_dir;
    int m_pid = -1;
    std::uint16_t m_port = 0;
};

// A blocking loopback client (for accounts and lobby observers).
class RawClient {
  public:
    explicit RawClient(std::uint16_t port);
    ~RawClient();
    void send(const std::string& bytes);
    // Reads until the text appears (or the deadline passes, pumping the GUI meanwhile);
    // returns everything read so far.
    std::string readUntil(const std::string& text, int timeoutMs = 60000);
    const std::string& received() const { return m_buffer; }

  private:
    void fill(int timeoutMs);
    int m_fd = -1;
    std::string m_buffer;
};

// A listener on a free loopback port that takes one connection and keeps its bytes.
class RawListener {
  public:
    RawListener();
    ~RawListener();
    std::uint16_t port() const { return m_port; }
    // Accepts the connection once it is there and reads what arrives.
    std::string readUntil(const std::string& text, int timeoutMs = 60000);
    // Sends to the accepted connection.
    void send(const std::string& bytes);

  private:
    int m_listen = -1;
    int m_fd = -1;
    std::uint16_t m_port = 0;
    std::string m_buffer;
};

// A loopback listener whose queue of connections is full: a new connection attempt gets no
// answer and stays under way, as with an address where no one answers.
class SilentListener {
  public:
    SilentListener();
    ~SilentListener();
    std::uint16_t port() const { return m_port; }

  private:
    int m_listen = -1;
    int m_filler = -1;
    std::uint16_t m_port = 0;
};

void RegisterAccount(std::uint16_t port, const std::string& name, const std::string& password);

// The client's window stand-in for tests without a view.
struct FakeHost : OnlineHost {
    CWnd* HostWindow() override { return nullptr; }
    CString& GameName() override { return name; }
    Main* RunningGame() override { return game; }
    Main& ShellMain() override { return main; }
    void SelectGame() override { ++selections; }
    void EndGame() override { name.Empty(), game = nullptr; }
    bool StartOnlineGame(const CString&, const OnlineStart&) override { return false; }
    void PeerClosed() override {}

    CString name;
    Main* game = nullptr;
    Main main;
    int selections = 0;
};
