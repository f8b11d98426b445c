// Every text key the program hands to the language library reads as finished English:
// either it is plain English and comes back as it is, or the library has its wording.
// A scan of the sources keeps the list complete.
#include "TreePaths.h"

#include <CString.h>

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

using GetText = void (*)(CString*, CString);

// Keys that are finished English: shown as they are.
const char* const kPlainKeys[] = {
    "20",
    "40",
    "A game of",
    "A name cannot contain \";\" or control characters.",
    "About The Game",
    "Add",
    "against",
    "All",
    "and",
    "Animation Speed",
    "Announcement",
    "Author",
    "Automatic release",
    "Back",
    "Backgammon",
    "Background",
    "Belote",
    "Belotes",
    "Bidding",
    "Bidding Time",
    "Bridge",
    "Capot",
    "Card gathering time",
    "Card release time",
    "Cards",
    "Change",
    "Change Password",
    "Chat",
    "Close",
    "Club",
    "Colors",
    "Computer2",
    "Computer3",
    "Computer4",
    "Connect to Server",
    "declared by",
    "Delete",
    "Details",
    "Diamond",
    "Double",
    "Download",
    "Drawn game",
    "Exit",
    "Face",
    "Fifty",
    "file",
    "Forum",
    "Four",
    "Four of a kind",
    "Frame",
    "Game",
    "Get More",
    "Hands",
    "has left the game",
    "Heart",
    "Help",
    "Hundred",
    "Ignore Players",
    "Information",
    "Inside",
    "Instructions",
    "Invalid username or password",
    "is lost. You have to restart the game.",
    "Local Game",
    "Losses",
    "Lost Games",
    "Man",
    "Max.",
    "Min.",
    "Missing",
    "New Game",
    "New Password",
    "No connection with any player",
    "No connection with server",
    "No program could open this page:",
    "No Trump",
    "Number of Players",
    "OK",
    "Old Password",
    "Online Game",
    "Online Registration",
    "Open Cards",
    "Options",
    "p.",
    "Pass",
    "player",
    "Players",
    "Players Names",
    "Please enter a Password",
    "Please enter a Username",
    "Please select a game",
    "Please try again",
    "Poker",
    "Redouble",
    "Retype password",
    "Rules",
    "Run of three",
    "Run of threes",
    "Save",
    "Schnapsen (66)",
    "Scoring",
    "scoring",
    "Screen",
    "Screen size",
    "sec",
    "Select a Game",
    "Send",
    "Send message",
    "Sergeant Major (3-5-8)",
    "Sound",
    "Spade",
    "Speed",
    "Start",
    "Statistics",
    "Stereo",
    "Tabla - Gilbara",
    "Tabla - Tapa",
    "Table",
    "The connection with",
    "The password cannot be saved: no keyring is available",
    "The registration is not successful",
    "The registration is successful",
    "The score is even",
    "This game cannot be played online in this version yet.",
    "This game has no rules page.",
    "This game is not available in this version yet.",
    "This game keeps no score.",
    "to",
    "Total",
    "Tournaments",
    "Trumps",
    "Twenty",
    "Unacceptable characters",
    "Unacceptable characters in the password",
    "Unacceptable characters in the username",
    "Web Site",
    "Wins",
    "with",
    "Woman",
    "Won Games",
    "You can't connect with this game",
    "You can't end the game with capot.",
    "You have to restart the game",
};

// Keys with their own English wording, and that wording.
struct Worded {
    // The text passed to the lookup, as it appears in the program's sources.
    const char* key;
    // What the library must give back for the key in English; two keys may share one wording, as
    // both "The game profit" keys do.
    const char* shown;
};
// Keys whose own text is not finished English, so the test expects the library to replace them
// rather than return them unchanged.
const Worded kWordedKeys[] = {
    {"The game profit", "The match is won by"},
    {"The game profit2", "The match is won by"},
    {"Download this fail from", "Download this file from"},
    {"The score is even. There will be one more deal.", "The score is even"},
    {"Will more one deal", "One more deal"},
    {"Would you like replace a computer", "Would you like to replace a computer"},
    {"Please wait next deal", "Please wait for the next deal"},
    {"This Game Begin Without You. Please Select Other Game",
     "This game began without you. Please select another game"},
    {"This User name is not free", "This user name is taken"},
    {"Select one game from a list or create new", "Select a game from the list or create a new one"},
};

// Keys that name a page or folder: they give an address.
const char* const kPageKeys[] = {
    "about_author_online",
    "about_games_online",
    "domain",
    "downloads_online",
    "forum_online",
    "help_online",
    "htmldir",
    "online_game_help",
    "rules_belot4_online",
    "rules_belot3_online",
    "rules_belot2_online",
    "rules_swamp_online",
    "rules_santase_online",
    "rules_bridge_online",
    "rules_backgammon_online",
};

// Looks a key up in the English wording by calling the library's function, which rewrites the
// CString it is given; the key goes in and the wording comes back in the same object.
std::string Text(const std::string& key) {
    // A static initialised by a lambda runs once per test process, so the library is opened once
    // and every later call reuses the pointer, null included.
    static const GetText getText = [] {
        // RTLD_NOW resolves every symbol at load, so an incomplete library fails here rather than
        // at the first lookup.
        void* handle = dlopen((TreeRoot() / "lib/trumvale/language.so").c_str(), RTLD_NOW | RTLD_LOCAL);
        return handle ? reinterpret_cast<GetText>(dlsym(handle, "LanguagegetText")) : nullptr;
    }();
    if (!getText) return "(no language library)";
    CString text(key.c_str());
    getText(&text, CString("English"));
    return text.ToUtf8();
}

// Undoes the escapes a C++ literal may hold here.
std::string Unescape(const std::string& literal) {
    std::string out;
    for (std::size_t i = 0; i < literal.size(); ++i)
        out += literal[i] == '\\' && i + 1 < literal.size() ? literal[++i] : literal[i];
    return out;
}

// The literals the program's sources pass to the lookup, directly or through its short
// local wrappers, including both sides of a choice made inside the call.
std::set<std::string> KeysInSources() {
    namespace fs = std::filesystem;
    // A double-quoted literal whose body is any character but a quote or backslash, or a backslash
    // pair; group 1 is the body without its quotes.
    const std::string literal = R"re("((?:[^"\\]|\\.)*)")re";
    // The word boundary keeps longer names ending in the same letters, such as Str(, from counting
    // as a lookup.
    const std::string lookup = R"re(\b(?:LanguageText|Tr|tr)\()re";
    // A lookup whose first argument is a literal, spaces allowed after the parenthesis.
    const std::regex call(lookup + R"re(\s*)re" + literal);
    // A choice inside the call, as in Tr(won ? "Wins" : "Losses"): both literals are captured, as
    // groups 1 and 2; the text before the question mark may hold no parentheses or quotes.
    const std::regex choice(lookup + R"re([^()"]*\?\s*)re" + literal + R"re(\s*:\s*)re" + literal);
    std::set<std::string> keys;
    // Only .cpp and .h files under these folders of the source tree are read.
    for (const char* folder : {"app", "common", "games", "net", "cardart"}) {
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(TRUMVALE_SOURCE_DIR) / folder)) {
            const auto extension = entry.path().extension();
            if (extension != ".cpp" && extension != ".h") continue;
            std::ifstream in(entry.path());
            const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // Each file goes through both patterns; a literal found by both, or in several files,
            // lands in the set once.
            for (const std::regex* pattern : {&call, &choice})
                for (auto m = std::sregex_iterator(source.begin(), source.end(), *pattern);
                     m != std::sregex_iterator(); ++m)
                    for (std::size_t group = 1; group < m->size(); ++group)
                        if ((*m)[group].matched) keys.insert(Unescape((*m)[group].str()));
        }
    }
    return keys;
}

TEST(TextKeys, EachReadsAsFinishedEnglish) {
    for (const char* key : kPlainKeys)
        EXPECT_EQ(Text(key), key) << "plain English comes back as it is";
    for (const Worded& w : kWordedKeys)
        EXPECT_EQ(Text(w.key), w.shown) << "key \"" << w.key << "\"";
    for (const char* key : kPageKeys)
        EXPECT_EQ(Text(key).rfind("file://", 0), 0u) << "key \"" << key << "\" gives an address";
}

// Pieces are joined as on the match-end screen; "Anna" is in no list and must come back as it is,
// giving "The match is won by Anna and Computer3".
TEST(TextKeys, MatchEndsReadNaturally) {
    EXPECT_EQ(Text("The game profit2") + " " + Text("Computer2"), "The match is won by Computer2");
    EXPECT_EQ(Text("The game profit") + " " + Text("Anna") + " " + Text("and") + " " + Text("Computer3"),
              "The match is won by Anna and Computer3");
    // The long key must lose its own full stop, or the joined sentence would read "even.. One more
    // deal".
    EXPECT_EQ(Text("The score is even. There will be one more deal.") + ". " + Text("Will more one deal") +
                  "!",
              "The score is even. One more deal!");
    // Only the start is fixed, so the corrected wording may go on with more after "from".
    EXPECT_EQ(Text("Download this fail from").rfind("Download this file from", 0), 0u);
}

// Every literal the scan finds must appear in one of the three lists; listed keys the sources no
// longer use do not fail.
TEST(TextKeys, EveryKeyInTheSourcesIsListed) {
    std::set<std::string> listed(std::begin(kPlainKeys), std::end(kPlainKeys));
    for (const Worded& w : kWordedKeys)
        listed.insert(w.key);
    listed.insert(std::begin(kPageKeys), std::end(kPageKeys));
    const std::set<std::string> found = KeysInSources();
    // A scan that found nothing would let the loop below pass with nothing checked, so a floor on
    // the count is required first.
    EXPECT_GT(found.size(), 100u) << "the scan finds the program's keys";
    for (const std::string& key : found)
        EXPECT_TRUE(listed.count(key)) << "\"" << key << "\" is passed to the lookup but not listed here";
}

} // namespace
