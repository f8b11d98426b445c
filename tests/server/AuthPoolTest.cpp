#include "AuthPool.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <future>
#include <stdlib.h>

using namespace std::chrono_literals;

// The pool takes one job per worker plus a full queue. A job that an idle worker has not taken yet
// is not waiting: 33 logins arriving together at one worker and a queue of 32 are all accepted.
TEST(AuthPool, TakesAJobPerWorkerPlusAFullQueue) {
    char tmpl[] = "/tmp/trumvale-authpool-test-XXXXXX";
    const std::string dir = ::mkdtemp(tmpl);
    {
        AuthPool pool(dir + "/accounts.db", PasswordHasher(1, 8192), 1, 32);
        std::promise<void> firstRunning, release;
        std::shared_future<void> released = release.get_future().share();
        std::promise<void> allDone;
        int ran = 0; // only the one worker touches it
        auto job = [&](AccountStore&, const PasswordHasher&) {
            if (++ran == 1) {
                firstRunning.set_value();
                released.wait();
            }
            if (ran == 33) allDone.set_value();
        };

        // Submitted before the worker has taken any, as when they arrive in one turn of the loop.
        for (int i = 1; i <= 33; ++i)
            EXPECT_TRUE(pool.submit(job)) << "job " << i;
        EXPECT_FALSE(pool.submit(job));

        std::string error;
        ASSERT_TRUE(pool.start(error)) << error;
        ASSERT_EQ(firstRunning.get_future().wait_for(60s), std::future_status::ready);
        EXPECT_FALSE(pool.submit(job)); // one running and 32 waiting: still full
        release.set_value();
        ASSERT_EQ(allDone.get_future().wait_for(60s), std::future_status::ready);
        pool.stop();
    }
    std::filesystem::remove_all(dir);
}
