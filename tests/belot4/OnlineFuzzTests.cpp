// A seeded random stream of in-game messages, well-formed and not (every letter, fields cut,
// oversized, out of range, whole deals among them), into a client's and a host's
// ReceiveMessage, with the game's ticks running in between. Run under the sanitizers it shows
// that nothing reads or writes out of range and the game keeps going.
#include "Belot4Fixture.h"
#include "OnlineLink.h"

#include <random>

namespace {
using namespace belot4_test;

class Stream {
  public:
    explicit Stream(std::uint64_t seed) : m_rng(seed) {}
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_rng); }

    CString Field() {
        switch (Int(0, 5)) {
        case 0:
            return CString();
        case 1:
        case 2:
            return Main::IntToString(Int(-2, 9)); // mostly digits near the ranges
        case 3:
            return Main::IntToString(Int(10, 49)); // card-like codes
        default: {
            std::u16string s;
            const int n = Int(0, Int(0, 9) == 0 ? 40 : 12);
            for (int i = 0; i < n; ++i)
                s += char16_t(Int(0, 3) == 0 ? Int(1, 0x44F) : Int('0', 'z'));
            return CString(s);
        }
        }
    }

    // A whole deal from the host: the first player, then the 32 faces in a random order.
    void Deal(std::vector<std::pair<CString, std::vector<CString>>>& out) {
        out.push_back({"b", {Main::IntToString(Int(1, 4))}});
        std::vector<int> faces;
        for (int suit = 1; suit <= 4; ++suit)
            for (int face = 1; face <= 8; ++face)
                faces.push_back(suit * 10 + face);
        std::shuffle(faces.begin(), faces.end(), m_rng);
        for (int face : faces)
            out.push_back({"c", {Main::IntToString(face)}});
    }

    std::pair<CString, std::vector<CString>> Message() {
        // Mostly moves, so that deals go on; every letter, any fields, now and then.
        const int kind = Int(0, 9);
        if (kind < 3) return {"d", {Main::IntToString(Int(0, 3) ? 0 : Int(0, 8))}};
        if (kind < 6) return {"f", {Main::IntToString(Int(1, 8))}};
        static const char letters[] = "abcdefghijklmnopqrstuvwxyzA$";
        char l = letters[Int(0, int(sizeof letters) - 2)];
        if (l == 'b' && Int(0, 9)) l = 'e'; // a new deal mostly comes whole
        const CString letter(std::string(1, l));
        std::vector<CString> fields;
        for (int f = Int(0, 3); f > 0; --f)
            fields.push_back(Field());
        return {letter, fields};
    }

  private:
    std::mt19937_64 m_rng;
};

class OnlineFuzz : public Belot4Test {
  protected:
    void Run(bool host, int messages) {
        FakeLink link;
        OnlineStart start;
        start.host = host;
        start.ownName = "ann";
        start.remote = {false, false, true, true, false};
        start.seatName = {"", "", "bob", "carl", ""};
        game.StartOnline(&view, link, start);
        game.Zvuk = 0;
        ui.messageBoxAnswer = IDYES;
        Stream stream(kit::kSeed + (host ? 1 : 0));
        std::vector<std::pair<CString, std::vector<CString>>> batch;
        for (int sent = 0; sent < messages;) {
            batch.clear();
            if (stream.Int(0, 199) == 0)
                stream.Deal(batch);
            else
                batch.push_back(stream.Message());
            for (const auto& [letter, fields] : batch) {
                link.fields.assign(fields.begin(), fields.end());
                game.ReceiveMessage(&view, link, letter);
                ++sent;
                Tick(2);
                if (stream.Int(0, 49) == 0) game.OnTimer7(&view);
                // The state a message may reach stays in range.
                ASSERT_GE(game.Vreme, 0);
                ASSERT_LE(game.KoiENaRed, 4);
                ASSERT_LE(BelotTestProbe::KoiObiaviava(game), 4);
                ASSERT_LE(game.BrVziatki, 8);
                tricks += game.StrelkaKam > 0;
                deals += game.Faza == Belot4Players::kPhaseWaiting;
            }
            if (link.sent.size() > 1000) link.sent.clear();
        }
        EXPECT_GT(Belot4PlayersTestProbe::DroppedMessages(game), 0);
        // The stream carried the game through tricks and to the ends of deals.
        EXPECT_GT(tricks, 0);
        EXPECT_GT(deals, 0);
    }
    long tricks = 0, deals = 0;
};

TEST_F(OnlineFuzz, AClientSurvivesAHundredThousandMessages) {
    Run(false, 100000);
}

TEST_F(OnlineFuzz, AHostSurvivesAHundredThousandMessages) {
    Run(true, 100000);
}
} // namespace
