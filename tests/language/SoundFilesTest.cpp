// Every wave file the sound table promises is there after the build, for both
// voices and all three channels, and is a real, non-silent 22050 Hz 16-bit stereo wave.
#include "TreePaths.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Numbers of the sound table, read from the generator's table.
std::set<int> TableNumbers() {
    std::ifstream in(TRUMVALE_SOUND_TABLE);
    std::set<int> numbers;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        numbers.insert(std::stoi(line));
    }
    return numbers;
}

std::uint32_t Le(const std::vector<char>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | std::uint8_t(b[at + std::size_t(i)]);
    return v;
}

// Empty when the file is a good wave, else what is wrong with it.
std::string CheckWave(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "missing";
    const std::vector<char> b{std::istreambuf_iterator<char>(in), {}};
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return "not a RIFF WAVE file";
    bool formatOk = false;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string id(b.data() + at, 4);
        const std::size_t size = Le(b, at + 4, 4);
        const std::size_t body = at + 8;
        if (body + size > b.size()) return "chunk " + id + " runs past the end";
        if (id == "fmt ") {
            if (size < 16) return "short format chunk";
            const auto tag = Le(b, body, 2), channels = Le(b, body + 2, 2);
            const auto rate = Le(b, body + 4, 4), bits = Le(b, body + 14, 2);
            // sox writes 16-bit stereo as plain PCM or as the extensible format.
            if ((tag != 1 && tag != 0xFFFE) || channels != 2 || rate != 22050 || bits != 16) {
                std::ostringstream s;
                s << "format " << tag << ", " << channels << " ch, " << rate << " Hz, " << bits << " bit";
                return s.str();
            }
            formatOk = true;
        } else if (id == "data") {
            if (!formatOk) return "data before format";
            if (size < 2 * 2 * 22050 / 100) return "shorter than 10 ms";
            int peak = 0;
            for (std::size_t i = body; i + 1 < body + size; i += 2)
                peak = std::max(peak, std::abs(int(std::int16_t(Le(b, i, 2)))));
            return peak > 3000 ? "" : "silent";
        }
        at = body + size + (size & 1);
    }
    return "no data chunk";
}

TEST(SoundFiles, TableCoversWhatTheGamesPlay) {
    // Belote (1), bids and contracts (2-10), announcements, Schnapsen hints and marriages.
    const std::set<int> played{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16, 17, 18, 19, 20, 21, 22, 24};
    const std::set<int> table = TableNumbers();
    for (int n : played)
        EXPECT_TRUE(table.count(n)) << "no words for sound " << n;
    for (int n : table)
        EXPECT_TRUE(n > 0 && n < 100) << "sound " << n << " clashes with the woman's voice or a fixed sound";
}

TEST(SoundFiles, EveryPromisedFileIsAGoodWave) {
    const auto sound = ShareDir() / "Sound";
    std::vector<std::filesystem::path> files{sound / "0.wav", sound / "dice.wav", sound / "connect.wav"};
    for (int n : TableNumbers()) {
        for (int number : {n, n + 100}) {
            const std::string name = std::to_string(number) + ".wav";
            for (const char* channel : {"", "left", "right"})
                files.push_back(sound / "English" / channel / name);
        }
    }
    for (const auto& file : files)
        EXPECT_EQ(CheckWave(file), "") << file;
}

TEST(SoundFiles, SidesArePanned) {
    // Left files are louder on the left, right files on the right; centre files equal.
    auto balance = [](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        const std::vector<char> b{std::istreambuf_iterator<char>(in), {}};
        std::size_t at = 12;
        while (at + 8 <= b.size() && std::string(b.data() + at, 4) != "data")
            at += 8 + Le(b, at + 4, 4);
        double left = 0, right = 0;
        const std::size_t end = std::min(b.size(), at + 8 + Le(b, at + 4, 4));
        for (std::size_t i = at + 8; i + 3 < end; i += 4) {
            left += std::abs(int(std::int16_t(Le(b, i, 2))));
            right += std::abs(int(std::int16_t(Le(b, i + 2, 2))));
        }
        return std::pair{left, right};
    };
    const auto english = ShareDir() / "Sound/English";
    const auto [cl, cr] = balance(english / "1.wav");
    EXPECT_EQ(cl, cr);
    const auto [ll, lr] = balance(english / "left/1.wav");
    EXPECT_GT(ll, 4 * lr);
    const auto [rl, rr] = balance(english / "right/101.wav");
    EXPECT_GT(rr, 4 * rl);
}

} // namespace
