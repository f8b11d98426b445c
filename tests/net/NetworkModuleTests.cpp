// Sockets and the keyring come from a plug-in loaded at their first use; without it a
// connection fails as on a network that is down and the keyring is unavailable.
#include "CAsyncSocket.h"
#include "IzborNaIgra.h"
#include "Keyring.h"
#include "NetHarness.h"
#include "OnlineScript.h"
#include "Paths.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>
#include <string>
#include <vector>

using namespace online_test;

namespace {
// RTLD_NOLOAD returns a handle only when the library is already in the process and never loads it;
// the dlclose drops the reference this check took, so checking leaves the load state as it was.
bool Loaded(const std::string& library) {
    void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle) dlclose(handle);
    return handle != nullptr;
}

std::string ModulePath() {
    return (platform::PluginDir() + "/trumvale_network.so").ToUtf8();
}

// Points the loader at a module that is not there for the life of the object.
struct MissingModule {
    kit::TempDir dir;
    // The path lies in a subfolder that is never created, so every attempt to load the module
    // fails while this object lives.
    MissingModule() { platform::detail::SetNetworkModulePath(dir.Path() + "/missing/trumvale_network.so"); }
    ~MissingModule() { platform::detail::SetNetworkModulePath(""); }
};

// Logs each notification with its error code, so a test can compare the exact sequence the socket
// reported.
struct RecordingSocket : CAsyncSocket {
    std::vector<std::string> events;
    void OnConnect(int code) override { events.push_back("connect " + std::to_string(code)); }
    void OnReceive(int code) override {
        char buffer[64];
        // Reads at most 64 bytes per notification; a longer reply arrives over several
        // notifications and is appended in order.
        const int n = Receive(buffer, sizeof buffer);
        if (n > 0) received.append(buffer, std::size_t(n));
        if (events.empty() || events.back() != "receive") events.push_back("receive " + std::to_string(code));
    }
    void OnClose(int code) override { events.push_back("close " + std::to_string(code)); }
    std::string received;
};
} // namespace

TEST(NetworkModule, TheFirstSocketLoadsTheModuleAndTalksThroughIt) {
    // Both checks must run before any socket exists in this process, since loading happens on the
    // first Create.
    EXPECT_FALSE(Loaded("libQt6Network.so.6")) << "no network library before the first socket";
    EXPECT_FALSE(Loaded(ModulePath()));

    RecordingSocket socket;
    {
        RawListener server;
        ASSERT_TRUE(socket.Create());
        EXPECT_TRUE(Loaded(ModulePath()));
        EXPECT_TRUE(Loaded("libQt6Network.so.6"));
        // Connect is asynchronous: false with WSAEWOULDBLOCK means the attempt is under way, not
        // that it failed.
        EXPECT_FALSE(socket.Connect("127.0.0.1", server.port()));
        EXPECT_EQ(socket.GetLastError(), WSAEWOULDBLOCK);
        ASSERT_TRUE(Until([&] { return socket.IsConnected(); }));
        EXPECT_EQ(socket.Send("ping|", 5), 5);
        EXPECT_EQ(server.readUntil("ping|"), "ping|");
        server.send("pong|");
        ASSERT_TRUE(Until([&] { return socket.received == "pong|"; }));
    }
    // Leaving the block destroys the listener and its accepted connection, which is what makes the
    // socket see the close.
    ASSERT_TRUE(Until([&] { return !socket.IsConnected(); }));
    // The result is ignored here; if fewer than three events arrive, the comparison below reports
    // which ones came.
    Until([&] { return socket.events.size() >= 3; });
    EXPECT_EQ(socket.events, (std::vector<std::string>{"connect 0", "receive 0", "close 0"}));
}

TEST(NetworkModule, WithoutTheModuleASocketFailsAsOnANetworkThatIsDownAndTheKeyringIsUnavailable) {
    MissingModule missing;
    RawListener server; // reachable: only the missing module stands in the way
    RecordingSocket socket;
    EXPECT_TRUE(socket.Create());
    EXPECT_FALSE(socket.Connect("127.0.0.1", server.port()));
    EXPECT_EQ(socket.GetLastError(), WSAEWOULDBLOCK);
    // The missing module does not make Connect fail outright; the failure arrives later, like a
    // real network error.
    EXPECT_TRUE(socket.IsConnecting()) << "the outcome arrives as OnConnect";
    EXPECT_TRUE(CAsyncSocket::AnyOpen());
    ASSERT_TRUE(Until([&] { return !socket.events.empty(); }));
    EXPECT_EQ(socket.events, (std::vector<std::string>{"connect " + std::to_string(WSAENETDOWN)}));
    EXPECT_EQ(socket.GetLastError(), WSAENETDOWN);
    EXPECT_FALSE(socket.IsConnecting());
    EXPECT_FALSE(socket.IsConnected());
    EXPECT_FALSE(CAsyncSocket::AnyOpen());
    EXPECT_EQ(socket.Send("x", 1), SOCKET_ERROR);
    EXPECT_EQ(socket.GetLastError(), WSAENOTCONN);
    EXPECT_FALSE(Loaded(ModulePath()));

    // The variable is saved so it can be restored afterwards and the other tests keep their
    // keyring.
    const std::string keyring = std::getenv("TRUMVALE_KEYRING") ? std::getenv("TRUMVALE_KEYRING") : "";
    ::unsetenv("TRUMVALE_KEYRING"); // the desktop keyring, which only the module reaches
    CString secret = "kept";
    EXPECT_EQ(platform::StoreSecret("ann", "pw"), platform::KeyringResult::Unavailable);
    EXPECT_EQ(platform::ReadSecret("ann", secret), platform::KeyringResult::Unavailable);
    // A failed read leaves the caller's value untouched.
    EXPECT_EQ(secret, CString("kept"));
    EXPECT_EQ(platform::RemoveSecret("ann"), platform::KeyringResult::Unavailable);
    ::setenv("TRUMVALE_KEYRING", keyring.c_str(), 1);
    // The failed load attempts must not leave the module in the process.
    EXPECT_FALSE(Loaded(ModulePath()));
}

TEST(NetworkModule, WithoutTheModuleThePlayerIsToldThereIsNoConnection) {
    MissingModule missing;
    RawListener server; // reachable: only the missing module stands in the way
    ExpectNoConnectionTold(server.port());
}
