/*
 * Lets Tabla tests ask gnubg about backgammon plays, with gnubg run as a child process. Link
 * spawns gnubg with a script and writes one request line per question to its standard input. The
 * answer line comes back on a separate pipe at descriptor 3, while gnubg's own output goes to a
 * log whose tail Diagnosis reports. Requests carry both sides' 25 counts in gnubg's numbering,
 * converted from Tabla places by Side and PlaceOf, and answers are lists of plays made of (from,
 * to) pairs. Apply and DiceUsed work on such plays without gnubg, and PlayThrough replays one on a
 * Tabla game die by die. Failures leave a message in m_error and return nullopt or false.
 */
#include "GnubgLink.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace tabla_gnubg {
namespace {
// The answer's file descriptor inside gnubg: its standard output carries its own board
// drawings and messages, which go to the log.
constexpr int kAnswerFd = 3;
// The longest wait for one answer: a listing of every play of a double takes milliseconds.
constexpr int kAnswerTimeoutMs = 60000;

bool Executable(const std::string& path) {
    return !path.empty() && access(path.c_str(), X_OK) == 0;
}

// gnubg's 25 counts of the player: its points 1-24 from its own bear-off end, then its bar.
std::array<int, 25> Side(const Counts& c, int player) {
    std::array<int, 25> side{};
    for (int g = 1; g <= 25; ++g)
        side[std::size_t(g - 1)] = (player == 1 ? c.p1 : c.p2)[std::size_t(PlaceOf(player, g))];
    return side;
}

// Reads whole (from, to) pairs until the numbers run out; a lone trailing number is ignored.
Play ParsePlay(const std::string& text) {
    Play play;
    std::istringstream in(text);
    int from = 0, to = 0;
    while (in >> from >> to)
        play.emplace_back(from, to);
    return play;
}
} // namespace

// Searches PATH in order, skipping empty entries, and falls back to the fixed path. It returns ""
// when no executable gnubg is found.
std::string FindProgram() {
    if (const char* path = std::getenv("PATH")) {
        std::istringstream dirs(path);
        std::string dir;
        while (std::getline(dirs, dir, ':'))
            if (!dir.empty() && Executable(dir + "/gnubg")) return dir + "/gnubg";
    }
    return Executable("/usr/games/gnubg") ? "/usr/games/gnubg" : "";
}

// Examples: for player 1, gnubg point 1 is place 23 and point 24 is place 0; for player 2, point 1
// is place 0 and point 24 is place 23.
int PlaceOf(int player, int gnubgPoint) {
    if (gnubgPoint == 25) return player == 1 ? Tabla::kBar1 : Tabla::kBar2;
    if (gnubgPoint <= 0) return player == 1 ? Tabla::kTray1 : Tabla::kTray2;
    // Player 1 moves up and bears off beyond point 23; player 2 moves down, beyond point 0.
    return player == 1 ? 24 - gnubgPoint : gnubgPoint - 1;
}

// Both count arrays are indexed by the same place numbers. Only a board place (below 24) holding
// exactly one opposing checker is a hit, which sends that checker to the opponent's bar.
Counts Apply(const Counts& c, int player, const Play& play) {
    Counts n = c;
    auto& mine = player == 1 ? n.p1 : n.p2;
    auto& theirs = player == 1 ? n.p2 : n.p1;
    const int theirBar = player == 1 ? Tabla::kBar2 : Tabla::kBar1;
    for (const auto& [from, to] : play) {
        const int a = PlaceOf(player, from), b = PlaceOf(player, to);
        --mine[std::size_t(a)];
        ++mine[std::size_t(b)];
        if (b < 24 && theirs[std::size_t(b)] == 1) {
            theirs[std::size_t(b)] = 0;
            ++theirs[std::size_t(theirBar)];
        }
    }
    return n;
}

// With doubles, each move costs pips/die, and a bear-off costs the rounded-up share, e.g. die 4
// from point 6: (6+3)/4 = 2. Otherwise a bear-off costs one die when `from` is at most the larger
// die, and any other move costs one die when its pips equal a die, else two.
int DiceUsed(const Play& play, int die1, int die2) {
    int used = 0;
    for (const auto& [from, to] : play) {
        const int pips = from - to;
        if (die1 == die2)
            used += to == 0 ? (from + die1 - 1) / die1 : pips / die1; // a bear-off may waste pips
        else if (to == 0)
            used += from <= std::max(die1, die2) ? 1 : 2;
        else
            used += pips == die1 || pips == die2 ? 1 : 2;
    }
    return used;
}

// Depth-first search: each unfinished step is advanced by one distinct die value from m_moves, and
// the move checker decides each single move. A branch that fails is undone from a snapshot of the
// state the checker changes. Success needs every step at its goal and the board equal to Apply's
// result; the game is then left there, otherwise it is restored to the start.
bool PlayThrough(Tabla& game, int player, const Play& play, const MoveChecker& move) {
    struct Snapshot {
        std::array<POINT, Tabla::kPools> rest, pos;
        std::array<int, 4> moves;
        int koi;
        bool rolled;
    };
    auto save = [&] {
        return Snapshot{TablaTestProbe::m_poolRest(game), game.m_poolPos, game.m_moves, game.KoiENaRed,
                        game.m_rolled};
    };
    auto restore = [&](const Snapshot& s) {
        TablaTestProbe::m_poolRest(game) = s.rest;
        game.m_poolPos = s.pos;
        game.m_moves = s.moves;
        game.KoiENaRed = s.koi;
        game.m_rolled = s.rolled;
    };
    const Counts target = Apply(tabla_test::Read(game), player, play);
    Play steps = play; // (where the checker is now, where it goes), in gnubg's numbering
    std::function<bool()> search = [&]() -> bool {
        bool done = true;
        for (const auto& [now, goal] : steps)
            done = done && now == goal;
        if (done) return tabla_test::Read(game) == target;
        for (auto& step : steps) {
            if (step.first == step.second) continue;
            std::array<bool, 7> tried{};
            for (const int d : game.m_moves) {
                if (d <= 0 || d > 6 || tried[std::size_t(d)]) continue;
                tried[std::size_t(d)] = true;
                // Clamping lets a larger die bear off, e.g. point 3 with a 5 gives 0. This is only
                // allowed when the goal is 0, and a step may never pass its goal.
                const int next = std::max(step.first - d, 0);
                if (next < step.second || (next == 0 && step.second != 0)) continue;
                const Snapshot before = save();
                const int was = step.first;
                if (move(PlaceOf(player, was), PlaceOf(player, next))) {
                    step.first = next;
                    if (search()) return true;
                    step.first = was;
                }
                restore(before);
            }
        }
        return false;
    };
    const Snapshot start = save();
    if (search()) return true;
    restore(start);
    return false;
}

Link::Link(const std::string& program, const std::string& folder) {
    signal(SIGPIPE, SIG_IGN); // a gnubg that ended shows as a failed write, not a lost process
    m_logPath = folder + "/gnubg.log";
    const std::string prefs = folder + "/prefs";
    mkdir(prefs.c_str(), 0700);
    int in[2] = {-1, -1}, out[2] = {-1, -1};
    // O_CLOEXEC keeps the other ends out of the child; dup2 onto 0 and 3 gives the child its own
    // copies without the flag.
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) {
        m_error = std::string("pipe: ") + std::strerror(errno);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], kAnswerFd);
    // File actions run in order: descriptor 1 is opened on the log first, and descriptor 2 is then
    // made a copy of it.
    posix_spawn_file_actions_addopen(&actions, 1, m_logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);

    // Its own home and preferences; no display, so it never opens a window.
    std::vector<std::string> env = {"HOME=" + folder, "TABLA_GNUBG_FD=" + std::to_string(kAnswerFd)};
    // The inherited variables replaced above are filtered out, so each appears only once.
    for (char** e = environ; *e; ++e) {
        const std::string var = *e;
        if (var.rfind("HOME=", 0) != 0 && var.rfind("DISPLAY=", 0) != 0 &&
            var.rfind("WAYLAND_DISPLAY=", 0) != 0 && var.rfind("TABLA_GNUBG_FD=", 0) != 0)
            env.push_back(var);
    }
    std::vector<std::string> args = {program, "-q", "-t", "-r", "-s", prefs, "-p", TABLA_GNUBG_SCRIPT};
    std::vector<char*> argv, envp;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    // posix_spawn uses the given path without a PATH search and returns its error number instead
    // of setting errno.
    const int rc = posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // Only the child keeps the write end of the answer pipe, so ReadLine sees end-of-file when
    // gnubg exits.
    close(in[0]);
    close(out[1]);
    if (rc != 0) {
        m_error = "cannot start " + program + ": " + std::strerror(rc);
        m_pid = -1;
        close(in[1]);
        close(out[0]);
        return;
    }
    m_in = in[1];
    m_out = out[0];
}

// Sends "Q" and closes its input, then checks 100 times 50 ms (5 s) for the child's exit before
// killing and reaping it. The write's result is ignored.
Link::~Link() {
    if (m_in >= 0) {
        const char quit[] = "Q\n";
        [[maybe_unused]] const ssize_t n = write(m_in, quit, sizeof quit - 1);
        close(m_in);
    }
    if (m_out >= 0) close(m_out);
    if (m_pid <= 0) return;
    // It quits on "Q" or at the end of its input; a gnubg that hangs is ended after a while.
    for (int i = 0; i < 100; ++i) {
        if (waitpid(m_pid, nullptr, WNOHANG) == m_pid) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(m_pid, SIGKILL);
    waitpid(m_pid, nullptr, 0);
}

// Returns m_error followed by at most the last 2000 bytes of the log, prefixed with "..." when
// cut.
std::string Link::Diagnosis() const {
    std::ifstream log(m_logPath);
    std::stringstream text;
    text << log.rdbuf();
    std::string all = text.str();
    if (all.size() > 2000) all = "..." + all.substr(all.size() - 2000);
    return m_error + "\n--- gnubg output (" + m_logPath + ") ---\n" + all;
}

// Bytes after the first newline stay in m_buffer for the next call. The 60-second limit applies to
// each wait for data, not to the whole line, and end of input counts as gnubg having ended.
bool Link::ReadLine(std::string& line) {
    for (;;) {
        const std::size_t end = m_buffer.find('\n');
        if (end != std::string::npos) {
            line = m_buffer.substr(0, end);
            m_buffer.erase(0, end + 1);
            return true;
        }
        pollfd p{m_out, POLLIN, 0};
        const int ready = poll(&p, 1, kAnswerTimeoutMs);
        if (ready <= 0) {
            m_error =
                ready == 0 ? "gnubg did not answer in time" : std::string("poll: ") + std::strerror(errno);
            return false;
        }
        char chunk[4096];
        const ssize_t n = read(m_out, chunk, sizeof chunk);
        if (n <= 0) {
            m_error = "gnubg ended";
            return false;
        }
        m_buffer.append(chunk, std::size_t(n));
    }
}

// Request line: the kind letter, both dice, then 25 counts for the player to move and 25 for the
// other (3 - player swaps 1 and 2). The loop copes with partial writes. The answer must start with
// "OK", followed by plays separated by '|', and empty plays are skipped.
std::optional<std::vector<Play>> Link::Ask(char kind, const Counts& c, int player, int die1, int die2) {
    if (!Running()) return std::nullopt;
    std::ostringstream request;
    request << kind << ' ' << die1 << ' ' << die2;
    for (const int side : {player, 3 - player})
        for (const int n : Side(c, side))
            request << ' ' << n;
    request << '\n';
    const std::string text = request.str();
    for (std::size_t sent = 0; sent < text.size();) {
        const ssize_t n = write(m_in, text.data() + sent, text.size() - sent);
        if (n <= 0) {
            m_error = "gnubg ended";
            return std::nullopt;
        }
        sent += std::size_t(n);
    }
    std::string line;
    if (!ReadLine(line)) return std::nullopt;
    if (line.rfind("OK", 0) != 0) {
        m_error = "gnubg answered: " + line + " to: " + text;
        return std::nullopt;
    }
    std::vector<Play> plays;
    std::istringstream rest(line.substr(2));
    std::string one;
    while (std::getline(rest, one, '|')) {
        Play play = ParsePlay(one);
        if (!play.empty()) plays.push_back(std::move(play));
    }
    return plays;
}

std::optional<std::vector<Play>> Link::LegalPlays(const Counts& c, int player, int die1, int die2) {
    return Ask('L', c, player, die1, die2);
}

// An empty list becomes an empty play, meaning no move; otherwise the first play listed is
// returned.
std::optional<Play> Link::BeginnerPlay(const Counts& c, int player, int die1, int die2) {
    auto plays = Ask('B', c, player, die1, die2);
    if (!plays) return std::nullopt;
    return plays->empty() ? Play{} : plays->front();
}
} // namespace tabla_gnubg
