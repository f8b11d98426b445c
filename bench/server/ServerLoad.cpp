// Load generator for trumvale-server. Starts the server on a free loopback port, seats N clients
// at four-player Belote tables (host and three clients each), then replays whole deals at every
// table as fast as the relay allows: first players, 96 cards, bids and 32 played cards. Each step
// waits for its deliveries before the next, so every delivery has a measured latency.
// With --rate (sent messages per second) or --relay-rate (deliveries per second) the steps are paced
// on a fixed schedule (open load); a table whose previous step is still under way sends late, and
// the late sends are counted. Without either every table runs flat out, which measures capacity:
// latency is then mostly queueing time (tables / step rate).
// --cpu N pins this generator to core N and --server-cpu N the server to core N; with --spin 1 the
// generator polls without sleeping (its own core only), so its wake-ups cost the server nothing.
// Reports relayed messages per second, p50/p99/p99.9/max latency (monotonic clock, taken when each
// delivery is read) and the server's memory per client.
// Loopback only; the run is bounded by --seconds and stops by itself.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/timerfd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <queue>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using Clock = std::chrono::steady_clock;

namespace {

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "server_load: %s\n", why.c_str());
    std::exit(1);
}

int connectTo(std::uint16_t port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) fail("connect failed");
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return fd;
}

void sendAll(int fd, const std::string& s) {
    std::size_t off = 0;
    while (off < s.size()) {
        const ssize_t n = ::send(fd, s.data() + off, s.size() - off, MSG_NOSIGNAL);
        if (n <= 0) fail("send failed");
        off += static_cast<std::size_t>(n);
    }
}

// Blocking read until `marker` has arrived; returns what came before it.
std::string readUntil(int fd, const std::string& marker) {
    std::string buf;
    char tmp[4096];
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    while (buf.find(marker) == std::string::npos) {
        pollfd p{fd, POLLIN, 0};
        if (Clock::now() > deadline || ::poll(&p, 1, 1000) < 0) fail("timed out waiting for " + marker);
        if (!(p.revents & POLLIN)) continue;
        const ssize_t n = ::recv(fd, tmp, sizeof tmp, 0);
        if (n <= 0) fail("connection closed while waiting for " + marker + " after " + buf);
        buf.append(tmp, static_cast<std::size_t>(n));
    }
    return buf.substr(0, buf.find(marker));
}

// A probe answered at once by the server; everything before its answer belongs to earlier input.
void settle(int fd) {
    sendAll(fd, "S|||");
    readUntil(fd, "T|Please enter a Password|");
}

long rssKiB(int pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

// User plus system CPU seconds a process has used so far.
double cpuSeconds(int pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto close = stat.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream fields(stat.substr(close + 2));
    std::string skip;
    for (int i = 3; i < 14; ++i)
        fields >> skip;
    double user = 0, system = 0;
    fields >> user >> system;
    return (user + system) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

struct Step {
    int actor; // 0 host, 1..3 clients (seats 2..4)
    std::string sent;
    std::vector<int> to;       // receivers
    std::size_t bytesEach = 0; // delivery size per receiver
};

std::vector<Step> dealScript() {
    std::vector<Step> steps;
    auto others = [](int actor) {
        std::vector<int> v;
        for (int i = 0; i < 4; ++i)
            if (i != actor) v.push_back(i);
        return v;
    };
    steps.push_back({0, "$b4|", {1}, 5});
    steps.push_back({0, "$e3|", {2}, 5});
    steps.push_back({0, "$h2|", {3}, 5});
    const char cardLetters[] = {'c', 'f', 'i'};
    for (int seat = 0; seat < 3; ++seat)
        for (int s = 1; s <= 4; ++s)
            for (int r = 1; r <= 8; ++r)
                steps.push_back({0,
                                 std::string("$") + cardLetters[seat] + char('0' + s) + char('0' + r) + "|",
                                 {seat + 1},
                                 6});
    steps.push_back({0, "$j1|", others(0), 5});
    for (int a = 1; a <= 3; ++a)
        steps.push_back({a, "$m0|", others(a), 5});
    for (int trick = 0; trick < 8; ++trick) {
        steps.push_back({0, "$k1|", others(0), 5});
        for (int a = 1; a <= 3; ++a)
            steps.push_back({a, "$l1|", others(a), 5});
    }
    return steps;
}

struct TableRun {
    int fd[4];
    std::size_t step = 0;
    std::size_t waiting[4] = {0, 0, 0, 0}; // bytes still due per member for the current step
    int due = 0;
    Clock::time_point sentAt;
    Clock::time_point nextAt; // paced runs: when the next step is due
};

void pin(int pid, int cpu) {
    if (cpu < 0) return;
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(cpu, &set);
    if (::sched_setaffinity(pid, sizeof set, &set) != 0) fail("cannot pin to core " + std::to_string(cpu));
}

} // namespace

int main(int argc, char** argv) {
    int clients = 1000;
    double seconds = 5;
    double rate = 0;      // messages sent per second over all tables; 0 = as fast as the relay goes
    double relayRate = 0; // the same, given as deliveries per second
    double warmup = 0.5;  // seconds of replay before measuring
    int cpu = -1, serverCpu = -1;
    bool spin = false; // poll without sleeping; only sensible with --cpu on a core of its own
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--rate")) rate = std::max(0.0, std::atof(argv[i + 1]));
        if (!std::strcmp(argv[i], "--relay-rate")) relayRate = std::max(0.0, std::atof(argv[i + 1]));
        if (!std::strcmp(argv[i], "--warmup")) warmup = std::clamp(std::atof(argv[i + 1]), 0.0, 10.0);
        if (!std::strcmp(argv[i], "--cpu")) cpu = std::atoi(argv[i + 1]);
        if (!std::strcmp(argv[i], "--server-cpu")) serverCpu = std::atoi(argv[i + 1]);
        if (!std::strcmp(argv[i], "--spin")) spin = std::atoi(argv[i + 1]) != 0;
        if (!std::strcmp(argv[i], "--clients")) clients = std::max(4, std::atoi(argv[i + 1]) / 4 * 4);
        if (!std::strcmp(argv[i], "--seconds")) seconds = std::clamp(std::atof(argv[i + 1]), 1.0, 60.0);
    }
    signal(SIGPIPE, SIG_IGN);
    rlimit rl{};
    getrlimit(RLIMIT_NOFILE, &rl);
    rl.rlim_cur = rl.rlim_max;
    setrlimit(RLIMIT_NOFILE, &rl);
    if (rl.rlim_cur < static_cast<rlim_t>(clients + 64)) fail("too few file descriptors allowed");

    char tmpl[] = "/tmp/trumvale-load-XXXXXX";
    const std::string dir = ::mkdtemp(tmpl);
    const std::string log = dir + "/server.log";
    const std::string many = std::to_string(clients * 2 + 100);
    const int pid = ::fork();
    if (pid == 0) {
        // The test build of the server, for its cheap hashes: they only speed up the setup.
        std::vector<std::string> args = {TRUMVALE_SERVER_TEST_BIN, "--port", "0", "--db",
                                         dir + "/accounts.db"};
        for (const char* a : {"--log", log.c_str(), "--workers", "4"})
            args.push_back(a);
        for (const std::string& l :
             {std::string("hash_ops=1"), std::string("hash_memory=8192"), "max_connections=" + many,
              "max_per_ip=" + many, "max_new_per_ip=" + many, std::string("connects_per_minute=1000000"),
              std::string("registrations_per_ip=1000000"), std::string("messages_per_second=10000000"),
              std::string("message_burst=10000000"), std::string("bytes_per_second=100000000"),
              std::string("byte_burst=100000000"), std::string("auth_queue=4096"),
              std::string("max_tables=10000"), std::string("creates_per_minute=100")}) {
            args.push_back("--limit");
            args.push_back(l);
        }
        std::vector<char*> cargs;
        for (auto& a : args)
            cargs.push_back(a.data());
        cargs.push_back(nullptr);
        ::execv(TRUMVALE_SERVER_TEST_BIN, cargs.data());
        ::_exit(127);
    }
    std::uint16_t port = 0;
    for (int i = 0; i < 500 && port == 0; ++i) {
        std::ifstream in(log);
        std::string line;
        while (std::getline(in, line)) {
            const auto at = line.find("listening on 127.0.0.1:");
            if (at != std::string::npos) port = static_cast<std::uint16_t>(std::atoi(line.c_str() + at + 23));
        }
        if (port == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (port == 0) fail("server did not start");
    pin(pid, serverCpu);
    pin(0, cpu);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const long rssBefore = rssKiB(pid);

    // Accounts, in parallel batches so the hashing workers stay busy.
    auto name = [](int i) { return "u" + std::to_string(i); };
    for (int first = 0; first < clients; first += 64) {
        std::vector<int> fds;
        for (int i = first; i < std::min(clients, first + 64); ++i) {
            fds.push_back(connectTo(port));
            sendAll(fds.back(), "IA|B|ab@cd.ef|" + name(i) + "|pw|0|419|English|");
        }
        for (int fd : fds) {
            readUntil(fd, "M|0|");
            ::close(fd);
        }
    }

    // Tables: the host creates, three clients join, the host seats them and starts.
    const int tables = clients / 4;
    std::vector<TableRun> runs(static_cast<std::size_t>(tables));
    for (int t = 0; t < tables; ++t) {
        TableRun& run = runs[static_cast<std::size_t>(t)];
        for (int m = 0; m < 4; ++m) {
            const int fd = connectTo(port);
            sendAll(fd, "A" + name(4 * t + m) + "|pw|419|English|0|0|1|");
            readUntil(fd, "A|");
            sendAll(fd, "T|");
            settle(fd);
            sendAll(fd, m == 0 ? "BBelote 4 Players|" : "O" + name(4 * t) + "|");
            settle(fd);
            run.fd[m] = fd;
        }
        sendAll(run.fd[0],
                "F|C2" + name(4 * t + 1) + "|C3" + name(4 * t + 2) + "|C4" + name(4 * t + 3) + "|G|");
        settle(run.fd[0]); // drains the three join wishes as well
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const long rssAfter = rssKiB(pid);

    // Replay deals everywhere.
    const std::vector<Step> script = dealScript();
    const int ep = ::epoll_create1(EPOLL_CLOEXEC);
    for (int t = 0; t < tables; ++t)
        for (int m = 0; m < 4; ++m) {
            const int fd = runs[static_cast<std::size_t>(t)].fd[m];
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
            epoll_event ev{};
            ev.events = EPOLLIN;
            ev.data.u64 = static_cast<std::uint64_t>(t) * 4 + static_cast<std::uint64_t>(m);
            ::epoll_ctl(ep, EPOLL_CTL_ADD, fd, &ev);
        }
    std::size_t deliveriesPerDeal = 0;
    for (const Step& st : script)
        deliveriesPerDeal += st.to.size();
    if (relayRate > 0)
        rate = relayRate * static_cast<double>(script.size()) / static_cast<double>(deliveriesPerDeal);
    const auto interval =
        rate > 0 ? std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(tables / rate))
                 : Clock::duration::zero();
    // Paced runs: tables whose step is done wait here for their due time.
    using Due = std::pair<Clock::time_point, std::size_t>;
    std::priority_queue<Due, std::vector<Due>, std::greater<Due>> waiting;
    const int timer = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    {
        epoll_event ev{};
        ev.events = EPOLLIN;
        ev.data.u64 = ~std::uint64_t{0};
        ::epoll_ctl(ep, EPOLL_CTL_ADD, timer, &ev);
    }
    // A steady 100 us tick releases the due tables in small groups: one wake-up serves many sends,
    // and latency is measured from each actual send, so the grouping does not hide any of it.
    if (interval.count() > 0) {
        itimerspec period{};
        period.it_interval.tv_nsec = period.it_value.tv_nsec = 100'000;
        ::timerfd_settime(timer, 0, &period, nullptr);
    }
    std::vector<std::uint32_t> latencies;
    latencies.reserve(8'000'000);
    std::uint64_t sent = 0, late = 0;
    bool measuring = false;
    double serverCpu0 = 0, selfCpu0 = 0;
    const auto start = Clock::now();
    const auto measureFrom = start + std::chrono::duration<double>(warmup);
    const auto end = measureFrom + std::chrono::duration<double>(seconds);
    auto launch = [&](TableRun& run, Clock::time_point now) {
        const Step& s = script[run.step];
        for (int r : s.to)
            run.waiting[r] = s.bytesEach;
        run.due = static_cast<int>(s.to.size());
        if (interval.count() > 0) {
            if (measuring && now - run.nextAt > std::chrono::milliseconds(1)) ++late;
            run.nextAt = std::max(run.nextAt + interval, now - interval);
        }
        run.sentAt = Clock::now();
        sendAll(run.fd[s.actor], s.sent);
        if (measuring) ++sent;
    };
    // Paced tables start spread over one interval, so the load is even from the first moment.
    for (std::size_t t = 0; t < runs.size(); ++t) {
        if (interval.count() > 0) {
            runs[t].nextAt = start + interval * static_cast<long>(t) / static_cast<long>(tables);
            waiting.push({runs[t].nextAt, t});
        } else {
            launch(runs[t], start);
        }
    }
    std::vector<epoll_event> events(1024);
    char buf[65536];
    Clock::time_point now = start;
    while (now < end) {
        const int n = ::epoll_wait(ep, events.data(), static_cast<int>(events.size()), spin ? 0 : 100);
        now = Clock::now();
        if (!measuring && now >= measureFrom) {
            measuring = true;
            serverCpu0 = cpuSeconds(pid);
            selfCpu0 = cpuSeconds(::getpid());
        }
        for (int i = 0; i < n; ++i) {
            if (events[i].data.u64 == ~std::uint64_t{0}) { // the tick: due tables are sent below
                std::uint64_t ticks;
                [[maybe_unused]] const auto r = ::read(timer, &ticks, sizeof ticks);
                continue;
            }
            const auto t = events[i].data.u64 / 4;
            const auto m = static_cast<int>(events[i].data.u64 % 4);
            TableRun& run = runs[t];
            const ssize_t got = ::recv(run.fd[m], buf, sizeof buf, 0);
            if (got <= 0) fail("a client was disconnected; see " + log);
            if (static_cast<std::size_t>(got) > run.waiting[m]) fail("unexpected bytes at a client");
            run.waiting[m] -= static_cast<std::size_t>(got);
            if (run.waiting[m] != 0) continue;
            now = Clock::now();
            if (measuring)
                latencies.push_back(static_cast<std::uint32_t>(
                    std::chrono::duration_cast<std::chrono::microseconds>(now - run.sentAt).count()));
            if (--run.due != 0) continue;
            run.step = (run.step + 1) % script.size();
            if (now >= end) continue;
            if (interval.count() == 0 || run.nextAt <= now)
                launch(run, now);
            else
                waiting.push({run.nextAt, t});
        }
        while (!waiting.empty() && waiting.top().first <= now && now < end) {
            const std::size_t t = waiting.top().second;
            waiting.pop();
            launch(runs[t], now);
            now = Clock::now();
        }
    }
    const auto stopped = Clock::now();
    const double serverUsed = cpuSeconds(pid) - serverCpu0, selfUsed = cpuSeconds(::getpid()) - selfCpu0;
    const double elapsed = std::chrono::duration<double>(stopped - measureFrom).count();
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
    std::system(("rm -rf '" + dir + "'").c_str());

    std::sort(latencies.begin(), latencies.end());
    auto pct = [&](double p) {
        return latencies.empty() ? 0u
                                 : latencies[std::min(latencies.size() - 1,
                                                      static_cast<std::size_t>(p * latencies.size()))];
    };
    std::printf("clients %d (%d tables of four), %.1f s measured after %.1f s warm-up\n", clients, tables,
                elapsed, warmup);
    if (rate > 0)
        std::printf("offered            %10.0f sent /s, %.0f relayed /s; %llu sends more than 1 ms late\n",
                    rate, rate * static_cast<double>(deliveriesPerDeal) / static_cast<double>(script.size()),
                    static_cast<unsigned long long>(late));
    std::printf("messages sent      %10.0f /s\n", static_cast<double>(sent) / elapsed);
    std::printf("messages relayed   %10.0f /s (deliveries)\n",
                static_cast<double>(latencies.size()) / elapsed);
    std::printf("latency p50        %10u us\n", pct(0.50));
    std::printf("latency p99        %10u us\n", pct(0.99));
    std::printf("latency p99.9      %10u us\n", pct(0.999));
    std::printf("latency max        %10u us\n", latencies.empty() ? 0u : latencies.back());
    const double relayed = std::max<double>(1, static_cast<double>(latencies.size()));
    std::printf("server CPU         %10.1f us per relayed message (%.0f%% of a core)\n",
                serverUsed * 1e6 / relayed, serverUsed * 100 / elapsed);
    std::printf("generator CPU      %10.1f us per relayed message (%.0f%% of a core)\n",
                selfUsed * 1e6 / relayed, selfUsed * 100 / elapsed);
    std::printf("server memory      %10.1f KiB per connected client (RSS %ld -> %ld KiB)\n",
                static_cast<double>(rssAfter - rssBefore) / clients, rssBefore, rssAfter);
    return 0;
}
