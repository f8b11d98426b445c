#include "ServerHarness.h"

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

using namespace std::chrono_literals;

// The server as a program: its command line.

class ProcessTest : public ServerTest {
  protected:
    // Runs the program to its end (killed if it outlives the deadline); its wait status and stderr.
    std::pair<int, std::string> runToExit(const char* program, std::vector<std::string> args) {
        int err[2];
        EXPECT_EQ(::pipe2(err, O_CLOEXEC), 0);
        const int pid = ::fork();
        if (pid == 0) {
            ::dup2(err[1], STDERR_FILENO);
            std::vector<char*> argv{const_cast<char*>(program)};
            for (auto& a : args)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(program, argv.data());
            ::_exit(127);
        }
        ::close(err[1]);
        std::string text;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kAnswerMs);
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd p{err[0], POLLIN, 0};
            if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0) {
                ADD_FAILURE() << program << " did not end";
                ::kill(pid, SIGKILL);
                break;
            }
            char buf[512];
            const ssize_t n = ::read(err[0], buf, sizeof buf);
            if (n <= 0) break;
            text.append(buf, static_cast<std::size_t>(n));
        }
        ::close(err[0]);
        int status = 0;
        ::waitpid(pid, &status, 0);
        return {status, text};
    }
};

// The installed program never hashes passwords below the standard cost; the test build may.
TEST_F(ProcessTest, TheInstalledProgramRefusesAHashCostBelowTheStandard) {
    for (const char* limit : {"hash_ops=1", "hash_memory=8192", "hash_memory=67108863"}) {
        const auto [status, err] =
            runToExit(TRUMVALE_SERVER_BIN, {"--port", "0", "--db", dir_ + "/accounts.db", "--log",
                                            dir_ + "/server.log", "--limit", limit});
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << limit;
        EXPECT_NE(
            err.find("below the standard cost is refused: hash_ops must be at least 2 and hash_memory at "
                     "least 67108864 bytes"),
            std::string::npos)
            << limit << ": " << err;
    }
    EXPECT_FALSE(std::filesystem::exists(dir_ + "/accounts.db"));
}

namespace {

// User and system time the process has used so far.
double cpuSeconds(int pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    const std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::istringstream fields(stat.substr(stat.rfind(')') + 1));
    std::string skipped;
    for (int field = 3; field <= 13; ++field)
        fields >> skipped;
    unsigned long long utime = 0, stime = 0;
    fields >> utime >> stime;
    return static_cast<double>(utime + stime) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

} // namespace

// With no file descriptor left, the server does not retry accept at full speed; it accepts again
// once a connection closes.
TEST_F(ProcessTest, OutOfFileDescriptorsTheServerWaitsForOneToBeFreed) {
    constexpr int kFiles = 48;
    ServerProcess server(dir_ + "/accounts.db", cfg_.logPath, {"--workers", "1"}, kFiles);
    ASSERT_NE(server.port(), 0);
    {
        // One client comes and goes while descriptors are left: in a sanitizer build, the first check
        // of a type met at the end of a connection opens a pipe, which the server could not do later.
        Client first(server.port());
        first.send("I||||||||");
        ASSERT_EQ(first.read(4), "M|2|");
        first.shutdownWrite();
        ASSERT_TRUE(first.closedGracefully());
    }
    // Connections until one is not answered: the server has no descriptor for it and the ones after.
    // Each is waited for until its answer is there or the server has logged that it cannot accept.
    auto isAnswered = [this](Client& c) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kAnswerMs);
        std::string got;
        while (std::chrono::steady_clock::now() < deadline) {
            got += c.read(4 - got.size(), 20);
            if (got.size() == 4) return got == "M|2|";
            if (logText().find("cannot accept connections") != std::string::npos) return false;
        }
        return false;
    };
    std::vector<std::unique_ptr<Client>> answered, waiting;
    for (int i = 0; i < kFiles; ++i) {
        auto c = std::make_unique<Client>(server.port());
        c->send("I||||||||");
        if (waiting.empty() && isAnswered(*c))
            answered.push_back(std::move(c));
        else
            waiting.push_back(std::move(c));
    }
    ASSERT_FALSE(answered.empty());
    ASSERT_FALSE(waiting.empty());

    const double before = cpuSeconds(server.pid());
    std::this_thread::sleep_for(1s);
    EXPECT_LT(cpuSeconds(server.pid()) - before, 0.3); // a spinning accept loop takes the whole second

    answered.front().reset();
    EXPECT_EQ(waiting.front()->read(4), "M|2|");
}

// SIGTERM and SIGINT stop the server: every client, logged in or not, is told "I|" and closed, and
// the program logs the stop and ends with status 0.
class SignalTest : public ServerTest, public ::testing::WithParamInterface<int> {};

TEST_P(SignalTest, StopsTheServerAndTellsEveryClient) {
    ServerProcess server(dir_ + "/accounts.db", cfg_.logPath);
    ASSERT_NE(server.port(), 0);
    for (const char* name : {"player1", "player2"}) {
        Client c(server.port());
        c.send("IA|B|ab@cd.ef|" + std::string(name) + "|pw|0|419|English|");
        ASSERT_EQ(c.read(4), "M|0|");
    }
    std::vector<std::unique_ptr<Client>> clients;
    for (const char* name : {"player1", "player2"}) {
        clients.push_back(std::make_unique<Client>(server.port()));
        clients.back()->send("A" + std::string(name) + "|pw|419|English|0|0|1|");
        ASSERT_EQ(clients.back()->read(2), "A|");
    }
    clients.back()->send("T|"); // player2 goes on into the lobby
    EXPECT_EQ(clients.back()->flush(), "N|2|");
    clients.push_back(std::make_unique<Client>(server.port())); // and one not logged in
    clients.back()->send("I||||||||");
    ASSERT_EQ(clients.back()->read(4), "M|2|");

    server.signal(GetParam());
    for (auto& c : clients) {
        EXPECT_EQ(c->readToEnd(), "I|");
        EXPECT_TRUE(c->eof());
    }
    clients.clear();
    const int status = server.wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;
    EXPECT_NE(logText().find(" info stopped\n"), std::string::npos) << logText();
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalTest, ::testing::Values(SIGTERM, SIGINT),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGTERM ? "SIGTERM" : "SIGINT");
                         });
