/*
 * Runs account jobs on a fixed set of threads, each bound to its own AccountStore opened in start.
 * submit queues a job and wakes one worker, and run takes jobs in arrival order and counts them in
 * running_ while they execute. stop empties the queue and joins every thread.
 */
#include "AuthPool.h"

AuthPool::AuthPool(std::string dbPath, PasswordHasher hasher, int workers, int queueLimit)
    : dbPath_(std::move(dbPath)), hasher_(hasher), workers_(workers),
      queueLimit_(static_cast<std::size_t>(queueLimit)) {}

AuthPool::~AuthPool() {
    stop();
}

bool AuthPool::start(std::string& error) {
    for (int i = 0; i < workers_; ++i) {
        auto store = std::make_unique<AccountStore>();
        if (!store->open(dbPath_, error)) return false;
        stores_.push_back(std::move(store));
    }
    for (auto& store : stores_)
        threads_.emplace_back([this, s = store.get()] { run(s); });
    return true;
}

bool AuthPool::submit(Job job) {
    {
        // With 2 workers and a queue limit of 3, five jobs taken or waiting fill the pool and the
        // sixth is refused.
        std::lock_guard lock(mutex_);
        // Counted against workers plus queue: a job an idle worker has not taken yet is not waiting.
        if (stopping_ || jobs_.size() + running_ >= static_cast<std::size_t>(workers_) + queueLimit_)
            return false;
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
    return true;
}

void AuthPool::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // Jobs not yet taken are discarded, and jobs already running finish before the joins
        // return.
        jobs_.clear();
    }
    wake_.notify_all();
    for (auto& t : threads_)
        if (t.joinable()) t.join();
    threads_.clear();
}

void AuthPool::run(AccountStore* store) {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // Stopping is checked before a job is taken, so every worker woken by stop exits.
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
            ++running_;
        }
        job(*store, hasher_);
        std::lock_guard lock(mutex_);
        --running_;
    }
}
