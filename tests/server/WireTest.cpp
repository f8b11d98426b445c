/*
 * Unit tests of the wire layer, with no sockets involved. WireParser splits raw bytes into a head
 * and a count of fields that depends on the game kind, and it must tell apart a whole message, an
 * incomplete one and bytes that can never frame. OutputQueue must hand out write batches of at
 * most kMaxWrite that end on message boundaries, and it must finish a partly written batch before
 * anything else. FieldRules holds the validation of e-mail, chat text and seat names.
 */
#include "FieldRules.h"
#include "Logger.h"
#include "OutputQueue.h"
#include "WireParser.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using Kind = protocol::OnlineGameKind;

// One parser case. head and fields are checked only when the expected status is Message.
struct FrameCase {
    std::string input;
    protocol::OnlineGameKind context;
    WireParser::Status status;
    std::string head;
    std::vector<std::string> fields;
};

} // namespace

TEST(WireParser, SplitsMessagesByFixedFieldCounts) {
    using S = WireParser::Status;
    // Examples: "Spw|a|a|Kx|" stops after S's three fields and leaves "Kx|" unused. "$s" takes two
    // fields in Belote but one in Schnapsen. A 510-character field passes and 511 fails, and 600
    // bytes with no '|' fail at once instead of waiting for more.
    const std::vector<FrameCase> cases = {
        {"Oplayer1|", Kind::Belote4, S::Message, "O", {"player1"}},
        {"T|", Kind::Belote4, S::Message, "T", {""}},
        {"$q1|0|", Kind::Belote4, S::Message, "$q", {"1", "0"}},
        {"$s2|1|", Kind::Belote4, S::Message, "$s", {"2", "1"}},
        {"$s1|", Kind::Schnapsen, S::Message, "$s", {"1"}},
        {"$u|12|3|", Kind::Schnapsen, S::Message, "$u", {"", "12", "3"}},
        {"Spw|a|a|Kx|", Kind::Belote4, S::Message, "S", {"pw", "a", "a"}},
        {"$l", Kind::Belote4, S::NeedMore, "", {}},
        {"$", Kind::Belote4, S::NeedMore, "", {}},
        {"Aa|b|", Kind::Belote4, S::NeedMore, "", {}},
        {"$s2|", Kind::Belote4, S::NeedMore, "", {}}, // two fields in Belote
        {"X|", Kind::Belote4, S::FramingError, "", {}},
        {"a|", Kind::Belote4, S::FramingError, "", {}},
        {"1|", Kind::Belote4, S::FramingError, "", {}},
        {"||", Kind::Belote4, S::FramingError, "", {}},
        {"$z|", Kind::Belote4, S::FramingError, "", {}},
        {"$j0|", Kind::Schnapsen, S::FramingError, "", {}}, // no bidding in Schnapsen
        {"$j0|", Kind::Backgammon, S::Message, "$j", {"0"}},
        {"Ka\x00b|", Kind::Belote4, S::FramingError, "", {}},
        {"Ka\nb|", Kind::Belote4, S::FramingError, "", {}},
        {"T\x7f|", Kind::Belote4, S::FramingError, "", {}},
        {"\xC7|", Kind::Belote4, S::FramingError, "", {}},
        {"K" + std::string(600, 'a'), Kind::Belote4, S::FramingError, "", {}},
        {"K" + std::string(510, 'a') + "|", Kind::Belote4, S::Message, "K", {std::string(510, 'a')}},
        {"K" + std::string(511, 'a') + "|", Kind::Belote4, S::FramingError, "", {}},
    };
    for (const auto& c : cases) {
        WireMessage m;
        std::size_t used = 0;
        const auto status =
            WireParser::parse(std::string_view(c.input.data(), c.input.size()), c.context, m, used);
        // The input goes through Logger::escape because it can hold NUL, newline and high bytes.
        ASSERT_EQ(status, c.status) << Logger::escape(c.input);
        if (status != S::Message) continue;
        EXPECT_EQ(m.head, c.head);
        EXPECT_EQ(m.fields, c.fields);
        // used must end right after a '|', so whatever follows is left for the next parse.
        EXPECT_EQ(c.input.substr(0, used).back(), '|');
    }
}

// 2000 random messages of 4 to 304 bytes, each under the limit, with a batch taken after every
// seventh push. Because boundaries rises strictly, binary_search can check that each batch ends
// exactly where a message ends.
TEST(OutputQueue, WritesWholeMessagesOfAtMost1024Bytes) {
    std::mt19937 rng(7);
    OutputQueue q;
    std::string sent, written;
    std::vector<std::size_t> boundaries{0};
    for (int i = 0; i < 2000; ++i) {
        std::string m = "R|" + std::string(std::uniform_int_distribution<int>(0, 300)(rng), 'x') + "|";
        sent += m;
        boundaries.push_back(sent.size());
        q.push(std::move(m));
        if (i % 7 == 0) {
            const std::string batch = q.takeBatch();
            ASSERT_LE(batch.size(), OutputQueue::kMaxWrite);
            written += batch;
            ASSERT_TRUE(std::binary_search(boundaries.begin(), boundaries.end(), written.size()));
        }
    }
    // Each batch must be non-empty, so the drain always makes progress and ends.
    while (!q.empty()) {
        const std::string batch = q.takeBatch();
        ASSERT_FALSE(batch.empty());
        ASSERT_LE(batch.size(), OutputQueue::kMaxWrite);
        written += batch;
        ASSERT_TRUE(std::binary_search(boundaries.begin(), boundaries.end(), written.size()));
    }
    EXPECT_EQ(written, sent);
    EXPECT_EQ(q.bytes(), 0u);
}

// a and b are 603 bytes each, and 1206 is more than one write allows. After consuming 100 and then
// 50 bytes, 453 bytes of a remain, and clear removes only b and "N|3|".
TEST(OutputQueue, PartlyWrittenBatchIsFinishedBeforeTheNextAndSurvivesAClear) {
    OutputQueue q;
    const std::string a = "R|" + std::string(600, 'a') + "|", b = "R|" + std::string(600, 'b') + "|";
    q.push(a);
    q.push(b);
    std::string_view batch = q.nextBatch();
    ASSERT_EQ(batch, a); // a and b together would exceed one write
    q.consume(100);      // the socket took only part of it
    q.push("N|3|");
    batch = q.nextBatch();
    EXPECT_EQ(batch, std::string_view(a).substr(100)); // the rest of the same batch, nothing more
    q.consume(50);
    q.clear(); // a closing connection that is not reading: queued messages go, the started one stays
    EXPECT_EQ(q.bytes(), a.size() - 150);
    EXPECT_EQ(q.takeBatch(), a.substr(150));
    EXPECT_TRUE(q.empty());
    q.push("N|4|");
    q.push("N|5|");
    // Small messages queued after the drain share one batch again.
    EXPECT_EQ(q.takeBatch(), "N|4|N|5|");
    EXPECT_TRUE(q.empty());
    EXPECT_EQ(q.bytes(), 0u);
}

// The cases bound the part after the last dot: two and three letters pass, while one and four
// fail. A space, a second '@' or nothing before the '@' also fail.
TEST(FieldRules, EmailRuleOfTheRegistrationDialog) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"ab@cd.ef", true},      {"player1@mail.bg", true}, {"a@b.c", false},    {"ab@cd.efgh", false},
        {"abc@d.com", true},     {"a b@cd.ef", false},      {"@abcd.ef", false}, {"a@b@cd.ef", false},
        {"abcdef", false},       {"ab@cdef.", false},       {"ab@cd.e", false},  {"x.y@cd", false},
        {"ab.cd@efgh.ij", true}, {"abcd@e.fg", true},
    };
    for (const auto& [text, ok] : cases)
        EXPECT_EQ(FieldRules::email(text), ok) << text;
}

// Chat text must be non-empty and at most 80 characters, and a double quote is refused. A seat
// name that is empty, contains ';' or has eleven characters becomes "Computer2".
TEST(FieldRules, ChatAlphabetAndSeatNames) {
    EXPECT_TRUE(FieldRules::chatText("hi"));
    EXPECT_TRUE(FieldRules::chatText("\xC7\xE4\xF0\xE0\xE2\xE5\xE9 (:?!+,.;=@/%_-)"));
    EXPECT_FALSE(FieldRules::chatText("a\"b"));
    EXPECT_FALSE(FieldRules::chatText("\xFB"));
    EXPECT_FALSE(FieldRules::chatText("\x98"));
    EXPECT_FALSE(FieldRules::chatText(std::string(81, 'a')));
    EXPECT_FALSE(FieldRules::chatText(""));
    EXPECT_EQ(FieldRules::seatName(""), "Computer2");
    EXPECT_EQ(FieldRules::seatName("a;b"), "Computer2");
    EXPECT_EQ(FieldRules::seatName("\xC8\xE2\xE0\xED"), "\xC8\xE2\xE0\xED");
    EXPECT_EQ(FieldRules::seatName("elevenchars"), "Computer2");
    EXPECT_TRUE(FieldRules::reservedName("COMPUTERx"));
    EXPECT_FALSE(FieldRules::reservedName("compute"));
}
