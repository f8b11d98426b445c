#pragma once

#include "AccountStore.h"
#include "PasswordHasher.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Worker threads for the slow account work (argon2id and SQLite), so the network thread never
// waits on it. Each worker owns its own database connection. The pool holds one job per worker
// plus a bounded queue; past that it refuses the job and the caller gives the "busy" answer.
class AuthPool {
  public:
    using Job = std::function<void(AccountStore&, const PasswordHasher&)>;

    AuthPool(std::string dbPath, PasswordHasher hasher, int workers, int queueLimit);
    ~AuthPool();
    AuthPool(const AuthPool&) = delete;
    AuthPool& operator=(const AuthPool&) = delete;

    // Starts the workers; false when a worker cannot open the database.
    bool start(std::string& error);
    bool submit(Job job);
    void stop();

  private:
    void run(AccountStore* store);

    std::string dbPath_;
    PasswordHasher hasher_;
    int workers_;
    std::size_t queueLimit_;
    std::vector<std::thread> threads_;
    std::vector<std::unique_ptr<AccountStore>> stores_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;    // not yet taken by a worker
    std::size_t running_ = 0; // jobs the workers are doing
    bool stopping_ = false;
};
