// The field reader, the completeness of a message, the chat alphabet and the other text rules.
#include "ChatText.h"
#include "Cp1251.h"
#include "EventWait.h"
#include "Main.h"
#include "NetHarness.h"
#include "OnlineClient.h"
#include "OnlineRegistration.h"
#include "Profile.h"
#include "TestKit.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// One row of the field-reader table. The i-th call to ReadField gets maxLens[i] as its limit and
// must return fields[i], so the two vectors must be the same length. left is the text that must
// stay in the socket buffer after the last call.
struct ReadCase {
    const char* buffer;
    std::vector<int> maxLens;
    std::vector<const char*> fields;
    const char* left;
};

// A field cut at its limit leaves the rest and its bar behind: "abcdef|X" with limit 3 gives "abc"
// and leaves "def|X". A bar that comes right at the limit is taken: "abc|X" leaves "X".
// "Sabcdefghijkl" read with limits 1, 4 and 4 is cut three times with no bars and leaves "ijkl".
// An empty buffer gives an empty field.
const ReadCase kReads[] = {
    {"Cabc|def|", {1, 11, 11}, {"C", "abc", "def"}, ""},
    {"abcdef|X", {3}, {"abc"}, "def|X"},
    {"abc|X", {3}, {"abc"}, "X"},
    {"|X", {5}, {""}, "X"},
    {"||X", {5, 5}, {"", ""}, "X"},
    {"ab", {10}, {"ab"}, ""},
    {"", {4}, {""}, ""},
    {"A|", {1}, {"A"}, ""},
    {"Fann|", {1, 11}, {"F", "ann"}, ""},
    {"Sabcdefghijkl", {1, 4, 4}, {"S", "abcd", "efgh"}, "ijkl"},
};
} // namespace

TEST(FieldReader, TakesFieldsAsTheTableSays) {
    FakeHost host;
    OnlineClient client(host);
    for (const ReadCase& c : kReads) {
        // Assigning the buffer replaces whatever the previous row left, so one client serves every
        // row.
        client.m_socket.m_received = c.buffer;
        for (std::size_t i = 0; i < c.maxLens.size(); ++i)
            EXPECT_EQ(client.ReadField(c.maxLens[i]), CString(c.fields[i])) << c.buffer << " field " << i;
        EXPECT_EQ(client.m_socket.m_received, CString(c.left)) << c.buffer;
    }
}

TEST(FieldReader, AMessageIsCompleteOnlyWhenAllItsFieldsHaveArrived) {
    // MessageComplete looks only at the start of the buffer and answers whether one whole message
    // is there. "C" needs five fields, so "C|a|b|c|d|" still waits. A field that has reached its
    // limit of eleven is complete only once one more character shows whether a bar ends it or it
    // was cut.
    const std::pair<const char16_t*, bool> cases[] = {
        {u"", false},
        {u"A|", true},
        {u"A", true},      // no fields: the letter alone
        {u"F", false},     // its field has not begun
        {u"F|ann", false}, // nor ended
        {u"F|ann|", true},
        {u"Fann|", true},          // the bar after the letter is optional
        {u"F|abcdefghijk", false}, // eleven characters: cut or ended, not known yet
        {u"F|abcdefghijkX", true}, // cut at 11; the rest is the next message
        {u"C|a|b|c|d|", false},
        {u"C|a|b|c|d|e|", true},
        {u"$f", false},
        {u"$f|", true},
        {u"?", true}, // unknown letter: only the letter is taken
        {u"N|12|", true},
    };
    for (const auto& [buffer, complete] : cases)
        EXPECT_EQ(OnlineClient::MessageComplete(buffer), complete) << CString(buffer).ToUtf8();
}

// An in-game message waits for as many fields as the server sends with its letter in the
// running game, so one split by the network is never read early.
TEST(FieldReader, AnInGameMessageWaitsForItsFieldsInTheRunningGame) {
    // Each row names the running game, the buffer and whether it holds one whole message. "$t"
    // waits but "$t|" is complete, so a letter with no fields still needs its bar. With no game,
    // "$n|" is complete after its bar alone.
    const struct {
        const char* game;
        std::u16string buffer;
        bool complete;
    } cases[] = {
        {"Belot4", u"$n|12", false},
        {"Belot4", u"$n|12|", false},
        {"Belot4", u"$n|12|3|", true},
        {"Belot4", u"$a|bo", false},
        {"Belot4", u"$a|bob|", true},
        {"Belot4", u"$t|", true},
        {"Belot4", u"$t", false},
        {"Santase", u"$a|", true},
        {"Santase", u"$r|3|", false},
        {"Santase", u"$r|3|4|", true},
        {"Santase", u"$k|", false},
        {"Santase", u"$k|5|", true},
        {"Belot4", u"$o|", false},
        {"Belot4", u"$o|6|", true},
        {"Tabla", u"$m|00", false},
        {"Tabla", u"$m|0004|", true},
        {"Tabla", u"$z|", true}, // a letter the game never gets: its bar is enough
        {"", u"$n|", true},      // no online game: as before
    };
    for (const auto& c : cases)
        EXPECT_EQ(OnlineClient::MessageComplete(c.buffer, c.game), c.complete)
            << c.game << " " << CString(c.buffer).ToUtf8();
}

// ProcessMessages must leave "T|Hel" untouched in the buffer. Once "lo|" is appended, the whole
// field is read and shown in a single box.
TEST(FieldReader, ASplitMessageWaitsForItsRest) {
    kit::ScriptedUi ui;
    FakeHost host;
    OnlineClient client(host);
    client.m_socket.m_received = "T|Hel";
    client.ProcessMessages();
    EXPECT_TRUE(ui.messageBoxes.empty());
    client.m_socket.m_received += "lo|";
    client.ProcessMessages();
    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    EXPECT_EQ(ui.messageBoxes[0], CString("Hello"));
}

TEST(FieldReader, AnInGameMessageWithoutAGameTakesOnlyItsTwoLetters) {
    FakeHost host;
    OnlineClient client(host);
    // With no running game, the drain still empties the buffer: "$f" and its bar are taken as one
    // message, and "3" and its bar as another.
    client.m_socket.m_received = "$f|3|";
    client.ProcessMessages(); // "3" is then read as an unknown letter
    EXPECT_TRUE(client.m_socket.m_received.IsEmpty());
}

namespace {
// A game that notes each in-game message it is handed, its fields as the row counts them.
struct NotingGame : Main {
    // The game records the letter without its '$', as "d7" for "$d|7|" shows. It then reads as
    // many fields as its own game's row gives for that letter and joins them with commas. When
    // name matches no online game, kind is empty, no fields are read, and only the letter is
    // recorded.
    void ReceiveMessage(CWnd*, WireLink& link, const CString& letter) override {
        CString m = letter;
        const auto kind = OnlineClient::OnlineKind(name);
        const int fields = kind ? protocol::ServerGameFieldCount(*kind, char(letter[0])) : 0;
        for (int i = 0; i < fields; ++i)
            m += (i ? "," : "") + link.ReadField(100);
        got.push_back(m);
    }
    // Set to the same value as host.name, so the reader and this game look up the same row.
    CString name;
    std::vector<CString> got;
};
} // namespace

// The reader checks an in-game message's fields against the running game's row once; a game
// never sees one its row refuses, and the refused fields never read as the next message.
TEST(FieldReader, AGameIsHandedOnlyMessagesItsRowAccepts) {
    // Each buffer is followed by "$g|ann|", and every row expects "gann" to be handed last. This
    // shows that the fields of a refused message are consumed with it rather than read as the next
    // message. "$e||" is accepted and handed as "e", because its one field is empty.
    const struct {
        const char* game;
        const char* buffer;
        const char* handed; // "" none
    } cases[] = {
        {"Belot4", "$d|7|", "d7"},
        {"Belot4", "$d|9|", ""},
        {"Belot4", "$n|1|4|", "n1,4"},
        {"Belot4", "$n|1|5|", ""},
        {"Belot4", "$c|48|", "c48"},
        {"Belot4", "$c|19|", ""},
        {"Belot4", "$r|-12|3000|", "r-12,3000"},
        {"Belot4", "$r|1x|3|", ""},
        {"Belot4", "$s|3|eve|", "s3,eve"},
        {"Belot4", "$s|5|eve|", ""},
        {"Santase", "$b|2|", "b2"},
        {"Santase", "$b|3|", ""},
        {"Santase", "$f|6|", "f6"},
        {"Santase", "$f|7|", ""},
        {"Santase", "$r|11|4|", "r11,4"},
        {"Santase", "$r|-1|4|", ""},
        {"Santase", "$r|14|4|", ""},
        {"Santase", "$k|5|", "k5"},
        {"Santase", "$k|3|", ""},
        {"Santase", "$l|0|", "l0"},
        {"Santase", "$l|2|", ""},
        {"Santase", "$o|2|", "o2"},
        {"Santase", "$o|25|", ""},
        {"Belot4", "$k|7|", "k7"},
        {"Belot4", "$k|8|", ""},
        {"Belot4", "$l|1|", "l1"},
        {"Belot4", "$l|x|", ""},
        {"Belot4", "$o|2|", "o2"},
        {"Belot4", "$o|1|", ""},
        {"Tabla", "$m|0004|", "m0004"},
        {"Tabla", "$m|0000|", ""},
        {"Tabla", "$d|35|", "d35"},
        {"Tabla", "$d|70|", ""},
        {"Tabla", "$e||", "e"},
        {"Tabla", "$e|x|", ""},
    };
    // Each row gets a fresh host, game and client, with host.game pointing at the game so in-game
    // messages reach it. The buffer must end empty whether or not the first message was accepted.
    for (const auto& c : cases) {
        FakeHost host;
        NotingGame game;
        game.name = host.name = c.game;
        host.game = &game;
        OnlineClient client(host);
        client.m_socket.m_received = CString(c.buffer) + "$g|ann|";
        client.ProcessMessages();
        std::vector<CString> expected;
        if (*c.handed) expected.push_back(c.handed);
        expected.push_back("gann");
        EXPECT_EQ(game.got, expected) << c.game << " " << c.buffer;
        EXPECT_TRUE(client.m_socket.m_received.IsEmpty()) << c.game << " " << c.buffer;
    }
}

// The rule of one field as a game asks it of its row.
TEST(FieldReader, AGameAsksItsRowAboutOneField) {
    using K = protocol::OnlineGameKind;
    // ServerFieldPasses checks one field, given by its zero-based index, against the row for a
    // game kind and letter. In the 'r' row, index 1 accepts "13" and "00" but refuses "013", "-1",
    // "14" and an empty field. An index past the last field, or a letter the row lacks, always
    // fails.
    const struct {
        K game;
        char letter;
        std::size_t index;
        const char* field;
        bool passes;
    } cases[] = {
        {K::Schnapsen, 'f', 0, "6", true},   {K::Schnapsen, 'f', 0, "0", false},
        {K::Schnapsen, 'k', 0, "2", true},   {K::Schnapsen, 'k', 0, "5", true},
        {K::Schnapsen, 'k', 0, "3", false},  {K::Schnapsen, 'k', 0, "25", false},
        {K::Schnapsen, 'r', 1, "13", true},  {K::Schnapsen, 'r', 1, "00", true},
        {K::Schnapsen, 'r', 1, "14", false}, {K::Schnapsen, 'r', 1, "013", false},
        {K::Schnapsen, 'r', 1, "-1", false}, {K::Schnapsen, 'r', 1, "", false},
        {K::Schnapsen, 'r', 2, "1", false}, // no third field
        {K::Schnapsen, 'e', 0, "", false},  // no such letter
        {K::Belote4, 'n', 1, "4", true},     {K::Belote4, 'n', 1, "1", false},
        {K::Belote4, 'c', 0, "48", true},    {K::Belote4, 'c', 0, "49", false},
        {K::Belote4, 'r', 0, "-999", true},  {K::Belote4, 'r', 0, "12345", false},
        {K::Backgammon, 'b', 0, "2", true},  {K::Backgammon, 'b', 0, "3", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(protocol::ServerFieldPasses(c.game, c.letter, c.index, c.field), c.passes)
            << c.letter << " " << c.index << " \"" << c.field << "\"";
}

// CheckString passes empty and all-space text and refuses the bar, the double quote, tabs and
// newlines. The loop then runs CheckChar over the character of every nonzero CP1251 byte. Each
// passing character adds 1, so any change to the alphabet changes the count of 138.
TEST(ChatText, TheAlphabet) {
    const std::pair<const char16_t*, bool> cases[] = {
        {u"Здравей, hello 42?", true},
        {u"     ", true},
        {u"", true},
        {u"a|b", false},
        {u"\"quoted\"", false},
        {u"ы", false},
        {u"Э", false},
        {u"ЪЬЮЯ ъьюя", true},
        {u"_-():?!+,.;=@/%", true},
        {u"#", false},
        {u"tab\t", false},
        {u"line\n", false},
        {u"é", false},
        {u"&*", false},
    };
    for (const auto& [text, ok] : cases)
        EXPECT_EQ(chat_text::CheckString(text), ok) << CString(text).ToUtf8();
    int allowed = 0;
    for (int byte = 1; byte < 256; ++byte)
        allowed += chat_text::CheckChar(platform::Cp1251Char(static_cast<unsigned char>(byte)));
    EXPECT_EQ(allowed, 138);
}

TEST(ChatText, StampWithoutLeadingZeros) {
    std::tm t{};
    // tm_mon counts from zero and tm_year from 1900, so 2 is printed as 3 and the year has 1900
    // added. Single-digit day, hour, minute and second are printed without padding.
    t.tm_mday = 5, t.tm_mon = 2, t.tm_year = 106, t.tm_hour = 9, t.tm_min = 7, t.tm_sec = 3;
    EXPECT_EQ(chat_text::Timestamp(t), CString("<5.3.2006 9:7:3>"));
}

TEST(ChatText, Cp1251RoundTrip) {
    std::string all;
    for (int byte = 1; byte < 256; ++byte)
        all += char(byte);
    // Every nonzero byte must come back unchanged after FromCp1251 and ToCp1251. A character with
    // no CP1251 byte, such as the spade, becomes '?'.
    EXPECT_EQ(platform::ToCp1251(platform::FromCp1251(all)), all);
    EXPECT_EQ(platform::ToCp1251(CString(u"Бг ♠")), std::string("\xc1\xe3 ?"));
}

// The table accepts addresses with one '@', a nonempty part before it, no spaces and a dot after
// it. It accepts a final part of two or three letters and refuses one of one letter or four.
TEST(Registration, EmailRule) {
    const std::pair<const char*, bool> cases[] = {
        {"a@b.bg", true},     {"someone@mail.com", true}, {"a@b.c", false},   {"a b@c.bg", false},
        {"a@b@cc.bg", false}, {"@abc.bg", false},         {"ab@cdbg", false}, {"ab@cd.info", false},
        {"x@y.org", true},    {"ab@c.d.bg", true},
    };
    for (const auto& [text, ok] : cases)
        EXPECT_EQ(OnlineRegistration::CheckEmail(text), ok) << text;
}

// CheckData returns the text of the first rule that fails and an empty string once all pass. The
// trailing space in the retyped password counts as a difference. The username refuses '!' and
// Cyrillic letters but takes "_", "-" and digits. Message() then joins the fields with bars after
// 'I'.
TEST(Registration, TheFirstBrokenRuleSpeaks) {
    OnlineRegistration r;
    EXPECT_EQ(r.CheckData(), CString("Please enter a first name"));
    r.m_firstName = "Ann", r.m_lastName = "Lee", r.m_email = "ann@lee.bg", r.m_username = "ann!";
    r.m_password = "pw", r.m_retypePassword = "pw ";
    EXPECT_EQ(r.CheckData(),
              CString("The second password that you provided is different from the first one"));
    r.m_retypePassword = "pw";
    EXPECT_EQ(r.CheckData(), CString("Unacceptable characters in the username"));
    r.m_username = "Анна";
    EXPECT_EQ(r.CheckData(), CString("Unacceptable characters in the username"));
    r.m_username = "ann_-1";
    EXPECT_EQ(r.CheckData(), CString());
    EXPECT_EQ(r.Message(), "IAnn|Lee|ann@lee.bg|ann_-1|pw|0|419|" + Main::GetLanguage() + "|");
}

namespace {
// received may hold several messages back to back. boxes lists the message boxes expected, in
// order. selections is the expected value of host.selections, and gameAfter is the host's game
// name after the drain.
struct DispatchCase {
    const char* name;
    const char* received;
    const char* game; // active game name before the message
    std::vector<const char*> boxes;
    int selections;
    const char* gameAfter;
};

const DispatchCase kDispatch[] = {
    {"game entry while the lobby is closed", "C|ann|Belote 4 Players|1/4|CreateGame|0|", "", {}, 0, ""},
    {"change and removal while closed", "D|ann|x|1/4|Play|0|E|ann|", "", {}, 0, ""},
    {"players online while closed", "N|12|", "", {}, 0, ""},
    {"unused letters", "G|H|W|Z|", "", {}, 0, ""},
    {"unknown letter", "Y|", "", {}, 0, ""},
    {"notice", "T|Please try again later|", "", {"Please try again later"}, 0, ""},
    {"skipped text", "V|anything at all|", "", {}, 0, ""},
    {"registration result out of range", "M|3|", "", {}, 0, ""},
    {"login refused", "B|", "", {"Invalid username or password.Please try again!"}, 1, ""},
    {"lobby chat during a game", "R|ann : hi|", "Belot4", {}, 0, "Belot4"},
    {"game chat without a game", "S|ann : hi|", "", {"Error6ann : hi"}, 0, ""},
    {"kicked", "K|", "Santase", {"This game began without you. Please select another game"}, 0, ""},
    {"connection lost", "I|", "Belot4", {"No connection with server"}, 1, ""},
    {"no players", "P|", "Belot4", {"No connection with any player.You have to restart the game"}, 0, ""},
    {"a name field cut at its limit", "E|abcdefghijklmn|", "", {}, 0, ""},
};
} // namespace

// Each row gets a fresh temporary profile, UI, host and client, so no row sees state left by
// another. Every row must drain the buffer completely, including unknown letters and cut fields.
TEST(Dispatcher, EachLetterAsTheTableSays) {
    for (const DispatchCase& c : kDispatch) {
        kit::TempProfile profile;
        kit::ScriptedUi ui;
        FakeHost host;
        OnlineClient client(host);
        host.name = c.game;
        client.m_socket.m_received = c.received;
        client.ProcessMessages();
        EXPECT_TRUE(client.m_socket.m_received.IsEmpty()) << c.name;
        ASSERT_EQ(ui.messageBoxes.size(), c.boxes.size()) << c.name;
        for (std::size_t i = 0; i < c.boxes.size(); ++i)
            EXPECT_EQ(ui.messageBoxes[i], CString(c.boxes[i])) << c.name;
        EXPECT_EQ(host.selections, c.selections) << c.name;
        EXPECT_EQ(host.name, CString(c.gameAfter)) << c.name;
    }
}

// First, the 'U' field is written to the "title2" key of the "Options" profile section. Then, with
// "dave" on the ignore list loaded into the host, a real socket connected to a RawListener must
// carry a refusal of dave back to the server.
TEST(Dispatcher, TitleGoesToTheProfileAndAnIgnoredJoinerIsRefused) {
    kit::TempProfile profile;
    kit::ScriptedUi ui;
    FakeHost host;
    OnlineClient client(host);
    client.m_socket.m_received = "U|Tonight: a tournament|";
    client.ProcessMessages();
    EXPECT_EQ(platform::GetProfileString("Options", "title2", ""), CString("Tonight: a tournament"));
    platform::WriteProfileString("Options", "ignore", "dave;");
    host.main.LoadIgnoreList();
    RawListener server;
    client.CreateSocket();
    client.m_socket.Connect("127.0.0.1", server.port());
    // Waits up to 60000 ms, pumping events, because the connection completes asynchronously.
    ASSERT_TRUE(platform::WaitWithEvents(60000, [&] { return client.m_socket.IsConnected(); }));
    client.m_socket.m_received = "F|dave|F|erin|";
    client.ProcessMessages(); // erin goes to the waiting room, which is closed: dropped
    // readUntil returns the whole buffer received so far, so the equality also shows nothing was
    // sent before the refusal.
    EXPECT_EQ(server.readUntil("|"), "$xdave|");
    EXPECT_TRUE(ui.sounds.empty());
}
