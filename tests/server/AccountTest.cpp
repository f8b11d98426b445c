/*
 * Exercises the server's account handling over client connections: registration and login answers,
 * the stored form of accounts, a newer login replacing a session, password changes and their rate
 * limit, re-hashing at login, and accounts outlasting a restart or a kill. Tests set cfg_ before
 * startServer. Each message is a letter followed by '|'-separated fields, and replies are compared
 * byte for byte, reading exactly as many bytes as the expected answer has.
 */
#include "ServerHarness.h"

#include "AccountStore.h"
#include "PasswordHasher.h"

#include <sqlite3.h>

#include <atomic>
#include <filesystem>
#include <set>

class AccountTest : public ServerTest {};

// A reply behind a production-cost hash: seconds on a loaded machine under the sanitizers.
constexpr int kSlowHash = 60000;

TEST_F(AccountTest, RegistrationAndLogin) {
    // These costs appear in the stored hash as t=2 and m=65536: 64 << 20 bytes is 65536 KiB.
    cfg_.hashOps = 2;
    cfg_.hashMemBytes = 64ull << 20; // the production cost, once, to check the stored form
    startServer();
    {
        auto c1 = connect();
        c1->send("Iplayer1|Surname|player1@mail.bg|player1|pw_1|0|419|English|");
        EXPECT_EQ(c1->read(4, kSlowHash), "M|0|");
    }
    auto c2 = connect();
    // All cases run on one connection after a success on another. M|1| means the name is taken or
    // reserved. M|2| covers any malformed field or version 420. The last case has a 21-character
    // first field.
    const std::vector<std::pair<std::string, std::string>> registrations = {
        {"IA|B|ab@cd.ef|PLAYER1|xy|0|419|English|", "M|1|"},   // taken, ignoring case
        {"IA|B|ab@cd.ef|Computer7|xy|0|419|English|", "M|1|"}, // reserved
        {"IA|B|ab@cd.ef|player2!|xy|0|419|English|", "M|2|"},  // bad characters
        {"IA|B|a@b.c|zed|xy|0|419|English|", "M|2|"},          // bad e-mail
        {"IA|B|ab@cd.ef|zed|x y|0|419|English|", "M|2|"},      // bad password
        {"IA|B|ab@cd.ef|zed|xy|0|420|English|", "M|2|"},       // wrong version
        {"I" + std::string(21, 'A') + "|B|ab@cd.ef|zed|xy|0|419|English|", "M|2|"},
    };
    for (const auto& [sent, answer] : registrations) {
        c2->send(sent);
        EXPECT_EQ(c2->read(answer.size(), kSlowHash), answer) << sent;
    }

    auto c3 = connect();
    // B| is a refusal and A| a success. The fifth login succeeds on the same connection after four
    // refusals.
    const std::vector<std::pair<std::string, std::string>> logins = {
        {"Aplayer1|wrong|419|English|0|0|1|", "B|"},
        {"APlayer1|pw_1|419|English|0|0|1|", "B|"}, // case-sensitive
        {"Aplayer1|pw_1|420|English|0|0|1|", "B|"},
        {"Aabcdefghijk|pw_1|419|English|0|0|1|", "B|"}, // oversized name
        {"Aplayer1|pw_1|419|English|-12|7|1|", "A|"},   // same connection after B
    };
    for (const auto& [sent, answer] : logins) {
        c3->send(sent);
        EXPECT_EQ(c3->read(answer.size(), kSlowHash), answer) << sent;
    }
    // No bytes come back: flush returns an empty string.
    c3->send("Aplayer1|pw_1|419|English|0|0|1|"); // a second login on a logged-in connection
    EXPECT_EQ(c3->flush(), "");

    // Only the name, the argon2id hash and the creation time are stored.
    sqlite3* db = nullptr;
    // Reads the file directly, read-only. Column 3 holds the hash.
    ASSERT_EQ(sqlite3_open_v2(cfg_.dbPath.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT * FROM accounts", -1, &st, nullptr);
    int rows = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        ++rows;
        const std::string hash = reinterpret_cast<const char*>(sqlite3_column_text(st, 3));
        // Fixes the algorithm, the version and the costs t=2 and m=65536 KiB set above.
        EXPECT_TRUE(hash.starts_with("$argon2id$v=19$m=65536,t=2,p=1$")) << hash;
        // No column may contain the password, the surname or the e-mail domain.
        for (int col = 0; col < sqlite3_column_count(st); ++col) {
            const auto* text = sqlite3_column_text(st, col);
            const std::string value = text ? reinterpret_cast<const char*>(text) : "";
            EXPECT_EQ(value.find("pw_1"), std::string::npos);
            EXPECT_EQ(value.find("Surname"), std::string::npos);
            EXPECT_EQ(value.find("mail.bg"), std::string::npos);
        }
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    EXPECT_EQ(rows, 1);
    // The database file's mode must be exactly owner read and write.
    EXPECT_EQ(std::filesystem::status(cfg_.dbPath).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// A second login as player1 ends the first session. The old connection gets I| and a graceful
// close, the joiner at player1's table gets P|, and the observer sees E|player1 followed by N|3|.
TEST_F(AccountTest, NewestLoginReplacesTheOlderSession) {
    startServer();
    registerPlayers(3);
    auto observer = lobby("player3");
    auto host = lobby("player1");
    EXPECT_EQ(observer->flush(), "N|2|");
    host->send("BBelote 4 Players|");
    EXPECT_EQ(host->flush(), "");
    auto joiner = lobby("player2");
    joiner->send("Oplayer1|");
    EXPECT_EQ(host->flush(), "F|player2|");
    // The observer saw the table created at 1/4, then updated to 2/4 after the join.
    EXPECT_EQ(observer->flush(), "C|player1|Belote 4 Players|1/4|CreateGame|0|N|3|"
                                 "D|player1|Belote 4 Players|2/4|CreateGame|0|");

    auto again = connect();
    again->send("Aplayer1|pw_1|419|English|0|0|1|");
    EXPECT_EQ(again->read(2), "A|");
    EXPECT_EQ(host->read(2), "I|");
    EXPECT_TRUE(host->closedGracefully());
    EXPECT_EQ(joiner->flush(), "P|");
    EXPECT_EQ(observer->flush(), "E|player1|N|3|");
}

TEST_F(AccountTest, PasswordChange) {
    startServer();
    registerPlayers(1);
    auto p1 = lobby("player1");
    // Each message carries the old password, the new one and the new one again. An
    // eleven-character password gets the same answer as bad characters.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Spw_1|new_2|new_2|", "T|The password has been changed|"},
        {"Swrong|abc|abc|", "T|The old password is not correct|"},
        {"Snew_2|abc|abd|", "T|The second password that you provided is different from the first one|"},
        {"Snew_2|a b|a b|", "T|Unacceptable characters in the password|"},
        {"Snew_2|abcdefghijk|abcdefghijk|", "T|Unacceptable characters in the password|"},
        {"S|||", "T|Please enter a Password|"},
    };
    for (const auto& [sent, answer] : cases) {
        p1->send(sent);
        EXPECT_EQ(p1->read(answer.size()), answer) << sent;
    }
    // After the change the old password is refused and the new one accepted. The log is then
    // searched for every password used.
    auto old = connect();
    old->send("Aplayer1|pw_1|419|English|0|0|1|");
    EXPECT_EQ(old->read(2), "B|");
    auto fresh = connect();
    fresh->send("Aplayer1|new_2|419|English|0|0|1|");
    EXPECT_EQ(fresh->read(2), "A|");
    const std::string log = logText();
    for (const char* secret : {"pw_1", "new_2", "wrong"})
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
}

TEST_F(AccountTest, PasswordChangesAreRateLimited) {
    // With a limit of two per minute, the third attempt gets the try-later answer, so failed
    // attempts count toward the limit.
    cfg_.passwordChangesPerMinute = 2;
    startServer();
    registerPlayers(1);
    auto p1 = lobby("player1");
    for (const char* answer : {"T|The old password is not correct|", "T|The old password is not correct|",
                               "T|Please try again later|"}) {
        p1->send("Swrong|abc|abc|");
        EXPECT_EQ(p1->read(std::strlen(answer)), answer);
    }
}

// A login re-hashes a stored password only to a higher cost: a server started with a weaker cost
// never weakens the accounts it already has.
TEST_F(AccountTest, ALoginRehashesOnlyToAHigherCost) {
    // Stored costs are given as t and bytes, and the expected prefix shows memory in KiB: 65536
    // bytes gives m=64, 8192 gives m=8. The hash is raised only when neither cost would drop and
    // one would rise. Equal costs keep it.
    struct Case {
        std::uint64_t storedOps, storedMem, ops, mem;
        const char* after;
    };
    // Small costs, so the cases run fast; only their order matters.
    const Case cases[] = {
        {2, 65536, 1, 8192, "$argon2id$v=19$m=64,t=2,p=1$"}, // weaker server: kept
        {1, 8192, 2, 65536, "$argon2id$v=19$m=64,t=2,p=1$"}, // stronger server: raised
        {3, 8192, 2, 65536, "$argon2id$v=19$m=8,t=3,p=1$"},  // would lower the time: kept
        {1, 65536, 2, 8192, "$argon2id$v=19$m=64,t=1,p=1$"}, // would lower the memory: kept
        {1, 8192, 1, 8192, "$argon2id$v=19$m=8,t=1,p=1$"},
    };
    ASSERT_TRUE(PasswordHasher::initialise());
    int n = 0;
    for (const Case& c : cases) {
        // Each case uses its own database file. The account is inserted before the server starts,
        // and its hash is read back after the server stops.
        cfg_.dbPath = dir_ + "/case" + std::to_string(++n) + ".db";
        cfg_.hashOps = c.ops;
        cfg_.hashMemBytes = c.mem;
        AccountStore store;
        std::string error;
        ASSERT_TRUE(store.open(cfg_.dbPath, error)) << error;
        ASSERT_EQ(store.insert("player1", *PasswordHasher(c.storedOps, c.storedMem).hash("pw_1")),
                  AccountStore::Insert::Ok);
        startServer();
        login("player1");
        stopServer();
        EXPECT_TRUE(store.hashOf("player1")->starts_with(c.after)) << "case " << n;
    }
}

// The first server ends with its scope, before the second opens the same file.
TEST_F(AccountTest, AccountsSurviveARestart) {
    const std::string db = dir_ + "/accounts.db";
    {
        ServerProcess server(db, dir_ + "/first.log");
        ASSERT_NE(server.port(), 0);
        Client c(server.port());
        c.send("Iplayer1|Surname|player1@mail.bg|player1|pw_1|0|419|English|");
        EXPECT_EQ(c.read(4), "M|0|");
    }
    ServerProcess server(db, dir_ + "/second.log");
    ASSERT_NE(server.port(), 0);
    Client c(server.port());
    c.send("Aplayer1|pw_1|419|English|0|0|1|");
    EXPECT_EQ(c.read(2), "A|");
}

// 8 clients × 6 rounds register user0 to user47, and only names answered M|0| count as committed.
// Eight further registrations are still unanswered when kill9 ends the process.
TEST_F(AccountTest, KillDuringRegistrationsLosesNoCommittedAccount) {
    const std::string db = dir_ + "/accounts.db";
    std::set<std::string> committed;
    {
        ServerProcess server(db, dir_ + "/first.log");
        ASSERT_NE(server.port(), 0);
        // Eight connections register in turn; the server is killed while answers are still due.
        std::vector<std::unique_ptr<Client>> clients;
        for (int i = 0; i < 8; ++i)
            clients.push_back(std::make_unique<Client>(server.port()));
        int next = 0;
        for (int round = 0; round < 6; ++round)
            for (auto& c : clients) {
                const std::string name = "user" + std::to_string(next++);
                c->send("IA|B|ab@cd.ef|" + name + "|pw|0|419|English|");
                if (c->read(4) == "M|0|") committed.insert(name);
            }
        for (auto& c : clients)
            c->send("IA|B|ab@cd.ef|late" + std::to_string(next++) + "|pw|0|419|English|");
        server.kill9();
    }
    ASSERT_FALSE(committed.empty());

    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &raw), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    // An intact database answers integrity_check with a single row reading "ok".
    sqlite3_prepare_v2(raw, "PRAGMA integrity_check", -1, &st, nullptr);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "ok");
    sqlite3_finalize(st);
    sqlite3_close(raw);

    ServerProcess server(db, dir_ + "/second.log");
    ASSERT_NE(server.port(), 0);
    // Each committed name must log in with its password on the restarted server.
    for (const std::string& name : committed) {
        Client c(server.port());
        c.send("A" + name + "|pw|419|English|0|0|1|");
        EXPECT_EQ(c.read(2), "A|") << name;
    }
}
