#include "ServerHarness.h"

#include <filesystem>
#include <sstream>
#include <vector>

class LogTest : public ServerTest {};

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
    for (int i = 0; i < 100; ++i) {
        auto c = connect();
        EXPECT_EQ(c->read(2), "I|");
        EXPECT_TRUE(c->closedGracefully());
    }
    stopServer();
    EXPECT_EQ(std::filesystem::status(cfg_.logPath).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    std::istringstream log(logText());
    std::vector<std::string> refusals;
    for (std::string line; std::getline(log, line);)
        if (line.find("over the limits") != std::string::npos)
            refusals.push_back(line.substr(line.find(' ') + 1));
    ASSERT_EQ(refusals.size(), 2u);
    EXPECT_EQ(refusals[0], "info connection from 127.0.0.1 over the limits");
    EXPECT_TRUE(refusals[1].starts_with("info refused 99 more connections over the limits in the last "))
        << refusals[1];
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
