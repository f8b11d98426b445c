// A seeded random stream of server messages, well-formed and not (cut, oversized, unknown,
// interleaved, split at any byte), through the drain and the dispatcher with the lobby and
// the waiting room open in between. Run under the sanitizers it shows that nothing reads
// out of range and every pass ends.
#include "Cp1251.h"
#include "NetHarness.h"
#include "OnlineClient.h"
#include "Profile.h"
#include "TestKit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <unistd.h>

namespace {
class Stream {
  public:
    explicit Stream(std::uint64_t seed) : m_rng(seed) {}

    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_rng); }

    std::string Text(int maxLen) {
        std::string s;
        const int n = Int(0, maxLen);
        for (int i = 0; i < n; ++i) {
            const int kind = Int(0, 9);
            s += kind < 6 ? char(Int('a', 'z')) : kind < 8 ? char(Int(0xC0, 0xFF)) : char(Int(1, 0xFF));
        }
        return s;
    }

    // One message: mostly a letter of the table with its fields, sometimes broken.
    std::string Message() {
        static const std::string letters = "ABCDEFGHIKMNOPRSTUVWZ$";
        std::string m;
        const int kind = Int(0, 99);
        char letter = letters[std::size_t(Int(0, int(letters.size()) - 1))];
        // The roads that open dialogs, less often; those that write the profile (each write
        // reaches the disk) rarely.
        if ((letter == 'A' || letter == 'O') && Int(0, 9) != 0) letter = 'W';
        if ((letter == 'M' || letter == 'U') && Int(0, 99) != 0) letter = 'W';
        if (kind < 5) return Text(20); // noise
        m += letter;
        if (letter == '$') m += char(Int('a', 'z'));
        if (Int(0, 4) != 0) m += '|';
        const int fields = kind < 80 ? FieldsOf(letter) : Int(0, 7);
        for (int f = 0; f < fields; ++f) {
            if (letter == 'M' && f == 0 && Int(0, 1))
                m += char('0' + Int(0, 3));
            else
                m += Text(Int(0, 9) == 0 ? 400 : 12); // sometimes far beyond the limit
            if (Int(0, 19) != 0) m += '|';
        }
        return m;
    }

  private:
    static int FieldsOf(char letter) {
        const protocol::ServerHead* head = protocol::FindServerHead(letter);
        return letter == '$' ? 2 : head ? head->fields : 0;
    }
    std::mt19937_64 m_rng;
};

// A profile of its own in memory (tmpfs) where there is one: the stream writes the profile
// often, and every write goes to the disk at once.
class MemoryProfile {
  public:
    MemoryProfile() {
        const char* old = std::getenv("TRUMVALE_PROFILE");
        m_old = old ? old : "";
        char shm[] = "/dev/shm/trumvale-fuzz-XXXXXX";
        char tmp[] = "/tmp/trumvale-fuzz-XXXXXX";
        const char* dir = ::mkdtemp(shm);
        m_dir = dir ? dir : ::mkdtemp(tmp);
        ::setenv("TRUMVALE_PROFILE", (m_dir + "/KR.ini").c_str(), 1);
        platform::ReloadProfile();
    }
    ~MemoryProfile() {
        ::setenv("TRUMVALE_PROFILE", m_old.c_str(), 1);
        platform::ReloadProfile();
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }

  private:
    std::string m_dir;
    std::string m_old;
};

struct Fuzz {
    Fuzz() : client(host), stream(kit::kSeed) {}

    // Feeds messages in random pieces, draining after each piece.
    void Feed(int messages, int depth) {
        std::string pending;
        for (int i = 0; i < messages; ++i) {
            pending += stream.Message();
            ++sent;
            while (!pending.empty() && stream.Int(0, 2) != 0) {
                const std::size_t cut = std::size_t(stream.Int(1, int(pending.size())));
                Append(pending.substr(0, cut));
                pending.erase(0, cut);
                Drain(depth);
            }
        }
        Append(pending);
        Drain(depth);
    }

    void Append(const std::string& bytes) {
        const std::string text = bytes.substr(0, bytes.find('\0'));
        client.m_socket.m_received += platform::FromCp1251(text);
    }

    void Drain(int depth) {
        ++drains;
        const int before = client.m_socket.m_received.GetLength();
        client.ProcessMessages();
        const int after = client.m_socket.m_received.GetLength();
        // A drain either takes something or waits for the rest of one message.
        ASSERT_TRUE(after < before ||
                    !OnlineClient::MessageComplete(client.m_socket.m_received.Text(), host.name));
        (void)depth;
    }

    FakeHost host;
    OnlineClient client;
    Stream stream;
    int sent = 0;
    int drains = 0;
    int nested = 0;
};
} // namespace

TEST(Fuzz, HundredThousandMessages) {
    kit::TempProfile profile;
    MemoryProfile memory;
    kit::ScriptedUi ui;
    Fuzz fuzz;
    // While the lobby or the waiting room is open, more messages arrive and are drained
    // inside it, as the timer does during a modal dialog.
    ui.dialogScript = [&](CDialog& d) {
        if (fuzz.nested < 2 && (&d == &fuzz.client.m_online || &d == &fuzz.client.m_dlg432)) {
            ++fuzz.nested;
            fuzz.Feed(20, fuzz.nested);
            --fuzz.nested;
            if (&d == &fuzz.client.m_online) {
                EXPECT_LE(fuzz.client.m_online.m_list.GetItemCount(), DlgOnline::kRows);
                if (fuzz.stream.Int(0, 1)) d.ClickButton(DlgOnline::kCreate);
            }
        }
        return IDCANCEL;
    };
    fuzz.Feed(100000, 0);
    EXPECT_GE(fuzz.sent, 100000);
    fuzz.client.m_socket.m_received += "|||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||";
    fuzz.client.ProcessMessages();
    EXPECT_LT(fuzz.client.m_socket.m_received.GetLength(), 400);
}
