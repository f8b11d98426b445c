#include "ServerHarness.h"

#include <chrono>
#include <filesystem>
#include <regex>
#include <sstream>
#include <vector>

class LogTest : public ServerTest {};

namespace {

// The log's lines without their time stamps ("info ...").
std::vector<std::string> linesOf(const std::string& log) {
    std::istringstream in(log);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line.substr(line.find(' ') + 1));
    return lines;
}

// A throttle logs at most the first event of an interval and the count of the others: this many
// lines at most for a flood that lasted `elapsed`.
std::size_t throttledLines(std::chrono::steady_clock::duration elapsed) {
    const auto intervals = std::chrono::duration_cast<std::chrono::seconds>(elapsed).count() / 10 + 1;
    return static_cast<std::size_t>(2 * intervals);
}

} // namespace

// No byte of a login, registration or password-change message reaches the log, debug lines
// included, whatever is wrong with the message. The secret's characters appear nowhere else there.
TEST_F(LogTest, NoByteOfAnAccountMessageIsLogged) {
    startServer();
    registerPlayers(1);
    const std::string secret = "~^`";
    struct Case {
        bool loggedIn;
        std::string sent;
        std::string answer;
        bool closes;
    };
    const std::vector<Case> cases = {
        {false, "A" + secret + "\x01|", "", true}, // a control byte
        {false, "I" + secret + "\x01|", "", true},
        {true, "S" + secret + "\x01|", "", true},
        {true, "S" + secret + std::string(600, 'x'), "", true},      // too long
        {false, "Aplayer1|a|b|c|d|e|f|" + secret + "|", "B|", true}, // a bar in a field: the rest is misread
        {false, "A" + secret + "|pw|419|English|0|0|1|", "B|", false},
        {false, "IA|B|ab@cd.ef|" + secret + "|" + secret + "|0|419|English|", "M|2|", false},
        {true, "S" + secret + "|" + secret + "|" + secret + "|", "T|Unacceptable characters in the password|",
         false},
        {false, "IA|B|ab@cd.ef|PLAYER1|pw|0|419|English|", "M|1|", false}, // taken: no account's name
    };
    for (const Case& c : cases) {
        auto client = c.loggedIn ? login("player1") : connect();
        client->send(c.sent);
        EXPECT_EQ(client->read(c.answer.size()), c.answer) << Logger::escape(c.sent);
        if (c.closes) {
            EXPECT_TRUE(client->closedGracefully()) << Logger::escape(c.sent);
        }
    }
    stopServer();
    const std::string log = logText();
    EXPECT_NE(log.find("framing error"), std::string::npos); // the debug lines are written
    for (char ch : secret)
        EXPECT_EQ(log.find(ch), std::string::npos) << ch << " in\n" << log;
    EXPECT_EQ(log.find("PLAYER1"), std::string::npos) << log;
}

// The log is readable by its owner only, and a flood of refused connections writes two lines, not
// one per connection: the first refusal, then the count of the others.
TEST_F(LogTest, TheLogIsPrivateAndRefusedConnectionsDoNotFloodIt) {
    cfg_.maxPerIp = 1;
    startServer();
    auto held = connect();
    held->send("I||||||||");
    EXPECT_EQ(held->read(4), "M|2|");
    const auto floodStart = std::chrono::steady_clock::now();
    for (int i = 0; i < 100; ++i) {
        auto c = connect();
        EXPECT_EQ(c->read(2), "I|");
        EXPECT_TRUE(c->closedGracefully());
    }
    const auto flood = std::chrono::steady_clock::now() - floodStart;
    stopServer();
    EXPECT_EQ(std::filesystem::status(cfg_.logPath).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    std::vector<std::string> refusals;
    for (const std::string& line : linesOf(logText()))
        if (line.find("over the limits") != std::string::npos) refusals.push_back(line);
    // Two lines when the flood took less than the throttle's ten seconds (as on a quiet machine);
    // one more count for each further interval a loaded machine took.
    ASSERT_GE(refusals.size(), 2u);
    EXPECT_LE(refusals.size(), throttledLines(flood));
    EXPECT_EQ(refusals[0], "info connection from 127.0.0.1 over the limits");
    const std::regex count("info refused (\\d+) more connections? over the limits in the last \\d+s");
    int counted = 0;
    for (std::size_t i = 1; i < refusals.size(); ++i) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(refusals[i], m, count)) << refusals[i];
        counted += std::stoi(m[1]);
    }
    EXPECT_EQ(counted, 99);
}

// A failed login is logged with its name and address, never a byte of the password; a flood of them
// is throttled as refused connections are: the first line, then the count of the others.
TEST_F(LogTest, FailedLoginsAreLoggedWithoutThePasswordAndDoNotFloodIt) {
    startServer();
    registerPlayers(1);
    stopServer();
    struct Case {
        int failedLoginsPerIp;
        std::string sent;
        std::string logged;
    };
    const std::vector<Case> cases = {
        {100, "Aplayer1|Guess7q|419|English|0|0|1|", "info failed login for player1 from 127.0.0.1"},
        {100, "Anobody|Guess7q|419|English|0|0|1|", "info failed login for nobody from 127.0.0.1"},
        {0, "Aplayer1|Guess7q|419|English|0|0|1|",
         "info failed login for player1 from 127.0.0.1: too many failures from this address"},
        {100, "AGuess7q|~Guess7q|419|English|0|0|1|", "info failed login from 127.0.0.1: malformed"},
    };
    for (const Case& c : cases) {
        cfg_.failedLoginsPerIp = c.failedLoginsPerIp;
        const std::size_t logStart = logText().size();
        startServer();
        for (int i = 0; i < 3; ++i) {
            auto client = connect();
            client->send(c.sent);
            EXPECT_EQ(client->read(2), "B|") << c.logged;
        }
        stopServer();
        std::istringstream log(logText().substr(logStart));
        std::vector<std::string> failed;
        for (std::string line; std::getline(log, line);)
            if (line.find("failed login") != std::string::npos)
                failed.push_back(line.substr(line.find(' ') + 1));
        ASSERT_EQ(failed.size(), 2u) << c.logged;
        EXPECT_EQ(failed[0], c.logged);
        EXPECT_TRUE(failed[1].starts_with("info 2 more failed logins in the last ")) << failed[1];
    }
    EXPECT_EQ(logText().find("Guess7q"), std::string::npos) << logText();
}

// Every refused login is logged as a failed login, with its name and address and never a byte of
// the password, and throttled with the others. A burst of wrong logins from 100 addresses, four
// connections each and five tries per connection, most of them refused because the one account
// worker is busy, leaves a handful of lines.
TEST_F(LogTest, LoginsRefusedForAFullAuthQueueAreLoggedAsFailedLoginsAndDoNotFloodIt) {
    constexpr int kAddresses = 100, kPerAddress = 4, kTries = 5;
    cfg_.debug = false; // as the server runs
    // Each check keeps the worker busy long enough for the rest of the burst to find the queue full.
    cfg_.hashOps = ServerConfig::kStandardHashOps;
    cfg_.hashMemBytes = ServerConfig::kStandardHashMemBytes;
    cfg_.authWorkers = 1;
    cfg_.authQueue = 1;
    const auto start = std::chrono::steady_clock::now();
    startServer();
    auto loginLine = [](std::size_t i) {
        return "Aguest" + std::to_string(i) + "|Wq7x" + std::to_string(i) + "|419|English|0|0|1|";
    };
    std::vector<std::unique_ptr<Client>> clients;
    for (int a = 0; a < kAddresses; ++a) {
        const std::string source = "127.0.0." + std::to_string(a + 2);
        for (int i = 0; i < kPerAddress; ++i) {
            clients.push_back(connect(source.c_str()));
            clients.back()->send(loginLine(clients.size() - 1));
        }
    }
    for (int round = 1; round <= kTries; ++round)
        for (std::size_t i = 0; i < clients.size(); ++i) {
            ASSERT_EQ(clients[i]->read(2), "B|") << "guest" << i << ", try " << round;
            if (round < kTries) clients[i]->send(loginLine(i));
        }
    for (auto& c : clients)
        EXPECT_TRUE(c->closedGracefully()); // no more tries on a connection
    stopServer();
    const auto elapsed = std::chrono::steady_clock::now() - start;

    const std::string log = logText();
    const std::vector<std::string> lines = linesOf(log);
    EXPECT_LE(lines.size(), 1 + throttledLines(elapsed)); // with "listening on"
    const std::regex refused("info failed login for guest(\\d+) from 127\\.0\\.0\\.(\\d+): auth queue full");
    const std::regex failed("info failed login for guest\\d+ from 127\\.0\\.0\\.\\d+(: auth queue full)?");
    const std::regex count("info (\\d+) more failed logins? in the last \\d+s");
    int tries = 0;
    std::string first; // the first line of the burst, logged in full
    std::vector<std::string> other;
    for (const std::string& line : lines) {
        std::smatch m;
        if (std::regex_match(line, m, refused)) {
            EXPECT_EQ(std::stoi(m[2]), std::stoi(m[1]) / kPerAddress + 2) << line; // its own address
        }
        if (std::regex_match(line, m, count)) {
            tries += std::stoi(m[1]);
        } else if (std::regex_match(line, failed)) {
            ++tries;
            if (first.empty()) first = line;
        } else if (!line.starts_with("info listening on ")) {
            other.push_back(line);
        }
    }
    EXPECT_TRUE(other.empty()) << other.size() << " other lines, the first: " << other.front();
    EXPECT_EQ(tries, kAddresses * kPerAddress * kTries) << "every try is logged or counted";
    // The burst starts with refusals: the queue is full within a hash's time.
    EXPECT_TRUE(std::regex_match(first, refused)) << first;
    EXPECT_EQ(log.find("Wq7x"), std::string::npos) << log;
}
