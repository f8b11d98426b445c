// The program itself, started as a user starts it (offscreen, silent, with the test's
// profile), and ended from outside.
#include "TestKit.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The test process's own environment, copied into each program that is started.
extern char** environ;

namespace {
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A run of the program with the test's environment, the debug trace on and the given
// variables added; what it prints is collected in `output`.
class Program {
  public:
    // The child's environment is the test's own plus TRUMVALE_DEBUG=1, then the given variables.
    // Because `set` replaces an existing entry, a given TRUMVALE_DEBUG overrides the 1.
    explicit Program(std::initializer_list<std::pair<std::string, std::string>> variables = {}) {
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e)
            env.emplace_back(*e);
        auto set = [&env](const std::string& name, const std::string& value) {
            // The match includes "=", so replacing TRUMVALE_SEED leaves a variable such as
            // TRUMVALE_SEEDX alone.
            std::erase_if(env, [&](const std::string& e) { return e.starts_with(name + "="); });
            env.push_back(name + "=" + value);
        };
        set("TRUMVALE_DEBUG", "1");
        for (const auto& [name, value] : variables)
            set(name, value);
        // envp points into the strings held by env, so env must stay unchanged until posix_spawn
        // has returned.
        std::vector<char*> envp;
        for (std::string& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);

        int out[2];
        // Both ends are close-on-exec, so the child keeps only the dup2 copies on fds 1 and 2
        // (dup2 copies do not inherit the flag). If the pipe fails, m_pid stays -1 and Started()
        // is false.
        if (::pipe2(out, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // stdout and stderr share one pipe, so `output` holds both, interleaved as written.
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
        // As started from a terminal: SIGTERM and SIGINT at their defaults, none blocked.
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t signals;
        sigemptyset(&signals);
        sigaddset(&signals, SIGTERM);
        sigaddset(&signals, SIGINT);
        // SIGTERM and SIGINT are reset to their default actions in the child, so an ignored
        // disposition inherited from the test runner does not survive exec. The empty mask means
        // no signal starts out blocked. Both settings take effect only through the flags set
        // below.
        posix_spawnattr_setsigdefault(&attributes, &signals);
        sigemptyset(&signals);
        posix_spawnattr_setsigmask(&attributes, &signals);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
        char* argv[] = {const_cast<char*>(TRUMVALE_PROGRAM), nullptr};
        // On failure m_pid is -1; the read end is still kept, and it sees end-of-file once the
        // write end below is closed.
        if (posix_spawn(&m_pid, TRUMVALE_PROGRAM, &actions, &attributes, argv, envp.data()) != 0) m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
        ::close(out[1]);
        m_output = out[0];
    }

    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // A test that fails before the program ends would otherwise leave it running. WaitForExit sets
    // m_pid to -1 after reaping, which skips the kill.
    ~Program() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        if (m_output >= 0) ::close(m_output);
    }

    bool Started() const { return m_pid > 0; }

    // True once the program has printed `text`, false when it has not within `limit`.
    bool WaitForOutput(const std::string& text, Clock::duration limit) {
        const auto end = Clock::now() + limit;
        // The search covers everything read so far, so text split across two reads is still found.
        while (output.find(text) == std::string::npos)
            if (!ReadSome(end)) return false;
        return true;
    }

    void Signal(int number) const { ::kill(m_pid, number); }

    // The status of the program's end (as waitpid gives it), or nothing when it still runs
    // after `limit`.
    std::optional<int> WaitForExit(Clock::duration limit) {
        const auto end = Clock::now() + limit;
        // Drains the output until end-of-file, or until the time is up.
        while (ReadSome(end)) {
        }
        int status = 0;
        // With time left, waitpid blocks, since the output has ended. After the deadline WNOHANG
        // returns 0 for a program that still runs, which gives nullopt.
        if (::waitpid(m_pid, &status, Clock::now() < end ? 0 : WNOHANG) != m_pid) return std::nullopt;
        // The pid is already reaped; resetting it keeps the destructor from signalling it.
        m_pid = -1;
        return status;
    }

    std::string output;

  private:
    // Reads what is there before `end`; false at the end of the output or of the time.
    bool ReadSome(Clock::time_point end) {
        // Truncated to whole milliseconds, so less than 1 ms left counts as 0 and ends the wait.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        pollfd p{m_output, POLLIN, 0};
        // A poll timeout or error ends the read as "nothing more".
        if (left <= 0 || ::poll(&p, 1, int(left)) <= 0) return false;
        char buffer[4096];
        const ssize_t n = ::read(m_output, buffer, sizeof buffer);
        // 0 means end-of-file: every copy of the write end is closed.
        if (n <= 0) return false;
        output.append(buffer, std::size_t(n));
        return true;
    }

    pid_t m_pid = -1;
    int m_output = -1;
};

// The window is up and the main loop runs.
constexpr const char* kWindowReady = "Window: ready";
} // namespace

// Each signal gets a fresh profile and a fresh process. Passing requires a normal exit with status
// 0, not death by the signal.
TEST(Program, SigtermAndSigintCloseItAsClosingItsWindowDoes) {
    for (int number : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(strsignal(number));
        kit::TempProfile profile;
        Program program;
        ASSERT_TRUE(program.Started());
        // The signal is sent only after the main loop runs; the collected output is printed on
        // failure.
        ASSERT_TRUE(program.WaitForOutput(kWindowReady, 60s)) << program.output;
        program.Signal(number);
        const std::optional<int> status = program.WaitForExit(60s);
        ASSERT_TRUE(status.has_value()) << "still running";
        EXPECT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
        EXPECT_EQ(WEXITSTATUS(*status), 0) << program.output;
    }
}

// The seed must be a plain unsigned decimal that fits in 64 bits. 18446744073709551615 is the
// largest accepted value, and one more is rejected. Signs, spaces, a hex prefix and trailing
// letters are all rejected.
TEST(Program, ASeedThatIsNoUnsigned64BitDecimalEndsItAtStartWithStatus2) {
    struct Case {
        const char* seed;
        bool valid;
    };
    const Case cases[] = {
        {"abc", false},
        {"99999999999999999999999", false},
        {"18446744073709551616", false},
        {"-1", false},
        {"12x", false},
        {" 12", false},
        {"0x10", false},
        {"+5", false},
        {"", true}, // set but empty: not set
        {"0", true},
        {"18446744073709551615", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("TRUMVALE_SEED=\"") + c.seed + "\"");
        kit::TempProfile profile;
        Program program({{"TRUMVALE_SEED", c.seed}});
        ASSERT_TRUE(program.Started());
        // A valid seed must bring the window up and is then ended by SIGTERM. An invalid one must
        // end on its own, with status 2, within the limit.
        if (c.valid) {
            ASSERT_TRUE(program.WaitForOutput(kWindowReady, 60s)) << program.output;
            program.Signal(SIGTERM);
        }
        const std::optional<int> status = program.WaitForExit(60s);
        ASSERT_TRUE(status.has_value()) << "still running";
        ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
        EXPECT_EQ(WEXITSTATUS(*status), c.valid ? 0 : 2) << program.output;
        if (!c.valid) {
            EXPECT_NE(program.output.find("TRUMVALE_SEED"), std::string::npos)
                << "the message names the variable";
            // No "Sound:" line shows the program stopped before setting up sound.
            EXPECT_EQ(program.output.find("Sound:"), std::string::npos) << "ended before anything was set up";
        }
    }
}

TEST(Program, TheAudioLibraryStartsWithTheFirstSoundNotBeforeTheWindow) {
    kit::TempProfile profile;
    Program program;
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(program.WaitForOutput(kWindowReady, 60s)) << program.output;
    // The ready line has been printed and no "Sound:" line has, so starting the program alone does
    // not set up the audio library.
    EXPECT_EQ(program.output.find("Sound:"), std::string::npos) << program.output;
    program.Signal(SIGTERM);
    ASSERT_TRUE(program.WaitForExit(60s).has_value()) << "still running";
}
