/*
 * Keeps user accounts in a SQLite file: open creates the file owner-only, switches it to WAL,
 * creates the meta and accounts tables in one transaction and refuses any stored schema version
 * other than kSchemaVersion. The other methods each prepare one statement through the Statement
 * guard, bind text parameters and run a single step, so open must succeed before any of them is
 * called. Each name is stored twice, as given and lowered through FieldRules::lower in name_key,
 * and name_key's UNIQUE constraint is what insert reports as Taken.
 */
#include "AccountStore.h"

#include "FieldRules.h"

#include <sqlite3.h>

#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Finalises a prepared statement when it goes out of scope.
struct Statement {
    sqlite3_stmt* s = nullptr;
    // A failed prepare leaves s null, which operator bool reports, and callers test that before
    // binding.
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &s, nullptr); }
    ~Statement() { sqlite3_finalize(s); }
    explicit operator bool() const { return s != nullptr; }
    void bind(int i, std::string_view text) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view need not outlive the call.
        sqlite3_bind_text(s, i, text.data(), int(text.size()), SQLITE_TRANSIENT);
    }
};

} // namespace

AccountStore::~AccountStore() {
    if (db_) sqlite3_close(db_);
}

bool AccountStore::exec(const char* sql, std::string& error) {
    char* msg = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &msg) != SQLITE_OK) {
        error = msg ? msg : "sqlite error";
        sqlite3_free(msg);
        return false;
    }
    return true;
}

bool AccountStore::open(const std::string& path, std::string& error) {
    // Create the file with owner-only access before SQLite sees it.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot open " + path;
        return false;
    }
    ::close(fd);
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr) !=
        SQLITE_OK) {
        error = db_ ? sqlite3_errmsg(db_) : "cannot open database";
        return false;
    }
    // A locked database is retried for up to 5000 ms before a statement fails with SQLITE_BUSY.
    sqlite3_busy_timeout(db_, 5000);
    if (!exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", error)) return false;
    // BEGIN IMMEDIATE takes the write lock first, so two connections opening at once cannot both
    // create the tables, and INSERT OR IGNORE keeps an existing version row.
    if (!exec("BEGIN IMMEDIATE;"
              "CREATE TABLE IF NOT EXISTS meta(key TEXT PRIMARY KEY, value TEXT NOT NULL);"
              "CREATE TABLE IF NOT EXISTS accounts("
              " id INTEGER PRIMARY KEY,"
              " name TEXT NOT NULL,"
              " name_key TEXT NOT NULL UNIQUE,"
              " pwhash TEXT NOT NULL,"
              " created_at INTEGER NOT NULL);"
              "INSERT OR IGNORE INTO meta(key, value) VALUES('schema_version', '1');"
              "COMMIT;",
              error)) {
        exec("ROLLBACK;", error);
        return false;
    }
    Statement st(db_, "SELECT value FROM meta WHERE key = 'schema_version'");
    if (!st || sqlite3_step(st.s) != SQLITE_ROW) {
        error = "database has no schema version";
        return false;
    }
    const auto* v = reinterpret_cast<const char*>(sqlite3_column_text(st.s, 0));
    // kSchemaVersion 1 is compared as the text "1", so a file holding "2" is refused with
    // "unsupported schema version 2".
    if (!v || std::string_view(v) != std::to_string(kSchemaVersion)) {
        error = std::string("unsupported schema version ") + (v ? v : "?");
        return false;
    }
    return true;
}

std::optional<std::string> AccountStore::hashOf(std::string_view name) {
    Statement st(db_, "SELECT pwhash FROM accounts WHERE name = ?1");
    if (!st) return std::nullopt;
    st.bind(1, name);
    if (sqlite3_step(st.s) != SQLITE_ROW) return std::nullopt;
    const auto* h = reinterpret_cast<const char*>(sqlite3_column_text(st.s, 0));
    return h ? std::optional<std::string>(h) : std::nullopt;
}

bool AccountStore::nameTaken(std::string_view name) {
    Statement st(db_, "SELECT 1 FROM accounts WHERE name_key = ?1");
    // A statement that cannot be prepared counts as taken, so a registration is refused rather
    // than attempted.
    if (!st) return true;
    st.bind(1, FieldRules::lower(name));
    return sqlite3_step(st.s) == SQLITE_ROW;
}

AccountStore::Insert AccountStore::insert(std::string_view name, const std::string& hash) {
    Statement st(db_, "INSERT INTO accounts(name, name_key, pwhash, created_at) VALUES(?1, ?2, ?3, ?4)");
    if (!st) return Insert::Error;
    st.bind(1, name);
    st.bind(2, FieldRules::lower(name));
    st.bind(3, hash);
    sqlite3_bind_int64(st.s, 4, static_cast<sqlite3_int64>(std::time(nullptr)));
    const int rc = sqlite3_step(st.s);
    if (rc == SQLITE_DONE) return Insert::Ok;
    // The low byte of an extended code is its primary code, so every constraint variant, including
    // the name_key UNIQUE clash, maps to Taken.
    if ((sqlite3_extended_errcode(db_) & 0xFF) == SQLITE_CONSTRAINT) return Insert::Taken;
    return Insert::Error;
}

bool AccountStore::updateHash(std::string_view name, const std::string& hash) {
    Statement st(db_, "UPDATE accounts SET pwhash = ?1 WHERE name = ?2");
    if (!st) return false;
    st.bind(1, hash);
    st.bind(2, name);
    // A name that is not stored changes zero rows and gives false even though the step succeeded.
    return sqlite3_step(st.s) == SQLITE_DONE && sqlite3_changes(db_) == 1;
}
