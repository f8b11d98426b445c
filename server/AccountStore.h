#pragma once

#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

// The account database: name, argon2id hash and creation time, nothing else. Every statement is
// prepared with bound parameters. One object per thread.
class AccountStore {
  public:
    static constexpr int kSchemaVersion = 1;

    enum class Insert { Ok, Taken, Error };

    AccountStore() = default;
    ~AccountStore();
    AccountStore(const AccountStore&) = delete;
    AccountStore& operator=(const AccountStore&) = delete;

    // Opens (creating with mode 0600 when missing) and brings the schema up to date.
    bool open(const std::string& path, std::string& error);

    // The stored hash of the account whose name is exactly `name`.
    std::optional<std::string> hashOf(std::string_view name);
    bool nameTaken(std::string_view name); // ignoring ASCII case
    Insert insert(std::string_view name, const std::string& hash);
    bool updateHash(std::string_view name, const std::string& hash);

  private:
    bool exec(const char* sql, std::string& error);

    sqlite3* db_ = nullptr;
};
